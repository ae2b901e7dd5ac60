# bash completion for zelvorctl: its commands, each command's options and words, read from what
# "zelvorctl --help" and "zelvorctl COMMAND --help" print, so it knows every command zelvorctl
# knows; file names elsewhere.

# The words a command takes first, from its usage lines: "vkbd plug|unplug|...", "lighting set".
_zelvorctl_words() {
  "$1" "$2" --help 2>/dev/null |
    sed -n "s/^ *\(usage: \)\{0,1\}zelvorctl $2 \(.*\)/\2/p" | sed 's/\[[^]]*\]//g' |
    tr '| ' '\n\n' | grep -x '[a-z][a-z-]*' | sort -u
}

_zelvorctl() {
  local program=${COMP_WORDS[0]} cur=${COMP_WORDS[COMP_CWORD]}
  if [ "$COMP_CWORD" -eq 1 ]; then
    local commands
    commands=$("$program" --help 2>/dev/null |
      sed -n '/^commands:$/,/^$/s/^  \([a-z][a-z-]*\)\t.*/\1/p')
    mapfile -t COMPREPLY < <(compgen -W "$commands --help --version" -- "$cur")
    return
  fi
  local command=${COMP_WORDS[1]}
  case "$cur" in
    -*)
      local options
      options=$("$program" "$command" --help 2>/dev/null | grep -o -- '--[a-z][a-z-]*' | sort -u)
      mapfile -t COMPREPLY < <(compgen -W "$options --help" -- "$cur")
      return ;;
  esac
  case "${COMP_WORDS[COMP_CWORD-1]}" in
    --profile) mapfile -t COMPREPLY < <(compgen -W "1 2 3" -- "$cur"); return ;;
  esac
  if [ "$COMP_CWORD" -eq 2 ]; then
    local words
    words=$(_zelvorctl_words "$program" "$command")
    if [ -n "$words" ]; then
      mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
      return
    fi
  fi
  compopt -o filenames 2>/dev/null
  mapfile -t COMPREPLY < <(compgen -f -- "$cur")
}
complete -F _zelvorctl zelvorctl
