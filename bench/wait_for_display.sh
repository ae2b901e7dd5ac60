#!/usr/bin/env bash
# Waits until the X display in $DISPLAY answers. xvfb-run can go on before its server accepts
# connections, and a program started then fails to open its window.
#   wait_for_display.sh [SECONDS]     (default 10)
# Ends with 0 once the display answers, or with 1 and one line on stderr when it has not in time.
set -euo pipefail
seconds=${1:-10}
deadline=$((SECONDS + seconds))
until xdotool getdisplaygeometry >/dev/null 2>&1; do
  if [ "$SECONDS" -ge "$deadline" ]; then
    echo "wait_for_display: the display '${DISPLAY:-}' did not answer within $seconds s" >&2
    exit 1
  fi
  sleep 0.1
done
