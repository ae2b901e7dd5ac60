# What the journeys share: a virtual display of their own (an X server, or a headless Wayland
# compositor), a private user, the program on the virtual keyboard, and clicks at the rectangles of
# the skin files, as a person would make them. Sourced by each journey; DIST names the program
# folder.

set -euo pipefail

work=$(mktemp -d)
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export HOME="$work" ZELVOR_HIDSERV=libHidServVirtual.so LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY
xvfb_pid=""
weston_pid=""
sway_pid=""
program_pid=""

# Ends the processes that are still running. One that ended by itself is no fault of the journey
# here: under set -e a failing kill in the exit trap would end the trap before the cleaning up, and
# turn a journey that passed into a failure.
stop() {
  local pid
  for pid; do
    kill "$pid" 2>/dev/null || true
  done
}

finish() {
  stop $program_pid $xvfb_pid $weston_pid $sway_pid
  "$DIST/zelvorctl" vkbd reset >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "journey: $*" >&2
  [ -n "${DISPLAY:-}" ] && xwd -root -silent | convert xwd:- "$work/failed.png" 2>/dev/null &&
    echo "journey: the screen at the failure is in $work/failed.png" >&2
  exit 1
}

# The journey cannot be made on this machine: ctest counts it as skipped.
skip() {
  echo "journey: skipped: $*"
  exit 77
}

# Waits until the condition command succeeds, checking every 0.1 s, at most $1 seconds.
wait_for() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# Stores the focus rules, as the rules window stores them: the section's lines come on the
# standard input.
write_focus_rules() {
  mkdir -p "$XDG_CONFIG_HOME/zelvor"
  {
    echo '[Software\Zelvor_Ondarix\Brennar VX270LX-1 Mechanical Keyboard\FOCUS]'
    cat
  } >"$XDG_CONFIG_HOME/zelvor/registry.reg"
}

# The rules of the desktops' journeys: weston's flower gets profile 2, its smoke profile 3; any
# other window keeps the profile.
write_flower_and_smoke_rules() {
  write_focus_rules <<'REG'
"Paused"="0"
"NoMatch"="0"
"Rule01"="2|org.freedesktop.weston.flower"
"Rule02"="3|org.freedesktop.weston.smoke"
"Rule00"="2"
REG
}

# Whether the virtual keyboard's active profile is the one given.
profile_is() {
  [ "$("$DIST/zelvorctl" profile)" = "$1" ]
}

# An Xvfb of the journey's own on the first free display from :90. The server itself claims the
# display (its lock file) and writes the number to -displayfd once it takes connections, so two
# journeys that start at once never share one, and none talks to a server that is not up yet.
start_display() {
  local n ready="$work/display"
  for n in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$n" ] && continue
    : >"$ready"
    Xvfb ":$n" -screen 0 1400x800x24 -noreset -nolisten tcp -displayfd 3 3>"$ready" >/dev/null 2>&1 &
    xvfb_pid=$!
    wait_for 30 server_answered "$ready" "$xvfb_pid" || fail "Xvfb :$n neither started nor ended"
    if [ "$(cat "$ready")" = "$n" ]; then
      export DISPLAY=":$n"
      return 0
    fi
    wait "$xvfb_pid" 2>/dev/null || true  # another server has the display
  done
  xvfb_pid=""
  fail "no virtual display could be started"
}

# Whether the X server wrote its display number to the file, or ended without.
server_answered() { [ -s "$1" ] || ended "$2"; }

# A headless Weston of the journey's own, with its debug protocol on so that its scene graph can
# be read (weston_window), and its socket in the private runtime folder. With "--xwayland" it also
# runs an X server, which DISPLAY then names. Only a Weston that cannot start skips the journey.
start_weston() {
  command -v weston >/dev/null || skip "weston is not installed (scripts/setup installs it)"
  local log="$work/weston.log"
  unset DISPLAY
  export WAYLAND_DISPLAY=zelvor-journey
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --use-pixman \
    --idle-time=0 --width=1400 --height=800 --debug "$@" >"$log" 2>&1 &
  weston_pid=$!
  wait_for 10 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
    skip "weston did not start: $(tail -n 3 "$log" | tr '\n' ' ')"
  [ "${1:-}" = --xwayland ] || return 0
  wait_for 10 grep -q "xserver listening on display" "$log" || fail "weston started no X server"
  export DISPLAY
  DISPLAY=$(grep -o "xserver listening on display :[0-9]*" "$log" | grep -o ":[0-9]*")
  wait_for 20 xdotool getdisplaygeometry || fail "weston's X server $DISPLAY does not answer"
}

# A headless sway of the journey's own (a wlroots compositor), with its sockets in a runtime folder
# of its own: WAYLAND_DISPLAY names its Wayland socket by its path, SWAYSOCK its command socket.
# sway will not run as root, so as root it runs as nobody, its folder handed to that user (root's
# programs still reach it). It runs an X server for X11 programs (XWayland) when one is first
# needed, which only the programs it starts itself ("swaymsg exec") may use. Only a sway that
# cannot start skips the journey.
start_sway() {
  command -v sway >/dev/null || skip "sway is not installed (scripts/setup installs it)"
  local log="$work/sway.log" run="$work/sway" as_user=()
  mkdir -m 700 "$run"
  printf 'output HEADLESS-1 resolution 1280x720\n' >"$run/config"
  if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$work"
    chown -R nobody "$run"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
  unset DISPLAY
  "${as_user[@]}" env HOME="$run" XDG_RUNTIME_DIR="$run" WLR_BACKENDS=headless \
    WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway --config "$run/config" >"$log" 2>&1 &
  sway_pid=$!
  wait_for 10 sh -c "ls '$run'/sway-ipc.*.sock && ls '$run'/wayland-*.lock" ||
    skip "sway did not start: $(tail -n 3 "$log" | tr '\n' ' ')"
  SWAYSOCK=$(ls "$run"/sway-ipc.*.sock)
  WAYLAND_DISPLAY=$(ls "$run"/wayland-*.lock | head -1)
  WAYLAND_DISPLAY=${WAYLAND_DISPLAY%.lock}
  export SWAYSOCK WAYLAND_DISPLAY
  wait_for 10 swaymsg -t get_outputs || fail "sway does not answer on $SWAYSOCK"
}

# What Weston shows of the window with the title: its scene-graph entry, when the window is on the
# desktop (a minimised window is not).
weston_window() {
  weston-debug scene-graph 2>/dev/null | grep -A3 "top-level window '$1'"
}

# Whether the process has ended (a child of ours that ended lingers until waited for).
ended() {
  local state
  state=$(ps -o stat= -p "$1") || return 0
  [[ $state == Z* ]]
}

# Ends the program with "/Kill" and waits at most 10 s for it to end.
kill_program() {
  "$DIST/zelvor" /Kill || fail "the /Kill launch failed"
  wait_for 10 ended "$program_pid" || fail "/Kill did not end the program"
  wait "$program_pid" || true
  program_pid=""
}

start_program() {
  "$DIST/zelvorctl" vkbd reset >/dev/null
  "$DIST/zelvorctl" vkbd plug >/dev/null
  "$DIST/zelvor" &
  program_pid=$!
  wait_for 20 xdotool search --onlyvisible --name "^$1\$" || fail "the window '$1' did not open"
}

# The rectangle of a skin key: "x y w h".
skin_rect() {
  local file=$1 key=$2
  grep -m1 "^$key=" "$DIST/Skins/$file" | cut -d= -f2 | tr -d '\r' | tr ',' ' '
}

# Clicks the middle of a control of the window with the given title.
click_control() {
  local title=$1 file=$2 key=$3
  local window x y w h wx wy
  window=$(xdotool search --onlyvisible --name "^$title\$" | head -1)
  [ -n "$window" ] || fail "no window '$title' to click '$key' in"
  read -r x y w h < <(skin_rect "$file" "$key")
  eval "$(xdotool getwindowgeometry --shell "$window")"
  wx=$X
  wy=$Y
  point $((wx + x + w / 2)) $((wy + y + h / 2))
  xdotool click 1
}

# Moves the pointer to x y and waits until it is there. xdotool's --sync waits for the pointer to
# leave where it was, which it never does when it is there already: that would stall 15 s.
point() {
  local X Y
  eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
  [ "$X $Y" = "$1 $2" ] || xdotool mousemove --sync "$1" "$2"
}

# Byte `offset` of a store of the virtual keyboard, as a decimal number.
store_byte() {
  local store=$1 offset=$2
  local line=$((offset / 16)) column=$((offset % 16))
  local hex
  hex=$("$DIST/zelvorctl" vkbd dump "$store" | sed -n "$((line + 1))p" | cut -d' ' -f$((column + 2)))
  echo $((16#$hex))
}
