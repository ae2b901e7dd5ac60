#!/usr/bin/env bash
# The profile follows the focused application on KDE Plasma's compositor: a headless KWin of the
# journey's own runs the KWin script that "zelvorctl desktop install kde" puts in place, two
# Wayland windows of different app_id are activated in turn, and the virtual keyboard's active
# profile follows each time, and back. Run under dbus-run-session: the script reports over the
# session bus.
source "$(dirname "$0")/journey_lib.sh"
source "$(dirname "$0")/bus_lib.sh"
source "$(dirname "$0")/kwin_lib.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || skip "no session bus (run under dbus-run-session)"
command -v weston-flower >/dev/null && command -v weston-smoke >/dev/null ||
  skip "weston's demo clients are not installed (scripts/setup installs weston)"
command -v kwriteconfig5 >/dev/null || skip "kwriteconfig5 is not installed (scripts/setup)"

write_flower_and_smoke_rules

# The program on an X server of its own, where no window manager announces an active window: the
# profile can only follow what the KWin script reports.
start_display
start_program_on_bus

start_kwin
flower_pid=""
smoke_pid=""
trap 'stop $flower_pid $smoke_pid; stop_kwin; finish' EXIT
"$DIST/zelvorctl" desktop install kde >"$work/install" || fail "install: $(cat "$work/install")"
grep -q "runs now" "$work/install" || fail "the KWin script is not running: $(cat "$work/install")"
[ "$(kreadconfig5 --file kwinrc --group Plugins --key zelvor-focusEnabled)" = true ] ||
  fail "the KWin script is not enabled in kwinrc"
wait_for 10 kwin_script_loaded zelvor-focus || fail "KWin has not loaded the script"

# Each window KWin shows is activated: the flower first, then the smoke.
WAYLAND_DISPLAY=$kwin_socket weston-flower >/dev/null 2>&1 &
flower_pid=$!
wait_for 10 profile_is 2 || fail "the flower's window did not give profile 2"
WAYLAND_DISPLAY=$kwin_socket weston-smoke >/dev/null 2>&1 &
smoke_pid=$!
wait_for 10 profile_is 3 || fail "the smoke's window did not give profile 3"

for round in 1 2; do
  kwin_activate org.freedesktop.weston.flower
  wait_for 5 profile_is 2 || fail "round $round: activating the flower left profile $("$DIST/zelvorctl" profile)"
  kwin_activate org.freedesktop.weston.smoke
  wait_for 5 profile_is 3 || fail "round $round: activating the smoke left profile $("$DIST/zelvorctl" profile)"
done
echo "journey: KWin's script reported each activation and the profile followed"
