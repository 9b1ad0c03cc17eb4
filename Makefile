# SPDX-License-Identifier: GPL-3.0-or-later
# make run: installs what is missing, builds and opens the window.
# make test: installs what is missing, builds and runs the whole suite, once
#   as it is and once built with AddressSanitizer and UndefinedBehaviorSanitizer.
# make fuzz [FUZZ_TARGETS=...] [FUZZ_SECONDS=N]: runs each fuzz target for N
#   seconds (60), one after the other: fuzz_form on the form's events,
#   fuzz_design_file on the bytes of a design file and fuzz_touchstone on the
#   bytes of a sweep's Touchstone file; FUZZ_TARGETS picks some.
# make bench: times a press of "Megoldás" against the plain half-turn loop
#   and the parts searches against their goals, prints the parts search's
#   figures on the twenty band-spread designs, and times the window's
#   start-up against a bare Qt window.
# make screenshot: writes docs/screenshot.png and docs/screenshot@2x.png.
# make package: builds a Debian package.
# make expected: writes the scenarios' expected outputs anew from the driver
#   (review the diff before committing it).
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= fuzz_form fuzz_design_file fuzz_touchstone

.PHONY: all deps build asan-build run test fuzz bench screenshot package expected clean

all: build

deps:
	@sh scripts/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD)

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=g++ -DVELUNKA_SANITIZE=ON

asan-build: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD)

run: build
	@if [ -x $(BUILD)/velunka ]; then $(BUILD)/velunka; else echo "The window is not built yet."; fi

# Both suites run even when the first fails, and either failing fails the target.
test: build asan-build
	@status=0; \
	(cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$$(nproc)) || status=1; \
	echo "Sanitized build:"; \
	(cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$$(nproc)) || status=1; \
	exit $$status

$(FUZZ_BUILD)/build.ninja:
	cmake -S . -B $(FUZZ_BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_CXX_COMPILER=clang++ \
	    -DVELUNKA_CORE_ONLY=ON -DVELUNKA_FUZZ=ON

# Each fuzzer grows a working copy of its seed corpus, kept between runs; what
# it finds lands in its findings folder, and belongs in its regressions folder
# once the fault is fixed.
fuzz_form_SEEDS = tests/fuzz/corpus
fuzz_form_REGRESSIONS = tests/fuzz/regressions
fuzz_form_WORK = $(FUZZ_BUILD)
fuzz_design_file_SEEDS = tests/fuzz/design-corpus
fuzz_design_file_REGRESSIONS = tests/fuzz/design-regressions
fuzz_design_file_WORK = $(FUZZ_BUILD)/design
fuzz_touchstone_SEEDS = tests/fuzz/touchstone-corpus
fuzz_touchstone_REGRESSIONS = tests/fuzz/touchstone-regressions
fuzz_touchstone_WORK = $(FUZZ_BUILD)/touchstone
run_fuzzer = mkdir -p $($(1)_WORK)/corpus $($(1)_WORK)/findings \
	&& cp $($(1)_SEEDS)/* $($(1)_WORK)/corpus/ \
	&& { [ ! -d $($(1)_REGRESSIONS) ] || cp $($(1)_REGRESSIONS)/* $($(1)_WORK)/corpus/; } \
	&& $(FUZZ_BUILD)/tests/fuzz/$(1) -max_total_time=$(FUZZ_SECONDS) -timeout=5 -print_final_stats=1 \
	    -artifact_prefix=$($(1)_WORK)/findings/ $($(1)_WORK)/corpus \
	|| { echo "$(1) found a fault: its input is in $($(1)_WORK)/findings/."; exit 1; }

fuzz: deps $(FUZZ_BUILD)/build.ninja
	cmake --build $(FUZZ_BUILD) --target $(FUZZ_TARGETS)
	$(foreach target,$(FUZZ_TARGETS),{ $(call run_fuzzer,$(target)); } && ) true

bench: build
	@$(BUILD)/bench/bench_solve
	@$(BUILD)/bench/parts_figures
	@bash bench/measure_start.sh $(BUILD)

# The window as it opens, for the README, and as a screen of twice the
# pixel density shows it.
SCREENSHOT_ENV = QT_QPA_PLATFORM=offscreen LC_ALL=hu_HU.UTF-8 XDG_RUNTIME_DIR=$(CURDIR)/$(BUILD)/tests/xdg-runtime
screenshot: build
	mkdir -p docs
	echo 'screenshot docs/screenshot.png' | $(SCREENSHOT_ENV) QT_SCALE_FACTOR=1 $(BUILD)/velunka-scenario -
	echo 'screenshot docs/screenshot@2x.png' | $(SCREENSHOT_ENV) QT_SCALE_FACTOR=2 $(BUILD)/velunka-scenario -

# A Debian package of what `cmake --install` puts in place, written into $(BUILD).
package: build
	cmake --build $(BUILD) --target package

expected: build
	@sh tests/scenario/regenerate_expected.sh $(BUILD)/velunka-scenario

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)
