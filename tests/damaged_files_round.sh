#!/bin/sh
# Makes a folder of damaged files as found on school computers (pipes, links to /dev/zero,
# sounds whose headers claim 2 GB, a picture past every bound, an empty setting) and lets the
# random child play over it:
#   damaged_files_round.sh RANDOM_CHILD [ITS OPTIONS...]
set -eu
child=$1
shift
damaged=$(mktemp -d)
trap 'rm -rf "$damaged"' EXIT INT TERM
mkdir -p "$damaged/pictures/large" "$damaged/suoni"

mkfifo "$damaged/LangSetting.ini" "$damaged/French.lng" "$damaged/pictures/avvio.png" \
  "$damaged/pictures/large/no.png" "$damaged/suoni/si1.wav"
ln -s /dev/zero "$damaged/English.lng"
ln -s /dev/zero "$damaged/pictures/si.png"
ln -s /dev/zero "$damaged/suoni/si2.wav"
# A sparse file over the pictures' and the sounds' bound of 16 MB.
truncate -s 17M "$damaged/pictures/avanti.png" "$damaged/suoni/si4.wav"
# RIFF and data sizes of 2 GB over a few bytes of sound.
for sound in si3 no; do
  printf 'RIFF\044\000\000\200WAVEfmt \020\000\000\000\001\000\001\000\042\126\000\000\104\254\000\000\002\000\020\000data\000\000\000\200' \
    >"$damaged/suoni/$sound.wav"
  head -c 64 /dev/zero >>"$damaged/suoni/$sound.wav"
done

"$child" --damaged-files "$damaged" "$@"
