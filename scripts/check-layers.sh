#!/usr/bin/env bash
# Checks that every `#include "..."` of Classes/, engine/ and host/ (and every `#include <...>`
# that names a file of the tree) follows the dependency direction of docs/LAYERS.md: a file
# includes headers of its own layer or of a lower one.
#
# Usage: scripts/check-layers.sh [ROOT [EXCEPTIONS]]
#   ROOT        the source tree to check (default: this repository)
#   EXCEPTIONS  the list of today's exceptions (default: ROOT/scripts/layer-exceptions.txt),
#               one "file -> include  # reason" a line, as the report below prints them
#
# Exit status 0 when the tree follows the direction but for the listed exceptions. Exit status 1
# on an include against the direction that is not listed, on a listed exception that no longer
# occurs (delete its line: the list only shrinks), on a listed line without its reason, and on a
# file or an include that lies in no layer (give a new folder its layer below and in
# docs/LAYERS.md).
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
exceptions=${2:-$root/scripts/layer-exceptions.txt}

# Sets `rank` and `layer` for a path relative to ROOT; rank is empty outside every layer.
place() {
  rank=
  layer=
  case "$1" in
    engine/*) rank=0 layer=engine ;;
    Classes/Util/*) rank=1 layer=Util ;;
    Classes/Model/*) rank=2 layer=Model ;;
    Classes/Service/DataBase/* | Classes/Service/Language/* | Classes/Service/Net/*)
      rank=3 layer=Service/DataBase ;;
    Classes/Dao/*) rank=4 layer=Dao ;;
    Classes/Service/Game/* | Classes/Service/Trigger/*) rank=5 layer=Service/Game ;;
    Classes/GameUI/* | Classes/Action/*) rank=6 layer=GameUI ;;
    Classes/AppDelegate.*) rank=7 layer=AppDelegate ;;
    host/*) rank=8 layer=host ;;
  esac
}

# Sets `target` to the ROOT-relative path an include of a file names: beside the including
# file first (as the compiler looks), then under the repository root for engine headers and
# under Classes/ for everything else. A path with ".." is collapsed, so that it is placed where
# it really lies.
resolve() {
  local file=$1 include=$2
  if [[ -f "$root/${file%/*}/$include" ]]; then
    target=${file%/*}/$include
  elif [[ $include == engine/* ]]; then
    target=$include
  else
    target=Classes/$include
  fi
  if [[ $target == *..* || $target == *./* ]]; then
    target=$(realpath -ms --relative-to="$root" "$root/$target")
  fi
}

# Prints "file -> include" for every include against the direction; a file or an include in no
# layer is reported on stderr and counted in `unplaced`.
violations() {
  local file include angled
  while IFS=: read -r file include; do
    file=${file#"$root"/}
    # An include in angle brackets counts only when it names a file of the tree; any other is
    # a system or library header.
    angled=
    if [[ $include == \<* ]]; then
      include=${include#<}
      angled=yes
    fi
    place "$file"
    if [[ -z $rank ]]; then
      echo "no layer for the file $file" >&2
      unplaced=$((unplaced + 1))
      continue
    fi
    local fileRank=$rank fileLayer=$layer
    resolve "$file" "$include"
    [[ -n $angled && ! -f "$root/$target" ]] && continue
    place "$target"
    if [[ -z $rank ]]; then
      echo "no layer for the include $file -> $include" >&2
      unplaced=$((unplaced + 1))
    elif ((rank > fileRank)); then
      echo "$file -> $include"
      echo "$file -> $include ($fileLayer includes $layer)" >>"$explained"
    fi
  done < <(grep -rHoE --include='*.h' --include='*.cpp' --include='*.hpp' --include='*.inl' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]+"|<[^>]+>)' \
    "$root/Classes" "$root/engine" "$root/host" 2>/dev/null |
    sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"$/:\1/;
            s/:[[:space:]]*#[[:space:]]*include[[:space:]]*<([^>]+)>$/:<\1/' | sort)
}

# The listed exceptions as "file -> include"; a line without its reason is counted in
# `unexplained`.
listed() {
  [[ -f $exceptions ]] || return 0
  local line entry
  while IFS= read -r line || [[ -n $line ]]; do
    [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
    entry=$(sed -E 's/[[:space:]]*#.*$//; s/[[:space:]]+$//' <<<"$line")
    if [[ $line != *"#"* || -z $(sed -E 's/^[^#]*#[[:space:]]*//' <<<"$line") ]]; then
      echo "an exception without its reason: $entry" >&2
      unexplained=$((unexplained + 1))
    fi
    echo "$entry"
  done <"$exceptions"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
explained=$work/explained
: >"$explained"
unplaced=0
unexplained=0

violations >"$work/found.raw"
listed >"$work/listed.raw"
sort -u "$work/found.raw" >"$work/found"
sort -u "$work/listed.raw" >"$work/listed"

status=0
new=$(comm -23 "$work/found" "$work/listed")
stale=$(comm -13 "$work/found" "$work/listed")
if [[ -n $new ]]; then
  echo "Includes against the layer direction (docs/LAYERS.md):"
  grep -F -f <(sed 's/$/ (/' <<<"$new") "$explained" | sed 's/^/  /'
  status=1
fi
if [[ -n $stale ]]; then
  echo "Exceptions that no longer occur; delete them from ${exceptions#"$root"/}:"
  sed 's/^/  /' <<<"$stale"
  status=1
fi
((unplaced == 0 && unexplained == 0)) || status=1
if ((status == 0)); then
  echo "layers: $(wc -l <"$work/found") known exceptions, no new include against the direction"
fi
exit $status
