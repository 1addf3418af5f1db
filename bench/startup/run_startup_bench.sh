#!/bin/bash
# Times both start-up programs as whole processes (hyperfine) and measures
# their peak memory (GNU time). Usage: run_startup_bench.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build folder}
runs=${2:-10}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
quandor="$build/bin/quandor-startup-bench"
bare="$build/bin/qt-bare-bench"
out=$(mktemp -d)
hyperfine --warmup 2 --runs "$runs" --export-json "$out/times.json" "$quandor" "$bare" >&2
median() { python3 -c "import json,sys; r=json.load(open('$out/times.json'))['results']; print(r[$1]['median'])"; }
q=$(median 0)
b=$(median 1)
rss() { /usr/bin/time -f %M "$1" 2>&1 >/dev/null | tail -1; }
echo "quandor-startup-bench median: $(python3 -c "print(f'{$q*1000:.1f} ms')")  peak RSS: $(rss "$quandor") KiB"
echo "qt-bare-bench         median: $(python3 -c "print(f'{$b*1000:.1f} ms')")  peak RSS: $(rss "$bare") KiB"
echo "ratio of medians: $(python3 -c "print(f'{$q/$b:.2f}')")"
rm -rf "$out"
