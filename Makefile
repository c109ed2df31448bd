# Thin wrapper around CMake. `make` builds build/pellmora; `make run` starts it
# on the bundled league; `make test` runs every test; `make bench` the benchmarks.
BUILD ?= build
JOBS ?= $(shell nproc)
# Under a parent make's job server (make -j4, or this Makefile run from
# another one) the builds share its slots (the + hands the job server down);
# only a make without one passes -j.
PARALLEL = $(if $(findstring jobserver,$(MAKEFLAGS)),,-j $(JOBS))
CMAKE_FLAGS ?=

.PHONY: all build run test bench install clean
PREFIX ?= /usr/local

all: build

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: $(BUILD)/CMakeCache.txt
	+cmake --build $(BUILD) $(PARALLEL)

# Only the program: the tests are built by make test. The first run copies
# the bundled league into run/, so a later Load never changes tracked files.
run: $(BUILD)/CMakeCache.txt
	+cmake --build $(BUILD) $(PARALLEL) --target pellmora
	@if [ ! -d run ]; then mkdir -p run && cp sample/players.csv sample/pellmora.ini run/; fi
	cd run && ../$(BUILD)/pellmora

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DPELLMORA_BENCH=ON
	+cmake --build build-bench $(PARALLEL)
	bench/run_all.sh build-bench

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) build-asan build-tsan build-fuzz build-bench
