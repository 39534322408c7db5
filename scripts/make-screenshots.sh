#!/usr/bin/env bash
# Takes the AppStream screenshots in desktop/screenshots/ with the program's own shot tool
# (tools/shot.cpp), in English on a 1024 x 768 display. The backgrounds and questions are
# drawn at random, as in the program, so every run gives other pictures.
# Usage: scripts/make-screenshots.sh [BUILD-FOLDER]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
out="$root/desktop/screenshots"
cmake --build "$build" --target quorbella_shot >/dev/null
mkdir -p "$out"
# file name, screen, exercise mode ("9": adding ten)
shots=(
  "title FormAvvio 1"
  "main-menu FormMenu 1"
  "written-drill FormScri 9"
  "hundred-table Form100Trova 1"
  "number-line FormGradi20 1"
  "comparison FormMM 1"
)
for shot in "${shots[@]}"; do
  read -r name screen mode <<<"$shot"
  timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tools/quorbella_shot" "$screen" 1024x768 English "$out/$name.png" "$mode" 2>/dev/null
  echo "$out/$name.png"
done
