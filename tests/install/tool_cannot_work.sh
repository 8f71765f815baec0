#!/bin/sh
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# needs_tools.sh with a stand-in strace first on the PATH: one that is
# installed but cannot trace (as where ptrace is refused) makes the test skip
# (77) without running it; one that works lets the test run, with its own
# exit code. Like the real one where tracing is refused, the stand-in that
# cannot trace still answers -V with its version, and without a command to
# trace it fails in both rows, so only a check that traces a command passes.
#
# usage: tool_cannot_work.sh NEEDS_TOOLS_SCRIPT
set -eu

needs_tools=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/pelloria-tool-cannot-work-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
failures=0

# Rows: whether the stand-in strace can trace, the exit code expected.
for row in "no 77" "yes 5"; do
  set -- $row
  {
    echo '#!/bin/sh'
    echo 'case "${1-}" in -V | --version) echo "strace -- version 6.1 (stand-in)"; exit 0 ;; esac'
    # Options that take a value, then the others; what is left is the command.
    echo 'while [ $# -gt 0 ]; do'
    echo '  case $1 in -[abeEIoOpPsSuUX]) shift 2 ;; -*) shift ;; *) break ;; esac'
    echo 'done'
    echo '[ $# -gt 0 ] || { echo "strace: must have PROG [ARGS] or -p PID" >&2; exit 1; }'
    if [ "$1" = no ]; then
      echo 'echo "strace: PTRACE_TRACEME: Operation not permitted (stand-in)" >&2'
      echo 'exit 1'
    else
      echo 'exec "$@"'
    fi
  } > "$work/bin/strace"
  chmod +x "$work/bin/strace"
  rm -f "$work/ran"
  code=0
  PATH="$work/bin:$PATH" sh "$needs_tools" strace -- sh -c 'touch "$0"; exit 5' "$work/ran" || code=$?
  echo "strace that can trace: $1; the test exited $code"
  if [ "$code" -ne "$2" ]; then
    echo "FAIL: with a stand-in strace that can trace: $1, the test should exit $2"
    failures=$((failures + 1))
  fi
  if [ "$2" -eq 77 ] && [ -e "$work/ran" ]; then
    echo "FAIL: the test ran with a strace that cannot work"
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ]
