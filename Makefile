# The two set-up commands of the README and a few helpers. Every target installs what is
# missing first (tools/setup.sh), then configures and builds with CMake.
JOBS ?= 2
BUILD := build
ASAN := build-asan
# Extra CMake settings for both builds, e.g. CMAKE_FLAGS=-DMAHJONG_WERROR=ON (CI).
CMAKE_FLAGS ?=

.PHONY: setup build run check test test-asan bench screenshots fuzz format-check clean

setup:
	bash tools/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/mahjong

# The everyday loop: the game and the unit tests, without the real-window scripts, the
# sanitizer build and the fuzzers. "make test" stays the whole proof.
check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -E '^xvfb_'

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory fuzz

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer. The dummy
# drivers are set here too, so that no test reaches a real sound card or display.
test-asan: setup
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DMAHJONG_SANITIZE=ON -DMAHJONG_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
		ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS) -E '^xvfb_'

# Every fuzz target for FUZZ_SEKUNDEN seconds (default 30) in build-fuzz, built with clang.
fuzz: setup
	FUZZ_BUILD=$(CURDIR)/build-fuzz JOBS=$(JOBS) bash tools/fuzz.sh

bench: build
	bash bench/run

screenshots: build
	bash tools/screenshots.sh

# The committed .clang-format over the project's own sources.
format-check: setup
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(ASAN) build-fuzz
