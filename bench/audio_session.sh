# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# Sourced by the audio benches. `audio_session NAME` makes a private folder
# $run (/tmp/pelloria-NAME.*) that holds the PulseAudio daemon's socket and
# state and the game's preferences, starts an Xvfb display of its own, and
# at exit ends every process in $pids and removes the folder.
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
