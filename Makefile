# The two set-up commands of the README and a few helpers. Every target installs what is
# missing first (tools/setup.sh), then configures and builds with CMake.
JOBS ?= 2
BUILD := build
ASAN := build-asan

.PHONY: setup build run test test-asan bench screenshots fuzz clean

setup:
	bash tools/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/mahjong

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory fuzz
	$(MAKE) --no-print-directory web-test

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer. The dummy
# drivers are set here too, so that no test reaches a real sound card or display.
test-asan: setup
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DMAHJONG_SANITIZE=ON -DMAHJONG_BENCH=OFF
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

# --- The browser build (web/): the desktop build draws the data, Emscripten builds the page
# into build-web/, web-run serves it, web-bench measures it in headless Chromium.
WEB := build-web
WEBPORT ?= 8016
.PHONY: web web-run web-bench web-test web-npm

# playwright-core from the lockfile, once; the tests drive Debian's Chromium with it.
web-npm:
	[ -d web/test/node_modules/playwright-core ] || (cd web/test && npm ci --no-audit --no-fund)

# Of the desktop build only the data and the reference frames' tool are needed here.
web: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target daten web_referenz
	NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B $(WEB) -DHOST_BUILD=$(CURDIR)/$(BUILD)
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB) -j $(JOBS)

web-run: web
	python3 web/server.py $(WEB) $(WEBPORT)

web-test: web web-npm
	node web/test/browser.mjs $(WEB) $(BUILD)

web-bench: web web-npm
	node web/test/messung.mjs $(WEB)

clean:
	rm -rf $(BUILD) $(ASAN) build-fuzz $(WEB)
