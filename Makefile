# Entry points: `make run`, `make cli` and `make test`. Each installs what is missing first.
JOBS  ?= $(shell nproc)
BUILD ?= build

.PHONY: all setup run cli test build-run build-test bench fuzz format clean

all: build-run

setup:
	@scripts/setup

# The program build: optimised, with debug information.
$(BUILD)/run/build.ninja: | setup
	cmake -S . -B $(BUILD)/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVALIN_BUILD_TESTS=OFF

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
	cmake -S . -B $(BUILD)/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOVALIN_SANITIZE=ON -DTOVALIN_BUILD_BENCHMARKS=OFF

build-test: setup $(BUILD)/test/build.ninja
	cmake --build $(BUILD)/test -j $(JOBS)

test: build-test
	cd $(BUILD)/test && ctest --output-on-failure -j $(JOBS) --timeout 300

# Benchmarks run on the optimised build; they are never part of `make test`.
bench: build-run
	@for b in $(BUILD)/run/*/benchmarks/*_benchmark; do [ -x $$b ] && $$b; done

# The libFuzzer harnesses of the readers of outside input (clang); run one as
# build/fuzz/<lib>/tests/fuzz/<harness> -runs=1000000.
$(BUILD)/fuzz/build.ninja: | setup
	CC=clang CXX=clang++ cmake -S . -B $(BUILD)/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVALIN_FUZZ=ON \
		-DTOVALIN_BUILD_TESTS=OFF -DTOVALIN_BUILD_BENCHMARKS=OFF

fuzz: setup $(BUILD)/fuzz/build.ninja
	cmake --build $(BUILD)/fuzz -j $(JOBS)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
