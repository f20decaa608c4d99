# The project's commands. Each installs only the Debian packages it needs
# (scripts/install-deps SET), then configures and builds; `make build` only builds.
.PHONY: all build run test lint windows bench package clean

JOBS ?= $(shell nproc)
DEPS = scripts/install-deps
# The program alone: the benchmarks need packages that building it does not.
RELEASE = cmake --preset release -DDRAWMATE_BUILD_BENCH=OFF

all:
	$(DEPS) program
	$(MAKE) build

build:
	$(RELEASE)
	cmake --build --preset release -j $(JOBS)

run: all
	build/release/app/drawmate-zuvivad

# One line per suite: a preset joins the run with its own configure, build and ctest.
test:
	$(DEPS) test windows
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan
	$(MAKE) windows
	ctest --preset windows

# clang-tidy over every source the dev build compiles (.clang-tidy holds the checks).
lint:
	$(DEPS) lint
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)
	run-clang-tidy -p build/dev -quiet -j $(JOBS) '^$(CURDIR)/(app|base|bench|engine|print|tests|tools|ui)/'

# The Windows programs, cross-built with MinGW-w64 (tested under Wine by `make test`),
# with the zip and the installer that a Windows user downloads.
windows:
	$(DEPS) windows
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	cd build/windows && cpack
	@ls build/windows/drawmate-zuvivad-*-win64.*

# The Windows start-up and the window's memory over many runs are measured
# under Wine too: only the programs they run are built, in the Windows build's folder.
bench:
	$(DEPS) bench
	cmake --preset release -DDRAWMATE_BUILD_BENCH=ON
	cmake --build --preset release -j $(JOBS)
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS) --target drawmate-zuvivad minimal_window \
	  minimal_controls_window window_memory_growth static_font_growth
	bench/run-benchmarks build/release build/windows

package:
	$(DEPS) package
	$(RELEASE)
	cmake --build --preset release -j $(JOBS)
	cd build/release && cpack -G DEB
	@ls build/release/*.deb

clean:
	rm -rf build
