#!/bin/sh
# The README's run command, in a build folder of its own as on a fresh clone,
# builds the program and nothing else: no test, benchmark or fuzz program, no
# scenario runner, and it links no test library.
# run_builds_only_the_program_test.sh SOURCE_DIR
set -u
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! QUANDOR_RUN_BUILD_DIR="$work/build" bash "$top/scripts/run.sh" --dry-run >"$work/plan" 2>"$work/errors"; then
  echo "the run command's build could not be planned:"; cat "$work/errors"; exit 1
fi
failed=0
if ! grep -q -- '-o bin/quandor ' "$work/plan"; then
  echo "the run command does not build the program"; failed=1
fi
for unwanted in 'tests/' 'bench/' 'fuzz/' 'gtest' 'benchmark' 'quandor-scenario' 'scenario/' 'Qt6Test\|libQt6Test'; do
  if grep -q -- "$unwanted" "$work/plan"; then
    echo "the run command builds what only the tests need ($unwanted):"
    grep -- "$unwanted" "$work/plan" | head -n 3
    failed=1
  fi
done
exit $failed
