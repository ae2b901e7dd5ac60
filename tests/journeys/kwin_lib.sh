# A headless KWin of the journey's own, on the journey's session bus, with its Wayland socket in
# the private runtime folder. Sourced after journey_lib.sh; only a KWin that cannot start skips.

kwin_pid=""
kwin_socket=zelvor-journey-kwin
kwin_scripts=0

# Debian gives kwin_wayland a file capability (to raise its limits). Where the container's
# bounding set lacks it the kernel refuses to run the file at all; a copy without the capability
# runs the same compositor.
kwin_program() {
  local program
  program=$(command -v kwin_wayland) || return 1
  if ! "$program" --version >/dev/null 2>&1; then
    cp "$program" "$work/kwin_wayland"
    program="$work/kwin_wayland"
    "$program" --version >/dev/null 2>&1 || return 1
  fi
  echo "$program"
}

kwin_call() {
  dbus-send --session --print-reply --dest=org.kde.KWin "$@"
}

kwin_script_loaded() {
  kwin_call /Scripting org.kde.kwin.Scripting.isScriptLoaded "string:$1" | grep -q "boolean true"
}

start_kwin() {
  local program log="$work/kwin.log"
  program=$(kwin_program) || skip "kwin_wayland cannot run here (scripts/setup installs kwin-wayland)"
  env -u DISPLAY -u QT_QPA_PLATFORM "$program" --virtual --socket "$kwin_socket" \
    --width 1024 --height 768 --no-lockscreen --no-global-shortcuts --no-kactivities \
    >"$log" 2>&1 &
  kwin_pid=$!
  wait_for 20 kwin_call /KWin org.freedesktop.DBus.Peer.Ping ||
    skip "KWin did not start: $(tail -n 3 "$log" | tr '\n' ' ')"
}

stop_kwin() {
  stop $kwin_pid
}

# Activates the window with the application id, as a user's click would, by a one-shot script.
kwin_activate() {
  kwin_scripts=$((kwin_scripts + 1))
  local script="$work/activate$kwin_scripts.js"
  cat >"$script" <<JS
for (const window of workspace.clientList()) {
    if (String(window.resourceClass) === "$1") workspace.activeClient = window;
}
JS
  kwin_call /Scripting org.kde.kwin.Scripting.loadScript "string:$script" \
    "string:journey-activate$kwin_scripts" >/dev/null
  kwin_call /Scripting org.kde.kwin.Scripting.start >/dev/null
}
