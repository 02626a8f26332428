# Entry points: `make run` builds and starts the program, `make test` builds and runs every test,
# the web page's browser tests included. Each installs the Debian packages it needs first, and
# only those (scripts/install-deps names the groups): `make run` installs no browser.
# `make web` builds the web page, build-web/kronolis.html; `make web-test` builds it and runs its
# browser tests alone. `make bench` builds the benchmarks too and runs them; the other builds
# leave them out.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
WEB_BUILD  ?= build-web
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
WEB_CMAKE_ARGS ?=

SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0

.PHONY: build run test test-asan bench fuzz fuzz-corpora package web web-test clean

DEPS = @scripts/install-deps

CONFIGURE = cmake -S . -B $(BUILD) -DKRONOLIS_BENCH=OFF \
            -DKRONOLIS_WEB_PAGE=$(abspath $(WEB_BUILD))/kronolis.html $(CMAKE_ARGS)

build:
	$(DEPS) desktop
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)

# The program alone: the tests are built by `make build` and `make test`.
run:
	$(DEPS) desktop
	$(CONFIGURE)
	cmake --build $(BUILD) --target kronolis -j $(JOBS)
	cd data && ../$(BUILD)/app/kronolis

# The desktop's tests and the web page's run both, whichever fails first; either failing fails.
test:
	$(DEPS) desktop test web browsers
	@status=0; \
	$(MAKE) --no-print-directory build && ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) || status=1; \
	$(MAKE) --no-print-directory web-test || status=1; \
	exit $$status

test-asan:
	$(DEPS) desktop test
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKRONOLIS_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: web web/tests/node_modules/.package-lock.json
	$(DEPS) desktop bench browsers
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKRONOLIS_BENCH=ON $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)
	QT_QPA_PLATFORM=offscreen bench/run-all $(BUILD)

fuzz:
	$(DEPS) fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DKRONOLIS_FUZZ=ON $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	fuzz/run fuzz $(FUZZ_BUILD) 60

fuzz-corpora:
	$(DEPS) fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -DKRONOLIS_FUZZ=ON $(CMAKE_ARGS)
	cmake --build $(FUZZ_BUILD) --target fuzzers -j $(JOBS)
	fuzz/run corpora $(FUZZ_BUILD)

# The package holds the web page too: it is built first, so that the build puts it in.
package:
	$(DEPS) package
	$(MAKE) --no-print-directory web
	$(MAKE) --no-print-directory build
	cd $(BUILD) && cpack -G DEB

web:
	$(DEPS) web
	emcmake cmake -S web -B $(WEB_BUILD) $(WEB_CMAKE_ARGS)
	cmake --build $(WEB_BUILD) -j $(JOBS)

# The Chromium and the Firefox runs of the browser tests at the same time.
web-test: web web/tests/node_modules/.package-lock.json
	$(DEPS) browsers
	ctest --test-dir $(WEB_BUILD) --output-on-failure -j 2

# Playwright, as pinned by the lock file; installed again only when the lock file changes.
web/tests/node_modules/.package-lock.json: web/tests/package-lock.json
	$(DEPS) web
	cd web/tests && npm ci --no-audit --no-fund

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
