#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A machine whose programs use ZebLib only for settings, dates and files: with the program and
# the engine's Qt layer removed, the library package stays, depends on nothing of Qt or X, and a
# C program built against it runs; its window call is refused with the engine's reason.
set -euo pipefail
consumer_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq zebvornix libzeblib1-qt >/dev/null
dpkg-query -W -f='${Status}\n' libzeblib1 | grep -q "install ok installed"
depends=$(dpkg-query -W -f='${Depends}' libzeblib1)
if grep -qiE 'qt|x11|xcb' <<<"$depends"; then echo "libzeblib1 depends on: $depends" >&2; exit 1; fi
flags=$(pkg-config --cflags --libs zeblib)
cc -Wall -Wextra -Werror -o "$work/probe" "$consumer_dir/probe.c" $flags
# The CMake package names nothing of the layer either: find_package works without it.
cmake -S "$consumer_dir" -B "$work/build" >/dev/null
cmake --build "$work/build" >/dev/null
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
for probe in "$work/probe" "$work/build/probe"; do
  out=$("$probe")
  [[ "$out" == "weekday=3" ]] || { echo "$probe said: $out" >&2; exit 1; }
done
# Asked for windows (offscreen): the start still succeeds, the panel is refused with the reason.
out=$(QT_QPA_PLATFORM=offscreen "$work/probe" window 2>"$work/err")
[[ "$out" == $'weekday=3\npanel=refused' ]] || { echo "probe said: $out" >&2; exit 1; }
grep -q "window-system layer could not be loaded" "$work/err" || { cat "$work/err" >&2; exit 1; }
echo "without the Qt layer: settings, dates and files work; a window call is refused"
