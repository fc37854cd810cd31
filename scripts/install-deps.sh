#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when some are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config git
  libsqlite3-dev sqlite3 rapidjson-dev zlib1g-dev libtinyxml2-dev libpng-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang-format
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q || echo "apt-get update failed; trying the local package lists"
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
