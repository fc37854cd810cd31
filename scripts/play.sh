#!/usr/bin/env bash
# Builds the release build and runs the game in the desktop host on the sample package.
# Extra arguments go to the host (see: build/release/grimwarden --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

cmake --preset release
cmake --build --preset release -j "$(nproc)" --target grimwarden package
exec ./build/release/grimwarden --writable ./build/release/play-writable "$@"
