#!/usr/bin/env bash
# zelvorctl's bash and zsh completions, run against the built zelvorctl: they offer every command
# it names, a command's options and first words, and the profiles after --profile.
#   completion_test.sh SOURCE_DIR PROGRAM_FOLDER
set -euo pipefail
source_dir=$1
export PATH="$2:$PATH"
failures=0
check() {  # check DESCRIPTION EXPECTED ACTUAL
  if [ "$2" = "$3" ]; then echo "ok: $1"; else
    echo "FAILED: $1: expected '$2', got '$3'"; failures=$((failures + 1)); fi
}
commands=$(zelvorctl --help | sed -n '/^commands:$/,/^$/s/^  \([a-z][a-z-]*\)\t.*/\1/p' | xargs)

# bash: the completion function as bash-completion calls it.
source "$source_dir/assets/completions/zelvorctl.bash"
bash_offers() {
  COMP_WORDS=("$@"); COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 )); COMPREPLY=()
  _zelvorctl
  printf '%s\n' "${COMPREPLY[@]}" | xargs
}
check "bash: every command" "$commands --help --version" "$(bash_offers zelvorctl '')"
check "bash: a command's options" "--record --root" "$(bash_offers zelvorctl doctor --r)"
check "bash: a command's words" "clear consumer dump fault plug reports reset unplug" "$(bash_offers zelvorctl vkbd '')"
check "bash: lighting set" "set" "$(bash_offers zelvorctl lighting s)"
check "bash: profiles" "1 2 3" "$(bash_offers zelvorctl rate --profile '')"

# zsh: the completion function with the completion system's calls replaced by ones that print
# what would be offered.
if command -v zsh >/dev/null; then
  zsh_offers() {  # zsh_offers PREFIX WORDS...
    zsh -f -c '
      _call_program() { shift; eval "$*"; }
      _describe() { print -rl -- "${(@P)4}" | cut -d: -f1; }
      compadd() { if [[ $1 == -a ]]; then print -rl -- "${(@P)2}"; else print -rl -- "$@"; fi }
      _files() { print -r -- "(files)"; }
      PREFIX=$1; shift; words=("$@"); CURRENT=$#words
      source "$COMPLETION"' zsh "$@" | xargs
  }
  export COMPLETION="$source_dir/assets/completions/_zelvorctl"
  check "zsh: every command" "$commands" "$(zsh_offers '' zelvorctl '')"
  # zsh itself keeps those that start with what was typed.
  check "zsh: a command's options" "--json --record --root --help" "$(zsh_offers --r zelvorctl doctor --r)"
  check "zsh: a command's words" "clear consumer dump fault plug reports reset unplug" "$(zsh_offers '' zelvorctl vkbd '')"
  check "zsh: a file elsewhere" "(files)" "$(zsh_offers '' zelvorctl backup '')"
else
  echo "FAILED: zsh is missing (scripts/setup installs it)"; failures=$((failures + 1))
fi
echo "$failures failed"
[ "$failures" -eq 0 ]
