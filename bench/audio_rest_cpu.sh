#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# CPU of the real game and of a PulseAudio daemon (a private one with a null
# sink) in each state, the game under Xvfb, driven with xdotool: the start
# screen 5 s after start, in play, and paused. Then 30 s after a game over,
# with the game driven through the server test's probe (the real window,
# whose last ball is lost on command, then left at rest). CPU is user + system time per
# wall second from /proc/PID/stat over MEASURE_SECONDS. With "none" no
# daemon runs.
#
#   bench/audio_rest_cpu.sh BUILD_DIR [daemon|none] [MEASURE_SECONDS]
#
# BUILD_DIR/bin/audio_server_probe is built with the tests.
set -uo pipefail

build=${1:?build folder}
mode=${2:-daemon}
span=${3:-10}
game="$build/bin/pelloria-pro"
hz=$(getconf CLK_TCK)

source "$(dirname "$0")/audio_session.sh"
audio_session audio-cpu

daemon=""
if [ "$mode" = daemon ]; then
  start_null_sink_daemon
  pids+=($daemon)
fi

# Prints "STATE game G % daemon D % streams N" over the measuring span.
measure() {
  local g0 d0=0 g1 d1=0 t0 t1 streams=-
  g0=$(ticks "$game_pid")
  [ -n "$daemon" ] && d0=$(ticks "$daemon")
  t0=$(date +%s%N)
  sleep "$span"
  g1=$(ticks "$game_pid")
  [ -n "$daemon" ] && d1=$(ticks "$daemon")
  t1=$(date +%s%N)
  [ -n "$daemon" ] && streams=$(pactl list short sink-inputs | wc -l)
  awk -v s="$1" -v g=$((g1 - g0)) -v d=$((d1 - d0)) -v w=$((t1 - t0)) -v hz="$hz" \
    -v m="$mode" -v n="$streams" \
    'BEGIN{printf "%-22s game %5.2f %%  daemon %s  streams %s\n", s, 100*g/hz/(w/1e9),
      (m=="daemon" ? sprintf("%5.2f %%", 100*d/hz/(w/1e9)) : "  (none)"), n}'
}

"$game" > "$run/game.log" 2>&1 &
game_pid=$!
pids+=($game_pid)
window=$(game_window "$game_pid") || { echo "no game window"; exit 1; }
sleep 5
measure "start screen, 5 s"

eval "$(xdotool getwindowgeometry --shell "$window")"
# The game area is the window's left part, below the menu bar.
click() { xdotool mousemove $((X + 200)) $((Y + 200)) click 1; }
click
sleep 3
measure "in play"
click
sleep 3
measure "paused"

# 30 s after a game over: the probe plays a game, loses its last ball (the
# phrase is spoken), stops its own timers and is left alone.
kill "$game_pid" 2> /dev/null
probe="$build/bin/audio_server_probe"
if [ -x "$probe" ]; then
  mkfifo "$run/probe.in"
  QT_QPA_PLATFORM=xcb "$probe" < "$run/probe.in" > "$run/probe.out" 2>&1 &
  game_pid=$!
  pids+=($game_pid)
  exec 3> "$run/probe.in"
  for _ in $(seq 100); do grep -q '^ready' "$run/probe.out" && break; sleep 0.1; done
  printf 'newgame\n' >&3
  sleep 2
  printf 'gameover\nrest\n' >&3
  for _ in $(seq 100); do grep -q '^ok rest' "$run/probe.out" && break; sleep 0.1; done
  sleep 30
  measure "30 s after a game over"
  exec 3>&-
else
  echo "30 s after a game over: no $probe (build the tests)"
fi
