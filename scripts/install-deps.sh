#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and any more
# given as arguments (make fuzz asks for clang); does nothing when all are present.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev
  libsdl2-mixer-dev flite1-dev libjpeg62-turbo-dev
  pulseaudio pulseaudio-utils sox  # a private audio server for the test of the sound's way to it
  libbenchmark-dev libxcb1-dev
  xvfb xauth fonts-dejavu-core  # a real X server (xvfb-run -a) for a test, the benchmarks and checks by hand; fixed text metrics
  strace desktop-file-utils  # the tests of the installed game and of its desktop entry
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
