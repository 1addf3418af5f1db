#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quandor from its build folder
# (the program keeps its settings files beside the executable).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh" "$top/build"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting under Xvfb (screen :99)."
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$top/build/bin/quandor"
fi
exec "$top/build/bin/quandor"
