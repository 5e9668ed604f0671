# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Strimbel: `make run` installs what building and running need (scripts/install-deps run),
# builds the program alone in build-program/ and starts it; `make test` installs the rest too
# (install-deps test), builds everything in build/ and runs every test.
BUILD      ?= build
ASAN_BUILD ?= build-sanitize
CLANG_BUILD ?= build-clang
PROGRAM_BUILD ?= build-program
DISTRO_BUILD ?= build-distro
# The Windows build's folder is the `windows` preset's (CMakePresets.json).
WINDOWS_BUILD = build-windows
JOBS       ?= $(shell nproc)
CTEST_ARGS ?= --output-on-failure -j $(JOBS)
# The project's own builds treat warnings as errors; a build configured by hand does not.
WERROR     ?= -DSTRIMBEL_WERROR=ON

# With ccache (install-deps test installs it) every build compiles through it: a build tree
# made again, or the program-only build after the full one, takes the objects already
# compiled. The paths under the sources are hashed relative to each build's own folder, so
# that build/ and build-program/ share what is the same.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: all deps deps-run configure build run test package sanitize clang program-only distro-flags bench bench-once format clean windows windows-test

all: build

deps:
	@bash scripts/install-deps test

deps-run:
	@bash scripts/install-deps run

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(WERROR) $(LAUNCHER)


build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Builds the program alone (in $(PROGRAM_BUILD), as packagers configure it) and starts it.
run: program-only
	$(PROGRAM_BUILD)/window/strimbel

test: build
	ctest --test-dir $(BUILD) $(CTEST_ARGS)

# The Debian package, $(BUILD)/strimbel_<version>_<arch>.deb.
package: build
	cmake --build $(BUILD) --target package

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer; not those that build
# the program anew from the sources with the distribution's flags (label own-build), which
# test nothing of this build's.
sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTRIMBEL_SANITIZE=ON \
	      -DSTRIMBEL_BENCHMARKS=OFF $(WERROR) $(LAUNCHER)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --test-dir $(ASAN_BUILD) $(CTEST_ARGS) \
	  -LE own-build

# Everything built with Clang as well (its warnings are errors too).
clang: deps
	cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ $(WERROR) $(LAUNCHER)
	cmake --build $(CLANG_BUILD) -j $(JOBS)

# The program alone, as packagers configure it: no tests, no benchmarks, none of their
# libraries, and so only the packages that building and running need. (After `make build`,
# ccache gives it the objects of build/.)
program-only: deps-run
	cmake -S . -B $(PROGRAM_BUILD) -DCMAKE_BUILD_TYPE=Release -DSTRIMBEL_PROGRAM_ONLY=ON $(WERROR) $(LAUNCHER)
	cmake --build $(PROGRAM_BUILD) -j $(JOBS)

# The program as debian/rules builds it (build type None, the flags of dpkg-buildflags with
# hardening=+all: -g -O2, _FORTIFY_SOURCE, ...), with the _FORTIFY_SOURCE=3 that newer Debian
# releases give, and warnings as errors: what only the distribution's optimiser warns of
# fails here first (CI).
# (debian/rules adds stack-clash protection, and control-flow protection on x86, the only
# processors that have it.)
CF_PROTECTION = $(if $(filter x86_64 i%86,$(shell uname -m)),-fcf-protection)
DISTRO_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all \
  DEB_CPPFLAGS_MAINT_APPEND="-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3" \
  DEB_CXXFLAGS_MAINT_APPEND="-fstack-clash-protection $(CF_PROTECTION)" dpkg-buildflags
distro-flags: deps
	cmake -S . -B $(DISTRO_BUILD) -DCMAKE_BUILD_TYPE=None -DSTRIMBEL_PROGRAM_ONLY=ON \
	      -DSTRIMBEL_HARDENING=OFF $(WERROR) $(LAUNCHER) \
	      -DCMAKE_CXX_FLAGS="$$($(DISTRO_FLAGS) --get CPPFLAGS) $$($(DISTRO_FLAGS) --get CXXFLAGS)" \
	      -DCMAKE_EXE_LINKER_FLAGS="$$($(DISTRO_FLAGS) --get LDFLAGS)"
	cmake --build $(DISTRO_BUILD) -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done
	@echo "== start-up"; bench/startup.sh $(BUILD)/window/strimbel $(BUILD)/tests/wm_close $(BUILD)/bench/bare_window
	@echo "== holding ▶▶"; bench/hold_bridge.sh $(BUILD)/window/strimbel $(BUILD)/tests/wm_close
	@echo "== slider key → new curve on screen"; bench/slider_curve.sh $(BUILD)/window/strimbel $(BUILD)/tests/wm_close $(BUILD)/bench/key_to_screen
	@echo "== desktop sound paths"; bench/sound_path.sh $(BUILD)/bench/sound_path_probe

# Every benchmark once, briefly, so that a broken one fails (CI); no time is judged.
bench-once: build
	@mkdir -p $(BUILD)/bench-once
	@for b in $(BUILD)/bench/bench_*; do \
	  echo "== $$b"; out=$(BUILD)/bench-once/$$(basename $$b).json; \
	  $$b --benchmark_min_time=0.01 --benchmark_out=$$out --benchmark_out_format=json || exit 1; \
	  if grep -q '"error_occurred": true' $$out; then echo "$$b: a benchmark failed" >&2; exit 1; fi; \
	done
	@echo "== start-up"; bench/startup.sh $(BUILD)/window/strimbel $(BUILD)/tests/wm_close $(BUILD)/bench/bare_window 1
	@echo "== holding ▶▶"; bench/hold_bridge.sh $(BUILD)/window/strimbel $(BUILD)/tests/wm_close 1 1
	@echo "== slider key → new curve on screen"; bench/slider_curve.sh $(BUILD)/window/strimbel $(BUILD)/tests/wm_close $(BUILD)/bench/key_to_screen 5
	@echo "== desktop sound paths"; bench/sound_path.sh $(BUILD)/bench/sound_path_probe --benchmark_min_time=0.01

# The Windows program, strimbel.exe, and its installers (NSIS and MSI) in $(WINDOWS_BUILD):
# cross-built with MinGW-w64 against a static Qt that scripts/build-windows-qt builds once from
# Debian's own source into ~/.cache/strimbel (about 4 min on 6 cores) and reuses after.
windows:
	@bash scripts/install-deps windows
	qt=$$(JOBS=$(JOBS) scripts/build-windows-qt | tail -n 1) && \
	  STRIMBEL_WINDOWS_QT=$$qt cmake --preset windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# Its tests under wine: the unit tests, the program on a private X display, the installers.
windows-test: windows
	@bash scripts/install-deps windows-test
	ctest --test-dir $(WINDOWS_BUILD) $(CTEST_ARGS)

format:
	clang-format -i $$(scripts/shipped-files | grep -E '\.(cpp|h)$$')

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(PROGRAM_BUILD) $(DISTRO_BUILD) $(WINDOWS_BUILD)
