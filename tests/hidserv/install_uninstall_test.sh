#!/usr/bin/env bash
# scripts/install into a staging root, both system-wide and per user, then scripts/uninstall:
# everything installed is in place and usable, and afterwards nothing of it is left, while the
# files of others in the same folders stay.
#   install_uninstall_test.sh SOURCE_DIR PROGRAM_FOLDER
set -euo pipefail
source_dir=$1
dist=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# A small program folder stands in when the real one is not built in this configuration.
if [ ! -d "$dist" ] || [ -z "$(ls -A "$dist" 2>/dev/null)" ]; then
  dist="$work/dist"
  mkdir -p "$dist/icons" "$dist/Skins"
  printf '#!/bin/sh\necho zelvorctl "$@"\n' > "$dist/zelvorctl"
  chmod 0755 "$dist/zelvorctl"
  : > "$dist/libHidServ.so"
  printf '#!/bin/sh\n' > "$dist/zelvor-hidraw-units"
  chmod 0755 "$dist/zelvor-hidraw-units"
  : > "$dist/Skins/Main.ini"
  : > "$dist/icons/128.png"
fi

for mode in system user; do
  root="$work/$mode-root"
  home="$work/$mode-home"
  mkdir -p "$root/usr/local/bin" "$home"
  echo "not ours" > "$root/usr/local/bin/someone-elses-tool"
  before=$(cd "$root" && find . | sort)

  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" \
    "$source_dir/scripts/install" --$mode --destdir "$root" --dist "$dist" --prefix /opt/zelvor >/dev/null
  if [ $mode = system ]; then
    bin="$root/usr/local/bin"; apps="$root/usr/local/share/applications"; autostart="$root/etc/xdg/autostart"
  else
    bin="$root$home/.local/bin"; apps="$root$home/.local/share/applications"; autostart="$root$home/.config/autostart"
  fi
  check "$mode: program folder copied" diff -r "$dist" "$root/opt/zelvor" -x share
  check "$mode: launchers are executable" test -x "$bin/zelvor" -a -x "$bin/zelvorctl"
  check "$mode: launcher runs the installed program" grep -q "exec '/opt/zelvor/zelvorctl' \"\$@\"" "$bin/zelvorctl"
  check "$mode: desktop entry starts the program" grep -qx 'Exec="/opt/zelvor/zelvor"' "$apps/zelvor.desktop"
  if [ -n "$(ls "$dist/icons" 2>/dev/null)" ]; then
    check "$mode: desktop entry has the program's icon" grep -q '^Icon=/opt/zelvor/icons/' "$apps/zelvor.desktop"
  fi
  check "$mode: autostart starts it in the tray" grep -qx 'Exec="/opt/zelvor/zelvor" /Start' "$autostart/zelvor.desktop"
  check "$mode: uninstall script kept with the program" test -x "$root/opt/zelvor/share/zelvor/uninstall"
  if [ -f "$dist/share/man/man1/zelvorctl.1" ]; then
    if [ $mode = system ]; then data="$root/usr/local/share"; else data="$root$home/.local/share"; fi
    for file in man/man1/zelvor.1 man/man1/zelvorctl.1 bash-completion/completions/zelvorctl \
      metainfo/org.zelvor.Zelvor.metainfo.xml; do
      check "$mode: installs $file" cmp -s "$dist/share/$file" "$data/$file"
    done
    if [ $mode = system ]; then
      check "system: installs the zsh completion" test -f "$data/zsh/site-functions/_zelvorctl"
    fi
  fi
  if [ $mode = system ]; then
    check "system: udev rule installed" grep -q 'TAG+="uaccess"' "$root/etc/udev/rules.d/70-zelvor-keyboard.rules"
    check "system: and its helper, where udev runs it" test -x "$root/lib/udev/zelvor-hidraw-units"
  else
    check "user: no udev rule without root" test ! -e "$root/etc/udev/rules.d/70-zelvor-keyboard.rules"
  fi

  # Installing again (an upgrade) and then uninstalling still removes everything.
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$home" \
    "$source_dir/scripts/install" --$mode --destdir "$root" --dist "$dist" --prefix /opt/zelvor >/dev/null
  "$source_dir/scripts/uninstall" --destdir "$root" --prefix /opt/zelvor >/dev/null
  after=$(cd "$root" && find . | sort)
  check "$mode: uninstall leaves exactly what was there before" test "$before" = "$after"
  check "$mode: others' files stay" grep -qx "not ours" "$root/usr/local/bin/someone-elses-tool"
done

# A staging root that does not exist yet is created, and the manifest lists every file and folder
# installed below it. The install must end, not search for the root's parent forever.
fresh="$work/fresh/stage"
quiet() { "$@" >/dev/null; }
check "install into a missing staging root finishes" quiet timeout 120 \
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/fresh-home" \
  "$source_dir/scripts/install" --system --destdir "$fresh" --dist "$dist" --prefix /opt/zelvor
manifest="$fresh/opt/zelvor/share/zelvor/install-manifest.txt"
listed() { sed -n "s|^$1 |$fresh|p" "$manifest" | sort; }
check "its manifest lists every file installed" \
  test "$(listed f)" = "$(find "$fresh" -mindepth 1 ! -type d | sort)"
check "and every folder" test "$(listed d)" = "$(find "$fresh" -mindepth 1 -type d | sort)"
"$source_dir/scripts/uninstall" --destdir "$fresh" --prefix /opt/zelvor >/dev/null
check "uninstall empties the staging root" test -z "$(ls -A "$fresh")"

# A staging root that cannot be created (below a plain file) is refused in one line.
touch "$work/plain-file"
status=0
refusal=$(timeout 120 "$source_dir/scripts/install" --system --destdir "$work/plain-file/stage" \
  --dist "$dist" 2>&1) || status=$?
check "install refuses a staging root it cannot create" test $status -eq 1
check "in one line" test "$(printf '%s\n' "$refusal" | wc -l)" -eq 1

# The udev rule script on its own, staged.
"$source_dir/scripts/install-udev-rule" --destdir "$work/rule-root" --helper "$dist/zelvor-hidraw-units" >/dev/null
check "install-udev-rule stages the rule" test -f "$work/rule-root/etc/udev/rules.d/70-zelvor-keyboard.rules"
check "and its helper" test -x "$work/rule-root/lib/udev/zelvor-hidraw-units"
"$source_dir/scripts/install-udev-rule" --destdir "$work/rule-root" --remove >/dev/null
check "install-udev-rule --remove takes them out" \
  test ! -e "$work/rule-root/etc/udev/rules.d/70-zelvor-keyboard.rules" -a ! -e "$work/rule-root/lib/udev/zelvor-hidraw-units"
# Installed with the program, it finds the helper in the program folder.
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/h" \
  "$source_dir/scripts/install" --user --destdir "$work/user-root" --dist "$dist" --prefix /opt/zelvor >/dev/null
"$work/user-root/opt/zelvor/share/zelvor/install-udev-rule" --destdir "$work/rule-root2" >/dev/null
check "the installed install-udev-rule finds the program's helper" \
  cmp -s "$dist/zelvor-hidraw-units" "$work/rule-root2/lib/udev/zelvor-hidraw-units"

# Without a program folder nothing is installed.
check "install refuses a missing program folder" \
  bash -c "! '$source_dir/scripts/install' --system --destdir '$work/none' --dist '$work/missing' 2>/dev/null"
check "and leaves no trace" test ! -e "$work/none/opt"

# Each script's --help is its opening comment, and nothing of its code.
for script in install uninstall install-udev-rule; do
  check "$script --help shows its usage alone" \
    bash -c "'$source_dir/scripts/$script' --help | grep -q 'scripts/$script' &&
      ! '$source_dir/scripts/$script' --help | grep -q 'set -euo'"
done

echo "$failures failed"
[ $failures -eq 0 ]
