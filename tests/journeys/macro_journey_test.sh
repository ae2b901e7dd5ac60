#!/usr/bin/env bash
# A person opens the macro editor from the main window's macro button, adds a macro, records
# "h" (held until it repeats) and "i" with a pause between them, keeping the measured pauses,
# and applies in the dialog and in the main window. The keyboard then holds the macro's four
# actions and G9 runs it.
source "$(dirname "$0")/journey_lib.sh"
main="Brennar VX270LX-1 Mechanical Keyboard"
dialog="Macro Editor"
pause_ms=800

# The bytes of a store, one two-digit hex number per line.
store_bytes() {
  "$DIST/zelvorctl" vkbd dump "$1" | cut -d: -f2 | tr -s ' ' '\n' | grep -v '^$'
}

start_display
start_program "$main"
click_control "$main" Main.ini FUNC_MACRO
wait_for 10 xdotool search --onlyvisible --name "^$dialog\$" || fail "the macro editor did not open"
click_control "$dialog" Composite.ini FUNC_MACRO_ADD
click_control "$dialog" Composite.ini FUNC_MACRO_RECORD_DELAY
click_control "$dialog" Composite.ini FUNC_MACRO_RECORD
# h is held long enough for the display to repeat it: one press and one release are recorded.
xdotool keydown h
sleep 1.5
xdotool keyup h
sleep "$(printf '0.%03d' "$pause_ms")"
xdotool key i
click_control "$dialog" Composite.ini FUNC_MACRO_RECORD
click_control "$dialog" Composite.ini CONTROL_APPLY
click_control "$dialog" Composite.ini CONTROL_OK
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^$dialog\$'" || fail "OK did not close the editor"
click_control "$main" Main.ini CONTROL2_APPLY

# The macro store: a 16-byte header with the number of macros at 4, each macro's 16-bit offset,
# and at that offset its action count, loop count and name length, then four bytes an action:
# a 16-bit word (bit 15 press, bits 12-14 the entry type, the low 12 bits the delay in tens of
# milliseconds) and the key's entry bytes.
macro_written() { test "$(store_byte macros 4)" = 1; }
wait_for 10 macro_written || fail "the keyboard holds no macro after the apply"
mapfile -t image < <(store_bytes macros)
offset=$((16#${image[17]}${image[16]}))
count=$((16#${image[offset + 1]}${image[offset]}))
[ "$count" = 4 ] || fail "the macro holds $count actions, not the four of h and i"
[ "$((16#${image[offset + 2]}))" = 1 ] || fail "the macro's loop count is not 1"
expected=("press 0b" "release 0b" "press 0c" "release 0c")
for a in 0 1 2 3; do
  at=$((offset + 4 + 4 * a))
  word=$((16#${image[at + 1]}${image[at]}))
  direction=release
  [ $((word & 0x8000)) -ne 0 ] && direction=press
  got="$direction ${image[at + 3]}"
  [ "$got" = "${expected[a]}" ] || fail "action $a is '$got', not '${expected[a]}'"
  [ "${image[at + 2]}" = 02 ] || fail "action $a is not a key of the keyboard"
  delays[a]=$(((word & 0x0FFF) * 10))
done
# h's release waits for the pause before i; i's release, the last action, waits for nothing.
[ "${delays[1]}" -ge "$pause_ms" ] && [ "${delays[1]}" -lt 10000 ] ||
  fail "the pause after h is ${delays[1]} ms, not the measured $pause_ms ms or a little more"
[ "${delays[3]}" = 0 ] || fail "the last action waits ${delays[3]} ms"

# G9 (default entry 06 a2 09) runs the keyboard's first macro (05 01 00) in profile 1.
position=$(store_bytes default-matrix | paste -d' ' - - - | grep -n -m1 '^06 a2 09$' | cut -d: -f1)
[ -n "$position" ] || fail "the keyboard's default matrix has no G9"
entry=$(store_bytes matrix | paste -d' ' - - - | sed -n "${position}p")
[ "$entry" = "05 01 00" ] || fail "G9 holds $entry, not the first macro's entry 05 01 00"

# The program ends with the journey (see finish): "/Kill" goes to the lowest-numbered program of
# the user, which need not be this journey's own on a machine shared with other sessions.
echo "journey: G9 runs h, a pause of ${delays[1]} ms, and i"
