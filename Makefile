# The project's commands. Each installs what it needs, configures and builds.
.PHONY: deps test lint bench package clean windows

deps:
	scripts/install-deps

test: deps
	cmake --preset dev
	cmake --build --preset dev -j $$(nproc)
	ctest --preset dev
	cmake --preset asan
	cmake --build --preset asan -j $$(nproc)
	ctest --preset asan
	$(MAKE) windows
	ctest --preset windows

# The Windows programs, cross-built with MinGW-w64 (tested under Wine by `make test`),
# with the zip and the installer that a Windows user downloads.
windows: deps
	cmake --preset windows
	cmake --build --preset windows -j $$(nproc)
	cd build/windows && cpack
	@ls build/windows/drawmate-zuvivad-*-win64.*

# clang-tidy over every source the dev build compiles (.clang-tidy holds the checks).
lint: deps
	cmake --preset dev
	cmake --build --preset dev -j $$(nproc)
	run-clang-tidy -p build/dev -quiet -j $$(nproc) '^$(CURDIR)/(app|bench|engine|print|tests|tools|ui)/'

bench:
	scripts/install-deps bench
	cmake --preset release
	cmake --build --preset release -j $$(nproc)
	bench/run-benchmarks build/release

package: deps
	cmake --preset release
	cmake --build --preset release -j $$(nproc)
	cd build/release && cpack -G DEB
	@ls build/release/*.deb

clean:
	rm -rf build

.PHONY: run
run: deps
	cmake --preset release
	cmake --build --preset release -j $$(nproc) --target drawmate-zuvivad
	build/release/app/drawmate-zuvivad
