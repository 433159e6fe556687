#!/usr/bin/env bash
# Installs, on Debian 12, whatever the build, the tests and the program need and is not there yet.
set -euo pipefail
packages=(
  cmake make g++ pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6-dev qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  faketime xvfb xauth fonts-liberation pulseaudio pulseaudio-utils
  clang-format
  openbox  # a window manager under Xvfb, for screenshots of the windows with their frames
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
