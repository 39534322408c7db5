#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the given number of seconds each, starting from the
# seed corpus in fuzz/corpus (copied, so the repo's corpus stays as it is). Fails on the first
# crash, sanitizer report, time-out or memory blow-up.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="$(cd "$1" && pwd)"
seconds="${2:-30}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "$bin"/fuzz_*; do
  [ -f "$target" ] && [ -x "$target" ] || continue
  name="$(basename "$target")"
  corpus="$work/${name#fuzz_}"
  mkdir -p "$corpus"
  cp -r "$root/fuzz/corpus/${name#fuzz_}/." "$corpus/" 2>/dev/null || true
  echo "== $name for ${seconds}s"
  (cd "$work" && "$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
      -print_final_stats=1 "$corpus" 2>"$work/$name.log") || {
    tail -n 60 "$work/$name.log"
    echo "$name failed"
    exit 1
  }
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$work/$name.log" || true
done
