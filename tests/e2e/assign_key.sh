#!/usr/bin/env bash
# The assignment dialog as a person uses it, on the virtual keyboard under a virtual display:
# a click on the A key of the main window opens the dialog beside the key; pressing B (and the
# Windows key, which the desktop must not see) is captured; OK writes the model and the main
# window's Apply writes the keyboard, whose matrix then gives A the entry of B (02 02 05).
# Screenshots of the main window with the dialog open go to $SHOTS (default: a temporary folder).
# Needs a built program folder (scripts/build), xvfb-run, xdotool and imagemagick's import.
set -euo pipefail
cd "$(dirname "$0")/../.."
dist=${DIST:-build/dist}
if [ "${1:-}" != "--on-display" ]; then
  exec xvfb-run -a -s "-screen 0 1400x800x24" "$0" --on-display
fi
bench/wait_for_display.sh 10

work=$(mktemp -d)
shots=${SHOTS:-$work/shots}
mkdir -p "$shots"
trap '"$dist/zelvor" /Kill >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export ZELVOR_HIDSERV=libHidServVirtual.so LC_ALL=C.UTF-8

fail() { echo "assign_key: $*" >&2; exit 1; }

# The rectangle a layout file gives a control: "x y w h".
rect_of() { sed -n "s/^$2=\([0-9]*\),\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p" "$1" | head -1; }

# Waits for a visible window whose name matches, and prints its id.
wait_window() {
  local name=$1 id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  fail "no window named '$name' showed"
}

# Clicks the middle of a control of a window, from its layout file's rectangle.
click_control() {
  local window=$1 layout=$2 key=$3
  read -r x y w h < <(rect_of "$layout" "$key")
  [ -n "${h:-}" ] || fail "the layout has no $key"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + x + w / 2)) $((Y + y + h / 2)) click 1
}

"$dist/zelvorctl" vkbd reset >/dev/null
"$dist/zelvor" &
main=$(wait_window "Brennar VX270LX-1 Mechanical Keyboard")
sleep 1

click_control "$main" "$dist/Skins/Main.ini" KEY_01E
dialog=$(wait_window "Key Assignment")
sleep 0.5
xdotool key super
import -window root "$shots/dialog_super.png"
xdotool key b
sleep 0.3
import -window root "$shots/dialog_b.png"
click_control "$dialog" "$dist/Skins/Composite.ini" CONTROL_OK
sleep 0.5
import -window root "$shots/after_ok.png"
click_control "$main" "$dist/Skins/Main.ini" CONTROL2_APPLY
sleep 2
import -window root "$shots/after_apply.png"

# The bytes of a store, one per line.
bytes_of() { "$dist/zelvorctl" vkbd dump "$1" | cut -d: -f2 | tr -s ' ' '\n' | grep -v '^$'; }
# A's position is the one whose default entry is A's (02 02 04); after the apply the active
# profile's matrix holds B's entry (02 02 05) there.
position=$(bytes_of default-matrix | paste -d' ' - - - | grep -n -m1 '^02 02 04$' | cut -d: -f1)
[ -n "$position" ] || fail "the default matrix has no A"
entry=$(bytes_of matrix | paste -d' ' - - - | sed -n "${position}p")
[ "$entry" = "02 02 05" ] || fail "A's position holds $entry, not B's entry 02 02 05"

# The macro page: a new macro recorded from real key strokes, the Windows and Menu keys among
# them, given to S.
click_control "$main" "$dist/Skins/Main.ini" KEY_01F
dialog=$(wait_window "Key Assignment")
sleep 0.5
click_control "$dialog" "$dist/Skins/Composite.ini" CONTROL_MACRO
click_control "$dialog" "$dist/Skins/Composite.ini" FUNC_MACRO_ADD
click_control "$dialog" "$dist/Skins/Composite.ini" FUNC_MACRO_RECORD
sleep 0.3
xdotool key --delay 120 super a Menu shift+b Print
sleep 0.3
import -window root "$shots/recording.png"
click_control "$dialog" "$dist/Skins/Composite.ini" FUNC_MACRO_RECORD
click_control "$dialog" "$dist/Skins/Composite.ini" CONTROL_OK
sleep 0.5
click_control "$main" "$dist/Skins/Main.ini" CONTROL2_APPLY
sleep 2
# S runs the keyboard's first macro (05 01 00), which holds the 12 recorded actions.
position=$(bytes_of default-matrix | paste -d' ' - - - | grep -n -m1 '^02 02 16$' | cut -d: -f1)
entry=$(bytes_of matrix | paste -d' ' - - - | sed -n "${position}p")
[ "$entry" = "05 01 00" ] || fail "S's position holds $entry, not the first macro's entry 05 01 00"
# The macro image: a 16-byte header, each macro's 16-bit offset, then at that offset the macro's
# 16-bit action count.
mapfile -t image < <(bytes_of macros)
offset=$((16#${image[17]}${image[16]}))
count=$((16#${image[offset + 1]}${image[offset]}))
[ "$count" = 12 ] || fail "the first macro holds $count actions, not the 12 recorded"


echo "assign_key: A is B and S runs the recorded macro on the keyboard; screenshots in $shots"
