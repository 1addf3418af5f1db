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

# A fake program: one line per call, its name and arguments joined by "|";
# xmessage also records what it was asked to show.
fake() {
  status=${2:-0}
  cat > "$work/bin/$1" <<FAKE
#!/bin/sh
line="$1"
for a in "\$@"; do line="\$line|\$a"; done
[ "$1" = xmessage ] && line="\$line|\$(cat)"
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
  for tool in sh tr cat iconv; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
}

# Runs a launcher in the run folder; the log must then read exactly as given.
check() {
  what=$1 expected_status=$2 expected=$3
  shift 3
  (cd "$work/run" && PATH="$work/bin" "$launchers/$@" 2>/dev/null)
  status=$?
  actual=$(cat "$work/log")
  if [ "$status" -ne "$expected_status" ] || [ "$actual" != "$expected" ]; then
    printf 'FAILED: %s\n  status %s (wanted %s)\n  log:\n%s\n  wanted:\n%s\n' "$what" "$status" "$expected_status" "$actual" "$expected"
    failures=$((failures + 1))
  else
    passed=$((passed + 1))
  fi
}

setup; fake libreoffice
check "every file reaches the word processor; a leading - is no option" 0 \
  "libreoffice|--writer|a b.txt|./-x.txt|UNCERT.TXT" WRITE "a b.txt" "-x.txt" UNCERT.TXT

setup; fake libreoffice; : > "$work/run/QD.Txt"
check "the spreadsheet finds a file spelled in another case" 0 "libreoffice|--calc|QD.Txt" EXCEL QD.txt

setup; fake libreoffice; mkdir "$work/run/docs"; : > "$work/run/docs/qd_manual.rtf"
check "a full path finds its file spelled in another case in its folder" 0 \
  "libreoffice|--writer|$work/run/docs/qd_manual.rtf" WRITE "$work/run/docs/QD_MANUAL.RTF"

setup; fake libreoffice
check "Excel is the spreadsheet program too" 0 "libreoffice|--calc|x.sum" Excel x.sum

setup; fake xdg-open
check "without an office program the desktop opens each file" 0 \
  "xdg-open|one.txt
xdg-open|./-two.txt" WINWORD one.txt -two.txt

setup; fake xdg-open 3; fake xmessage
check "a file the desktop cannot open is said in a window" 1 \
  "xdg-open|x.txt
xmessage|-center|-file|-|No word processor could open: x.txt. Install one, for example: apt-get install libreoffice-writer" \
  WRITE x.txt

setup; fake xmessage
check "nothing to open with: a window says what to install" 1 \
  "xmessage|-center|-file|-|No spreadsheet program is installed to open: QD.txt. Install one, for example: apt-get install libreoffice-calc xdg-utils" \
  EXCEL QD.txt

setup; fake xmessage
check "xmessage shows a UTF-8 name in its Latin-1, a character Latin-1 lacks as ?" 1 \
  "$(printf 'xmessage|-center|-file|-|No spreadsheet program is installed to open: s\374m.sum \077.sum. Install one, for example: apt-get install libreoffice-calc xdg-utils')" \
  EXCEL "$(printf 's\303\274m.sum')" "$(printf '\346\227\245.sum')"

setup; fake xmessage
check "xmessage shows a name that is no UTF-8 as it is" 1 \
  "$(printf 'xmessage|-center|-file|-|No spreadsheet program is installed to open: s\374m.sum. Install one, for example: apt-get install libreoffice-calc xdg-utils')" \
  EXCEL "$(printf 's\374m.sum')"

setup; fake zenity; fake xmessage
check "zenity shows the message when it is there" 1 \
  "zenity|--error|--no-markup|--title=Quandor|--text=No word processor is installed to open: <a>&.txt. Install one, for example: apt-get install libreoffice-writer xdg-utils" \
  WINWORD "<a>&.txt"

setup; fake kcalc
check "the calculator gets every argument" 0 "kcalc|-x|y" CALC.EXE -x y

setup; fake xmessage
check "no calculator: a window says what to install" 1 \
  "xmessage|-center|-file|-|No calculator program is installed. Install one, for example: apt-get install gnome-calculator" \
  CALC.EXE

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
