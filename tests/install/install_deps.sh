#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# What scripts/install-deps.sh does for each make target, as the Makefile
# runs it (make -n names the command):
#   lists        on a Debian machine with nothing installed (apt-get,
#                dpkg-query and id are stand-ins that report every package
#                missing and record what would be installed): `make run` and
#                `make build` install only what the game needs to build and
#                run; the targets that run tests and benchmarks install their
#                tools as well;
#   without-apt  where there is no apt-get or dpkg-query: nothing installed,
#                what is needed named, exit 0, so that the build goes on.
#
# usage: install_deps.sh lists|without-apt SOURCE_DIR
set -euo pipefail

mode=$1 source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/pelloria-install-deps-XXXXXX")
trap 'rm -rf "$work"' EXIT

build_list=(cmake ninja-build g++ make pkg-config qt6-base-dev libsdl2-mixer-dev flite1-dev
  libjpeg62-turbo-dev fonts-dejavu-core fonts-dejavu-extra)
test_list=(pulseaudio pulseaudio-utils sox xvfb xauth strace desktop-file-utils appstream git
  reuse libbenchmark-dev libxcb1-dev)
# Targets and whether they need the test list.
targets=(run no build no test yes test-sanitize yes)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# The arguments the Makefile gives install-deps.sh for a target.
deps_arguments() {
  make -s -n -C "$source" "$1" | sed -n 's/^bash scripts\/install-deps\.sh *//p' | head -n 1
}

case $mode in
  lists)
    mkdir "$work/bin"
    printf '#!/bin/sh\necho "no packages found matching $*" >&2\nexit 1\n' > "$work/bin/dpkg-query"
    printf '#!/bin/sh\necho 0\n' > "$work/bin/id"
    cat > "$work/bin/apt-get" << STUB
#!/bin/sh
# Records the packages that an install would bring.
if [ "\$1" = install ]; then
  shift
  for argument in "\$@"; do case \$argument in -*) ;; *) echo "\$argument" ;; esac; done > "$work/installed"
fi
STUB
    chmod +x "$work/bin/"*
    while [ ${#targets[@]} -gt 0 ]; do
      target=${targets[0]} tests=${targets[1]}
      targets=("${targets[@]:2}")
      rm -f "$work/installed"
      read -r -a arguments <<< "$(deps_arguments "$target")"
      (cd "$source" && PATH="$work/bin:$PATH" bash scripts/install-deps.sh "${arguments[@]}") \
        > "$work/log" 2>&1 || { cat "$work/log"; fail "make $target: install-deps.sh failed"; continue; }
      [ -f "$work/installed" ] || { fail "make $target: nothing installed"; continue; }
      mapfile -t installed < "$work/installed"
      echo "make $target installs: ${installed[*]}"
      installs() { [[ " ${installed[*]} " == *" $1 "* ]]; }
      for package in "${build_list[@]}"; do
        installs "$package" || fail "make $target does not install $package"
      done
      for package in "${test_list[@]}"; do
        if [ "$tests" = yes ]; then
          installs "$package" || fail "make $target does not install $package"
        elif installs "$package"; then
          fail "make $target installs $package, which only the tests need"
        fi
      done
    done
    ;;
  without-apt)
    bash=$(command -v bash)
    for target in run test; do
      read -r -a arguments <<< "$(deps_arguments "$target")"
      out=$(cd "$source" && env -i PATH=/nonexistent "$bash" scripts/install-deps.sh "${arguments[@]}") ||
        { fail "make $target: install-deps.sh failed without apt-get"; continue; }
      echo "make $target: $out"
      for need in "Qt 6.4" SDL2_mixer flite libjpeg DejaVu; do
        [[ $out == *"$need"* ]] || fail "make $target does not name $need"
      done
      for need in strace reuse PulseAudio sox xvfb-run; do
        if [ $target = test ]; then
          [[ $out == *"$need"* ]] || fail "make $target does not name $need"
        elif [[ $out == *"$need"* ]]; then
          fail "make $target names $need, which only the tests need"
        fi
      done
    done
    ;;
  *)
    echo "usage: install_deps.sh lists|without-apt SOURCE_DIR" >&2
    exit 2
    ;;
esac
[ $failures -eq 0 ]
