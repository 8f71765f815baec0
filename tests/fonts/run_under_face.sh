#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# Runs test programs under a font configuration of their own, whose default
# sans-serif face is not the one the host has. It first asks Qt which face
# is the default, so that a configuration that did not apply cannot pass
# unseen, then runs every program and names each that failed.
#
# usage: run_under_face.sh FONTCONFIG_FILE FACE DEFAULT_FACE_PROGRAM TEST_PROGRAM...
set -uo pipefail

config=$1 face=$2 probe=$3
shift 3
export FONTCONFIG_FILE=$config QT_QPA_PLATFORM=offscreen QT_ASSUME_STDERR_HAS_CONSOLE=1

shown=$("$probe" 2> /dev/null)
if [ "$shown" != "$face" ]; then
  echo "FAIL: the default face under $config is \"$shown\", not \"$face\""
  exit 1
fi

failed=()
for program in "$@"; do
  if ! output=$("$program" 2>&1); then
    grep -vE '^(PASS|QDEBUG|QWARN|QINFO) ' <<< "$output"
    failed+=("$(basename "$program")")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "FAIL under the default face \"$face\": ${failed[*]}"
  exit 1
fi
echo "$# programs pass under the default face \"$face\""
