# The two commands players and developers need: `make run` and `make test`.
JOBS ?= $(shell nproc)
RELEASE := build/release
DEV := build/dev
ASAN := build/asan
TSAN := build/tsan
CLANG := build/clang
SANITIZERS := $(CURDIR)/tests/sanitizers
CONFIGURE = cmake -S . -G Ninja -Wno-dev

PACKAGE := build/package
PREFIX ?= /usr/local

.PHONY: run test bench test-asan test-tsan test-clang deps clean stages previews install uninstall package pot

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
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(SANITIZERS)/lsan.supp UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

# The threads under ThreadSanitizer: the sound and ad-network tests, then the game scripted
# offscreen (its start-up worker) and in a window under Xvfb (start-up worker, sound loader, SDL's
# audio thread, the ad network's worker). A reported race fails the run.
test-tsan: deps
	@$(CONFIGURE) -B $(TSAN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBALTRIX_THREAD_SANITIZER=ON -DBALTRIX_BENCH=OFF >/dev/null
	@cmake --build $(TSAN) --target baltrix test_platform_audio_sdl test_platform_sdk -- -j$(JOBS)
	rm -rf $(TSAN)/data
	export BALTRIX_ASSETS=$(CURDIR)/assets SDL_AUDIODRIVER=dummy TSAN_OPTIONS="suppressions=$(SANITIZERS)/tsan.supp"; \
	  $(TSAN)/tests/test_platform_audio_sdl && $(TSAN)/tests/test_platform_sdk && \
	  $(TSAN)/app/baltrix --offscreen --data-dir $(TSAN)/data --script tests/sanitizers/threads.txt >/dev/null && \
	  xvfb-run -a $(TSAN)/app/baltrix --data-dir $(TSAN)/data --script tests/sanitizers/threads.txt >/dev/null

# The whole suite built with clang (CI builds with GCC); a warning fails the build.
test-clang: deps
	@$(CONFIGURE) -B $(CLANG) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-Werror >/dev/null
	@cmake --build $(CLANG) -- -j$(JOBS)
	cd $(CLANG) && ctest --output-on-failure -j$(JOBS)

# Installs the game under PREFIX (and DESTDIR); WITH_TOOLS=1 adds levelc and levelsolve.
install: deps
	@$(CONFIGURE) -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DBALTRIX_TESTS=OFF -DBALTRIX_BENCH=OFF -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(RELEASE) --target baltrix icons dist_docs $(if $(WITH_TOOLS),levelc levelsolve) -- -j$(JOBS)
	DESTDIR=$(DESTDIR) cmake --install $(RELEASE) --component game
	$(if $(WITH_TOOLS),DESTDIR=$(DESTDIR) cmake --install $(RELEASE) --component tools)

# Removes what `make install` installed; give the same DESTDIR.
uninstall:
	DESTDIR=$(DESTDIR) cmake -DBUILD_DIR=$(RELEASE) -P cmake/Uninstall.cmake

# The Debian package, build/package/baltrix_VERSION_ARCH.deb, checked by lintian.
package: deps
	@$(CONFIGURE) -B $(PACKAGE) -DCMAKE_BUILD_TYPE=Release -DBALTRIX_TESTS=OFF -DBALTRIX_BENCH=OFF -DBALTRIX_INSTALL_BINDIR=games >/dev/null
	@cmake --build $(PACKAGE) --target baltrix icons dist_docs -- -j$(JOBS)
	cd $(PACKAGE) && cpack -G DEB
	lintian --fail-on error $(PACKAGE)/baltrix_*.deb

# Proves every shipped stage winnable, measures it with the player models and writes the proofs
# and figures to docs/stages.md (the curve to docs/stages-curve.svg), each proof as a replay file
# to tests/replay/proofs (the tests play them back).
stages: deps
	@$(CONFIGURE) -B $(RELEASE)-tools -DCMAKE_BUILD_TYPE=Release -DBALTRIX_TESTS=OFF -DBALTRIX_BENCH=OFF >/dev/null
	@cmake --build $(RELEASE)-tools --target levelsolve -- -j$(JOBS)
	BALTRIX_ASSETS=$(CURDIR)/assets $(RELEASE)-tools/tools/levelsolve --workers $(JOBS) --figures 200 --chart docs/stages-curve.svg --out docs/stages.md --notes assets/stages/NOTES.md \
	  --replays tests/replay/proofs

# Rebuilds the title's preview maps (assets/scene/previews) from the shipped stages.
previews: deps
	@$(CONFIGURE) -B $(RELEASE)-tools -DCMAKE_BUILD_TYPE=Release -DBALTRIX_TESTS=OFF -DBALTRIX_BENCH=OFF >/dev/null
	@cmake --build $(RELEASE)-tools --target baltrix-preview -- -j$(JOBS)
	BALTRIX_ASSETS=$(CURDIR)/assets $(RELEASE)-tools/tools/baltrix-preview assets/scene/previews

# The translation template po/baltrix.pot from the code (Tr(...)) and the scene files; merge it
# into a language with `msgmerge --update po/ko.po po/baltrix.pot`.
pot:
	@mkdir -p build
	xgettext --language=C++ --from-code=UTF-8 --keyword=Tr --keyword=TrMark --add-comments=Translators: --sort-by-file \
	  --package-name=baltrix --msgid-bugs-address=baltrix@example.org -o build/code.pot \
	  $$(git ls-files --cached --others --exclude-standard '*.cpp' '*.h' | grep -v '^tests/')
	cmake -DROOT=$(CURDIR) -DOUT=$(CURDIR)/build/data.pot -P po/extract-data.cmake
	msguniq --sort-by-file -o build/data.pot build/data.pot
	msgcat --use-first --sort-by-file -o po/baltrix.pot build/code.pot build/data.pot

clean:
	rm -rf build
