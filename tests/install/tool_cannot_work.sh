#!/bin/sh
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# needs_tools.sh with a stand-in strace first on the PATH: one that is
# installed but cannot trace (as where ptrace is refused) makes the test skip
# (77) without running it; one that works lets the test run, with its own
# exit code.
#
# usage: tool_cannot_work.sh NEEDS_TOOLS_SCRIPT
set -eu

needs_tools=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/pelloria-tool-cannot-work-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
failures=0

# Rows: what the stand-in strace exits with, the exit code expected.
for row in "1 77" "0 5"; do
  set -- $row
  printf '#!/bin/sh\necho "strace: stand-in" >&2\nexit %s\n' "$1" > "$work/bin/strace"
  chmod +x "$work/bin/strace"
  rm -f "$work/ran"
  code=0
  PATH="$work/bin:$PATH" sh "$needs_tools" strace -- sh -c 'touch "$0"; exit 5' "$work/ran" || code=$?
  echo "strace exiting $1: the test exited $code"
  if [ "$code" -ne "$2" ]; then
    echo "FAIL: with a stand-in strace exiting $1 the test should exit $2"
    failures=$((failures + 1))
  fi
  if [ "$2" -eq 77 ] && [ -e "$work/ran" ]; then
    echo "FAIL: the test ran with a strace that cannot work"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
