#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need.
# Checks with dpkg first, so a machine that has everything installs nothing.
set -euo pipefail

packages=(
  build-essential
  cmake
  ninja-build
  pkg-config
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  nlohmann-json3-dev
  libbullet-dev
  libbox2d-dev
  libsdl2-dev
  libsdl2-mixer-dev
  libsdl2-ttf-dev
  fonts-dejavu-core
  libgl-dev
  libgl1-mesa-dri
  libegl-mesa0
  libpng-dev
  libsqlite3-dev
  libcurl4-openssl-dev
  libcpp-httplib-dev
  libssl-dev
  zlib1g-dev
  libbrotli-dev
  ca-certificates
  xvfb
  xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
