#!/usr/bin/env bash
# The profile follows the focused application on GNOME: a headless GNOME Shell of the journey's
# own loads the extension that "zelvorctl desktop install gnome" put in place before it started,
# as at a login; two Wayland windows of different app_id are activated in turn, and the virtual
# keyboard's active profile follows each time, and back. Run under dbus-run-session: the
# extension reports over the session bus.
source "$(dirname "$0")/journey_lib.sh"
source "$(dirname "$0")/bus_lib.sh"

[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || skip "no session bus (run under dbus-run-session)"
command -v gnome-shell >/dev/null || skip "gnome-shell is not installed (scripts/setup installs it)"
command -v weston-flower >/dev/null && command -v weston-smoke >/dev/null ||
  skip "weston's demo clients are not installed (scripts/setup installs weston)"

shell_pid=""
system_bus_pid=""
flower_pid=""
smoke_pid=""
trap 'stop $flower_pid $smoke_pid $shell_pid $system_bus_pid; finish' EXIT
shell_socket=zelvor-journey-gnome

shell_call() {
  dbus-send --session --print-reply --dest=org.gnome.Shell "$@"
}

# 1.0 is an enabled extension's state.
extension_enabled() {
  shell_call /org/gnome/Shell org.gnome.Shell.Extensions.GetExtensionInfo "string:$1" |
    grep -A1 '"state"' | grep -q "double 1$"
}

# The journey's own extension answers once the shell has started (and the window is on the screen).
at_desktop() {
  shell_call /org/zelvor/JourneyActivate org.zelvor.JourneyActivate1.AtDesktop | grep -q "boolean true"
}

shown() {
  shell_call /org/zelvor/JourneyActivate org.zelvor.JourneyActivate1.Shown "string:$1" |
    grep -q "boolean true"
}

activate() {
  shell_call /org/zelvor/JourneyActivate org.zelvor.JourneyActivate1.Activate "string:$1" |
    grep -q "boolean true"
}

write_flower_and_smoke_rules

# The extension, and the journey's own that activates windows, are installed and enabled before
# the shell starts, as they would be before a login. The settings service the bus starts writes to
# the journey's folders.
dbus-update-activation-environment HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_RUNTIME_DIR
"$DIST/zelvorctl" desktop install gnome >"$work/install" || fail "install: $(cat "$work/install")"
extensions="$XDG_DATA_HOME/gnome-shell/extensions"
cp -r "$(dirname "$0")/gnome-shell/journey-activate@zelvor.org" "$extensions/"
gsettings set org.gnome.shell enabled-extensions \
  "$(gsettings get org.gnome.shell enabled-extensions | sed "s/]$/, 'journey-activate@zelvor.org']/")"
gsettings get org.gnome.shell enabled-extensions | grep -q "'zelvor-focus@zelvor.org'" ||
  fail "the extension is not enabled: $(gsettings get org.gnome.shell enabled-extensions)"

# The program on an X server of its own, where no window manager announces an active window: the
# profile can only follow what the extension reports.
start_display
start_program_on_bus

# GNOME Shell asks the system bus for the login manager and ends without one: it gets a bus of the
# journey's own, on which nothing answers.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/system-bus" 4>"$work/system-bus.pid"
system_bus_pid=$(cat "$work/system-bus.pid")
DBUS_SYSTEM_BUS_ADDRESS=$(cat "$work/system-bus") env -u DISPLAY gnome-shell --headless --wayland \
  --no-x11 --wayland-display="$shell_socket" --virtual-monitor 1024x768 >"$work/shell.log" 2>&1 &
shell_pid=$!
wait_for 30 extension_enabled journey-activate@zelvor.org ||
  skip "GNOME Shell did not start with extensions: $(tail -n 3 "$work/shell.log" | tr '\n' ' ')"
extension_enabled zelvor-focus@zelvor.org || fail "GNOME Shell did not enable the extension"

WAYLAND_DISPLAY=$shell_socket weston-flower >/dev/null 2>&1 &
flower_pid=$!
WAYLAND_DISPLAY=$shell_socket weston-smoke >/dev/null 2>&1 &
smoke_pid=$!
# Both windows are on the screen, and the shell has left its opening overview, before the first
# activation: the shell gives a window the focus when it shows it or leaves the overview, and that
# would undo an activation made before. An activation counts once the window has the focus; should
# the shell still take it away, the window is activated again. A report the program missed is not
# made up for by that: activating a window that has the focus changes nothing.
wait_for 20 shown org.freedesktop.weston.flower || fail "GNOME Shell shows no flower window"
wait_for 20 shown org.freedesktop.weston.smoke || fail "GNOME Shell shows no smoke window"
wait_for 20 at_desktop || fail "GNOME Shell did not leave its overview"
activate_and_follow() { activate "$1" && profile_is "$2"; }
for round in 1 2; do
  wait_for 10 activate_and_follow org.freedesktop.weston.flower 2 ||
    fail "round $round: activating the flower left profile $("$DIST/zelvorctl" profile)"
  wait_for 10 activate_and_follow org.freedesktop.weston.smoke 3 ||
    fail "round $round: activating the smoke left profile $("$DIST/zelvorctl" profile)"
done
echo "journey: GNOME Shell's extension reported each activation and the profile followed"
