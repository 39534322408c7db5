#!/usr/bin/env bash
# Fails when a file of src/ includes from a layer above its own, or from another screen family.
# The layers, bottom to top: ui, words, lang, frame, screens (the draws the families share),
# screens/<family>, app.
set -euo pipefail
src="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/../src}" && pwd)"

# The layer of a path below src/ ("frame/Feedback.h"), as a number; the family for screens.
layer() {
  case "$1" in
  ui/*) echo 0 ;;
  words/*) echo 1 ;;
  lang/*) echo 2 ;;
  frame/*) echo 3 ;;
  screens/*/*) echo 5 ;;
  screens/*) echo 4 ;;
  app/*) echo 6 ;;
  *) echo unknown ;;
  esac
}

family() {
  case "$1" in
  screens/*/*) echo "${1#screens/}" | cut -d/ -f1 ;;
  *) echo "" ;;
  esac
}

faults=0
while IFS= read -r file; do
  own="${file#"$src"/}"
  own_layer="$(layer "$own")"
  if [ "$own_layer" = unknown ]; then
    [ "$own" = "${own#*/}" ] && { echo "$own: a file outside every layer"; faults=$((faults + 1)); }
    continue
  fi
  while IFS= read -r included; do
    [ -f "$src/$included" ] || continue # a header of Qt or the system
    included_layer="$(layer "$included")"
    if [ "$included_layer" = unknown ] || [ "$included_layer" -gt "$own_layer" ]; then
      echo "$own includes $included from a layer above its own"
      faults=$((faults + 1))
    elif [ "$own_layer" = 5 ] && [ "$included_layer" = 5 ] &&
      [ "$(family "$own")" != "$(family "$included")" ]; then
      echo "$own includes $included from another screen family"
      faults=$((faults + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$src" -name '*.h' -o -name '*.cpp' | sort)

if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) against the layers"
  exit 1
fi
echo "every include points down the layers"
