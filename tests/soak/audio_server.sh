#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# The real program and a private PulseAudio daemon with a null sink that goes
# away and comes back, its sink's monitor recorded with parec and measured
# with sox. Fails when:
#   - sound does not arrive once a daemon appears after a start without one;
#   - the program keeps a stream open 2 s after its last sound ended;
#   - a phrase does not reach the sink;
#   - the program dies or its UI thread is held blocked over 100 ms once the daemon
#     was killed while sounds and a phrase played (a new game and a game over
#     with its phrase follow);
#   - sound does not arrive within 1.5 s of the daemon's return while the game
#     keeps playing sounds (a lost device that goes unnoticed stays silent);
#   - the program does not end cleanly.
#
#   audio_server.sh PROBE
set -uo pipefail

probe=${1:?the audio_server_probe program}
rate=16000  # of the recordings: mono, 16-bit
most_stall_ms=100

run=$(mktemp -d /tmp/pelloria-audio-server.XXXXXX)
export XDG_RUNTIME_DIR="$run/runtime" HOME="$run/home" PULSE_SERVER="unix:$run/runtime/pulse/native"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"

daemon_pid="" recorder_pid="" failed=0 daemons=0
cleanup() {
  for pid in $recorder_pid $daemon_pid ${PROBE_PID:-}; do kill -9 "$pid" 2>/dev/null; done
  wait 2>/dev/null
}
trap cleanup EXIT
fail() {
  echo "audio_server: FAILED: $*"
  failed=1
}

start_daemon() {
  daemons=$((daemons + 1))
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
    > "$run/pulseaudio.$daemons.log" 2>&1 &
  daemon_pid=$!
  for _ in $(seq 100); do pactl info > /dev/null 2>&1 && break; sleep 0.1; done
  if ! pactl set-default-sink nullsink 2> /dev/null; then
    echo "audio_server: PulseAudio did not start"
    cat "$run/pulseaudio.$daemons.log"
    exit 1
  fi
}
kill_daemon() {
  kill -9 "$daemon_pid"
  wait "$daemon_pid" 2>/dev/null
  daemon_pid=""
}
record() {
  parec -d nullsink.monitor --raw --format=s16le --rate=$rate --channels=1 > "$run/$1.raw" &
  recorder_pid=$!
}
stop_recording() {
  kill "$recorder_pid" 2>/dev/null
  wait "$recorder_pid" 2>/dev/null
  recorder_pid=""
}
# Whether the recording NAME holds sound from START s for LENGTH s.
audible() {
  local level
  level=$(sox -t raw -r $rate -e signed -b 16 -c 1 "$run/$1.raw" -n trim "$2" "$3" stat 2>&1 |
    awk '/RMS +amplitude/ {print $3}')
  echo "audio_server: $1 from $2 s for $3 s: RMS ${level:-none}"
  awk "BEGIN{exit !(${level:-0} > 0.001)}"
}
streams() { pactl list short sink-inputs 2> /dev/null | wc -l; }

# One command to the program; its answer, or a failure when it has none.
coproc PROBE { exec "$probe" 2> "$run/probe.err"; }
probe_pid=$PROBE_PID
ask() {
  local reply=""
  echo "$1" >&"${PROBE[1]}" 2> /dev/null
  if ! read -r -t 30 reply <&"${PROBE[0]}"; then
    fail "no answer to \"$1\" (the program died or hangs)"
    tail -20 "$run/probe.err"
    exit 1
  fi
  answer=${reply#ok }
  answer=${answer#stall }
}
read -r -t 60 ready <&"${PROBE[0]}" || { echo "audio_server: the program did not start"; cat "$run/probe.err"; exit 1; }

echo "audio_server: started with no audio server, then one appears"
ask sound
start_daemon
record appeared
ask "repeat 300"
sleep 2.5
ask "repeat 0"
sleep 0.5
stop_recording
audible appeared 0 3 || fail "no sound after an audio server appeared"

echo "audio_server: at rest"
sleep 2.9  # the last sound, 0.9 s long, ended 2 s ago
[ "$(streams)" -eq 0 ] || { fail "a stream is still open at rest"; pactl list sink-inputs; }

echo "audio_server: a phrase"
record phrase
ask phrase
for _ in $(seq 50); do [ "$(streams)" -gt 0 ] && break; sleep 0.1; done
for _ in $(seq 100); do [ "$(streams)" -eq 0 ] && break; sleep 0.1; done
stop_recording
audible phrase 0 10 || fail "the phrase did not reach the audio server"

echo "audio_server: the audio server is killed while sounds and a phrase play; a new game and a game over"
ask "repeat 150"
ask phrase
sleep 0.7
ask stall
kill_daemon
ask newgame
sleep 1
ask gameover
sleep 1.5
ask stall
echo "audio_server: UI thread held blocked at most $answer ms"
[ "$answer" -le $most_stall_ms ] || fail "the UI thread was held blocked $answer ms without an audio server"
kill -0 "$probe_pid" 2> /dev/null || fail "the program died without an audio server"

echo "audio_server: the audio server returns while sounds play"
start_daemon
record returned
sleep 2.5
ask "repeat 0"
sleep 0.3
stop_recording
audible returned 0 1.5 || fail "no sound within 1.5 s of the audio server's return"

echo "audio_server: a game over with the audio server back"
ask gameover
sleep 4
for _ in $(seq 100); do [ "$(streams)" -eq 0 ] && break; sleep 0.1; done
[ "$(streams)" -eq 0 ] || fail "a stream is still open at rest"

ask quit
status=0
wait "$probe_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

if [ "$failed" -eq 0 ]; then
  echo "audio_server: PASSED"
  rm -rf "$run"
else
  echo "audio_server: recordings and logs are in $run"
fi
exit $failed
