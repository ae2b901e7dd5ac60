#!/usr/bin/env bash
# A person clicks the A key, presses B in the dialog that opens beside it, takes it with OK and
# applies in the main window; the keyboard's first profile then gives B for A.
source "$(dirname "$0")/journey_lib.sh"
main="Brennar VX270LX-1 Mechanical Keyboard"
dialog="Key Assignment"

start_display
start_program "$main"
click_control "$main" Main.ini KEY_01E
wait_for 10 xdotool search --onlyvisible --name "^$dialog\$" || fail "the assignment dialog did not open"
xdotool key b
click_control "$dialog" Composite.ini CONTROL_OK
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^$dialog\$'" || fail "OK did not close the dialog"
click_control "$main" Main.ini CONTROL2_APPLY
backup="$work/after.zvp"
assigned() {
  "$DIST/zelvorctl" backup "$backup" >/dev/null &&
    "$DIST/zelvorctl" show "$backup" | grep -A1 "^Profile 1:" | grep -Eq "^ +A +key B$"
}
wait_for 10 assigned || { "$DIST/zelvorctl" show "$backup" >&2; fail "the keyboard does not give B for A"; }
"$DIST/zelvor" /Kill
wait "$program_pid" || true
program_pid=""
echo "journey: A gives B on the keyboard"
