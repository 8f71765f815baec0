#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# The media generator, run again under other font configurations of the
# host, must write every file byte for byte as the build wrote it: its
# pictures and sounds, its contact sheet and the desktop icons. The
# configurations:
#   no-fonts  none at all (as in a minimal build root): text drawn with a
#             font the system was asked for comes out as boxes;
#   impostor  the fonts beside the generator's own files, all of them taking
#             the name "DejaVu Sans", and the generator's files themselves
#             left out: a host font of the same name must not be drawn with.
#
# usage: mediagen_fonts.sh GENERATOR RESOURCES ICONS FONT_FILE...
set -euo pipefail

generator=$1 resources=$2 icons=$3
shift 3
fonts=("$@")
sheet=$(dirname "$resources")/mediagen-contact-sheet.png

work=$(mktemp -d "${TMPDIR:-/tmp}/pelloria-mediagen-fonts-XXXXXX")
trap 'rm -rf "$work"' EXIT

printf '<?xml version="1.0"?>\n<fontconfig/>\n' > "$work/no-fonts.conf"
{
  echo '<?xml version="1.0"?>'
  echo '<fontconfig>'
  echo "  <dir>$(dirname "${fonts[0]}")</dir>"
  echo "  <cachedir>$work/font-cache</cachedir>"
  echo '  <selectfont><rejectfont>'
  for font in "${fonts[@]}"; do echo "    <glob>$font</glob>"; done
  echo '  </rejectfont></selectfont>'
  echo '  <match target="scan">'
  echo '    <edit name="family" mode="assign" binding="same"><string>DejaVu Sans</string></edit>'
  echo '  </match>'
  echo '</fontconfig>'
} > "$work/impostor.conf"

failures=0
for config in no-fonts impostor; do
  out=$work/$config
  mkdir -p "$out"
  run() { env FONTCONFIG_FILE="$work/$config.conf" QT_QPA_PLATFORM=offscreen "$generator" "$@"; }
  if ! run "$out/Resources" > "$out/log" 2>&1 || ! run --icons "$out/icons" pelloria-pro >> "$out/log" 2>&1; then
    cat "$out/log"
    echo "FAIL: $config: the generator failed"
    failures=$((failures + 1))
    continue
  fi
  # The build's Resources hold the help texts as well, copied there as they are.
  listing() { (cd "$1" && find . -type f ! -name '*.txt' | sort); }
  if ! diff <(listing "$resources") <(listing "$out/Resources"); then
    echo "FAIL: $config: not the same files as the build's Resources"
    failures=$((failures + 1))
  fi
  differ=()
  while read -r file; do
    cmp -s "$resources/$file" "$out/Resources/$file" || differ+=("${file#./}")
  done < <(listing "$out/Resources")
  cmp -s "$sheet" "$out/mediagen-contact-sheet.png" || differ+=("the contact sheet")
  diff -rq "$icons" "$out/icons" > /dev/null || differ+=("the desktop icons")
  if [ ${#differ[@]} -gt 0 ]; then
    echo "FAIL: $config: ${#differ[@]} differ from the build's: ${differ[*]}"
    failures=$((failures + 1))
  else
    echo "$config: every file as the build wrote it"
  fi
done
[ $failures -eq 0 ]
