#!/usr/bin/env bash
# Writes the manual page zelvorctl(1): the page's own text (zelvorctl.1.in) with every command
# zelvorctl knows put in its COMMANDS section, each with its summary and the usage its --help
# prints, so that the manual lists what the program does and never falls behind it.
#   zelvorctl-man.sh ZELVORCTL TEMPLATE OUTPUT
set -euo pipefail
zelvorctl=$1
template=$2
output=$3

# Roff text: a backslash is \e, and a line that starts with a dot or a quote is not a request.
escape() { sed -e 's/\\/\\e/g' -e "s/^\([.']\)/\\\\\&\1/"; }

commands() {
  echo ".Bl -tag -width Ds"
  # The commands are listed in --help as "  NAME<tab>SUMMARY" after the "commands:" line.
  "$zelvorctl" --help | sed -n '/^commands:$/,/^$/s/^  \([a-z][a-z-]*\)\t.*/\1/p' |
    while IFS= read -r name; do
      echo ".It Cm $name"
      # "zelvorctl NAME: SUMMARY", a blank line, then the usage.
      help=$("$zelvorctl" "$name" --help)
      sed -n '1s/^zelvorctl [a-z-]*: //p' <<< "$help" | escape | sed 's/--/\\-\\-/g'
      echo ".Bd -literal"
      tail -n +3 <<< "$help" | sed '/./,$!d' | escape
      echo ".Ed"
    done
  echo ".El"
}

list=$(commands)
tmp="$output.tmp"
while IFS= read -r line; do
  if [ "$line" = "@COMMANDS@" ]; then printf '%s\n' "$list"; else printf '%s\n' "$line"; fi
done < "$template" > "$tmp"
mv "$tmp" "$output"
