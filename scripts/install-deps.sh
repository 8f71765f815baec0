#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# usage: install-deps.sh [--tests] [PACKAGE...]
#
# On Debian (where apt-get and dpkg-query exist): installs the packages the
# game needs to build and run (make run), with --tests also the tools the
# tests and the benchmarks run (make test, make test-sanitize, CI), and any
# more given as arguments (make fuzz asks for clang); does nothing when all
# are present. Anywhere else it installs nothing: it names the libraries and
# tools needed and exits 0, so that a build with them installed by other
# means goes on.
set -euo pipefail

tests=false
if [ "${1:-}" = --tests ]; then
  tests=true
  shift
fi

# Debian 12 package names, one or a small group per line.
build_packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev
  libsdl2-mixer-dev
  flite1-dev
  libjpeg62-turbo-dev
  libxcb1-dev # asking the X server where the window is
  fonts-dejavu-core fonts-dejavu-extra # the font files the pictures' lettering is drawn with
)
test_packages=(
  pulseaudio pulseaudio-utils sox # a private audio server for the test of the sound's way to it
  xvfb xauth # a real X server (xvfb-run -a) for a test, the benchmarks and checks by hand
  strace desktop-file-utils # the tests of the installed game and of its desktop entry
  appstream # appstreamcli: the test of the software-centre metadata
  git reuse # the licence test (reuse lint, in a git checkout)
  libbenchmark-dev # the benchmarks under bench/
)

# What is needed, by the libraries' and tools' own names.
build_needs=(
  "CMake 3.25 or newer, Ninja, a C++20 compiler (GCC 12 or newer), pkg-config"
  "Qt 6.4 or newer: Core, Gui, Widgets (and Test for the tests)"
  "SDL2_mixer"
  "flite (with its US English voices)"
  "libjpeg-turbo (libjpeg)"
  "libxcb"
  "the DejaVu fonts: DejaVuSans.ttf, DejaVuSans-Bold.ttf, DejaVuSansCondensed-Bold.ttf, DejaVuSerif-Bold.ttf"
)
test_needs=(
  "for the tests: xvfb-run (Xvfb, xauth), strace, desktop-file-validate, appstreamcli, git, reuse, PulseAudio (pulseaudio, pactl, parec), sox"
  "for the benchmarks: Google Benchmark"
)

packages=("${build_packages[@]}")
needs=("${build_needs[@]}")
if $tests; then
  packages+=("${test_packages[@]}")
  needs+=("${test_needs[@]}")
fi
packages+=("$@")

if ! command -v apt-get > /dev/null 2>&1 || ! command -v dpkg-query > /dev/null 2>&1; then
  if $tests; then
    echo "No apt-get/dpkg-query here: nothing is installed. The build and its tests need:"
  else
    echo "No apt-get/dpkg-query here: nothing is installed. The build needs:"
  fi
  for need in "${needs[@]}"; do echo "  - $need"; done
  if [ $# -gt 0 ]; then echo "  - and for this target: $*"; fi
  exit 0
fi

# One query for all (a package unknown here is left out of its answer).
status=$'\n'$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${packages[@]}" 2> /dev/null || true)$'\n'
missing=()
for p in "${packages[@]}"; do
  [[ $status == *$'\n'"$p installed"$'\n'* ]] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
