#!/usr/bin/env bash
# The program killed in the middle of Apply. A person restores a configuration with changes to
# all three profiles and new macros, which the keyboard refuses, so that every change stays
# unapplied; then they press Ctrl+S and the program is killed (SIGKILL) part way through the
# writing, at a report chosen in advance: the virtual keyboard lets that many reports through and
# leaves the next one unanswered, so that the program waits there until the kill. At the next start
# the program finds the record of the cut-off write and asks. Yes: the keyboard then holds
# exactly what an Apply that was not cut off writes, in every profile's key matrix and in the
# macro storage. No: the keyboard keeps what it holds, the working profile file says the same,
# and the record is gone either way.
source "$(dirname "$0")/journey_lib.sh"
main="Brennar VX270LX-1 Mechanical Keyboard"
restore_dialog="Restore a Profile File to the Keyboard"
user_dir="$XDG_DATA_HOME/VX270LX_MQ4417"
journal="$user_dir/\$ApplyJournal"

vkbd() { "$DIST/zelvorctl" vkbd "$@"; }
reports() { vkbd reports; }

# The keyboard takes no report for half a second: what the program does by itself after a start
# or another program's change (reading the keyboard, writing the user mode's colours) is over,
# and the faults armed next meet the reports of the person's action.
quiet() {
  local last=-1 now same=0
  for _ in $(seq 100); do
    now=$(reports)
    if [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ "$same" -ge 5 ] && return 0
    else
      same=0
      last=$now
    fi
    sleep 0.1
  done
  fail "the program kept using the keyboard"
}

# The message box the program shows: a window of the program without a title of its own. Popups
# are not boxes, though they have no title either: the file name's list of completions, which is
# still up for a moment after the restore dialog is left, or a tooltip. Those bypass the window
# manager (override-redirect); a box does not.
box() {
  local id
  for id in $(xdotool search --onlyvisible --class '^zelvor$' 2>/dev/null); do
    [ "$(xdotool getwindowname "$id")" = zelvor ] || continue
    [[ $(xwininfo -id "$id") == *"Override Redirect State: no"* ]] && echo "$id" && return 0
  done
  return 1
}

no_box() { ! box; }

# Answers the message box with a key: y, n, or Return for its default button.
answer_box() {
  local id
  wait_for 10 box || fail "no message box came up ($1)"
  id=$(box) || fail "the message box went before it was answered ($1)"
  xdotool windowfocus --sync "$id"
  xdotool key "$1"
  wait_for 10 no_box || fail "the message box stayed up after '$1'"
}

focus_main() {
  local window
  window=$(xdotool search --onlyvisible --name "^$main\$" | head -1)
  xdotool windowfocus --sync "$window"
}

launch() {
  "$DIST/zelvor" &
  program_pid=$!
  wait_for 20 xdotool search --onlyvisible --name "^$main\$" || fail "the window did not open"
}

stores() {
  vkbd dump matrix
  vkbd dump macros
}

written() { ! cmp -s <(stores) "$work/before.stores"; }
journal_gone() { [ ! -e "$journal" ]; }

# Every profile and the macros of new.json become unapplied changes: the keyboard refuses the
# restore's first macro report (three tries), and the program writes nothing more of it.
restore_refused() {
  quiet
  focus_main
  xdotool key ctrl+o
  wait_for 10 xdotool search --onlyvisible --name "^$restore_dialog\$" || fail "no restore dialog"
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$restore_dialog\$" | head -1)"
  vkbd fault none 1 >/dev/null
  vkbd fault refuse-ff 3 >/dev/null
  xdotool type --delay 10 "$work/new.json"
  xdotool key Return
  answer_box Return  # "The keyboard did not take the changes to Profile 1, Profile 2, Profile 3."
}

taken_more_than() { [ "$(reports)" -gt "$1" ]; }

# Ctrl+S, and the program killed once the keyboard took $1 reports of the writing: the next one
# goes unanswered, and the program waits for it.
apply_killed_after() {
  local n=$1 start
  quiet
  stores >"$work/before.stores"
  start=$(reports)
  vkbd fault none "$n" >/dev/null
  vkbd fault no-reply 255 >/dev/null
  focus_main
  xdotool key ctrl+s
  wait_for 10 taken_more_than $((start + n)) ||
    fail "the writing did not reach report $((n + 1))"
  kill -KILL "$program_pid"
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  vkbd fault clear >/dev/null
  [ -f "$journal" ] || fail "no record of the write cut off after $n reports"
  stores >"$work/cut.stores"
  ! cmp -s "$work/cut.stores" "$work/before.stores" && ! cmp -s "$work/cut.stores" "$work/new.stores" ||
    fail "the keyboard is not part way through the writing after $n reports"
}

# Both as configuration texts, every key listed.
working_equals_keyboard() {
  "$DIST/zelvorctl" export --all-keys --from working "$work/working.json" >/dev/null &&
    "$DIST/zelvorctl" export --all-keys "$work/keyboard.json" >/dev/null &&
    cmp -s "$work/working.json" "$work/keyboard.json"
}

# Two configurations that differ in every profile and in their macros (several reports each).
configuration() {  # configuration KEY-OF-PROFILE-1 2 3 MACRO ACTIONS
  local actions="" i
  for i in $(seq "$5"); do
    actions+="{\"press\": \"$4\", \"delay\": $((i % 7 * 10))}, {\"release\": \"$4\"},"
  done
  cat <<JSON
{"format": "zelvor-configuration", "version": 1,
 "profiles": {"1": {"A": "$1", "G1": {"macro": "M$4"}},
              "2": {"B": "$2", "F5": {"media": "VolumeUp"}, "G3": {"macro": "M$4"}},
              "3": {"C": "$3", "LeftWin": "disabled", "G2": {"macro": "M$4"}}},
 "macros": [{"name": "M$4", "actions": [${actions%,}]}]}
JSON
}
configuration Z Y X Q 200 >"$work/old.json"
configuration B C D H 220 >"$work/new.json"

start_display
xdotool mousemove 0 0  # away from the window, where no tooltip comes up to look like a box
vkbd reset >/dev/null
vkbd plug >/dev/null
"$DIST/zelvorctl" import --to "$work/new.zvp" "$work/new.json" >/dev/null || fail "new.json was refused"

# The whole writing, not cut off: what it leaves on the keyboard, and how many reports it takes.
"$DIST/zelvorctl" import "$work/old.json" >/dev/null || fail "old.json was not taken"
launch
restore_refused
quiet
stores >"$work/before.stores"
before=$(reports)
focus_main
xdotool key ctrl+s
wait_for 10 written || fail "Apply wrote nothing"
quiet
total=$(($(reports) - before))
stores >"$work/new.stores"
"$DIST/zelvorctl" export --all-keys --from "$work/new.zvp" "$work/new.all.json" >/dev/null &&
  "$DIST/zelvorctl" export --all-keys "$work/keyboard.json" >/dev/null &&
  cmp -s "$work/new.all.json" "$work/keyboard.json" || fail "Apply did not write new.json"
working_equals_keyboard || fail "after Apply the working file is not what the keyboard holds"

# Kill points: early in the macro storage, late in it, in the last profile's key matrix; and
# "No" with the macro storage part new, part old.
for point in "$((total / 10)) y" "$((total / 2)) y" "$((total - 4)) y" "$((total / 3)) n"; do
  read -r n key <<<"$point"
  "$DIST/zelvorctl" import "$work/old.json" >/dev/null || fail "old.json was not taken"
  restore_refused
  apply_killed_after "$n"
  launch
  answer_box "$key"
  wait_for 10 journal_gone || fail "the record stayed after '$key'"
  quiet
  if [ "$key" = y ]; then
    cmp -s <(stores) "$work/new.stores" || fail "after $n reports and Yes the keyboard holds another configuration"
  else
    cmp -s <(stores) "$work/cut.stores" || fail "after $n reports and No the keyboard was written"
  fi
  working_equals_keyboard || fail "after $n reports and '$key' the working file is not what the keyboard holds"
done
kill_program
echo "journey: cut off after $((total / 10)), $((total / 2)) and $((total - 4)) of $total reports, Yes wrote it whole; No kept the keyboard's"
