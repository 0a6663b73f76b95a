# Entry points: `make run`, `make cli` and `make test`. Each installs what is missing first.
JOBS  ?= $(shell nproc)
BUILD ?= build
# Every tree is built by clang 16: its sanitizer builds take half the time GCC's do, and the program
# is built by the compiler its tests ran under.
COMPILERS := -DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16

.PHONY: all setup run cli test test-offline test-stress build-run build-test test-opt build-opt tsan build-tsan bench fuzz format catalogues clean

all: build-run

setup:
	@scripts/setup

# The program build: optimised, with debug information.
$(BUILD)/run/build.ninja: | setup
	cmake -S . -B $(BUILD)/run -G Ninja $(COMPILERS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVALIN_BUILD_TESTS=OFF

build-run: setup $(BUILD)/run/build.ninja
	cmake --build $(BUILD)/run -j $(JOBS)

# The desktop program (ARGS="..." passes arguments); it needs a display.
run: build-run
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "There is no display here, so the desktop program has nowhere to show its window;" \
			"make cli ARGS=\"...\" runs the command-line phone." >&2; \
		exit 1; \
	fi
	@exec $(BUILD)/run/app/tovalin $(ARGS)

# The command-line phone; without ARGS it prints its usage.
cli: build-run
	@exec $(BUILD)/run/cli/tovalin-cli $(if $(strip $(ARGS)),$(ARGS),--help)

# The test build: debug, with AddressSanitizer and UndefinedBehaviorSanitizer.
$(BUILD)/test/build.ninja: | setup
	cmake -S . -B $(BUILD)/test -G Ninja $(COMPILERS) -DCMAKE_BUILD_TYPE=Debug -DTOVALIN_SANITIZE=ON \
		-DTOVALIN_BUILD_BENCHMARKS=OFF

build-test: setup $(BUILD)/test/build.ninja
	cmake --build $(BUILD)/test -j $(JOBS)

# Three times as many tests as cores run at once, as most of them wait on peers and timers; those that
# draw on a virtual screen take one of the "screens", one more than there are cores: they too wait on
# the program they drive for most of their time.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) * 3 )))
TEST_SCREENS ?= $(shell echo $$(( $(JOBS) + 1 )))
# Runs every test of the tree named by its first argument (build/test or build/opt) the same way,
# through the command of its second when one is given; a failure repeats what the failed tests said and
# ends with 8.
define run_every_test
	@printf '{"version": {"major": 1, "minor": 0}, "local": [{"screens": [{"id": "0", "slots": %s}]}]}\n' \
		$(TEST_SCREENS) > $(1)/screens.json
	cd $(1) && $(2) ctest --output-on-failure -j $(TEST_JOBS) --resource-spec-file screens.json --timeout 300 \
		|| { $(CURDIR)/scripts/tell-failures .; exit 8; }
endef

test: build-test
	$(call run_every_test,$(BUILD)/test)

# The whole suite in an optimised tree configured as a packager would (RelWithDebInfo, tests on), the
# build a person runs: an optimiser reorders what a debug build does one step after the other, so a
# test that holds only in build/test is found here. Run it before an issue is resolved; CI keeps
# `make test`.
$(BUILD)/opt/build.ninja: | setup
	cmake -S . -B $(BUILD)/opt -G Ninja $(COMPILERS) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build-opt: setup $(BUILD)/opt/build.ninja
	cmake --build $(BUILD)/opt -j $(JOBS)

test-opt: build-opt
	$(call run_every_test,$(BUILD)/opt)

# A tree's whole suite N times over with every core it may use kept busy beside it (CORES=0,1 holds
# both to two cores, as CI's machine may have), then every test that failed in any round with its
# output: a test must pass here every time. TREE is build/test (the default) or build/opt, built first.
TREE ?= $(BUILD)/test
N ?= 3
CORES ?=
test-stress: $(if $(filter %/opt,$(TREE)),build-opt,build-test)
	scripts/stress $(TREE) $(N) $(CORES)

# The same suite in build/test on a machine whose only interface is loopback (a network namespace of
# its own, as a laptop before its Wi-Fi comes): root only.
test-offline: build-test
	$(call run_every_test,$(BUILD)/test,$(CURDIR)/scripts/without-network)

# ThreadSanitizer on the test programs where threads meet (never part of `make test`): the engine
# host, the job runner, the signal rings, live speech, every SIP program, and every test program of
# the HTTP library, the plug-ins, media and the command-line phone. Races made inside libpulse and
# GLib are suppressed by scripts/tsan.supp, so a report in our code fails its test; the command-line
# phone the tests start inherits the same options. The tree stretches every test's time limit.
TSAN_TESTS := core_telephony_tests core_processing_tests core_speech_tests http_tests \
	sip_tests sip_backend_test sip_switch_test sip_timeout_test sip_call_test sip_conference_test \
	sip_taps_test sip_hold_test sip_call_media_test sip_codec_test sip_srtp_test sip_watching_test \
	sip_transfer_test sound_devices_test sound_backend_test playback_test \
	cli_tests cli_registration_test cli_call_test plugins_tests engine_host_test telephone_plugin_test \
	capture_plugin_test realtime_plugin_tests media_tests media_playback_test media_recorded_call_test
TSAN_OPTIONS_USED := suppressions=$(CURDIR)/scripts/tsan.supp second_deadlock_stack=1 history_size=4
empty :=
space := $(empty) $(empty)

$(BUILD)/tsan/build.ninja: | setup
	cmake -S . -B $(BUILD)/tsan -G Ninja $(COMPILERS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVALIN_TSAN=ON \
		-DTOVALIN_BUILD_BENCHMARKS=OFF

build-tsan: setup $(BUILD)/tsan/build.ninja
	cmake --build $(BUILD)/tsan -j $(JOBS) --target $(TSAN_TESTS)

tsan: build-tsan
	cd $(BUILD)/tsan && TSAN_OPTIONS="$(TSAN_OPTIONS_USED)" ctest --output-on-failure -j $(JOBS) \
		-R '^($(subst $(space),|,$(strip $(TSAN_TESTS))))([.]|$$)'

# Benchmarks run on the optimised build; they are never part of `make test`. Every one runs; the last
# that failed (the desktop's ends with 2 when a goal is missed by more than the noise) gives the status.
bench: build-run
	@status=0; for b in $(BUILD)/run/*/benchmarks/*_benchmark; do [ -x $$b ] || continue; $$b || status=$$?; done; \
		exit $$status

# The libFuzzer harnesses of the readers of outside input; run one as
# build/fuzz/<lib>/tests/fuzz/<harness> -runs=1000000.
$(BUILD)/fuzz/build.ninja: | setup
	cmake -S . -B $(BUILD)/fuzz -G Ninja $(COMPILERS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVALIN_FUZZ=ON \
		-DTOVALIN_BUILD_TESTS=OFF -DTOVALIN_BUILD_BENCHMARKS=OFF

fuzz: setup $(BUILD)/fuzz/build.ninja
	cmake --build $(BUILD)/fuzz -j $(JOBS)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

# The translation catalogues extracted again after a text changed: lupdate keeps every translation,
# marks a new or changed text unfinished and a text that left the sources vanished (scripts/catalogues).
catalogues: setup
	scripts/catalogues update

clean:
	rm -rf $(BUILD)
