#!/bin/sh
# The launchers run with a PATH that holds only fake programs (each records
# how it was called) and the few tools the scripts use, so every case decides
# for itself what is installed.
# Usage: launchers_test.sh LAUNCHERS_FOLDER
set -u
launchers=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

# A fake program: one line per call, its name and arguments joined by "|".
fake() {
  status=${2:-0}
  cat > "$work/bin/$1" <<FAKE
#!/bin/sh
line="$1"
for a in "\$@"; do line="\$line|\$a"; done
printf '%s\n' "\$line" >> "$work/log"
exit $status
FAKE
  chmod +x "$work/bin/$1"
}

# A fresh folder with nothing installed but the tools the scripts need.
setup() {
  rm -rf "$work/bin" "$work/run" "$work/log"
  mkdir -p "$work/bin" "$work/run"
  : > "$work/log"
  for tool in sh tr cat; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
}

# The programs that could show a message in a window of their own: a
# launcher tells its reason to the program that started it, never in one.
fake_message_windows() {
  for program in zenity kdialog xmessage notify-send; do fake "$program"; done
}

# Runs a launcher in the run folder; its exit status, the log of the fake
# programs and what it wrote on standard error must then be exactly as given.
check() {
  what=$1 expected_status=$2 expected=$3 expected_error=$4
  shift 4
  (cd "$work/run" && PATH="$work/bin" "$launchers/$@" 2>"$work/err")
  status=$?
  actual=$(cat "$work/log")
  error=$(cat "$work/err")
  if [ "$status" -ne "$expected_status" ] || [ "$actual" != "$expected" ] || [ "$error" != "$expected_error" ]; then
    printf 'FAILED: %s\n  status %s (wanted %s)\n  log:\n%s\n  wanted:\n%s\n  stderr:\n%s\n  wanted:\n%s\n' \
      "$what" "$status" "$expected_status" "$actual" "$expected" "$error" "$expected_error"
    failures=$((failures + 1))
  else
    passed=$((passed + 1))
  fi
}

setup; fake libreoffice
check "every file reaches the word processor; a leading - is no option" 0 \
  "libreoffice|--writer|a b.txt|./-x.txt|UNCERT.TXT" "" WRITE "a b.txt" "-x.txt" UNCERT.TXT

setup; fake libreoffice; : > "$work/run/QD.Txt"
check "the spreadsheet finds a file spelled in another case" 0 "libreoffice|--calc|QD.Txt" "" EXCEL QD.txt

setup; fake libreoffice; mkdir "$work/run/docs"; : > "$work/run/docs/qd_manual.rtf"
check "a full path finds its file spelled in another case in its folder" 0 \
  "libreoffice|--writer|$work/run/docs/qd_manual.rtf" "" WRITE "$work/run/docs/QD_MANUAL.RTF"

setup; fake libreoffice
check "Excel is the spreadsheet program too" 0 "libreoffice|--calc|x.sum" "" Excel x.sum

setup; fake xdg-open
check "without an office program the desktop opens each file" 0 \
  "xdg-open|one.txt
xdg-open|./-two.txt" "" WINWORD one.txt -two.txt

# What the launchers cannot do ends them with 126 (a program is there but
# could not open a file) or 127 (nothing is installed), the reason on
# standard error naming what to install, and no window of their own.
setup; fake xdg-open 3; fake_message_windows
check "a file the desktop cannot open ends the launcher with 126 and its reason" 126 \
  "xdg-open|x.txt" \
  "No word processor could open: x.txt. Install one, for example: apt-get install libreoffice-writer" \
  WRITE x.txt

setup; fake_message_windows
check "nothing to open with: 127, and what to install" 127 "" \
  "No spreadsheet program is installed to open: QD.txt. Install one, for example: apt-get install libreoffice-calc xdg-utils" \
  EXCEL QD.txt

setup
check "the reason names a file by its bytes, which the program shows in its code page" 127 "" \
  "$(printf 'No word processor is installed to open: s\303\274m.txt s\374m.txt. Install one, for example: apt-get install libreoffice-writer xdg-utils')" \
  WINWORD "$(printf 's\303\274m.txt')" "$(printf 's\374m.txt')"

setup; fake kcalc
check "the calculator gets every argument" 0 "kcalc|-x|y" "" CALC.EXE -x y

setup; fake_message_windows
check "no calculator: 127, and what to install" 127 "" \
  "No calculator program is installed. Install one, for example: apt-get install gnome-calculator" \
  CALC.EXE

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
