#!/usr/bin/env bash
# What the lighting preview costs the program and the display server, per lighting mode, on the
# virtual keyboard under Xvfb (goal: the program under 1 % of one processor in every mode).
#   preview_cpu.sh [SECONDS]     (each mode is measured for SECONDS, default 5)
# The program starts with its window in the lighting view; zelvorctl then selects each mode the
# keyboard offers in turn. The modes the preview does not animate (7, 8, 9, 17) show the same
# window idle, in the same run. DISPLAY_NUMBER picks the display (default 99), MODES the modes
# (default: all). The time is what the kernel counted for every thread, in nanoseconds.
# Needs a built program folder (scripts/build), Xvfb and xdotool (scripts/setup).
set -euo pipefail
cd "$(dirname "$0")/.."
dist=${DIST:-build/dist}
seconds=${1:-5}
display=":${DISPLAY_NUMBER:-99}"

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export ZELVOR_HIDSERV=libHidServVirtual.so LC_ALL=C.UTF-8 DISPLAY=$display
# The window opens in the lighting view.
mkdir -p "$XDG_DATA_HOME/VX270LX_MQ4417"
printf '[KEYCOLOR]\nDengCheck=1\n' >"$XDG_DATA_HOME/VX270LX_MQ4417/wskb.ini"

Xvfb "$display" -screen 0 1400x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
bench/wait_for_display.sh 20
"$dist/zelvorctl" vkbd reset >/dev/null
"$dist/zelvor" &
program_pid=$!
until xdotool search --onlyvisible --name "Mechanical Keyboard" >/dev/null 2>&1; do sleep 0.2; done
sleep 2

# Nanoseconds run by every thread of the process: finer than the clock ticks of its stat.
ns_of() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%d", ns}'; }
percent() { awk -v ns="$1" -v s="$seconds" 'BEGIN {printf "%5.2f", ns / 1e7 / s}'; }

# Other work on the machine shows in the figures: say how busy it was.
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "mode  program %  Xvfb %   (of one processor, over $seconds s each)"
for mode in ${MODES:-1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 20}; do
  "$dist/zelvorctl" lighting set --mode "$mode" >/dev/null
  sleep 1
  program_before=$(ns_of "$program_pid")
  xvfb_before=$(ns_of "$xvfb_pid")
  sleep "$seconds"
  program_after=$(ns_of "$program_pid")
  xvfb_after=$(ns_of "$xvfb_pid")
  printf '%4d  %9s  %6s\n' "$mode" "$(percent $((program_after - program_before)))" \
    "$(percent $((xvfb_after - xvfb_before)))"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
"$dist/zelvor" /Kill
wait "$program_pid" || true
program_pid=""
