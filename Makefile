# A thin front for CMake: `make`, `make test`, `make demo`.
MAKEFLAGS += --no-print-directory
BUILD ?= build
WINDOWS_BUILD ?= build-windows
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The build's jobs: the caller's own -j, through make's job server, when it
# gave one; else JOBS.
BUILD_JOBS = $(if $(findstring jobserver,$(MAKEFLAGS)),,-j $(JOBS))
FUZZ_SECONDS ?= 60
PREFIX ?= /usr/local

.PHONY: all build test-build test demo install sanitize fuzz memcheck bench bench-validators format format-check clean \
        windows windows-test packages export selftest bench-selftest

all: build

$(BUILD)/build.ninja $(BUILD)/Makefile:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: | $(BUILD)/Makefile
	+cmake --build $(BUILD) $(BUILD_JOBS)

# The one-file header into each problem package in examples/packages, where
# its sources include it; the copies are made here, never committed.
packages: build
	@for package in examples/packages/*/; do \
	  tools/package_header.sh $(BUILD)/one-header/checklib.h "$$package"; \
	done

# One package with its header, ready for a judge:
#   make export PACKAGE=examples/packages/guess DEST=/tmp/guess
export: build
	@[ -n "$(PACKAGE)" ] && [ -n "$(DEST)" ] || { \
	  echo "usage: make export PACKAGE=examples/packages/NAME DEST=FOLDER" >&2; exit 2; }
	tools/package_header.sh $(BUILD)/one-header/checklib.h "$(PACKAGE)" --to "$(DEST)"

# Every example package's validators through their self-test; what it
# finds is left under $(BUILD)/selftest-found.
selftest: packages
	rm -rf $(BUILD)/selftest-found
	tools/selftest_packages.sh --found $(BUILD)/selftest-found examples/packages/*/

# The native build with its tests, as `make test` builds it.
test-build: build
	@grep -q '^CHECKER_TESTS_BUILT:INTERNAL=ON' $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) >/dev/null
	@grep -q '^CHECKER_TESTS_BUILT:INTERNAL=ON' $(BUILD)/CMakeCache.txt || { \
	  echo "make test needs GoogleTest: install the Debian package libgtest-dev" >&2; exit 1; }
	+cmake --build $(BUILD) $(BUILD_JOBS)

test: test-build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

demo: build
	examples/demo.sh $(BUILD)/checker

# The three programs and the manual page, under PREFIX (and DESTDIR, if set).
install: build
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The tests again with AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHECKER_SANITIZE=ON
	+cmake --build build-sanitize $(BUILD_JOBS)
	ctest --test-dir build-sanitize -j $(JOBS) --output-on-failure

FORMATTED = $$(git ls-files '*.cc' '*.h')

format:
	clang-format -i $(FORMATTED)

format-check:
	clang-format --dry-run --Werror $(FORMATTED)

# The checker under valgrind: no errors, no allocation that grows with the input.
memcheck:
	tests/memcheck.sh

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz build-bench build-memcheck build-clang $(WINDOWS_BUILD)

bench:
	bench/run.sh
	bench/validators.sh
	bench/selftest.sh

bench-selftest:
	bench/selftest.sh

bench-validators:
	bench/validators.sh

# The fuzz targets with libFuzzer, each for FUZZ_SECONDS.
fuzz:
	fuzz/run.sh $(FUZZ_SECONDS)

# The three programs, the example checkers and the library for 64-bit
# Windows, cross-built with Debian's mingw-w64.
windows:
	tools/windows_build.sh $(WINDOWS_BUILD) $(JOBS)

# The Windows programs under Wine: the end-to-end tests against the .exe
# files, and the Windows platform test.
windows-test: windows test-build
	tests/windows_test.sh $(BUILD) $(WINDOWS_BUILD)
