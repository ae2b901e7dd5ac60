#!/usr/bin/env bash
# A person switches the keyboard to profile 2 and picks the lowest report rate in the window, and
# the keyboard holds both.
source "$(dirname "$0")/journey_lib.sh"
main="Brennar VX270LX-1 Mechanical Keyboard"

start_display
start_program "$main"
click_control "$main" Main.ini FUNC_PROFILE2
wait_for 10 test "$(store_byte info 10)" = 1 || fail "the keyboard's active profile is not 2"
click_control "$main" Main.ini FUNC_REPORT4
# Profile 2's settings block starts at 42; its report rate lies at 15.
wait_for 10 test "$(store_byte settings $((42 + 15)))" = 3 || fail "profile 2's report rate is not 125 Hz"
"$DIST/zelvor" /Kill
wait "$program_pid" || true
program_pid=""
echo "journey: profile 2 active at the lowest report rate"
