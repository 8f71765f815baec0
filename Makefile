# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# The two commands: `make run` and `make test`. On Debian both install any
# missing packages first (elsewhere they name what the build needs), then
# configure when there is no build tree yet, and build. `make run` installs
# only what the game needs to build and run; the targets below that run
# tests, benchmarks or a real audio server install their tools as well.
BUILD ?= build
JOBS ?= $(shell nproc)
# A build type for a new tree, or to change an existing tree's
# (make build BUILD_TYPE=Debug); with none, a new tree gets CMakeLists.txt's
# default and an existing one keeps its own.
BUILD_TYPE ?=
# WERROR=1: compiler warnings are errors (CI: .ci/run); WERROR=0 turns that
# off again in an existing tree.
WERROR ?=
CONFIG_ARGS = $(if $(BUILD_TYPE),-DCMAKE_BUILD_TYPE=$(BUILD_TYPE)) \
  $(if $(filter 1 ON on yes true,$(WERROR)),-DPELLORIA_WERROR=ON,$(if $(WERROR),-DPELLORIA_WERROR=OFF))

.PHONY: run test bench build deps configure clean test-sanitize fuzz stress soak soak-audio format-check

TOOL_GOALS = test test-sanitize bench soak-audio
DEPS_LIST = $(if $(filter $(TOOL_GOALS),$(MAKECMDGOALS)),--tests)

deps:
	@bash scripts/install-deps.sh $(DEPS_LIST)

# Configures only a new tree, or one whose settings were given on this command line.
configure: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ] || [ -n "$(strip $(CONFIG_ARGS))" ]; then \
	  cmake -S . -B $(BUILD) -G Ninja $(CONFIG_ARGS) > /dev/null; fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/bin/pelloria-pro

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Speed and memory figures; see docs/performance.md.
# The start-up benchmark times windows mapped by a real X server (Xvfb).
bench: build
	@for b in $(BUILD)/bench/*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$(basename $$b)"; \
	    if [ "$$(basename $$b)" = startup_memory ]; then xvfb-run -a -s "-screen 0 1280x1024x24" "$$b" || exit 1; \
	    else QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; \
	  fi; \
	done

# The whole test suite again in a second tree built with the address and
# undefined-behaviour sanitizers; any report fails the test that caused it.
SAN_BUILD ?= build-sanitize
SAN_FLAGS = -O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined
# use_tls=0: the leak checker of Debian 12's toolchain crashes at exit while
# it scans a stale slot of the main thread's dynamic thread-local storage
# (test_panes, every run). Without that scan nothing held there counts as
# reachable, so the check can only report more, never hide a leak.
SAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0:use_tls=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPELLORIA_BENCHMARKS=OFF \
	  -DPELLORIA_WERROR=$(if $(filter 1 ON on yes true,$(WERROR)),ON,OFF) \
	  -DCMAKE_CXX_FLAGS_DEBUG="$(SAN_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
	@$(SAN_ENV) cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && $(SAN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# 1000 saves of the preferences killed at random moments (the ordinary tests
# run 100).
stress: build
	./$(BUILD)/bin/prefs_kill_stress 1000

# The scripted player on the real program for 10 minutes (the tests play until
# 30000 ball steps and 2 games).
soak: build
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/bin/pelloria_soak 600

# The soak with real sound and speech into a PulseAudio null sink, recorded
# and listened to; then 50 soaks of 6 s (see docs/reliability.md).
# SOAK_AUDIO: the script's arguments (soak seconds, short runs, seconds of
# the phrase run), say SOAK_AUDIO="30 5 90" for a short run. NO_BUILD=1
# plays the build as it is, without building first, so that a module taken
# out of it on purpose stays out.
SOAK_AUDIO ?= 600 50
soak-audio: $(if $(filter 1,$(NO_BUILD)),,build)
	bash scripts/soak-audio.sh $(BUILD) $(SOAK_AUDIO)

# libFuzzer on the preferences reader (clang): the record code and the load
# of the file; prints how many inputs ran. A crashing input is left in
# build-fuzz/crashes/. The whole project is configured there with every
# source instrumented; only the fuzz programs and what they link are built.
FUZZ_RUNS ?= 1000000
FUZZ_BUILD = build-fuzz
FUZZ_FLAGS = -g -O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link
fuzz:
	@bash scripts/install-deps.sh clang
	@# A tree configured from another source folder (fuzz/ alone, before) is made anew.
	@grep -qsx 'CMAKE_HOME_DIRECTORY:INTERNAL=$(CURDIR)' $(FUZZ_BUILD)/CMakeCache.txt || rm -rf $(FUZZ_BUILD)
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DPELLORIA_FUZZ=ON -DPELLORIA_BENCHMARKS=OFF -DCMAKE_CXX_FLAGS_DEBUG="$(FUZZ_FLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" > /dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_prefs fuzz_prefs_seeds
	@./$(FUZZ_BUILD)/bin/fuzz_prefs_seeds $(FUZZ_BUILD)/seeds
	@mkdir -p $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/crashes
	@QT_QPA_PLATFORM=offscreen ./$(FUZZ_BUILD)/bin/fuzz_prefs -runs=$(FUZZ_RUNS) -max_len=8192 \
	  -artifact_prefix=$(FUZZ_BUILD)/crashes/ $(FUZZ_BUILD)/corpus $(FUZZ_BUILD)/seeds \
	  > $(FUZZ_BUILD)/fuzz.log 2>&1 || { tail -30 $(FUZZ_BUILD)/fuzz.log; \
	  echo "fuzz: FAILED; the input is in $(FUZZ_BUILD)/crashes/"; exit 1; }
	@sed -nE 's/^Done ([0-9]+) runs in ([0-9]+) .*/fuzz: \1 inputs run in \2 s; no crash, every invariant held/p' \
	  $(FUZZ_BUILD)/fuzz.log

# The tracked C++ files as clang-format writes them (.clang-format); prints
# the differences and fails on any.
format-check:
	@bash scripts/install-deps.sh clang-format
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
