# Quick start: `make run` builds and starts the program, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test bench install package clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/game && ./mero

# Sanitizer settings only matter for a build with -DMERO_SANITIZE=ON: leaks inside SDL and
# the libraries it loads are not ours, and undefined behaviour stops the test.
SANITIZER_ENV = LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# CTEST_ARGS narrows the run, e.g. CTEST_ARGS="-LE play" leaves out the Xvfb play-throughs.
CTEST_ARGS ?=
test: build
	cd $(BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

# The micro-benchmarks, then the whole program idle against a minimal SDL loop under Xvfb.
bench: build
	$(BUILD)/bench/mero_bench
	bash bench/idle/idle_bench.sh $(BUILD)

# Installs under PREFIX (and DESTDIR, when given): make install PREFIX=/usr DESTDIR=/tmp/root
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, in the build folder: meridane_VERSION_ARCH.deb
package: build
	cmake --build $(BUILD) --target package

clean:
	rm -rf $(BUILD)
