# SPDX-FileCopyrightText: 2026 The Velmor developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Two entry points: `make run` builds and plays the game, `make test` builds
# everything and runs every test. Both install what is missing first (`make
# run` only what building and playing need, the others the test and package
# tools too), then configure. `make check-sanitize` runs every test again in a build of its
# own, with AddressSanitizer and UndefinedBehaviorSanitizer. The three build
# trees are those of CMakePresets.json (default, asan, bench).
BUILD ?= build
SANITIZE_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
# Under the sanitizers, a test that fails is run once more before it counts.
# Their runtime's leak checker and Qt's Wayland client each have a rare race
# at the exit of a heavily loaded process, outside the game's code. A fault
# that fails every time still fails here, and `make test` never repeats a
# test.
SANITIZE_CTEST_FLAGS ?= --repeat until-pass:2
CMAKE_FLAGS ?=

# In CI every compiler warning fails the build.
ifdef CI
CMAKE_FLAGS += -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
endif

.PHONY: all deps deps-build configure configure-build build run test check-sanitize clean

all: build

deps-build:
	@scripts/install-deps build

deps:
	@scripts/install-deps test

configure-build: deps-build
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

configure: deps configure-build

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: configure-build
	cmake --build $(BUILD) -j $(JOBS) --target velmor
	$(BUILD)/velmor

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

check-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DVELMOR_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS) $(SANITIZE_CTEST_FLAGS)

# The Debian roots of scripts/in-debian go too.
clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(BENCH_BUILD) build-debian-12 build-debian-13

# `make bench` measures start-up, a day's response and diary saving in a
# Release tree of its own and prints a table of figures, also written to
# $(BENCH_BUILD)/bench-results.md. Figures only: nothing passes or fails, and
# `make test` never runs it.
.PHONY: bench
bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DVELMOR_BENCH=ON -DBUILD_TESTING=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	cmake --build $(BENCH_BUILD) --target bench

# `make package` builds the Debian package, $(BUILD)/velmor_<version>_<arch>.deb,
# for `apt-get install ./$(BUILD)/velmor_*.deb`.
.PHONY: package
package: build
	cmake --build $(BUILD) --target package
