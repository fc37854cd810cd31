#!/usr/bin/env bash
# Builds the release build and runs the game in the desktop host on the sample package, with
# the sample tour (host/scripts/tour.txt): the start screen, the lobby, the quit dialog opened
# with the back key and closed with its continue button, a picture of each in
# build/release/play-writable/snapshots.
# Extra arguments go to the host after these (see: build/release/grimwarden --help); a
# --script or --snapshot among them replaces the tour's own.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

cmake --preset release
cmake --build --preset release -j "$(nproc)" --target grimwarden package

writable=./build/release/play-writable
# The first run would go straight into the tutorial battle, which is not built yet. The game's
# own developer switch debug_closeGuide skips it: a properties file in the writable folder's
# Resources is read before the packaged one, and the first line with a key wins, so the switch
# goes first and the packaged file follows whole.
mkdir -p "$writable/Resources"
{
  echo "# Written by scripts/play.sh: the tutorial battle is not built yet, so it is skipped."
  echo "debug_closeGuide=1"
  cat ./build/release/package/Resources/property.properties
} >"$writable/Resources/property.properties"

# Whether the host's arguments hold the option (as "--name value" or "--name=value").
given() {
  local option=$1 argument
  shift
  for argument in "$@"; do
    [[ "$argument" == "$option" || "$argument" == "$option="* ]] && return 0
  done
  return 1
}

defaults=()
given --script "$@" || defaults+=(--script ./host/scripts/tour.txt)
given --snapshot "$@" || defaults+=(--snapshot "$writable/snapshots")
exec ./build/release/grimwarden --writable "$writable" "${defaults[@]+"${defaults[@]}"}" "$@"
