#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The example program as a programmer builds it from the installed packages: with CMake's
# find_package and the ZebLib helpers, and with its Makefile (pkg-config and zebpanel). Each
# build is started on a private X server, its window must appear, and the desktop's way of
# ending a program (SIGTERM) must end it with status 0 and its settings saved.
set -euo pipefail
example_dir=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$*" >&2; exit 1; }

cp -r "$example_dir" "$work/make"
cmake -S "$example_dir" -B "$work/cmake" >/dev/null
cmake --build "$work/cmake" >/dev/null || fail "the example does not build with find_package"
make -s -C "$work/make" >/dev/null || fail "the example does not build with its Makefile"

display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

run() {  # the program's path: started, its window found, ended by SIGTERM
  local program=$1 home=$work/home-$2 window pid status
  mkdir -p "$home"
  HOME=$home XDG_CONFIG_HOME= "$program" >"$work/$2.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -1) ||
    fail "$program showed no window: $(cat "$work/$2.log")"
  xprop -id "$window" _NET_WM_NAME | grep -q '메모와 타이머' || fail "$program's window is not the memo's"
  kill -TERM "$pid"
  status=0
  timeout 30 tail --pid="$pid" -f /dev/null || fail "$program did not end after SIGTERM"
  wait "$pid" || status=$?
  [[ $status -eq 0 ]] || fail "$program ended with status $status: $(cat "$work/$2.log")"
  grep -q '^Minutes *= *5' "$home/.config/zeb-memo/memo.ini" ||
    fail "$program saved no settings: $(cat "$home/.config/zeb-memo/memo.ini" 2>&1)"
}
run "$work/cmake/memo" cmake
run "$work/make/memo" make
echo "example: built with find_package and with make, both ran under Xvfb and saved on SIGTERM"
