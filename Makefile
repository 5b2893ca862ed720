# The two commands a player or developer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: run test build deps bench screenshots clean

deps:
	@scripts/install-deps

# The game alone: the tests and the bench are built by their own targets.
build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target silicon-dynasty

run: build
	./build/release/silicon-dynasty

test: deps
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test

bench: build
	cmake --build --preset release -j $(JOBS) --target game_bench
	./build/release/game_bench

screenshots: build
	scripts/screenshots

clean:
	rm -rf build
