#!/usr/bin/env bash
# Sets up the machine, builds and runs every test offscreen, builds and checks the Debian
# package, then runs the suite again built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
# The set-up has installed Xvfb and the window managers: the real-display test may not skip.
export QUORBELLA_REAL_DISPLAY_REQUIRED=1

echo "== build and test"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

echo "== Debian package"
"$root/scripts/test-package.sh"

echo "== build and test with sanitizers"
"$root/scripts/build.sh" "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DQUORBELLA_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
(cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs")

echo "== fuzz targets, ${FUZZ_SECONDS:-30} s each"
CC=clang CXX=clang++ "$root/scripts/build.sh" "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORBELLA_FUZZ=ON -DQUORBELLA_WERROR=OFF
"$root/scripts/run-fuzzers.sh" "$root/build-fuzz/fuzz" "${FUZZ_SECONDS:-30}"
