# The project's commands. Each installs only the Debian packages it needs
# (scripts/install-deps SET), then configures and builds with a preset of
# CMakePresets.json; a command that also tests or packages runs a workflow
# preset, which configures, builds, tests and packages in one line.
# `make build` only builds.
.PHONY: all build run test lint windows web bench package audit clean

JOBS ?= $(shell nproc)
# Every build step of every workflow builds on JOBS processors.
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
DEPS = scripts/install-deps

all:
	$(DEPS) program
	$(MAKE) build

build:
	cmake --preset release
	cmake --build --preset release

run: all
	build/release/app/drawmate-zuvivad

# One line per suite: the web build (its suites under node, its page in a
# browser; it comes first, since the dev build's browser tests drive the test
# page it makes), the dev build, the sanitizer build, and the Windows programs
# under Wine (whose workflow then makes the zip and the installer).
test:
	$(DEPS) test windows
	cmake --workflow --preset web
	cmake --workflow --preset dev
	cmake --workflow --preset asan
	cmake --workflow --preset windows

# clang-tidy over every source the dev build compiles (.clang-tidy holds the checks).
lint:
	$(DEPS) lint
	cmake --preset dev
	cmake --build --preset dev
	run-clang-tidy -p build/dev -quiet -j $(JOBS) '^$(CURDIR)/(app|base|bench|engine|print|tests|tools|ui)/'

# The Windows programs, cross-built with MinGW-w64 (tested under Wine by `make test`),
# with the zip and the installer that a Windows user downloads.
windows:
	$(DEPS) windows
	cmake --workflow --preset windows-package
	@ls build/windows/drawmate-zuvivad-*-win64.*

# The page for a browser, built with Emscripten: build/web/site (to serve from
# any static host), the same folder as a zip, and one self-contained file that
# works when opened from disk.
web:
	$(DEPS) web
	cmake --workflow --preset web-site
	@ls -d build/web/site build/web/drawmate-zuvivad-*-web.zip build/web/drawmate-zuvivad.html

# The Windows start-up and the window's memory over many runs are measured
# under Wine too: only the programs they run are built, in the Windows build's
# folder; the page is measured in Chromium, from the web build's site.
bench:
	$(DEPS) bench
	cmake --workflow --preset bench
	cmake --workflow --preset windows-bench
	cmake --workflow --preset web-site
	bench/run-benchmarks build/release build/windows build/web

package:
	$(DEPS) package
	cmake --workflow --preset deb
	@ls build/release/*.deb

# The fairness report of the draws of the three builds, 10^6 games of each
# kind: build/audit/linux/index.html, build/audit/windows/index.html and
# build/audit/web/index.html.
audit:
	$(DEPS) audit
	cmake --preset release
	cmake --build --preset release
	cmake --preset windows
	cmake --build --preset windows --target drawmate-sample-games
	cmake --preset web
	cmake --build --preset web --target drawmate-sample-games
	scripts/audit-builds build/release build/windows build/web build/audit

clean:
	rm -rf build
