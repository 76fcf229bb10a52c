#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A C and a C++ program build against the installed development package, with pkg-config alone
# and with CMake's find_package, warnings as errors, and run.
set -euo pipefail
consumer_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export -n DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM 2>/dev/null || true
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
check() { local out; out=$("$@"); [[ "$out" == "weekday=3" ]] || { echo "$* said: $out" >&2; exit 1; }; }
flags=$(pkg-config --cflags --libs zeblib)
# As Debian's own .pc files: the headers' own folder (rte.h is not at the top of /usr/include), no
# -I or -L of folders the compiler searches anyway, and no climbs (..) in the installed file.
fail() { echo "$*" >&2; exit 1; }
# shellcheck disable=SC2086  # the unquoted echo drops pkg-config's trailing blank
[[ "$(echo $flags)" == "-I/usr/include/zeblib -lZebLib -lrte" ]] || fail "pkg-config said: $flags"
[[ ! -e /usr/include/rte.h && ! -e /usr/include/ZebLib.h ]] || fail "headers in /usr/include"
if grep -n '\.\.' /usr/lib/*/pkgconfig/zeblib.pc; then fail "zeblib.pc climbs folders"; fi
cc -Wall -Wextra -Werror -o "$work/probe_c" "$consumer_dir/probe.c" $flags
c++ -Wall -Wextra -Werror -o "$work/probe_cxx" "$consumer_dir/probe.cpp" $flags
check "$work/probe_c"
check "$work/probe_cxx"
cmake -S "$consumer_dir" -B "$work/build" >/dev/null
cmake --build "$work/build" >/dev/null
check "$work/build/probe"
check "$work/build/probe_cxx"
# No RPATH in the installed libraries and program: /usr is a system library folder.
for f in /usr/lib/*/libZebLib.so.1 /usr/lib/*/librte.so.1 /usr/bin/ZEBVORNIX; do
  if readelf -d "$f" | grep -qE 'R(UN)?PATH'; then echo "$f carries an RPATH" >&2; exit 1; fi
done
# The lower-case command is the program, with its manual page.
[[ "$(zebvornix --version)" == "$(ZEBVORNIX --version)" ]] || fail "zebvornix is not ZEBVORNIX"
[[ -f /usr/share/man/man1/zebvornix.1.gz ]] || fail "no manual page for zebvornix"
echo "consumers: pkg-config and find_package, C and C++, built and ran"
