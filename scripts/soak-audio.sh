#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# The soak with real sound and speech: a private PulseAudio daemon with a null
# sink, whose monitor is recorded with parec while the soak plays the real
# program for SOAK_SECONDS; then a run of PHRASE_SECONDS with the game's
# sounds off, so that the phrases are all that reaches the sink; then
# SHORT_RUNS soaks of 6 s each.
#
# Passes when: the long soak ends by itself with no error and resident memory
# grew by less than 2 MiB after its first minute (the soak itself judges
# both); its recording is not silent; in the phrase run, a phrase is heard
# after every game over; no short run aborts.
#
#   scripts/soak-audio.sh BUILD_DIR [SOAK_SECONDS] [SHORT_RUNS] [PHRASE_SECONDS]
set -euo pipefail

build=${1:?build folder}
seconds=${2:-600}
short_runs=${3:-50}
phrase_seconds=${4:-120}
soak="$build/bin/pelloria_soak"
rate=16000  # of the recording: mono, 16-bit

bash "$(dirname "$0")/install-deps.sh" pulseaudio pulseaudio-utils sox

# Everything of the daemon stays in a private folder: its socket, its state,
# its cookie.
run=$(mktemp -d /tmp/pelloria-soak-audio.XXXXXX)
export XDG_RUNTIME_DIR="$run/runtime" HOME="$run/home" PULSE_SERVER="unix:$run/runtime/pulse/native"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
  --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
  > "$run/pulseaudio.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do pactl info > /dev/null 2>&1 && break; sleep 0.2; done
pactl info > /dev/null || { echo "soak-audio: PulseAudio did not start"; cat "$run/pulseaudio.log"; exit 1; }
pactl set-default-sink nullsink

# Records the sink's monitor into NAME.raw from now on.
record() {
  parec -d nullsink.monitor --raw --format=s16le --rate=$rate --channels=1 > "$run/$1.raw" &
  pids+=($!)
  recording_started=$(date +%s%3N)
}
stop_recording() { kill "${pids[-1]}" 2>/dev/null || true; }

# The loudness (RMS, 0..1) of recording NAME from START ms for LENGTH ms.
rms() {
  sox -t raw -r $rate -e signed -b 16 -c 1 "$run/$1.raw" -n \
    trim "$(awk "BEGIN{print $2/1000}")" "$(awk "BEGIN{print $3/1000}")" stat 2>&1 |
    awk '/RMS +amplitude/ {print $3}'
}
audible() { awk "BEGIN{exit !($1 > 0.001)}"; }

# Runs the soak for SECONDS into recording NAME; the rest of the arguments
# are its environment.
failed=0
soak_into() {
  local name=$1 secs=$2 status=0
  shift 2
  record "$name"
  env QT_QPA_PLATFORM=offscreen "$@" "$soak" "$secs" > "$run/$name.log" 2> "$run/$name.err" || status=$?
  stop_recording
  grep '^soak: [^g]' "$run/$name.log" || true
  if [ "$status" -ne 0 ]; then
    echo "soak-audio: the $name soak FAILED (exit status $status$([ $status -gt 128 ] && echo ", signal $((status - 128))"))"
    tail -20 "$run/$name.err"
    failed=1
  fi
}

echo "soak-audio: $seconds s with sound and speech into a PulseAudio null sink"
soak_into soak "$seconds"
whole=$(rms soak 0 $((seconds * 1000)))
echo "soak-audio: recording $(($(stat -c %s "$run/soak.raw") / 2 / rate)) s, RMS $whole"
audible "${whole:-0}" || { echo "soak-audio: the recording is silent"; failed=1; }

# The phrase after each game over, on its own: the game's sounds are off, so
# whatever is heard from just before the game over (when the phrase is asked
# for) to 4 s after is the phrase.
echo "soak-audio: $phrase_seconds s with the game's sounds off: a phrase after each game over"
soak_into phrases "$phrase_seconds" PELLORIA_SOAK_EFFECTS=off
games=0 heard=0
while read -r at; do
  games=$((games + 1))
  from=$((at - recording_started - 500))
  [ "$from" -lt 0 ] && from=0
  level=$(rms phrases "$from" 4500)
  if audible "${level:-0}"; then heard=$((heard + 1)); else echo "soak-audio: no phrase at the game over $((at - recording_started)) ms into the recording"; fi
done < <(sed -n 's/^soak: game over at \([0-9]*\) ms$/\1/p' "$run/phrases.log")
echo "soak-audio: $games games over, a phrase heard after $heard of them"
[ "$games" -gt 0 ] && [ "$heard" -eq "$games" ] || failed=1

aborts=0
if [ "$short_runs" -gt 0 ]; then
  echo "soak-audio: $short_runs soaks of 6 s each"
  for i in $(seq "$short_runs"); do
    s=0
    QT_QPA_PLATFORM=offscreen "$soak" 6 > "$run/short.log" 2>"$run/short.err" || s=$?
    if [ "$s" -ne 0 ]; then
      aborts=$((aborts + 1))
      echo "soak-audio: run $i ended with status $s"
      tail -5 "$run/short.err"
    fi
  done
  echo "soak-audio: $short_runs short runs, $aborts failed"
  [ "$aborts" -eq 0 ] || failed=1
fi

echo "soak-audio: recording, logs and the daemon's output are in $run"
if [ "$failed" -eq 0 ]; then echo "soak-audio: PASSED"; else echo "soak-audio: FAILED"; fi
exit $failed
