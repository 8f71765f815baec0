#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# On Debian (where apt-get and dpkg-query exist): installs the packages the
# build and the tests need, and any more given as arguments (make fuzz asks
# for clang); does nothing when all are present. Anywhere else it installs
# nothing: it names the libraries and tools the build needs and exits 0, so
# that a build with them installed by other means goes on.
set -euo pipefail

# Debian 12 package names, one or a small group per line.
packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev
  libsdl2-mixer-dev
  flite1-dev
  libjpeg62-turbo-dev
  pulseaudio pulseaudio-utils sox # a private audio server for the test of the sound's way to it
  libbenchmark-dev libxcb1-dev
  xvfb xauth fonts-dejavu-core # a real X server (xvfb-run -a) for a test, the benchmarks and checks by hand; fixed text metrics
  strace desktop-file-utils # the tests of the installed game and of its desktop entry
  appstream # appstreamcli: the test of the software-centre metadata
  reuse # the licence test (reuse lint)
  "$@"
)

# What the build needs, by the libraries' and tools' own names.
needs=(
  "CMake 3.25 or newer, Ninja, a C++20 compiler (GCC 12 or newer), pkg-config"
  "Qt 6.4 or newer: Core, Gui, Widgets, Test"
  "SDL2_mixer"
  "flite (with its US English voices)"
  "libjpeg-turbo (libjpeg)"
  "optional: Google Benchmark and libxcb (the benchmarks under bench/)"
  "for the tests: xvfb-run, strace, desktop-file-validate, appstreamcli, reuse, the DejaVu fonts, PulseAudio (pulseaudio, pactl, parec), sox"
)

if ! command -v apt-get > /dev/null 2>&1 || ! command -v dpkg-query > /dev/null 2>&1; then
  echo "No apt-get/dpkg-query here: nothing is installed. The build needs:"
  for need in "${needs[@]}"; do echo "  - $need"; done
  if [ $# -gt 0 ]; then echo "  - and for this target: $*"; fi
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2> /dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
