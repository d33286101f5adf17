#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Grell need, when missing.
# Used by ./run and ./test; safe to run again (it installs only what is absent).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-14 libclang-rt-14-dev lld
  libsdl2-dev libbullet-dev libopenal-dev libsndfile1-dev libimgui-dev nlohmann-json3-dev
  libglm-dev libsqlite3-dev libcurl4-openssl-dev libstb-dev
  libgl1-mesa-dri libegl-dev libgles-dev libegl-mesa0 fonts-dejavu-core fonts-wqy-microhei
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  espeak-ng sox libsox-fmt-mp3 imagemagick python3-fonttools
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
