# StoreDesk: `make run` starts the program on the demo company; `make test` runs every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo
# make build and make test compile to check the code, not to time it: -Og with line tables only
# (-g1: backtraces and stepping by line, no variables) takes far less CPU than the build type's
# -O2 -g. make bench builds in a folder of its own at the build type's own flags (-O2 -g).
# BUILD_FLAGS= (empty) keeps the build type's flags; BUILD_FLAGS="-O0 -g" builds for the debugger.
BUILD_FLAGS ?= -Og -g1
BENCH_DIR ?= build-bench

# Builds go through ccache when it is there, with paths taken relative to this checkout, so a
# clone in another folder reuses what was compiled here. Without ccache the build only takes longer.
CCACHE := $(shell command -v ccache 2>/dev/null)
ifneq ($(CCACHE),)
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true
export CCACHE_SLOPPINESS := pch_defines,time_macros,include_file_mtime,include_file_ctime
# With the precompiled header on, every file reads it; remembering its hash spares hashing it again.
export CCACHE_INODECACHE := true
LAUNCHER := -DCMAKE_CXX_COMPILER_LAUNCHER=$(CCACHE)
endif

.PHONY: deps configure build run test bench clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON $(LAUNCHER) \
	  "-DSD_BUILD_FLAGS=$(BUILD_FLAGS)" >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/storedesk

# The database tests run on SQLite and on the local PostgreSQL server, which this starts.
# At the end it says how long the build and the tests took.
test:
	@t0=$$(date +%s); \
	$(MAKE) --no-print-directory build || exit $$?; \
	t1=$$(date +%s); \
	pg="$$(scripts/test-postgres.sh)" || exit $$?; \
	STOREDESK_TEST_PG="$$pg" STOREDESK_REQUIRE_PG=1 QT_QPA_PLATFORM=offscreen \
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS) --timeout 600; rc=$$?; \
	t2=$$(date +%s); \
	mmss() { printf '%dm%02ds' $$(($$1 / 60)) $$(($$1 % 60)); }; \
	echo "make test: build $$(mmss $$((t1 - t0))), tests $$(mmss $$((t2 - t1))), in all $$(mmss $$((t2 - t0)))"; \
	exit $$rc

bench:
	@$(MAKE) --no-print-directory configure BUILD_DIR=$(BENCH_DIR) BUILD_FLAGS=
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target benches
	@pg="$$(scripts/test-postgres.sh)"; \
	for b in $(BENCH_DIR)/bench/bench_*; do [ -x "$$b" ] && STOREDESK_TEST_PG="$$pg" "$$b"; done

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR)
