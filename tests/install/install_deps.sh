#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# What scripts/install-deps.sh does for each make target, as the Makefile
# runs it (make -n names the command):
#   lists           on a Debian machine with nothing installed (apt-get,
#                   dpkg-query and id are stand-ins that report every package
#                   missing and record what would be installed): `make run`
#                   and `make build` install exactly what the game needs to
#                   build and run; the targets that run tests and benchmarks
#                   their tools as well; `make fuzz` and `make format-check`
#                   the compiler or formatter they ask for besides;
#   some-installed  as a user (through sudo) with some packages installed,
#                   among them cmake but not make: exactly the missing ones
#                   are installed; with all installed, apt-get is not run;
#   without-apt     where there is no apt-get or dpkg-query: nothing
#                   installed, what is needed named, exit 0, so that the
#                   build goes on.
#
# usage: install_deps.sh lists|some-installed|without-apt SOURCE_DIR
set -euo pipefail

mode=$1 source=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/pelloria-install-deps-XXXXXX")
trap 'rm -rf "$work"' EXIT

build_list=(cmake ninja-build g++ make pkg-config qt6-base-dev libsdl2-mixer-dev flite1-dev
  libjpeg62-turbo-dev libxcb1-dev fonts-dejavu-core fonts-dejavu-extra)
test_list=(pulseaudio pulseaudio-utils sox xvfb xauth strace desktop-file-utils appstream git
  reuse libbenchmark-dev)
# Targets, whether they need the test list, and what more they ask for.
targets=(run no "" build no "" test yes "" test-sanitize yes "" fuzz no clang
  format-check no clang-format)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
# The arguments the Makefile gives install-deps.sh for a target.
deps_arguments() {
  make -s -n -C "$source" "$1" | sed -n 's/^bash scripts\/install-deps\.sh *//p' | head -n 1
}

# Stand-ins for a Debian machine in $work/bin: dpkg-query answers from
# $work/status ("PACKAGE STATE" lines; a package not there is unknown), id
# gives the user id in $work/uid, sudo marks what it runs, and apt-get
# records its calls in $work/calls and the packages an install would bring
# in $work/installed.
stand_ins() {
  mkdir -p "$work/bin"
  : > "$work/status"
  cat > "$work/bin/dpkg-query" << STUB
#!/bin/sh
# dpkg-query -W -f=FORMAT PACKAGE...
shift 2
status=0
for package in "\$@"; do
  awk -v p="\$package" '\$1 == p { print; found = 1 } END { exit !found }' "$work/status" ||
    { echo "dpkg-query: no packages found matching \$package" >&2; status=1; }
done
exit \$status
STUB
  printf '#!/bin/sh\ncat "%s"\n' "$work/uid" > "$work/bin/id"
  printf '#!/bin/sh\nSTAND_IN_SUDO=1 exec "$@"\n' > "$work/bin/sudo"
  cat > "$work/bin/apt-get" << STUB
#!/bin/sh
echo "\${STAND_IN_SUDO:+sudo }apt-get \$1" >> "$work/calls"
if [ "\$1" = install ]; then
  shift
  for argument in "\$@"; do case \$argument in -*) ;; *) echo "\$argument" ;; esac; done > "$work/installed"
fi
STUB
  chmod +x "$work/bin/"*
}
# Runs install-deps.sh with the stand-ins and the given arguments.
install_deps() {
  rm -f "$work/installed" "$work/calls"
  (cd "$source" && PATH="$work/bin:$PATH" bash scripts/install-deps.sh "$@") > "$work/log" 2>&1 ||
    { cat "$work/log"; return 1; }
}
# Fails unless the packages installed are exactly the arguments.
installs_exactly() {
  local what=$1
  shift
  local got expected
  got=$(sort "$work/installed" 2> /dev/null || true)
  expected=$(printf '%s\n' "$@" | sort)
  echo "$what installs: $(echo $got)"
  [ "$got" = "$expected" ] || fail "$what: missing from the install:" \
    "$(comm -13 <(echo "$got") <(echo "$expected") | tr '\n' ' ')," \
    "installed as well: $(comm -23 <(echo "$got") <(echo "$expected") | tr '\n' ' ')"
}

case $mode in
  lists)
    stand_ins
    echo 0 > "$work/uid"
    while [ ${#targets[@]} -gt 0 ]; do
      target=${targets[0]} tests=${targets[1]} extra=${targets[2]}
      targets=("${targets[@]:3}")
      read -r -a arguments <<< "$(deps_arguments "$target")"
      install_deps "${arguments[@]}" || { fail "make $target: install-deps.sh failed"; continue; }
      expected=("${build_list[@]}")
      [ "$tests" = no ] || expected+=("${test_list[@]}")
      [ -z "$extra" ] || expected+=("$extra")
      installs_exactly "make $target" "${expected[@]}"
    done
    ;;
  some-installed)
    stand_ins
    echo 1000 > "$work/uid"
    # Installed; config-files and not-installed are states of packages that
    # are not installed.
    present=(cmake g++ qt6-base-dev fonts-dejavu-core)
    printf '%s installed\n' "${present[@]}" > "$work/status"
    printf '%s\n' "make not-installed" "ninja-build config-files" >> "$work/status"
    install_deps || fail "install-deps.sh failed"
    absent=()
    for package in "${build_list[@]}"; do
      [[ " ${present[*]} " == *" $package "* ]] || absent+=("$package")
    done
    installs_exactly "some installed" "${absent[@]}"
    [ "$(cat "$work/calls" 2> /dev/null)" = $'sudo apt-get update\nsudo apt-get install' ] ||
      fail "apt-get was not run through sudo, update then install: $(cat "$work/calls" 2> /dev/null)"
    printf '%s installed\n' "${build_list[@]}" > "$work/status"
    install_deps || fail "install-deps.sh failed with everything installed"
    [ ! -e "$work/calls" ] || fail "with everything installed, apt-get ran: $(cat "$work/calls")"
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
    echo "usage: install_deps.sh lists|some-installed|without-apt SOURCE_DIR" >&2
    exit 2
    ;;
esac
[ $failures -eq 0 ]
