# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# Sourced by the audio benches. `audio_session NAME` makes a private folder
# $run (/tmp/pelloria-NAME.*) that holds the PulseAudio daemon's socket and
# state and the game's preferences, starts an Xvfb display of its own, and
# at exit ends every process in $pids and removes the folder. The helpers
# below start the daemon, find the game's window and read CPU time.
audio_session() {
  run=$(mktemp -d "/tmp/pelloria-$1.XXXXXX")
  export XDG_RUNTIME_DIR="$run/runtime" HOME="$run/home" XDG_CONFIG_HOME="$run/config"
  export PULSE_SERVER="unix:$run/runtime/pulse/native"
  mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$XDG_CONFIG_HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  pids=()
  trap audio_session_end EXIT

  local display=:$((200 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$run/xvfb.log" 2>&1 &
  pids+=($!)
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
}

audio_session_end() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done
  wait 2> /dev/null
  rm -rf "$run"
}

# Starts a private PulseAudio daemon in $run whose default sink is a null
# sink, logging to $run/pulseaudio.log (more arguments go to the daemon), and
# sets $daemon to its process.
start_null_sink_daemon() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit "$@" \
    --load="module-null-sink sink_name=nullsink" --load=module-native-protocol-unix \
    > "$run/pulseaudio.log" 2>&1 &
  daemon=$!
  for _ in $(seq 100); do pactl info > /dev/null 2>&1 && break; sleep 0.1; done
  pactl set-default-sink nullsink
}

# Prints the first visible window of process $1, waiting up to 10 s for it;
# fails when there is none.
game_window() {
  local window
  for _ in $(seq 100); do
    window=$(xdotool search --pid "$1" --onlyvisible 2> /dev/null | head -1)
    [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  return 1
}

# User + system time of process $1 so far, in clock ticks (0 once it is gone).
ticks() { awk '{print $14 + $15}' "/proc/$1/stat" 2> /dev/null || echo 0; }
