#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# Installs the build into a temporary prefix, moves that prefix to another
# folder, checks what was installed where, then starts the installed game
# headless under strace until it has loaded its sound module and opened its
# pictures and sounds. Every file the game reached must lie in the installed
# tree (or its temporary home); nothing may come from the build or source tree.
#
# usage: installed_game.sh <cmake> <build dir> <source dir> <bindir> <libdir> <datadir>
set -euo pipefail

cmake=$1 build=$2 source=$3 bindir=$4 libdir=$5 datadir=$6

work=$(mktemp -d "${TMPDIR:-/tmp}/pelloria-installed-XXXXXX")
strace_pid=
cleanup() {
  if [ -n "$strace_pid" ]; then
    [ -s "$work/pid" ] && kill "$(cat "$work/pid")" 2>/dev/null || true
    wait "$strace_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$work/staged" > "$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
# Nothing may depend on where the tree was installed: the game finds its
# files from its own folder.
mv "$work/staged" "$work/prefix"
prefix=$work/prefix
game=$prefix/$bindir/pelloria-pro
data=$prefix/$datadir/pelloria-pro
modules=$prefix/$libdir/pelloria-pro

# What went where.
[ -x "$game" ] || fail "no program at $bindir/pelloria-pro"
for module in pelloria-audio-sdl pelloria-speech-flite; do
  [ -f "$modules/$module.so" ] || fail "no module $libdir/pelloria-pro/$module.so"
done
for binary in "$game" "$modules"/*.so; do
  if ldd -r "$binary" 2>&1 | grep -E 'not found|undefined symbol'; then
    fail "$binary does not load"
  fi
done
listing() { (cd "$1" && find . -type f | sort); }
diff <(listing "$build/Resources") <(listing "$data") ||
  fail "$datadir/pelloria-pro does not hold the same files as the build's Resources"
cmp -s "$build/Resources/zth_programinfo.txt" "$data/zth_programinfo.txt" ||
  fail "a help text differs from the build's"
entry=$prefix/$datadir/applications/pelloria-pro.desktop
[ -f "$entry" ] || fail "no desktop entry"
[ "$(sed -n 's/^Exec=//p' "$entry")" = "$(basename "$game")" ] ||
  fail "the desktop entry does not start the installed program"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 48 64 128 256; do
  png=$prefix/$datadir/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}-pixel icon named $icon"
  # Width and height from the PNG header.
  dims=$(od -An -tu1 -j16 -N8 "$png" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}-pixel icon is $dims"
done
cmp -s "$source/LICENSES/MIT.txt" "$prefix/$datadir/doc/pelloria-pro/LICENSE" ||
  fail "no licence at $datadir/doc/pelloria-pro/LICENSE"
metainfo=("$prefix/$datadir"/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "not one metainfo file in $datadir/metainfo"
id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "${metainfo[0]}")
[ "$(basename "${metainfo[0]}")" = "$id.metainfo.xml" ] ||
  fail "the metainfo of the id '$id' is named $(basename "${metainfo[0]}")"
# Software centres start the game through the desktop entry it names.
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "${metainfo[0]}")
[ "$launchable" = "$(basename "$entry")" ] ||
  fail "the metainfo launches '$launchable', not the installed $(basename "$entry")"

# The installed game, headless, with an empty home and no standard data
# folders, so that only its own folder can lead it to its files; started in
# its home folder, as from a desktop menu, with a session's runtime folder
# for its socket. strace writes one log per thread (-ff), so that no call is
# split across lines.
mkdir -p "$work/home" "$work/config" "$work/no-data" "$work/trace"
mkdir -m 700 "$work/run"
# An empty stray Resources beside the installed program (as /usr/Resources
# would be beside /usr/bin) is no build tree: the game must still read its
# files from its data folder.
mkdir "$(dirname "$game")/../Resources"
cd "$work/home"
env HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/no-data" \
  XDG_DATA_DIRS="$work/no-data" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
  strace -ff -qq --seccomp-bpf -e trace=%file -o "$work/trace/call" \
  sh -c 'echo $$ > "$0"; exec "$1"' "$work/pid" "$game" > "$work/game.log" 2>&1 &
strace_pid=$!

opened() { grep -qsE "^open(at)?\(.*\"$1\".* = [0-9]+$" "$work"/trace/call.*; }
# The paths the game looked up that it must not use: any in the build or
# source tree, and any naming the game outside the work folder (which holds
# the installed tree and the preferences file).
under() { case $1 in "$2" | "$2"/*) return 0 ;; esac; return 1; }
strays() {
  cat "$work"/trace/call.* 2>/dev/null | grep -oE '"[^"]*"' | tr -d '"' | sort -u |
    while read -r path; do
      if under "$path" "$build" || under "$path" "$source"; then
        echo "$path (in the build or source tree)"
      elif [[ ${path,,} == *pelloria* ]] && ! under "$path" "$work"; then
        echo "$path (outside the installed tree)"
      fi
    done
}
# What the game reads while it starts and deals the first field: its icon
# from the installed icon theme, the sound module at the first sound, WAV
# sounds, and JPEG, PNG and bare-named pictures.
wanted=("$prefix/$datadir/icons/hicolor/[0-9]+x[0-9]+/apps/$icon\\.png"
  "$modules/pelloria-audio-sdl\\.so" "$data/[^\"/]+\\.wav" "$data/[^\"/]+\\.jpg"
  "$data/[^\"/]+\\.png" "$data/d0")
missing=()
deadline=$((SECONDS + 120))
while ((SECONDS < deadline)); do
  [ -z "$(strays)" ] || break
  missing=()
  for pattern in "${wanted[@]}"; do opened "$pattern" || missing+=("$pattern"); done
  [ ${#missing[@]} -eq 0 ] && break
  kill -0 "$strace_pid" 2>/dev/null || { cat "$work/game.log"; fail "the game ended early"; }
  sleep 0.1
done
kill "$(cat "$work/pid")" || fail "the game ended early"
wait "$strace_pid" || true
strace_pid=
found=$(strays)
[ -z "$found" ] || fail "the installed game reached files it must not use:"$'\n'"$found"
[ ${#missing[@]} -eq 0 ] || fail "after 120 s the game had not opened: ${missing[*]}"
echo "the installed game read its files from $prefix"
