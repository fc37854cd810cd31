#!/usr/bin/env bash
# Builds the release build and runs the game in the desktop host on the sample package, with
# the sample tour (host/scripts/tour.txt): the start screen, the lobby with a toast and a buy
# prompt, the goods dialog, a gallery of cells, the quit dialog opened with the back key and
# closed with its continue button, then opened again and left with its quit button, which ends
# the run; a picture of each in the writable folder's "snapshots".
#
# Options of its own:
#   --writable DIR  the writable folder (default build/release/play-writable).
#   --fresh         starts from a new save: removes the databases, their journals and backups
#                   and the UserDefault file from the writable folder.
#   --battle        plays the battle tour (host/scripts/battle.txt) instead: from a new save
#                   (as --fresh) and without skipping the tutorial, the first run's tutorial
#                   battle loads and shows, then stage 11's battle, which then moves to another
#                   map section through the section slides, where a drop table is rolled at
#                   the character; a picture of each.
#   --tour NAME     plays host/scripts/NAME.txt instead: from a new save (as --fresh), the
#                   tutorial skipped, on a fixed clock and seed, so that every run plays the
#                   same; each screen area keeps its tour there (journey, armory, mall, ...).
#   --journey       the same as --tour journey: from the lobby's taps through the world map,
#                   a stage's panel and into its battle.
#   --tutorial      plays the first-run tutorial (host/scripts/tutorial.txt) instead: from a new
#                   save (as --fresh), without skipping it and on a fixed clock and seed, the
#                   tutorial battle's talk lines and pointing hand lead through the joystick and
#                   the buttons with the touch steps, on to the start screen and the lobby; a
#                   picture of each.
# Every run plays on a fixed clock and seed unless --clock or --seed says otherwise, and first
# removes the pictures of earlier runs (frame-*.png, mark-*.png) from its pictures folder.
# Every other argument goes to the host after these (see: build/release/grimwarden --help); a
# --script or --snapshot among them replaces the tour's own.
set -euo pipefail
cd "$(dirname "$0")/.."

writable=./build/release/play-writable
fresh=false
battle=false
tutorial=false
tour=
host_arguments=()
while (($# > 0)); do
  case "$1" in
    --fresh) fresh=true ;;
    --battle)
      battle=true
      fresh=true
      ;;
    --tutorial)
      tutorial=true
      fresh=true
      ;;
    --journey)
      tour=journey
      fresh=true
      ;;
    --tour)
      if (($# < 2)) || [[ -z "$2" ]]; then
        echo "play.sh: --tour needs the name of a script in host/scripts" >&2
        exit 2
      fi
      tour=$2
      fresh=true
      shift
      ;;
    --writable)
      if (($# < 2)) || [[ -z "$2" ]]; then
        echo "play.sh: --writable needs a folder" >&2
        exit 2
      fi
      writable=$2
      shift
      ;;
    --writable=*)
      writable=${1#--writable=}
      if [[ -z "$writable" ]]; then
        echo "play.sh: --writable needs a folder" >&2
        exit 2
      fi
      ;;
    *) host_arguments+=("$1") ;;
  esac
  shift
done

if [[ -n "$tour" && ! -f "./host/scripts/$tour.txt" ]]; then
  echo "play.sh: no tour host/scripts/$tour.txt" >&2
  exit 2
fi

# The value of a host option (as "--name value" or "--name=value"), or nothing.
option_value() {
  local option=$1
  shift
  while (($# > 0)); do
    case "$1" in
      "$option")
        [[ $# -ge 2 ]] && echo "$2"
        return 0
        ;;
      "$option="*)
        echo "${1#"$option="}"
        return 0
        ;;
    esac
    shift
  done
  return 1
}

./scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)" --target grimwarden package

defaults=()
option_value --script "${host_arguments[@]+"${host_arguments[@]}"}" >/dev/null ||
  if [[ "$battle" == true ]]; then
    defaults+=(--script ./host/scripts/battle.txt)
  elif [[ "$tutorial" == true ]]; then
    defaults+=(--script ./host/scripts/tutorial.txt)
  elif [[ -n "$tour" ]]; then
    defaults+=(--script "./host/scripts/$tour.txt")
  else
    defaults+=(--script ./host/scripts/tour.txt)
  fi
# Every tour runs on a fixed clock and seed unless told otherwise, so that two runs give the same
# log and pictures: the lobby's server requests wait and time out on the game's clock, and the
# battle tour runs on the clock and seed its host test pins.
if ! option_value --seed "${host_arguments[@]+"${host_arguments[@]}"}" >/dev/null; then
  defaults+=(--seed 7)
fi
if ! option_value --clock "${host_arguments[@]+"${host_arguments[@]}"}" >/dev/null; then
  if [[ "$battle" == true ]]; then
    defaults+=(--clock 1514764800)
  else
    defaults+=(--clock "2026-01-09 10:00:00")
  fi
fi
if ! snapshots=$(option_value --snapshot "${host_arguments[@]+"${host_arguments[@]}"}"); then
  snapshots=$writable/snapshots
  defaults+=(--snapshot "$snapshots")
fi

if [[ "$fresh" == true ]]; then
  for database in Grimwarden Grimwarden_info RankList; do
    rm -f "$writable/$database.db" "$writable/$database.db-journal" \
      "$writable/$database.db-wal" "$writable/$database.db.backup" "$writable/$database.db.open"
  done
  rm -f "$writable/UserDefault.xml"
fi
# The pictures of earlier runs go, so that the folder shows this run only.
if [[ -n "$snapshots" && -d "$snapshots" ]]; then
  find "$snapshots" -maxdepth 1 -type f \( -name 'frame-*.png' -o -name 'mark-*.png' \) -delete
fi

# The first run goes straight into the tutorial battle. The tour skips it with the game's own
# developer switch debug_closeGuide, so that the logo screen leads to the start screen: a
# properties file in the writable folder's Resources is read before the packaged one, and the
# first line with a key wins, so the switch goes first and the packaged file follows whole. The
# battle and tutorial tours play the tutorial and write no switch.
mkdir -p "$writable/Resources"
if [[ "$battle" == true || "$tutorial" == true ]]; then
  rm -f "$writable/Resources/property.properties"
else
  {
    echo "# Written by scripts/play.sh: the tour skips the tutorial battle."
    echo "debug_closeGuide=1"
    cat ./build/release/package/Resources/property.properties
  } >"$writable/Resources/property.properties"
fi

exec ./build/release/grimwarden --writable "$writable" "${defaults[@]+"${defaults[@]}"}" \
  "${host_arguments[@]+"${host_arguments[@]}"}"
