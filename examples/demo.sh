#!/usr/bin/env bash
# Runs the checker on every example, as a judge would: first with the verdict
# on the console, then with a result file, which is shown converted to UTF-8.
# Then the example checkers built beside it (examples/*/checker.cc), each on
# its own cases.
set -u
checker=${1:-build/checker}
bin=$(dirname "$checker")
cd "$(dirname "$0")/.." || exit 1
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# show_case PROGRAM FOLDER
show_case() {
  local program=$1 dir=$2 shown
  shown=$(basename "$program")
  printf '\n== %s\n' "${dir%/}"
  if [ -f "$dir/output" ]; then
    printf 'answer: %s\noutput: %s\n' "$(tr -d '\r' < "$dir/answer" | head -c 60 | tr '\n' '|')" \
      "$(tr -d '\r' < "$dir/output" | head -c 60 | tr '\n' '|')"
  else
    printf 'answer: %s\noutput: (no file)\n' "$(tr -d '\r' < "$dir/answer" | tr '\n' '|')"
  fi
  printf '$ %s %sinput %soutput %sanswer\n' "$shown" "$dir" "$dir" "$dir"
  "$program" "${dir}input" "${dir}output" "${dir}answer"
  printf 'exit code %s\n' "$?"
  printf '$ %s %sinput %soutput %sanswer result.txt\n' "$shown" "$dir" "$dir" "$dir"
  "$program" "${dir}input" "${dir}output" "${dir}answer" "$results/result.txt"
  printf 'exit code %s; result.txt:\n' "$?"
  iconv -f CP866 -t UTF-8 "$results/result.txt" | tr -d '\r' | sed 's/^/  /'
}

for dir in examples/*/; do
  [ -f "$dir/expected-exit" ] && show_case "$checker" "$dir"
done

for source in examples/*/checker.cc; do
  name=$(basename "$(dirname "$source")")
  program="$bin/$name-checker"
  [ -x "$program" ] || continue
  printf '\n==== %s (%s)\n' "$name-checker" "$source"
  for dir in "examples/$name"/*/; do
    [ -f "$dir/expected-exit" ] && show_case "$program" "$dir"
  done
done
exit 0
