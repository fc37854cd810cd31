#!/usr/bin/env bash
# Checks that every C++ file under the code folders is formatted as clang-format 14 formats it
# with the repository's .clang-format. Lists the files that are not and fails; formatting them
# is `clang-format -i FILE...`. Other clang-format versions format differently, so they are
# refused instead of giving a different verdict.
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(Classes engine host tests bench tools)
clang_format=${CLANG_FORMAT:-clang-format}

if ! version=$("$clang_format" --version 2>/dev/null); then
  echo "check-format: $clang_format not found (./scripts/install-deps.sh installs it)" >&2
  exit 1
fi
if ! [[ $version =~ version\ 14\. ]]; then
  echo "check-format: clang-format 14 is needed, found: $version" >&2
  exit 1
fi

# One clang-format run per file, in parallel; each prints its file's name when it would change it.
unformatted=$(find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
  sort -z |
  xargs -0 -r -n 1 -P "$(nproc)" sh -c \
    '"$0" --style=file --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$clang_format" |
  sort)

if [ -n "$unformatted" ]; then
  count=$(printf '%s\n' "$unformatted" | wc -l)
  echo "check-format: $count file(s) not formatted with clang-format 14 (.clang-format):" >&2
  sed 's/^/  /' <<<"$unformatted" >&2
  echo "Format them with: clang-format -i FILE..." >&2
  exit 1
fi
echo "check-format: all files formatted"
