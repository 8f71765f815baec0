#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# .ci/run with a stand-in `make` first on the PATH, which records the
# targets it is asked for and plays each one's outcome from a scenario, as
# ctest reports it: CI passes a clean run, running the format check, `make
# test WERROR=1` (the README's test command) and `make test-sanitize` in that
# order, and fails on a failed format check, on a failed test and on a
# skipped test in either suite, whatever `tee` returns.
#
# usage: ci_run.sh SOURCE_DIR
set -euo pipefail

source=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/pelloria-ci-run-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# The outcome of a target is in $work/outcome/<target>: "fail" (exit 8 after
# ctest's failure report), "skip" (exit 0 with ctest's list of tests that
# did not run), or nothing (a clean run).
cat > "$work/bin/make" << STUB
#!/bin/sh
echo "\$*" >> "$work/calls"
outcome=\$(cat "$work/outcome/\$1" 2> /dev/null)
case \$outcome in
  fail)
    echo "90% tests passed, 1 tests failed out of 10"
    echo "The following tests FAILED:"
    echo "	  3 - test_example (Failed)"
    exit 8 ;;
  skip)
    echo "100% tests passed, 0 tests failed out of 10"
    echo "The following tests did not run:"
    echo "	  4 - test_example (Skipped)"
    exit 0 ;;
esac
echo "100% tests passed, 0 tests failed out of 10"
STUB
chmod +x "$work/bin/make"

failures=0
# Rows: the scenario (target=outcome, or "clean"), whether CI must pass.
rows=(clean pass
  format-check=fail fail
  test=fail fail
  test=skip fail
  test-sanitize=fail fail
  test-sanitize=skip fail)
while [ ${#rows[@]} -gt 0 ]; do
  scenario=${rows[0]} want=${rows[1]}
  rows=("${rows[@]:2}")
  rm -rf "$work/outcome" "$work/calls"
  mkdir "$work/outcome"
  [ "$scenario" = clean ] || echo "${scenario#*=}" > "$work/outcome/${scenario%%=*}"
  if PATH="$work/bin:$PATH" bash "$source/.ci/run" > "$work/log" 2>&1; then got=pass; else got=fail; fi
  echo "$scenario: CI ${got}ed; make was asked for: $(tr '\n' ';' < "$work/calls")"
  if [ "$got" != "$want" ]; then
    cat "$work/log"
    echo "FAIL: $scenario: CI should ${want}"
    failures=$((failures + 1))
  fi
  if [ "$scenario" = clean ] && [ "$(cat "$work/calls")" != $'format-check\ntest WERROR=1\ntest-sanitize' ]; then
    echo "FAIL: a clean CI run does not run make format-check, make test WERROR=1, make test-sanitize"
    failures=$((failures + 1))
  fi
done
[ $failures -eq 0 ]
