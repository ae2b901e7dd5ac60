#!/usr/bin/env bash
# The profile follows the focused application on a wlroots compositor (a headless sway), which
# lists its windows to the program: two Wayland terminals of different app_ids, each with a rule,
# focused in turn; the virtual keyboard's active profile follows each time, and back, though the
# compositor's X server, which the program also watches, names an X11 window active all along. An
# X11 program under the compositor (through XWayland) is followed by what its X server tells of
# it. The program's own window is left out. Paused (over the session bus, when the journey runs
# under dbus-run-session) it stays.
source "$(dirname "$0")/journey_lib.sh"
source "$(dirname "$0")/bus_lib.sh"

for tool in foot xlogo xhost; do
  command -v $tool >/dev/null || skip "$tool is not installed (scripts/setup installs it)"
done
start_sway

# The rules, as the rules window stores them: game-one gets profile 2, game-two profile 3, the X11
# program of the instance name logo-instance (which only its X server tells) profile 2, and any
# other window profile 1.
write_focus_rules <<'REG'
"Paused"="0"
"NoMatch"="1"
"Rule01"="2|game-one"
"Rule02"="3|GAME-TWO"
"Rule03"="2|logo-instance"
"Rule00"="3"
REG

foot --app-id game-one -- sleep 600 >/dev/null 2>&1 &
one_pid=$!
foot --app-id game-two -- sleep 600 >/dev/null 2>&1 &
two_pid=$!
trap 'stop $one_pid $two_pid; finish' EXIT
has_window() { swaymsg -t get_tree | grep -q "\"$1\": \"$2\""; }
wait_for 10 has_window app_id game-one || fail "the game-one window did not open"
wait_for 10 has_window app_id game-two || fail "the game-two window did not open"

# The X11 program, started by sway on its X server, which then lets this journey's user in too.
swaymsg exec "xlogo -name logo-instance" >/dev/null
wait_for 20 has_window class XLogo || fail "the X11 window XLogo did not open"
swaymsg exec "echo \$DISPLAY >$work/sway/display" >/dev/null
swaymsg exec "xhost +si:localuser:$(id -un)" >/dev/null
wait_for 10 sh -c "DISPLAY=\$(cat $work/sway/display) xprop -root _NET_ACTIVE_WINDOW" ||
  fail "sway's X server does not let the journey in"
DISPLAY=$(cat "$work/sway/display")
export DISPLAY

"$DIST/zelvorctl" vkbd reset >/dev/null
"$DIST/zelvorctl" vkbd plug >/dev/null
QT_QPA_PLATFORM=wayland "$DIST/zelvor" /Start &
program_pid=$!
# With no notification area on this desktop the program's window opens, and takes the focus.
wait_for 20 has_window app_id zelvor || fail "the program's window did not open"

focus() {
  swaymsg "[app_id=\"$1\"] focus" >/dev/null
}

for round in 1 2; do
  focus game-one
  wait_for 10 profile_is 2 || fail "round $round: game-one focused, profile $("$DIST/zelvorctl" profile)"
  focus game-two
  wait_for 10 profile_is 3 || fail "round $round: game-two focused, profile $("$DIST/zelvorctl" profile)"
done
echo "journey: the profile followed game-one and game-two there and back, twice"

swaymsg '[class="XLogo"] focus' >/dev/null
wait_for 10 profile_is 2 || fail "XLogo focused through XWayland, profile $("$DIST/zelvorctl" profile)"
echo "journey: the profile followed the X11 program XLogo by its instance name, through XWayland"

# The program's window matches no rule, but it is the program's own.
focus zelvor
sleep 1
profile_is 2 || fail "the program's own window focused, profile $("$DIST/zelvorctl" profile)"
echo "journey: the program's own window focused, the profile stayed"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || exit 0
wait_for 20 bus_has_program || fail "the program did not appear on the session bus"
bus_set FollowingPaused boolean:true >/dev/null || fail "following could not be paused"
focus game-two
sleep 1
profile_is 2 || fail "paused, game-two focused, profile $("$DIST/zelvorctl" profile)"
bus_set FollowingPaused boolean:false >/dev/null || fail "following could not be resumed"
wait_for 5 profile_is 3 || fail "resumed with game-two focused, profile $("$DIST/zelvorctl" profile)"
echo "journey: paused, the profile stayed; resumed, it followed the focused game-two"
