#!/usr/bin/env bash
# The profile follows the focused application on an X server with a window manager that announces
# the active window (openbox): two small X programs of different window classes, each with a rule,
# activated in turn; the virtual keyboard's active profile follows each time, and back. Paused
# (over the session bus, when the journey runs under dbus-run-session) it stays.
source "$(dirname "$0")/journey_lib.sh"
source "$(dirname "$0")/bus_lib.sh"

command -v openbox >/dev/null || skip "openbox is not installed (scripts/setup installs it)"
start_display
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
trap 'stop $wm_pid; finish' EXIT
wait_for 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
  fail "openbox did not start"

# The rules, as the rules window stores them: XLogo gets profile 2, XCalc profile 3, and any other
# window keeps the profile.
write_focus_rules <<'REG'
"Paused"="0"
"NoMatch"="0"
"Rule01"="2|XLogo"
"Rule02"="3|xcalc"
"Rule00"="2"
REG

"$DIST/zelvorctl" vkbd reset >/dev/null
"$DIST/zelvorctl" vkbd plug >/dev/null
"$DIST/zelvor" /Start &
program_pid=$!
xlogo -geometry 200x200+0+0 2>/dev/null &
logo_pid=$!
xcalc -geometry +300+0 2>/dev/null &
calc_pid=$!
trap 'stop $wm_pid $logo_pid $calc_pid; finish' EXIT
wait_for 10 xdotool search --class XLogo || fail "xlogo did not open"
wait_for 10 xdotool search --class XCalc || fail "xcalc did not open"

activate() {
  xdotool windowactivate --sync "$(xdotool search --class "$1" | head -1)"
}

# Activates the window; whether the profile is then the one wanted. The journey activates it again
# until it is: the window manager may yet give the focus to a window it maps after the activation.
focus_gives() {
  activate "$1"
  profile_is "$2"
}

for round in 1 2; do
  wait_for 5 focus_gives XLogo 2 ||
    fail "round $round: XLogo focused, profile $("$DIST/zelvorctl" profile)"
  wait_for 5 focus_gives XCalc 3 ||
    fail "round $round: XCalc focused, profile $("$DIST/zelvorctl" profile)"
done
echo "journey: the profile followed XLogo and XCalc there and back, twice"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || exit 0
wait_for 20 bus_has_program || fail "the program did not appear on the session bus"
bus_set FollowingPaused boolean:true >/dev/null || fail "following could not be paused"
activate XLogo
sleep 1
profile_is 3 || fail "paused, XLogo focused, profile $("$DIST/zelvorctl" profile)"
bus_set FollowingPaused boolean:false >/dev/null || fail "following could not be resumed"
wait_for 5 profile_is 2 || fail "resumed with XLogo focused, profile $("$DIST/zelvorctl" profile)"
echo "journey: paused, the profile stayed; resumed, it followed the focused XLogo"
