#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# ZEBVORNIX against a bare Qt Widgets window, in the same run, on a private Xvfb without a window
# manager (so both windows map the same way):
#   - start-up: exec to the main window mapped, median of RUNS; ZEBVORNIX's 1.0 s start-up logo,
#     which it shows before the main panel by design, is taken off its time
#   - peak memory: VmHWM once the program has settled, median of RUNS
#   - idle CPU: ZEBVORNIX's own CPU time over 30 s with its clock running
#   - for context, the bare window with one Korean label (what Korean text costs by itself)
# usage: app_run.sh WATCH BARE_QT_WINDOW ZEBVORNIX   (or: cmake --build DIR --target bench_app)
set -euo pipefail
watch=$1 bare=$2 program=$3
runs=${RUNS:-7}
idle_seconds=${IDLE_SECONDS:-30}
logo_seconds=1.0

work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
# The program keeps its settings beside itself: run a private copy.
cp "$program" "$work/ZEBVORNIX"

field() { sed -n "s/.*$1=\([^ ]*\).*/\1/p"; }
median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

"$watch" 'bare Qt' 0.5 0 -- "$bare" >/dev/null  # warm the caches for both
for ((i = 1; i <= runs; i++)); do
  "$watch" 'bare Qt' 0.5 0 -- "$bare" >>"$work/bare"
  "$watch" 'bare Qt' 0.5 0 -- "$bare" --korean-label >>"$work/label"
  "$watch" 'ZEBVORNIX v' 1.5 0 -- "$work/ZEBVORNIX" >>"$work/zeb"
done
"$watch" 'ZEBVORNIX v' 1.5 "$idle_seconds" -- "$work/ZEBVORNIX" >"$work/idle"

bare_start=$(field mapped_s <"$work/bare" | median)
zeb_start=$(field mapped_s <"$work/zeb" | awk -v d="$logo_seconds" '{print $1 - d}' | median)
bare_mem=$(field peak_rss_kb <"$work/bare" | median)
zeb_mem=$(field peak_rss_kb <"$work/zeb" | median)
idle_cpu=$(field idle_cpu_percent <"$work/idle")
label_start=$(field mapped_s <"$work/label" | median)
label_mem=$(field peak_rss_kb <"$work/label" | median)

awk -v bs="$bare_start" -v zs="$zeb_start" -v bm="$bare_mem" -v zm="$zeb_mem" -v cpu="$idle_cpu" \
    -v ls="$label_start" -v lm="$label_mem" \
    -v runs="$runs" -v idle="$idle_seconds" 'BEGIN {
  sr = zs / bs; mr = zm / bm
  printf "ZEBVORNIX vs bare Qt Widgets window (median of %d runs, Xvfb, no window manager)\n", runs
  printf "  start-up to main window on screen: %.3f s (logo taken off) vs %.3f s  ratio %.2f  %s\n",
         zs, bs, sr, sr <= 1.3 ? "ok (<= 1.3)" : "OVER 1.3"
  printf "  peak memory (VmHWM):               %d kB vs %d kB  ratio %.2f  %s\n",
         zm, bm, mr, mr <= 1.3 ? "ok (<= 1.3)" : "OVER 1.3"
  printf "  idle CPU with the clock running:   %.3f %% of one core over %d s  %s\n",
         cpu, idle, cpu < 1 ? "ok (< 1 %)" : "OVER 1 %"
  printf "context: the same window with one Korean label: %.3f s, %d kB (ZEBVORNIX %.2fx, %.2fx)\n",
         ls, lm, zs / ls, zm / lm
}'
