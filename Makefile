# The two commands players and developers need: `make run` and `make test`.
JOBS ?= $(shell nproc)
RELEASE := build/release
DEV := build/dev
ASAN := build/asan
CONFIGURE = cmake -S . -G Ninja -Wno-dev

.PHONY: run test bench test-asan deps clean stages previews

deps:
	@scripts/install-deps

run: deps
	@$(CONFIGURE) -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBALTRIX_TESTS=OFF -DBALTRIX_BENCH=OFF >/dev/null
	@cmake --build $(RELEASE) --target baltrix -- -j$(JOBS)
	$(RELEASE)/app/baltrix $(ARGS)

test: deps
	@$(CONFIGURE) -B $(DEV) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(DEV) -- -j$(JOBS)
	cd $(DEV) && ctest --output-on-failure -j$(JOBS)

bench: deps
	@$(CONFIGURE) -B $(RELEASE)-bench -DCMAKE_BUILD_TYPE=Release -DBALTRIX_TESTS=OFF >/dev/null
	@cmake --build $(RELEASE)-bench -- -j$(JOBS)
	@for b in $(RELEASE)-bench/bench/bench_*; do echo "== $$b"; $$b || exit 1; done

test-asan: deps
	@$(CONFIGURE) -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DBALTRIX_SANITIZE=ON -DBALTRIX_BENCH=OFF >/dev/null
	@cmake --build $(ASAN) -- -j$(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

# Proves every shipped stage winnable, measures it with the player models and writes the proofs
# and figures to docs/stages.md (the curve to docs/stages-curve.svg).
stages: deps
	@$(CONFIGURE) -B $(RELEASE)-tools -DCMAKE_BUILD_TYPE=Release -DBALTRIX_TESTS=OFF -DBALTRIX_BENCH=OFF >/dev/null
	@cmake --build $(RELEASE)-tools --target levelsolve -- -j$(JOBS)
	BALTRIX_ASSETS=$(CURDIR)/assets $(RELEASE)-tools/tools/levelsolve --workers $(JOBS) --figures 200 --chart docs/stages-curve.svg --out docs/stages.md --notes assets/stages/NOTES.md

# Rebuilds the title's preview maps (assets/scene/previews) from the shipped stages.
previews: deps
	@$(CONFIGURE) -B $(RELEASE)-tools -DCMAKE_BUILD_TYPE=Release -DBALTRIX_TESTS=OFF -DBALTRIX_BENCH=OFF >/dev/null
	@cmake --build $(RELEASE)-tools --target baltrix-preview -- -j$(JOBS)
	BALTRIX_ASSETS=$(CURDIR)/assets $(RELEASE)-tools/tools/baltrix-preview assets/scene/previews

clean:
	rm -rf build
