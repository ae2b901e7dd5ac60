# The program's object on the session bus, for journeys run under dbus-run-session.

bus_call() {
  dbus-send --session --print-reply --dest=org.zelvor.Keyboard /org/zelvor/Keyboard "$@"
}

# A property's value as dbus-send prints it ("uint32 2", "boolean true").
bus_get() {
  bus_call org.freedesktop.DBus.Properties.Get string:org.zelvor.Keyboard1 "string:$1" |
    sed -n 's/^ *variant *//p'
}

bus_set() {
  bus_call org.freedesktop.DBus.Properties.Set string:org.zelvor.Keyboard1 "string:$1" "variant:$2"
}

bus_has_program() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.zelvor.Keyboard | grep -q "boolean true"
}

# The program started in the notification area on a fresh virtual keyboard, once it answers on
# the session bus.
start_program_on_bus() {
  "$DIST/zelvorctl" vkbd reset >/dev/null
  "$DIST/zelvorctl" vkbd plug >/dev/null
  "$DIST/zelvor" /Start &
  program_pid=$!
  wait_for 20 bus_has_program || fail "the program did not appear on the session bus"
}
