#!/bin/sh
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# Runs a test's command when every tool it needs is on the PATH and works.
# Otherwise it names the tool and exits 77, which the test's SKIP_RETURN_CODE
# reports as skipped rather than failed. The check is made when the test
# runs, so a tool installed later is found without configuring again.
#
# usage: needs_tools.sh TOOL... -- COMMAND [ARGUMENT...]

# Whether a tool that is installed can work here. strace cannot where the
# system refuses to trace a process (ptrace), as in many containers; unshare
# cannot where it refuses an unprivileged user and process-id namespace.
works() {
  case $1 in
    strace) strace -o /dev/null true > /dev/null 2>&1 ;;
    unshare) unshare --user --map-root-user --pid --fork --mount-proc true > /dev/null 2>&1 ;;
    *) true ;;
  esac
}

while [ $# -gt 0 ] && [ "$1" != -- ]; do
  if ! command -v "$1" > /dev/null 2>&1; then
    echo "$1 is not installed: skipped"
    exit 77
  fi
  if ! works "$1"; then
    echo "$1 is installed but cannot work here: skipped"
    exit 77
  fi
  shift
done
if [ $# -lt 2 ]; then
  echo "usage: needs_tools.sh TOOL... -- COMMAND [ARGUMENT...]" >&2
  exit 2
fi
shift
exec "$@"
