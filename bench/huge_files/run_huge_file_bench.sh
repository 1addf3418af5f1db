#!/bin/bash
# Whole-process time and peak memory (GNU time) of the headless program
# opening a huge file by mistake: a sparse file of SIZE (as truncate takes
# it, default 20G) whose first line is text and the rest NUL bytes, as a
# budget, a *.deg file, a spreadsheet import (also of UTF-16 text), a
# reading list and a worksheet. Each case is one run of the scenario runner through the
# program's own windows; "nothing opened" is the same run without the open.
# The last column is the message the user got (the scripts expect none, so
# the runner reports it). Not a test.
# Usage: run_huge_file_bench.sh BUILD_DIR [SIZE]
set -euo pipefail
build=${1:?build folder}
size=${2:-20G}
runner="$(cd "$build" && pwd)/bin/quandor-scenario"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
data="$out/data"
mkdir "$data"

# The first line, then NUL bytes up to the size: no disk is used for them.
sparse() {  # name, first line
  printf '%b' "$2" > "$data/$1"
  truncate -s "$size" "$data/$1"
}
sparse f.unc 'QD_3.0\r\n'
sparse f.deg 'A\r\n'
sparse f.txt 'a\tb\r\n'
sparse list.txt '7.5\r\n'
sparse f.wss 'remark\r\n'
# Unicode text (UTF-16 with its byte-order mark): the NUL bytes are U+0000.
sparse u16.txt '\xff\xfea\x00\t\x00b\x00\r\x00\n\x00'

system="file \"QD3_System.txt\" \"/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n$data\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\nN/A\r\nN/A\r\nCompany\r\nDept\r\n\"
file \"QD3_Options.txt\" \" 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n\""

source "$(dirname "$0")/../open_file_scripts.sh"

run_case() {  # case name, open command and its file ("" for none)
  local script="$out/case.scn"
  {
    echo "$system"
    echo "start"
    echo "click Form_Open.Image1"
    [ -n "$2" ] && "$2" "$3"
  } > "$script"
  /usr/bin/time -o "$out/time" -f '%e %M' "$runner" "$script" > "$out/case.log" 2>&1 || true
  local message
  message=$(grep -o 'message box[^"]*"[^"]*"' "$out/case.log" | head -1 | sed 's/^[^"]*//') || true
  read -r seconds kib < <(tail -1 "$out/time")
  printf '%-16s %9.2f s %8.1f MB  %s\n' "$1" "$seconds" "$(echo "$kib / 1024" | bc -l)" "${message:--}"
}

echo "sparse files of $size"
run_case "nothing opened" ""
run_case "budget" open_budget f.unc
run_case "*.deg" open_deg "$data/f.deg"
run_case "import" open_import "$data/f.txt"
run_case "import UTF-16" open_import "$data/u16.txt"
run_case "reading list" open_list "$data/list.txt"
run_case "worksheet" open_worksheet "$data/f.wss"
