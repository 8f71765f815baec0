#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# Sound in play, for each device period (SDL_AUDIO_SAMPLES; "default" is the
# sound module's own): the real game under Xvfb, started with a click and
# left to lose its balls (a game of about 15-20 s), into a private PulseAudio
# daemon with a null sink that logs at -vvvv. Per game: its length, the CPU
# of the game and of the daemon over it (user + system time per wall second
# from /proc/PID/stat), and the underruns the daemon logged ("Implicit
# underrun of" the game's stream), less the one at each close of the stream:
# the game stops writing a second after its last sound, so the server's
# buffer runs dry just before the stream goes, when nothing plays. Then the delay from a hit to its sound at
# the sink's monitor (bench/helpers/hit_latency.cpp), median and longest of
# HITS. With "load", stress-ng keeps 2 x the cores busy meanwhile (Debian's
# stress-ng). The load average is printed with each game.
#
#   bench/audio_play.sh BUILD_DIR [calm|load] [GAMES] [PERIOD...]
#
# For the figures in docs/performance.md, on a quiet machine:
#   bench/audio_play.sh build calm 3 512 1024 2048 default
#   bench/audio_play.sh build load 3 512 1024 2048 default
set -uo pipefail

build=${1:?build folder}
load=${2:-calm}
games=${3:-3}
shift $(($# < 3 ? $# : 3))
periods=("$@")
[ ${#periods[@]} -gt 0 ] || periods=(default)
hits=${HITS:-30}
game="$build/bin/pelloria-pro"
probe="$build/bench/helpers/probe_hit_latency"
hz=$(getconf CLK_TCK)
for tool in Xvfb xdotool pulseaudio pactl parec; do
  command -v "$tool" > /dev/null || { echo "audio_play: needs $tool"; exit 1; }
done
[ "$load" = calm ] || command -v stress-ng > /dev/null || { echo "audio_play: needs stress-ng"; exit 1; }

source "$(dirname "$0")/audio_session.sh"
audio_session audio-play

if [ "$load" = load ]; then
  stress-ng --cpu $((2 * $(nproc))) --quiet > /dev/null 2>&1 &
  pids+=($!)
  sleep 10  # the load average catches up
fi

streams() { pactl list short sink-inputs 2> /dev/null | wc -l; }
lines() { wc -l < "$run/pulseaudio.log"; }
# The underruns logged after line $1, but for those within 0.25 s before a
# stream was freed.
underruns() {
  tail -n +$(($1 + 1)) "$run/pulseaudio.log" | awk -F'[(|)]' '
    /Implicit underrun of/ { at[n++] = $2 + 0 }
    /Freeing input/ { while (n > 0 && at[n - 1] >= $2 - 0.25) n-- }
    END { print n + 0 }'
}
loadavg() { cut -d' ' -f1 /proc/loadavg; }

stop() {
  kill "$1" 2> /dev/null
  wait "$1" 2> /dev/null
}

# One game: started with a click, over once no stream has been open for 3 s
# (the device closes a second after the last sound), at most 3 minutes.
play_one() {
  rm -rf "$XDG_CONFIG_HOME"
  mkdir -p "$XDG_CONFIG_HOME"
  "$game" > "$run/game.log" 2>&1 &
  game_pid=$!
  local window
  window=$(game_window "$game_pid") || { echo "audio_play: no game window"; exit 1; }
  sleep 4  # past the level-start sounds and the close that follows them
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local g0 d0 t0 l0 g1 d1 t1 quiet=0 n
  g0=$(ticks "$game_pid")
  d0=$(ticks "$daemon")
  l0=$(lines)
  t0=$(date +%s%N)
  g1=$g0 d1=$d0 t1=$t0
  # The game area is the window's left part, below the menu bar.
  xdotool mousemove $((X + 200)) $((Y + 200)) click 1
  for _ in $(seq 360); do
    sleep 0.5
    n=$(streams)
    if [ "$n" -gt 0 ]; then
      quiet=0
      g1=$(ticks "$game_pid") d1=$(ticks "$daemon") t1=$(date +%s%N)
    else
      quiet=$((quiet + 1))
      [ "$quiet" -ge 6 ] && break
    fi
  done
  local u
  u=$(underruns "$l0")
  stop "$game_pid"
  awk -v p="$1" -v g=$((g1 - g0)) -v d=$((d1 - d0)) -v w=$((t1 - t0)) -v hz="$hz" \
    -v u="$u" -v l="$(loadavg)" \
    'BEGIN{printf "%-8s game %4.1f s  game %5.2f %%  daemon %5.2f %%  underruns %3d  load %s\n",
      p, w/1e9, 100*g/hz/(w/1e9), 100*d/hz/(w/1e9), u, l}'
}

for period in "${periods[@]}"; do
  if [ "$period" = default ]; then unset SDL_AUDIO_SAMPLES; else export SDL_AUDIO_SAMPLES=$period; fi
  start_null_sink_daemon -vvvv --log-time=1
  for _ in $(seq "$games"); do play_one "$period"; done
  if [ -x "$probe" ]; then
    "$probe" nullsink "$hits" > "$run/latency.txt" 2> "$run/latency.err"
    echo "$period hit to sound: $(tail -1 "$run/latency.txt")"
  else
    echo "$period hit to sound: no $probe (build the benchmarks)"
  fi
  stop "$daemon"
done
