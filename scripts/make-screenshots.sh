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
# file name, screen, exercise mode ("9": adding ten), and what is done on the screen first
shots=(
  "title FormAvvio 1"
  "main-menu FormMenu 1"
  "written-drill FormScri 9"
  "hundred-table Form100Trova 1"
  "number-line FormGradi20 1"
  "comparison FormMM 1"
  "column-addition FormCol2 1"
  "rods-exchange FormGraf2 1 +BotDecine1*2,BotUnita1*7,BotDecine2,BotUnita2*5,Cambio"
  "abacus Form99a 1 +Bot_da*4,Bot_u*7"
)
for shot in "${shots[@]}"; do
  read -r name screen mode actions <<<"$shot"
  timeout 60 xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tools/quorbella_shot" "$screen" 1024x768 English "$out/$name.png" "$mode" \
    ${actions:+"$actions"} 2>/dev/null
  echo "$out/$name.png"
done
