#!/usr/bin/env bash
# Runs the checker on every example, as a judge would: first with the verdict
# on the console, then with a result file, which is shown converted to UTF-8.
set -u
checker=${1:-build/checker}
cd "$(dirname "$0")/.." || exit 1
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

for dir in examples/*/; do
  name=$(basename "$dir")
  printf '\n== %s\n' "$name"
  if [ -f "$dir/output" ]; then
    printf 'answer: %s\noutput: %s\n' "$(tr -d '\r' < "$dir/answer" | head -c 60 | tr '\n' '|')" \
      "$(tr -d '\r' < "$dir/output" | head -c 60 | tr '\n' '|')"
  else
    printf 'answer: %s\noutput: (no file)\n' "$(tr -d '\r' < "$dir/answer" | tr '\n' '|')"
  fi
  printf '$ checker %sinput %soutput %sanswer\n' "$dir" "$dir" "$dir"
  "$checker" "${dir}input" "${dir}output" "${dir}answer"
  printf 'exit code %s\n' "$?"
  printf '$ checker %sinput %soutput %sanswer result.txt\n' "$dir" "$dir" "$dir"
  "$checker" "${dir}input" "${dir}output" "${dir}answer" "$results/result.txt"
  printf 'exit code %s; result.txt:\n' "$?"
  iconv -f CP866 -t UTF-8 "$results/result.txt" | tr -d '\r' | sed 's/^/  /'
done
