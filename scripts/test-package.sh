#!/usr/bin/env bash
# Builds the Debian package and checks it as a teacher's machine would get it: the files it
# holds, its dependencies, lintian, and the installed program itself. The package is unpacked
# into a scratch root (the machine is not touched) and started under its own Xvfb with a
# scratch home; xdotool clicks through the title screen and chooses English in the main
# menu's language menu, which must be saved in the user's configuration folder, not in the
# installed data. Every wait is bounded; everything the script starts or makes is removed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
app_id=org.example.quorbella
started=$SECONDS

fail() {
  echo "test-package: $*" >&2
  exit 1
}

# wait_for SECONDS WHAT COMMAND...: runs COMMAND every 0.1 s until it succeeds.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null; do
    ((SECONDS < deadline)) || fail "no $what within $seconds s"
    sleep 0.1
  done
}

scratch="$(mktemp -d)"
xvfb_pid=""
program_pid=""
cleanup() {
  for pid in "$program_pid" "$xvfb_pid"; do
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      timeout 5 tail --pid="$pid" -f /dev/null || kill -9 "$pid" 2>/dev/null || true
    fi
  done
  chmod -R u+w "$scratch" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

echo "== package"
deb="$("$root/scripts/package.sh" "$root/build-package")"
echo "$deb"

echo "== contents"
dpkg -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$scratch/contents"
expected=(
  /usr/bin/quorbella
  "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/quorbella/quorbella-sound.so"
  /usr/share/applications/$app_id.desktop
  /usr/share/metainfo/$app_id.metainfo.xml
  /usr/share/man/man1/quorbella.1.gz
  /usr/share/doc/quorbella/copyright
  /usr/share/doc/quorbella/changelog.gz
)
while IFS= read -r file; do
  expected+=("/usr/share/quorbella/${file#"$root/data/"}")
done < <(find "$root/data" -type f)
while IFS= read -r file; do
  expected+=("/usr/share/icons/${file#"$root/desktop/icons/"}")
done < <(find "$root/desktop/icons" -type f)
for file in "${expected[@]}"; do
  grep -qxF "$file" "$scratch/contents" || fail "$file is not in the package"
done
echo "${#expected[@]} files in place"

depends="$(dpkg-deb -f "$deb" Depends)"
for package in fonts-liberation2 fonts-comic-neue qt6-qpa-plugins qt6-translations-l10n \
  libqt6widgets6 libqt6multimedia6 libqt6texttospeech6 qt6-speech-speechd-plugin; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done
echo "Depends: $depends"
recommends="$(dpkg-deb -f "$deb" Recommends)"
for package in speech-dispatcher speech-dispatcher-espeak-ng espeak-ng; do
  [[ ", $recommends," == *", $package"[\ ,]* ]] || fail "Recommends lacks $package: $recommends"
done
echo "Recommends: $recommends"

echo "== lintian"
status=0
lintian --fail-on error --display-info --pedantic "$deb" >"$scratch/lintian" 2>&1 || status=$?
# Lintian only advises against running as root; its verdict is the same.
grep -v "running with root privileges" "$scratch/lintian" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"

echo "== installed in a scratch root"
install_root="$scratch/root"
dpkg -x "$deb" "$install_root"
appstreamcli validate-tree --no-net "$install_root" >"$scratch/validate-tree" 2>&1 ||
  { cat "$scratch/validate-tree"; fail "the installed tree does not validate"; }
program="$install_root/usr/bin/quorbella"
data="$install_root/usr/share/quorbella"
version="$(dpkg-deb -f "$deb" Version)"
[ "$(QT_QPA_PLATFORM=offscreen "$program" --version 2>/dev/null)" = "quorbella $version" ] ||
  fail "--version does not print quorbella $version"
status=0
QT_QPA_PLATFORM=offscreen "$program" --language Klingon >/dev/null 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "--language with no such language file ends with $status, not 2"

# Installed data cannot be written by the user, as after apt install. Root could write
# anyway, so then the program runs as nobody.
chmod -R a-w "$install_root"
chmod 755 "$scratch"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
home="$scratch/home"
mkdir -m 700 "$home" "$scratch/runtime"
if [ "$(id -u)" -eq 0 ]; then
  chown nobody:nogroup "$home" "$scratch/runtime"
fi

echo "== the installed program under Xvfb"
width=1024
height=768
Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$scratch/display" \
  >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 10 "X display" test -s "$scratch/display"
export DISPLAY=":$(cat "$scratch/display")"

start_program() {
  "${run_as[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" HOME="$home" \
    XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=xcb \
    "$program" "$@" >"$scratch/program.log" 2>&1 &
  program_pid=$!
}

stop_program() {
  kill "$program_pid"
  timeout 5 tail --pid="$program_pid" -f /dev/null || kill -9 "$program_pid"
  program_pid=""
}

# The program's one visible window, other than the one given.
window_other_than() {
  kill -0 "$program_pid" || fail "the program ended: $(cat "$scratch/program.log")"
  local window
  window="$(xdotool search --onlyvisible --pid "$program_pid" 2>/dev/null | grep -vxF "${1:-none}" |
    head -n 1)"
  [ -n "$window" ] && echo "$window"
}

geometry_of() {
  xdotool getwindowgeometry --shell "$1" | tr '\n' ' '
}

# Clicks at the given share (in thousandths) of a window's area.
click_in() {
  local window=$1 x=$2 y=$3
  eval "$(xdotool getwindowgeometry --shell "$window")"
  timeout 5 xdotool mousemove --sync $((X + WIDTH * x / 1000)) $((Y + HEIGHT * y / 1000)) click 1
}

# The program writes its settings with CR LF line ends.
saved_in_user_folder() {
  tr -d '\r' <"$home/.config/quorbella/LangSetting.ini" 2>/dev/null | grep -qx "CurrentLanguage=$1"
}

start_program
wait_for 15 "title screen" window_other_than
title="$(window_other_than)"
geometry="$(geometry_of "$title")"
[[ "$geometry" == *"X=0 Y=0 WIDTH=$width HEIGHT=$height"* ]] ||
  fail "the title screen does not fill the display: $geometry"
# Through a file: grep -q would stop reading the long icon listing, and xprop's broken pipe
# would fail the check under pipefail.
has_program_icon() {
  xprop -id "$1" _NET_WM_ICON >"$scratch/icon" && grep -aq "Icon (128 x 128)" "$scratch/icon"
}
wait_for 5 "program icon on the title screen" has_program_icon "$title"
echo "title screen: $geometry"

# The start button sits at 2880..6705 of 9495 twips across, 5040..6345 of 6645 down.
click_in "$title" 505 857
wait_for 10 "main menu" window_other_than "$title"
menu="$(window_other_than "$title")"
wait_for 5 "title screen to close" sh -c "! xdotool search --onlyvisible --pid $program_pid \
  2>/dev/null | grep -qxF $title"
echo "main menu: $(geometry_of "$menu")"

# The language menu is the first entry of the menu bar; its items are the language files in
# name order, so English is reached with the arrow keys.
click_in "$menu" 20 14
wait_for 5 "language menu" window_other_than "$menu"
position="$(find "$data" -maxdepth 1 -iname '*.lng' -printf '%f\n' | LC_ALL=C sort -f |
  grep -nix 'English.lng' | cut -d: -f1)"
[ -n "$position" ] || fail "the package has no English.lng"
keys=()
for ((i = 0; i < position; i++)); do keys+=(Down); done
timeout 5 xdotool key --delay 100 "${keys[@]}" Return
wait_for 10 "English saved in $home/.config/quorbella" saved_in_user_folder English
cmp -s "$root/data/LangSetting.ini" "$data/LangSetting.ini" ||
  fail "the installed LangSetting.ini was changed"
kill -0 "$program_pid" || fail "the program ended: $(cat "$scratch/program.log")"
echo "English saved in the user's configuration folder; the installed data is as shipped"

# The sound libraries wait for the first sound, a wrong answer: then the installed sound
# module is loaded from its folder.
loaded() { grep -qF "$1" "/proc/$program_pid/maps"; }
loaded libQt6Multimedia && fail "the menus load Qt Multimedia before any sound"
# "Numbers only" at 2160..6660 of 8940 twips across, 1200..2115 of 6195 down below the menu
# bar; then its first exercise at 120..2920 of 9285 across, 120..615 of 6150 down.
click_in "$menu" 493 291
wait_for 10 "numbers menu" window_other_than "$menu"
numbers="$(window_other_than "$menu")"
click_in "$numbers" 164 60
wait_for 10 "written exercise" window_other_than "$numbers"
timeout 5 xdotool key --delay 100 0 Return
wait_for 10 "the sound module loaded" loaded /quorbella/quorbella-sound.so
echo "sound module loaded at the first sound"
stop_program

# An ordinary window of the title screen, at its design size (9495 x 6645 twips) but never
# smaller than 800 x 600, where every caption fits; and a start language that leaves the saved
# choice alone.
start_program --windowed --language Italian
wait_for 15 "windowed title screen" window_other_than
geometry="$(geometry_of "$(window_other_than)")"
[[ "$geometry" == *"WIDTH=800 HEIGHT=600"* ]] ||
  fail "the windowed title screen is not at its size: $geometry"
saved_in_user_folder English || fail "--language changed the saved choice"
echo "windowed title screen: $geometry"
stop_program

echo "package test passed in $((SECONDS - started)) s"
