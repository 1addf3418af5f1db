#!/usr/bin/env bash
# Configures and builds one build folder:
#   build.sh DIR [--target T]... [cmake options...]
# Without a target everything the configuration holds is built. With
# QUANDOR_BUILD_DRY_RUN=1 nothing is built: the commands that building the
# targets takes are listed.
set -euo pipefail
dir=$1; shift
targets=()
while [ "${1:-}" = --target ]; do
  targets+=("$2")
  shift 2
done
# Release at -O2 without debug information keeps the build short (at -O3 GCC 12
# warns falsely inside the standard strings); options given after the folder
# override it.
cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "$@" >/dev/null
if [ "${QUANDOR_BUILD_DRY_RUN:-0}" = 1 ]; then
  # Every command that building the targets takes, built or not.
  ninja -C "$dir" -t commands "${targets[@]}"
else
  cmake --build "$dir" --parallel "$(nproc)" ${targets[@]/#/--target }
fi
