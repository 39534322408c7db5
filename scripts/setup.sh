#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12; installs nothing already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev
  libxcb1-dev # the window-manager hints of the boxes
  # reading aloud: Qt's speech module (its CMake package wants Qt Quick's on Debian 12), its
  # speech-dispatcher engine, and the service with espeak-ng's voices
  qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  fonts-liberation2 fonts-comic-neue
  xvfb xauth
  clang libclang-rt-14-dev # the fuzz targets
  libicu-dev # tests only: the number words are checked against ICU's spelling rules
  dpkg-dev lintian desktop-file-utils appstream xdotool x11-utils # the package and its test
  openbox tint2 icewm xfwm4 xfce4-panel # tests only: full screen under window managers with a panel
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} > 0)); then
  sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
