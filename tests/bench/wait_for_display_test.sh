#!/usr/bin/env bash
# The start-up benchmark's wait for its virtual display: it gives up in time, in one line, on a
# display that never answers, and returns once a display that comes up late answers.
#   wait_for_display_test.sh SOURCE_DIR
set -euo pipefail
wait_for_display="$1/bench/wait_for_display.sh"
failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# A display number nobody uses.
number=$((300 + $$ % 500))
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
export DISPLAY=":$number"

status=0
said=$(timeout 30 "$wait_for_display" 1 2>&1) || status=$?
check "a display that never answers is given up" test $status -eq 1
check "in one line naming it" test "$said" = "wait_for_display: the display ':$number' did not answer within 1 s"

# The server comes up a second after the wait begins, as a slow xvfb-run's does.
(sleep 1; exec Xvfb "$DISPLAY" -nolisten tcp >/dev/null 2>&1) &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
check "a display that comes up late is waited for" timeout 30 "$wait_for_display" 20
quiet() { "$@" >/dev/null; }
check "and answers once the wait is over" quiet xdotool getdisplaygeometry

echo "$failures failed"
[ $failures -eq 0 ]
