#!/bin/bash
# Whole-process peak memory (RSS, GNU time) of the headless program opening a
# file as a budget, as a *.deg file and as a spreadsheet import: a normal
# file beside a file of about 100 MB opened by mistake. Each case is one run
# of the scenario runner, which writes the file and then opens it through the
# program's own windows; a case of the same script without the open shows
# what the run costs without reading anything. Not a test.
# Usage: run_file_memory_bench.sh BUILD_DIR [MEGABYTES]
set -euo pipefail
build=${1:?build folder}
megabytes=${2:-100}
runner="$build/bin/quandor-scenario"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# 100-byte lines, as a big text file opened by mistake would have them.
line='0123456789 0123456789 0123456789 0123456789 0123456789 0123456789 0123456789 0123456789 01234567\r\n'
lines=$((megabytes * 1000000 / 100))
# One huge line as well: no line ends at all.
chunk='0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789'
chunks=$((megabytes * 1000000 / 100))

system='file "QD3_System.txt" "/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\ndata\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\n/\r\nN/A\r\nN/A\r\nCompany\r\nDept\r\n"
file "QD3_Options.txt" " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n"
folder "data"'

make_file() {  # name, kind (normal|lines|oneline)
  case $2 in
    normal) echo "file \"data/$1\" \"Repeat\\t0.6\\tum\\t\\t1\\tNorm\\t9\\t2\\t0.3\\t0.09\\r\\nTemp\\t0.2\\tC\\r\\n\"" ;;
    lines) echo "bigfile \"data/$1\" \"$line\" $lines" ;;
    oneline) echo "bigfile \"data/$1\" \"$chunk\" $chunks" ;;
  esac
}

source "$(dirname "$0")/../open_file_scripts.sh"

# case name, file kind, file name, open command ("" for none)
run_case() {
  local script="$out/$1.scn"
  {
    echo "$system"
    make_file "$3" "$2"
    echo "start"
    echo "click Form_Open.Image1"
    case $4 in
      "") ;;
      open_budget) open_budget "$3" ;;
      *) "$4" "data/$3" ;;
    esac
  } > "$script"
  local kib
  kib=$( (/usr/bin/time -f %M "$runner" "$script" 2>&1 >/dev/null || true) | tail -1)
  if ! "$runner" "$script" > "$out/$1.log" 2>&1; then
    # A refusal (an incomplete file) is a message box the script did not
    # expect: the file was still read, which is what is measured.
    grep -q 'unexpected\|message box' "$out/$1.log" || { cat "$out/$1.log" >&2; exit 1; }
  fi
  printf '%-34s %8.1f MB\n' "$1" "$(echo "$kib / 1024" | bc -l)"
}

run_case "nothing opened" normal x.unc ""
for kind in normal lines oneline; do
  run_case "budget ($kind)" "$kind" f.unc open_budget
  run_case "*.deg ($kind)" "$kind" f.deg open_deg
  run_case "import ($kind)" "$kind" f.txt open_import
done
