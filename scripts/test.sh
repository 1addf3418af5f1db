#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the whole program with
# its Qt front end, then everything again, the Qt front end and a bounded run of
# random input through its widgets included, under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the file readers' fuzz targets over their seeds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$top/scripts/setup-tests.sh"

echo "== build and test (after ${SECONDS} s)"
bash "$top/scripts/build.sh" "$top/build" -DQUANDOR_TESTS=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$top/build" --output-on-failure -j "$jobs"

echo "== sanitizers (after ${SECONDS} s)"
CC=clang CXX=clang++ bash "$top/scripts/build.sh" "$top/build-san" -DQUANDOR_WITH_QT=ON -DQUANDOR_SANITIZE=ON -DQUANDOR_FUZZ=ON \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1"
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir "$top/build-san" --output-on-failure -j "$jobs"
echo "== all tests passed in ${SECONDS} s"
