#!/usr/bin/env bash
# A screen reader's view of every window, in English and in Portuguese: the program runs with the
# accessibility bus, and every control a person can operate in the main window (both lighting
# views), the assignment dialog's four pages and the profile manager has a role and a name, and
# each slider its value. Skipped where the accessibility bus cannot run.
if [ -z "${ZELVOR_OWN_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "journey: skipped: no dbus-run-session"; exit 77; }
  ZELVOR_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/journey_lib.sh"
walker="$(dirname "$0")/accessible_tree.py"
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "at-spi-bus-launcher is missing (scripts/setup installs at-spi2-core)"
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "pyatspi is missing (python3-pyatspi)"

start_display
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus_pid=$!
trap 'stop $bus_pid; finish' EXIT
wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.a11y.Bus.GetAddress || skip "the accessibility bus did not start"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# Walks the window once the control named $3 (if given) is on show: a click has no answer to wait
# for, but the view or page it switches to shows a control of its own.
walk() {
  /usr/bin/python3 "$walker" "$1" ${3:+"$3"} ||
    fail "a screen reader cannot tell the controls of '$1' ($2)"
}

# One language: its window titles, then the walk through every window.
check_language() {
  local language=$1 main=$2 dialog=$3 manager=$4 file=$5 tab page
  start_program "$main"
  walk "$main" "$language"
  click_control "$main" Main.ini CONTROL_DengStaPic  # the other lighting view
  walk "$main" "$language, per-key lighting" "$(text "$file" Light)"  # its brightness slider
  click_control "$main" Main.ini CONTROL_DengStaPic  # a key click paints in that view
  click_control "$main" Main.ini KEY_01E
  wait_for 10 xdotool search --onlyvisible --name "^$dialog\$" || fail "no assignment dialog"
  # Each page by a control only it shows.
  for tab in CONTROL_KEY:IDS_MACRO_KB_KEY CONTROL_MACRO:ACC_MACRO_ACTIONS \
      CONTROL_MEDIA:MEDIA_EDIT_TISHI CONTROL_FUNCTION:FUNCTION_TISHI; do
    page=${tab#*:}
    tab=${tab%:*}
    click_control "$dialog" Composite.ini "$tab"
    walk "$dialog" "$language, $tab" "$(text "$file" "$page")"
  done
  click_control "$dialog" Composite.ini CONTROL_CANCEL
  wait_for 10 sh -c "! xdotool search --onlyvisible --name '^$dialog\$'" || fail "Cancel did not close"
  click_control "$main" Main.ini FUNC_PROFILES
  wait_for 10 xdotool search --onlyvisible --name "^$manager\$" || fail "no profile manager"
  walk "$manager" "$language"
  click_control "$manager" Profile.ini CONTROL_CANCEL
  kill_program
}

text() {
  grep -m1 "^$2=" "$DIST/$1" | cut -d= -f2- | tr -d '\r'
}

check_language English "$(text Lang0409.ini MAIN_CAPTION)" "$(text Lang0409.ini KEY_SETTING_TISHI)" \
  "$(text Lang0409.ini PROFILE_MANAGER_TITLE)" Lang0409.ini
# The program chose English at its first start; the user chooses Portuguese.
registry="$XDG_CONFIG_HOME/zelvor/registry.reg"
grep -q '"dwLanguageId"=dword:00000409' "$registry" || fail "no language choice in $registry"
sed -i 's/"dwLanguageId"=dword:00000409/"dwLanguageId"=dword:00001046/' "$registry"
check_language Portuguese "$(text Lang1046.ini MAIN_CAPTION)" \
  "$(text Lang1046.ini KEY_SETTING_TISHI)" "$(text Lang1046.ini PROFILE_MANAGER_TITLE)" Lang1046.ini
echo "journey: every window can be read by a screen reader, in both languages"
