# The two set-up commands of the README and a few helpers. Every target installs what is
# missing first (tools/setup.sh), then configures and builds with CMake.
JOBS ?= 2
BUILD := build
ASAN := build-asan
PREFIX ?= /usr/local
# Extra CMake settings for the builds, e.g. CMAKE_FLAGS=-DMAHJONG_WERROR=ON (CI).
CMAKE_FLAGS ?=

.PHONY: setup setup-check setup-paket setup-web setup-test spiel build run check install deb test \
	test-asan bench screenshots fuzz format-check clean

setup:
	bash tools/setup.sh

setup-check:
	bash tools/setup.sh check

setup-paket:
	bash tools/setup.sh paket

setup-web:
	bash tools/setup.sh web

setup-test:
	bash tools/setup.sh test

# Only the game and its data files: no tests, benchmarks or tools.
spiel: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAHJONG_TESTS=OFF -DMAHJONG_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target mahjong

# Everything: the game, its tests, benchmarks and tools.
build: setup-test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAHJONG_TESTS=ON -DMAHJONG_BENCH=ON $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: spiel
	./$(BUILD)/bin/mahjong

# The everyday loop: the game, the include check and the unit and headless tests (label
# einheit), with only the packages these need. No benchmarks, real-window, real-user or package
# scripts, sanitizer build, fuzzers or browser: "make test" stays the whole proof.
check: setup-check
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAHJONG_TESTS=ON -DMAHJONG_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target mahjong schichten einheit
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L '^einheit$$'

# DESTDIR is honoured by cmake --install itself.
install: spiel
	cmake --install $(BUILD) --prefix $(PREFIX)

deb: setup-paket spiel
	cd $(BUILD) && cpack -G DEB

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory test-asan
	$(MAKE) --no-print-directory fuzz
	$(MAKE) --no-print-directory web-test

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer. The dummy
# drivers are set here too, so that no test reaches a real sound card or display.
test-asan: setup-test
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DMAHJONG_SANITIZE=ON -DMAHJONG_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
		ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j $(JOBS) -E '^xvfb_'

# Every fuzz target for FUZZ_SEKUNDEN seconds (default 30) in build-fuzz, built with clang.
fuzz: setup-test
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
# A build tree configured before keeps its settings; a new one is made without the tests.
web: setup-web
	[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DMAHJONG_TESTS=OFF -DMAHJONG_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS) --target daten web_referenz formulare
	NODE_PATH=/usr/share/nodejs emcmake cmake -S web -B $(WEB) -DHOST_BUILD=$(CURDIR)/$(BUILD)
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB) -j $(JOBS)

web-run: web
	python3 web/server.py $(WEB)/seite $(WEBPORT)

web-test: web web-npm
	node web/test/browser.mjs $(WEB) $(BUILD)

web-bench: web web-npm
	node web/test/messung.mjs $(WEB) $(BUILD)

# The committed .clang-format over the project's own sources, the browser backend's JavaScript
# libraries and the page's scripts included; node parses those and the browser tests, which
# Emscripten, the browser and the tests would otherwise only read when they run.
format-check:
	bash tools/setup.sh format
	git ls-files '*.cpp' '*.h' 'platform/web/*.js' 'web/seite/*.js' | xargs clang-format --dry-run --Werror
	git ls-files 'platform/web/*.js' 'web/seite/*.js' 'web/test/*.mjs' | xargs -n1 node --check

# Everything built goes, except the player's HISCORE.LST beside the program (any case of its
# name); the next build finds it there and leaves it alone.
clean:
	rm -rf $(ASAN) build-fuzz $(WEB)
	[ ! -d $(BUILD) ] || find $(BUILD) -mindepth 1 -not -path '$(BUILD)/bin' \
		-not -ipath '$(BUILD)/bin/hiscore.lst' -delete
	[ ! -d $(BUILD) ] || rmdir --ignore-fail-on-non-empty $(BUILD)/bin $(BUILD) 2>/dev/null || true
