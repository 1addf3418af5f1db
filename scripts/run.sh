#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quandor from its build folder
# (the program keeps its settings files beside the executable). Only the
# program is built: no test, benchmark or fuzz program, and nothing the tests
# alone need is installed.
#   run.sh --dry-run   says what the build would do, and installs, builds
#                      and starts nothing
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUANDOR_RUN_BUILD_DIR:-$top/build}
if [ "${1:-}" = --dry-run ]; then
  QUANDOR_BUILD_DRY_RUN=1 exec bash "$top/scripts/build.sh" "$build" --target quandor -DQUANDOR_TESTS=OFF
fi
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh" "$build" --target quandor -DQUANDOR_TESTS=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting under Xvfb (screen :99)."
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$build/bin/quandor"
fi
exec "$build/bin/quandor"
