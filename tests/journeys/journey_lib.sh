# What the journeys share: a virtual display of their own, a private user, the program on the
# virtual keyboard, and clicks at the rectangles of the skin files, as a person would make them.
# Sourced by each journey; DIST names the program folder.

set -euo pipefail

work=$(mktemp -d)
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export HOME="$work" ZELVOR_HIDSERV=libHidServVirtual.so LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY
xvfb_pid=""
program_pid=""

finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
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

start_display() {
  for n in $(seq 90 130); do
    [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1400x800x24 -noreset -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    wait_for 10 xdotool getdisplaygeometry && return 0
    kill "$xvfb_pid" 2>/dev/null
  done
  fail "no virtual display could be started"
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
  xdotool mousemove --sync $((wx + x + w / 2)) $((wy + y + h / 2)) click 1
}

# Byte `offset` of a store of the virtual keyboard, as a decimal number.
store_byte() {
  local store=$1 offset=$2
  local line=$((offset / 16)) column=$((offset % 16))
  local hex
  hex=$("$DIST/zelvorctl" vkbd dump "$store" | sed -n "$((line + 1))p" | cut -d' ' -f$((column + 2)))
  echo $((16#$hex))
}
