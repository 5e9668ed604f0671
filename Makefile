# SPDX-FileCopyrightText: 2026 The Strimbel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Strimbel: `make run` installs what building and running need (scripts/install-deps run),
# builds the program alone in build-program/ and starts it; `make test` installs the rest too
# (install-deps test), builds everything in build/ and runs every test.
BUILD      ?= build
ASAN_BUILD ?= build-sanitize
CLANG_BUILD ?= build-clang
PROGRAM_BUILD ?= build-program
# The Windows build's folder is the `windows` preset's (CMakePresets.json).
WINDOWS_BUILD = build-windows
JOBS       ?= $(shell nproc)
CTEST_ARGS ?= --output-on-failure -j $(JOBS)

.PHONY: all deps deps-run configure build run test package sanitize clang program-only bench bench-once format clean windows windows-test

all: build

deps:
	@bash scripts/install-deps test

deps-run:
	@bash scripts/install-deps run

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release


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

# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTRIMBEL_SANITIZE=ON \
	      -DSTRIMBEL_BENCHMARKS=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --test-dir $(ASAN_BUILD) $(CTEST_ARGS)

# Everything built with Clang as well (its warnings are errors too).
clang: deps
	cmake -S . -B $(CLANG_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(CLANG_BUILD) -j $(JOBS)

# The program alone, as packagers configure it: no tests, no benchmarks, none of their
# libraries, and so only the packages that building and running need.
program-only: deps-run
	cmake -S . -B $(PROGRAM_BUILD) -DCMAKE_BUILD_TYPE=Release -DSTRIMBEL_PROGRAM_ONLY=ON
	cmake --build $(PROGRAM_BUILD) -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b; done
	@echo "== start-up"; bench/startup.sh $(BUILD)/window/strimbel $(BUILD)/tests/wm_close $(BUILD)/bench/bare_window
	@echo "== holding ▶▶"; bench/hold_bridge.sh $(BUILD)/window/strimbel $(BUILD)/tests/wm_close
	@echo "== slider key → new curve on screen"; bench/slider_curve.sh $(BUILD)/window/strimbel $(BUILD)/tests/wm_close $(BUILD)/bench/key_to_screen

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
	rm -rf $(BUILD) $(ASAN_BUILD) $(CLANG_BUILD) $(PROGRAM_BUILD) $(WINDOWS_BUILD)
