#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# The soak with real sound and speech: a private PulseAudio daemon with a null
# sink, whose monitor is recorded with parec while the soak plays the real
# program for SOAK_SECONDS; then a run of PHRASE_SECONDS with the game's
# sounds off, so that the phrases and the soak's markers are all that
# reaches the sink; then SHORT_RUNS soaks of 6 s each.
#
# Passes when: the long soak ends by itself with no error and resident memory
# grew by less than 2 MiB after its first minute (the soak itself judges
# both); its recording is not silent; in the phrase run, a phrase is heard
# after every game over; no short run aborts.
#
#   scripts/soak-audio.sh BUILD_DIR [SOAK_SECONDS] [SHORT_RUNS] [PHRASE_SECONDS]
#
# The script never builds: it plays the build folder as it is, so a module
# taken out of it on purpose stays out (make soak-audio NO_BUILD=1).
set -euo pipefail

build=${1:?build folder}
seconds=${2:-600}
short_runs=${3:-50}
phrase_seconds=${4:-120}
soak="$build/bin/pelloria_soak"
rate=16000  # of the recording: mono, 16-bit
[ -x "$soak" ] || { echo "soak-audio: no $soak: build first (make build)"; exit 1; }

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
  grep '^soak: ' "$run/$name.log" | grep -v ' at [0-9]* ms$' || true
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

# The phrase after each game over, on its own. The game's sounds are off, so
# the recording holds only the phrases and the soak's markers: before it
# lets the last ball of a game go, the soak plays a 200-ms tone and waits
# until it has played and half a second more; it plays the next one only
# 10 s after the phrase was asked for. The wall clock does not say where in
# the recording a moment lies (the recording's start and the sink's own
# latency vary), so nothing is mapped from it: the first sound of the
# recording is the first marker; each further marker is looked for where
# the soak's own clock puts it after the one before. A marker is about
# 200 ms of sound with 300 ms of quiet before and after it. A phrase must be
# heard (100 ms of sound) between the end of its game's marker and the next
# marker, or the end of the recording; nothing else sounds there.
echo "soak-audio: $phrase_seconds s with the game's sounds off: a phrase after each game over"
soak_into phrases "$phrase_seconds" PELLORIA_SOAK_EFFECTS=off
# The loudness (RMS) of every 10 ms of the recording, one a line.
sox -t raw -r $rate -e signed -b 16 -c 1 "$run/phrases.raw" -t dat - |
  awk -v n=$((rate / 100)) '/^;/ {next} {s += $2 * $2} ++i == n {printf "%.6f\n", sqrt(s / n); s = i = 0}' \
    > "$run/phrases.frames"
# The soak's events in order: M a marker ended, P a phrase asked for, G a
# game over; each in ms on the soak's clock.
sed -n -e 's/^soak: marker ended at \([0-9]*\) ms$/M \1/p' \
  -e 's/^soak: phrase asked for at \([0-9]*\) ms$/P \1/p' \
  -e 's/^soak: game over at \([0-9]*\) ms$/G \1/p' "$run/phrases.log" > "$run/phrases.events"
awk -v thr=0.001 -v marker=20 -v events="$(cat "$run/phrases.events")" '
  BEGIN {
    n = split(events, word)
    # Each marker with what followed it: a phrase and a game over, in either
    # order (the soak sees the game over during the short wait at its start),
    # or nothing, when an extra ball came after the marker and the lost ball
    # did not end the game.
    for (i = 1; i < n; i += 2) {
      if (word[i] == "M") {
        ended[++markers] = word[i + 1]
        after[markers] = ""
      } else if (markers == 0) {
        print "soak-audio: a phrase or game over came before any marker"
        bad = 1
      } else {
        after[markers] = after[markers] word[i]
        if (word[i] == "P") asked[markers] = word[i + 1]
      }
    }
  }
  { level[frames++] = $1 }
  function loud(f) { return f >= 0 && f < frames && level[f] > thr }
  function quiet(a, b) { for (; a < b; a++) if (loud(a)) return 0; return 1 }
  # The end of the sound that begins at frame f: after its last loud frame
  # come 30 quiet ones. A busy machine can hold the stream back for a moment
  # (90 ms seen), which leaves a gap inside a sound.
  function sound_end(f, last) {
    for (last = f; f < frames && f - last <= 30; f++) if (loud(f)) last = f
    return last + 1
  }
  function loud_frames(a, b, count) { for (; a < b; a++) if (loud(a)) count++; return count }
  function s(f) { return sprintf("%.2f s", f / 100) }
  END {
    for (k = 1; k <= markers; k++) {
      if (k == 1) {
        for (want = 0; want < frames && !loud(want); want++) {}
      } else {
        want = on[k - 1] + int((ended[k] - ended[k - 1]) / 10 + 0.5)
      }
      expected[k] = want
      # The first sound after 300 ms of quiet from 1 s before that place to
      # 3 s after it: the phrase before came 10 s earlier, and a sound that
      # reached the sink late can only have come later.
      best = -1
      for (f = want - 100; f <= want + 300 && best < 0; f++) if (loud(f) && quiet(f - 30, f)) best = f
      on[k] = best < 0 ? want : best
      off[k] = best < 0 ? want + marker : sound_end(best)
      found[k] = 0
      if (best < 0) {
        print "soak-audio: marker " k ": none from 1 s before to 3 s after " s(want) " into the recording"
        bad = 1
      } else if ((got = loud_frames(on[k], off[k])) < marker - 3 || got > marker + 10 || off[k] - on[k] > 100) {
        print "soak-audio: marker " k ": the sound at " s(on[k]) " is " s(got) " of sound in " s(off[k] - on[k]) ", not the marker'"'"'s 0.2 s"
        bad = 1
      } else {
        found[k] = 1
      }
    }
    for (k = 1; k <= markers; k++) {
      line = "soak-audio: marker " k " at " s(on[k]) " into the recording" \
        (k > 1 && found[k] ? sprintf(" (%+d ms from where expected)", (on[k] - expected[k]) * 10) : "")
      if (after[k] == "") {
        print line ": no game over after it (an extra ball)"
        continue
      }
      if (after[k] != "PG" && after[k] != "GP") {
        print line ": followed by " after[k] ", not by one phrase and one game over"
        bad = 1
        continue
      }
      games++
      if (!found[k]) {
        print line ", game over " games ": not judged without its marker"
        continue
      }
      from = off[k] + 10
      to = k < markers ? on[k + 1] - 10 : frames
      first = -1
      count = loud_frames(from, to)
      for (f = from; f < to && first < 0; f++) if (loud(f)) first = f
      line = line ", game over " games ", phrase asked for " sprintf("%.2f s", (asked[k] - ended[k]) / 1000) " after its end: "
      if (count >= 10) {
        heard++
        print line "heard from " s(first - off[k]) " after its end, " s(count) " of sound"
      } else {
        print line "NO phrase from " s(from) " to " s(to)
      }
    }
    print "soak-audio: " games + 0 " games over, a phrase heard after " heard + 0 " of them"
    exit !(games > 0 && heard == games && !bad)
  }' "$run/phrases.frames" || failed=1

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
