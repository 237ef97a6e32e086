#!/usr/bin/env bash
# Installs the Debian packages the build needs, once, when any is missing.
set -euo pipefail
# The game links the SDL2, SDL2_ttf, SQLite, Cairo, pixman and fontconfig archives these ship.
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libcairo2-dev libsqlite3-dev libpixman-1-dev libfontconfig-dev
  nlohmann-json3-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing build packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
