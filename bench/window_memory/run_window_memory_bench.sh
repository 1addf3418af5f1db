#!/bin/bash
# Opens and closes every window of the main window ROUNDS times (default 500)
# through the Qt widgets, on the offscreen platform and on an X server under a
# window manager, and prints the process's peak and current memory after 1,
# 50 and ROUNDS rounds. Not a test. Usage: run_window_memory_bench.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=${1:?build folder}
rounds=${2:-500}
bench="$build/bin/quandor-window-memory-bench"
here=$(cd "$(dirname "$0")" && pwd)
echo "== offscreen"
QT_QPA_PLATFORM=offscreen "$bench" "$rounds" 1 50 "$rounds" 2>/dev/null
echo "== xcb (Xvfb + openbox)"
"$here/../../tests/xcb/on_x_server.sh" "$bench" "$rounds" 1 50 "$rounds" 2>/dev/null
