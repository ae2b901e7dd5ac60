#!/usr/bin/env bash
# The program's interface on a private session bus (run under dbus-run-session): its properties
# read and set, their change signals when the window, zelvorctl or a rule changes the keyboard,
# and the focus report of a desktop script.
source "$(dirname "$0")/journey_lib.sh"
source "$(dirname "$0")/bus_lib.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || skip "no session bus (run under dbus-run-session)"
start_display

write_focus_rules <<'REG'
"NoMatch"="1"
"Rule01"="3|steam_app_570"
"Rule00"="1"
REG

start_program_on_bus
dbus-monitor --session "type='signal',path='/org/zelvor/Keyboard'" >"$work/signals" 2>&1 &
monitor_pid=$!
trap 'stop $monitor_pid; finish' EXIT
# The monitor hears the program's signals once it hears one of ours on the same path.
monitor_hears() {
  dbus-send --session --type=signal /org/zelvor/Keyboard org.zelvor.Journey.Probe &&
    grep -q "member=Probe" "$work/signals"
}
wait_for 20 monitor_hears || fail "dbus-monitor does not hear the program's path"

# The last PropertiesChanged names the property with the value.
announced() { grep -A2 "string \"$1\"" "$work/signals" | grep -q "$2"; }

[ "$(bus_get ActiveProfile)" = "uint32 1" ] || fail "ActiveProfile reads $(bus_get ActiveProfile)"
[ "$(bus_get ReportRate)" = "uint32 1000" ] || fail "ReportRate reads $(bus_get ReportRate)"
[ "$(bus_get FollowingPaused)" = "boolean false" ] || fail "FollowingPaused reads wrong"

bus_set ActiveProfile uint32:2 >/dev/null || fail "ActiveProfile could not be set"
profile_is 2 || fail "setting ActiveProfile to 2 left profile $("$DIST/zelvorctl" profile)"
wait_for 5 announced ActiveProfile "uint32 2" || fail "no signal for ActiveProfile 2"

"$DIST/zelvorctl" profile 3
wait_for 5 announced ActiveProfile "uint32 3" || fail "no signal after zelvorctl profile 3"
[ "$(bus_get ActiveProfile)" = "uint32 3" ] || fail "ActiveProfile reads $(bus_get ActiveProfile)"

"$DIST/zelvorctl" lighting set --brightness 2
wait_for 5 announced Brightness "uint32 2" || fail "no signal after zelvorctl lighting set"

bus_set ActiveProfile uint32:4 2>/dev/null && fail "ActiveProfile took 4"
bus_set ReportRate uint32:500 2>/dev/null && fail "ReportRate, read-only, was set"
profile_is 3 || fail "a refused set changed the profile"

# A desktop script's focus reports: the game's rule, then any other window's default (profile 1).
bus_call org.zelvor.Keyboard1.ReportFocus string:firefox-esr string:firefox-esr >/dev/null
wait_for 5 profile_is 1 || fail "a window without a rule did not give profile 1"
bus_call org.zelvor.Keyboard1.ReportFocus string:steam_app_570 string:dota2 >/dev/null
wait_for 5 profile_is 3 || fail "the game's report did not give profile 3"

# Paused, a report changes nothing; resumed, the window focused then is followed.
bus_set FollowingPaused boolean:true >/dev/null || fail "FollowingPaused could not be set"
wait_for 5 announced FollowingPaused "boolean true" || fail "no signal for FollowingPaused"
bus_call org.zelvor.Keyboard1.ReportFocus string:firefox-esr string:firefox-esr >/dev/null
sleep 1
profile_is 3 || fail "paused, the profile still followed"
bus_set FollowingPaused boolean:false >/dev/null
wait_for 5 profile_is 1 || fail "resumed, the focused window's profile was not taken"
echo "journey: the session-bus interface read, set, announced and followed"
