#!/usr/bin/env bash
# Packs the built program folder as scripts/package does, into a folder of its own, and checks the
# package: what it declares (dpkg-deb --info) and what it holds (dpkg-deb --contents).
#   package_test.sh BUILD_DIR PROGRAM_FOLDER VERSION
set -euo pipefail
build=$1
dist=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
has() { grep -q -- "$2" <<< "$1"; }      # has TEXT PATTERN
has_line() { grep -qx -- "$2" <<< "$1"; }  # has_line TEXT LINE

cpack --config "$build/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb="$work/zelvor_${version}_$(dpkg --print-architecture).deb"
check "the package is named after the program, its version and the machine" test -f "$deb"
[ -f "$deb" ] || exit 1

info=$(dpkg-deb --info "$deb")
field() { dpkg-deb --field "$deb" "$1"; }
check "package zelvor" test "$(field Package)" = zelvor
check "its version is the project's" test "$(field Version)" = "$version"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libudev1; do
  check "it depends on $library" has "$depends" "\b$library\b"
done
check "it recommends xdg-open" has "$(field Recommends)" "xdg-utils"
check "postinst reloads udev's rules where udev runs" \
  has "$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./postinst)" "udevadm control --reload-rules"
check "postrm reloads them after removal" \
  has "$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./postrm)" "udevadm control --reload-rules"
check "the autostart entry is a configuration file" \
  has_line "$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles)" /etc/xdg/autostart/zelvor.desktop
check "maintainer scripts are listed in --info" has "$info" "postinst"

contents=$(dpkg-deb --contents "$deb")
# Each line ends in the time, a space and the path, which may hold spaces itself.
paths=$(sed -E 's|^.* [0-9]{2}:[0-9]{2} \./|/|; s|/$||' <<< "$contents")
check "everything belongs to root" test -z "$(awk '$2 != "root/root"' <<< "$contents")"
while IFS= read -r file; do
  check "program folder: ${file#"$dist"/}" has_line "$paths" "/opt/zelvor/${file#"$dist"/}"
done < <(find "$dist" -type f | sort)
for path in /usr/bin/zelvor /usr/bin/zelvorctl /usr/share/applications/zelvor.desktop \
  /etc/xdg/autostart/zelvor.desktop /usr/share/icons/hicolor/256x256/apps/zelvor.png \
  /lib/udev/rules.d/70-zelvor-keyboard.rules /lib/udev/zelvor-hidraw-units \
  /usr/share/metainfo/org.zelvor.Zelvor.metainfo.xml /usr/share/man/man1/zelvor.1.gz \
  /usr/share/man/man1/zelvorctl.1.gz /usr/share/bash-completion/completions/zelvorctl \
  /usr/share/zsh/vendor-completions/_zelvorctl; do
  check "holds $path" has_line "$paths" "$path"
done
check "launchers are executable" \
  test "$(grep -cE '^-rwxr-xr-x .* \./usr/bin/zelvor(ctl)?$' <<< "$contents")" = 2
check "nothing outside its folders" \
  test -z "$(grep -vE '^/($|opt|opt/zelvor(/.*)?|usr|usr/bin(/.*)?|usr/share|usr/share/applications(/.*)?|usr/share/icons(/.*)?|usr/share/metainfo(/.*)?|usr/share/man|usr/share/man/man1(/.*)?|usr/share/bash-completion|usr/share/bash-completion/completions(/.*)?|usr/share/zsh|usr/share/zsh/vendor-completions(/.*)?|etc|etc/xdg|etc/xdg/autostart(/.*)?|lib|lib/udev|lib/udev/zelvor-hidraw-units|lib/udev/rules.d(/.*)?)$' <<< "$paths")"

root="$work/root"
dpkg-deb -x "$deb" "$root"
check "the zelvorctl launcher runs the installed one" \
  grep -qx 'exec /opt/zelvor/zelvorctl "$@"' "$root/usr/bin/zelvorctl"
check "the menu entry starts the program" \
  grep -qx 'Exec=/opt/zelvor/zelvor' "$root/usr/share/applications/zelvor.desktop"
check "the autostart entry starts it in the tray, hidden from menus" \
  grep -qx 'Exec=/opt/zelvor/zelvor /Start' "$root/etc/xdg/autostart/zelvor.desktop"
check "an autostart entry left after removal starts nothing" \
  grep -qx 'TryExec=/opt/zelvor/zelvor' "$root/etc/xdg/autostart/zelvor.desktop"
check "the udev rule is the project's" \
  cmp -s "$root/lib/udev/rules.d/70-zelvor-keyboard.rules" "$(dirname "$0")/../../assets/udev/70-zelvor-keyboard.rules"
check "the udev helper is executable and names a node's units" \
  test "$("$root/lib/udev/zelvor-hidraw-units" --help | head -c 26)" = "usage: zelvor-hidraw-units"
check "the metainfo is valid for software centres" \
  appstreamcli validate --no-net "$root/usr/share/metainfo/org.zelvor.Zelvor.metainfo.xml"
check "it names the package's desktop entry" \
  grep -q '<launchable type="desktop-id">zelvor.desktop</launchable>' "$root/usr/share/metainfo/org.zelvor.Zelvor.metainfo.xml"
for page in zelvor zelvorctl; do
  check "the manual page $page(1) is clean under mandoc -Tlint" \
    mandoc -Tlint -Wwarning "$root/usr/share/man/man1/$page.1.gz"
  check "lexgrog reads the name of $page(1)" \
    bash -c "lexgrog '$root/usr/share/man/man1/$page.1.gz' | grep -q '\"$page - '"
done
# Every command zelvorctl names is in its manual page.
while IFS= read -r command; do
  check "zelvorctl(1) describes $command" \
    bash -c "zcat '$root/usr/share/man/man1/zelvorctl.1.gz' | grep -qx '.It Cm $command'"
done < <("$root/opt/zelvor/zelvorctl" --help | sed -n '/^commands:$/,/^$/s/^  \([a-z][a-z-]*\)\t.*/\1/p')
check "the bash completion is bash" bash -n "$root/usr/share/bash-completion/completions/zelvorctl"
check "the packed zelvorctl runs" test "$("$root/opt/zelvor/zelvorctl" --version)" = "zelvorctl $version"

echo "$failures failed"
[ "$failures" -eq 0 ]
