#!/usr/bin/env bash
# Checks that every `#include "..."` of Classes/, engine/ and host/ (and every `#include <...>`
# that names a file of the tree) follows the dependency direction of docs/LAYERS.md: a file
# includes headers of its own layer or of a lower one. So do the forward declarations of
# Classes/: a `class X;` or `struct X;` at namespace scope names a class of its own layer or of a
# lower one, the layer of the header that defines the class (or of the record class a table
# description of Classes/Model/Tables/ makes); a class defined nowhere in the tree is not placed.
#
# Usage: scripts/check-layers.sh [ROOT]
#   ROOT  the source tree to check (default: this repository)
#
# Exit status 0 when the tree follows the direction. Exit status 1 on any include or forward
# declaration against the direction (there are no exceptions), and on a file or an include that
# lies in no layer (give a new folder its layer below and in docs/LAYERS.md).
set -euo pipefail

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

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
    Classes/Service/Game/* | Classes/Service/Trigger/* | Classes/Service/Updata/*)
      rank=5 layer=Service/Game ;;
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

# Prints "decl|file|scope|kind|name" for every forward declaration at namespace scope and
# "def|file|scope|kind|name" for every class defined at namespace scope (the scope is the
# enclosing namespaces, "a::b", empty for the global one). Namespaces are followed by their
# opening line and the "}  // namespace" comment that closes them.
read -r -d '' classesAwk <<'AWK' || true
FNR == 1 { depth = 0 }
/^namespace[[:space:]]*[A-Za-z_0-9:]*[[:space:]]*\{[[:space:]]*$/ {
  name = $0
  sub(/^namespace[[:space:]]*/, "", name)
  sub(/[[:space:]]*\{.*$/, "", name)
  stack[++depth] = name == "" ? "(anonymous)" : name
  next
}
/^\}[[:space:]]*\/\/[[:space:]]*namespace/ { if (depth > 0) depth--; next }
/^(class|struct)[[:space:]]+[A-Za-z_][A-Za-z_0-9]*[[:space:]]*;/ {
  name = $2
  sub(/;.*/, "", name)
  print "decl|" FILENAME "|" scope() "|" $1 "|" name
  next
}
/^(class|struct)[[:space:]]/ {
  rest = $0
  sub(/^(class|struct)[[:space:]]+/, "", rest)
  gsub(/\[\[[^]]*\]\][[:space:]]*/, "", rest)
  if (match(rest, /^[A-Za-z_][A-Za-z_0-9]*/)) {
    name = substr(rest, 1, RLENGTH)
    if (substr(rest, RLENGTH + 1) ~ /^[[:space:]]*(final[[:space:]]*)?(:[^:]|\{|$)/)
      print "def|" FILENAME "|" scope() "|" $1 "|" name
  }
}
function scope(   joined, i) {
  joined = ""
  for (i = 1; i <= depth; i++) joined = joined (i > 1 ? "::" : "") stack[i]
  return joined
}
AWK

# Prints "def|Classes/<folder>/<Class>.h||class|<Class>" for every table of a table description.
read -r -d '' tablesAwk <<'AWK' || true
/^folder / { folder = $2 }
/^table / { print "def|Classes/" folder "/" $2 ".h||class|" $2 }
AWK

# The definitions and forward declarations of the tree, as classesAwk prints them, with paths
# relative to ROOT; the record classes of the table descriptions count as defined in
# "Classes/<folder>/<Class>.h".
classes() {
  (cd "$root" && find Classes engine host \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' \
    -o -name '*.cpp' \) -print0 2>/dev/null | sort -z | xargs -0 -r awk "$classesAwk")
  if [[ -d $root/Classes/Model/Tables ]]; then
    (cd "$root" && find Classes/Model/Tables -name '*.tables' -print0 | sort -z |
      xargs -0 -r awk "$tablesAwk")
  fi
}

# Prints "file -> class X" for every forward declaration of Classes/ that names a class of a
# higher layer than the file's (the lowest layer when headers of several define the name).
declarations() {
  local what file scope kind name
  local -A defined=()
  classes >"$work/classes"
  while IFS='|' read -r what file scope kind name; do
    [[ $what == def && $file =~ \.(h|hpp|inl)$ ]] || continue
    place "$file"
    [[ -n $rank ]] || continue
    local key="$scope|$name" known=${defined["$scope|$name"]:-}
    if [[ -z $known ]] || ((rank < ${known%%|*})); then
      defined[$key]="$rank|$layer"
    fi
  done <"$work/classes"
  while IFS='|' read -r what file scope kind name; do
    [[ $what == decl && $file == Classes/* ]] || continue
    local definition=${defined["$scope|$name"]:-}
    [[ -n $definition ]] || continue
    place "$file"
    [[ -n $rank ]] || continue
    if ((${definition%%|*} > rank)); then
      echo "$file -> $kind $name"
      echo "$file -> $kind $name ($layer declares a class of ${definition#*|})" >>"$explained"
    fi
  done <"$work/classes"
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
explained=$work/explained
: >"$explained"
unplaced=0

violations >"$work/found.raw"
declarations >>"$work/found.raw"
sort -u "$work/found.raw" >"$work/found"

status=0
if [[ -s $work/found ]]; then
  echo "Includes and forward declarations against the layer direction (docs/LAYERS.md):"
  sort -u "$explained" | sed 's/^/  /'
  status=1
fi
((unplaced == 0)) || status=1
if ((status == 0)); then
  echo "layers: no include or forward declaration against the direction"
fi
exit $status
