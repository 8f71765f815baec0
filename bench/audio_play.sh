#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# Sound in play, for each variant of the audio path: the game under Xvfb
# (bench/helpers/game_play.cpp), started with a click, with a player who
# returns the ball for the first KEEP seconds (20 by default) and then lets
# the balls go, so that the game ends with its game-over phrase; KEEP=0
# leaves it to lose its balls at once (a game of about 15-20 s). Its sound
# goes into a private PulseAudio daemon with a null sink that logs at
# -vvvv. The variants take turns game by game, so that the same ambient
# load meets each. Per game: its length, the CPU of the game and of the
# daemon over it (user + system time per wall second from /proc/PID/stat),
# the underruns the daemon logged ("Implicit underrun of" the game's
# stream), less the one at each close of the stream: the game stops
# writing a second after its last sound, so the server's buffer runs dry
# just before the stream goes, when nothing plays; each underrun's gap, up
# to the daemon's "end of underrun"; the nice value and
# scheduling policy of SDL's audio thread; and /proc/loadavg at its end.
# Then, per variant, the delay from a hit to its sound at the sink's monitor
# (bench/helpers/hit_latency.cpp), median and longest of HITS. With "load",
# stress-ng keeps 2 x the cores busy meanwhile (Debian's stress-ng).
#
#   bench/audio_play.sh BUILD_DIR [calm|load] [GAMES] [VARIANT...]
#
# A variant is LABEL or LABEL:VAR=VALUE[,VAR=VALUE...], the environment the
# game runs with; a LABEL that is a number alone is the device period
# (SDL_AUDIO_SAMPLES), "default" the sound module's own settings. For the
# figures in docs/performance.md, on a quiet machine:
#   bench/audio_play.sh build calm 5 default 1024:SDL_AUDIO_SAMPLES=1024,PULSE_LATENCY_MSEC=70
#   bench/audio_play.sh build load 5 default 1024:SDL_AUDIO_SAMPLES=1024,PULSE_LATENCY_MSEC=70
set -uo pipefail

build=${1:?build folder}
load=${2:-calm}
games=${3:-3}
shift $(($# < 3 ? $# : 3))
variants=("$@")
[ ${#variants[@]} -gt 0 ] || variants=(default)
hits=${HITS:-30}
keep=${KEEP:-20}
game="$build/bench/helpers/probe_game_play"
probe="$build/bench/helpers/probe_hit_latency"
hz=$(getconf CLK_TCK)
for tool in Xvfb xdotool pulseaudio pactl parec; do
  command -v "$tool" > /dev/null || { echo "audio_play: needs $tool"; exit 1; }
done
[ -x "$game" ] || { echo "audio_play: no $game (build the benchmarks)"; exit 1; }
[ "$load" = calm ] || command -v stress-ng > /dev/null || { echo "audio_play: needs stress-ng"; exit 1; }

source "$(dirname "$0")/audio_session.sh"
audio_session audio-play

if [ "$load" = load ]; then
  stress-ng --cpu $((2 * $(nproc))) --quiet > /dev/null 2>&1 &
  pids+=($!)
  sleep 10  # the load average catches up
fi

# The environment of variant $1, as VAR=VALUE words.
variant_env() {
  local label=${1%%:*}
  if [[ "$1" == *:* ]]; then
    tr ',' ' ' <<< "${1#*:}"
  elif [[ "$label" =~ ^[0-9]+$ ]]; then
    echo "SDL_AUDIO_SAMPLES=$label"
  fi
}

streams() { pactl list short sink-inputs 2> /dev/null | wc -l; }
lines() { wc -l < "$run/pulseaudio.log"; }
# The underruns logged after line $1, but for those within 0.25 s before a
# stream was freed, and each one's gap: the ms from the underrun to the
# daemon's "end of underrun" ("?" when none was logged).
underruns() {
  tail -n +$(($1 + 1)) "$run/pulseaudio.log" | awk -F'[(|)]' '
    /Implicit underrun of/ { at[n] = $2 + 0; gap[n] = -1; n++ }
    /end of underrun/ { if (n > 0 && gap[n - 1] < 0) gap[n - 1] = 1000 * ($2 - at[n - 1]) }
    /Freeing input/ { while (n > 0 && at[n - 1] >= $2 - 0.25) n-- }
    END {
      for (i = 0; i < n; i++) s = s (i ? "," : "") (gap[i] < 0 ? "?" : sprintf("%.0f", gap[i]))
      printf "%3d  gaps %s ms", n, (n ? s : "-")
    }'
}
# Nice value and scheduling policy (0 other, 1 fifo, 2 rr) of process $1's
# threads named SDLAudioP*, from /proc/PID/task/TID/stat.
audio_thread_priority() {
  local task out=""
  for task in /proc/"$1"/task/*; do
    grep -q '^SDLAudioP' "$task/comm" 2> /dev/null || continue
    out+=$(awk '{sub(/^.*\) /, ""); printf "nice %s policy %s", $17, $39}' "$task/stat")
  done
  echo "${out:-none}"
}

stop() {
  kill "$1" 2> /dev/null
  wait "$1" 2> /dev/null
}

# One game of variant $1: started with a click, over once no stream has been
# open for 3 s (the device closes a second after the last sound), at most
# 3 minutes.
play_one() {
  rm -rf "$XDG_CONFIG_HOME"
  mkdir -p "$XDG_CONFIG_HOME"
  # shellcheck disable=SC2046
  env $(variant_env "$1") "$game" "$keep" > "$run/game.log" 2>&1 &
  game_pid=$!
  local window
  window=$(game_window "$game_pid") || { echo "audio_play: no game window"; exit 1; }
  sleep 4  # past the level-start sounds and the close that follows them
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local g0 d0 t0 l0 g1 d1 t1 quiet=0 n prio=none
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
      [ "$prio" = none ] && prio=$(audio_thread_priority "$game_pid")
    else
      quiet=$((quiet + 1))
      [ "$quiet" -ge 6 ] && break
    fi
  done
  local u
  u=$(underruns "$l0")
  stop "$game_pid"
  awk -v p="${1%%:*}" -v g=$((g1 - g0)) -v d=$((d1 - d0)) -v w=$((t1 - t0)) -v hz="$hz" \
    -v u="$u" -v l="$(cut -d' ' -f1-3 /proc/loadavg)" -v prio="$prio" \
    'BEGIN{printf "%-9s game %4.1f s  game %5.2f %%  daemon %5.2f %%  underruns %s  %s  loadavg %s\n",
      p, w/1e9, 100*g/hz/(w/1e9), 100*d/hz/(w/1e9), u, prio, l}'
}

start_null_sink_daemon -vvvv --log-time=1
for _ in $(seq "$games"); do
  for variant in "${variants[@]}"; do play_one "$variant"; done
done
for variant in "${variants[@]}"; do
  label=${variant%%:*}
  if [ -x "$probe" ]; then
    # shellcheck disable=SC2046
    env $(variant_env "$variant") "$probe" nullsink "$hits" > "$run/latency.txt" 2> "$run/latency.err"
    echo "$label hit to sound: $(tail -1 "$run/latency.txt")  loadavg $(cut -d' ' -f1-3 /proc/loadavg)"
  else
    echo "$label hit to sound: no $probe (build the benchmarks)"
  fi
done
stop "$daemon"
