#!/usr/bin/env bash
# Runs the checker on every example, as a judge would: first with the verdict
# on the console, then with a result file, which is shown converted to UTF-8.
# Then the example checkers built beside it (examples/*/checker.cc, and the
# packages' validators for examples/load and examples/cipher), each on
# its own cases; those that say more than a verdict (a score, a team message,
# a second pass) in their ICPC, CMS and DMOJ forms too.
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

# lines NAME FILE: each line of the file as "NAME: line", as the expected
# files of a checker that says more than a verdict write them.
lines() {
  [ -e "$2" ] || return 0
  sed "s/^/$1: /" "$2"
}

# show_streams COMMAND...: runs it, then its exit code and each line of its
# standard output and error.
show_streams() {
  "$@" >"$results/out" 2>"$results/err"
  printf 'exit %s\n' "$?"
  lines "  stdout" "$results/out"
  lines "  stderr" "$results/err"
}

# show_forms PROGRAM FOLDER: the ICPC, CMS and DMOJ forms on the case; the
# ICPC one pass after pass while the case has the team's next output
# (output.2, ...), moving nextpass.in away between passes and giving it to
# the next pass as its input, as the judge does.
show_forms() {
  local program=$1 dir=$2 shown pass=1 output=output feedback="$results/feedback"
  local input="${dir}input" shownInput="${dir}input"
  shown=$(basename "$program")
  rm -rf "$feedback" && mkdir "$feedback"
  while :; do
    printf '$ %s-icpc %s %sanswer feedback/ < %s%s\n' "$shown" "$shownInput" "$dir" "$dir" "$output"
    "$program-icpc" "$input" "${dir}answer" "$feedback/" < "$dir$output"
    printf 'exit %s\n' "$?"
    for file in judgemessage.txt teammessage.txt score.txt score_multiplier.txt nextpass.in; do
      lines "  $file" "$feedback/$file"
    done
    pass=$((pass + 1))
    output=output.$pass
    [ -e "$feedback/nextpass.in" ] && [ -e "$dir$output" ] || break
    mv "$feedback/nextpass.in" "$results/pass-input"
    input="$results/pass-input" shownInput=pass-input
  done
  printf '$ %s-cms %sinput %sanswer %soutput\n' "$shown" "$dir" "$dir" "$dir"
  show_streams "$program-cms" "${dir}input" "${dir}answer" "${dir}output"
  printf '$ %s-dmoj %sinput %soutput %sanswer\n' "$shown" "$dir" "$dir" "$dir"
  show_streams "$program-dmoj" "${dir}input" "${dir}output" "${dir}answer"
}

for dir in examples/*/; do
  [ -f "$dir/expected-exit" ] && show_case "$checker" "$dir"
done

for folder in examples/*/; do
  name=$(basename "$folder")
  program="$bin/$name-checker"
  [ -x "$program" ] || continue
  source=examples/$name/checker.cc
  [ -f "$source" ] || source=examples/packages/$name/output_validator/validator.cc
  printf '\n==== %s (%s)\n' "$name-checker" "$source"
  for dir in "examples/$name"/*/; do
    [ -f "$dir/expected-exit" ] && show_case "$program" "$dir"
    [ -f "$dir/expected-icpc" ] && show_forms "$program" "$dir"
  done
done
# play SUBMISSION COMMAND...: the interactor's command with the submission
# wired to it as ICPC judges, DMOJ and the native form do: each one's
# output the other's input, through two FIFOs opened in the order that pairs
# them.
play() {
  local submission=$1
  shift
  rm -f "$results/from" "$results/to"
  mkfifo "$results/from" "$results/to"
  "$submission" >"$results/from" <"$results/to" &
  "$@" <"$results/from" >"$results/to" 2>"$results/err"
  printf 'exit %s\n' "$?"
  wait
  lines "  stderr" "$results/err"
}

guess=examples/guess/
if [ -x "$bin/guess-interactor" ]; then
  printf '\n==== guess-interactor (examples/packages/guess/output_validator/validator.cc)\n'
  printf 'input: %s' "$(cat "${guess}input")"
  for submission in guess-halves guess-one-by-one; do
    printf '\n== %s\n' "$submission"
    feedback="$results/feedback"
    rm -rf "$feedback" && mkdir "$feedback"
    printf '$ guess-interactor-icpc %sinput %sanswer feedback/ < its output > its input\n' \
      "$guess" "$guess"
    play "$bin/$submission" "$bin/guess-interactor-icpc" "${guess}input" "${guess}answer" \
      "$feedback/"
    for file in judgemessage.txt teammessage.txt; do lines "  $file" "$feedback/$file"; done
    printf '$ guess-interactor-dmoj %sinput %sanswer < its output > its input\n' "$guess" "$guess"
    play "$bin/$submission" "$bin/guess-interactor-dmoj" "${guess}input" "${guess}answer"
    printf '$ guess-interactor %sinput %sanswer < its output > its input\n' "$guess" "$guess"
    play "$bin/$submission" "$bin/guess-interactor" "${guess}input" "${guess}answer"
    printf '$ guess-interactor-cms from_user to_user < %sinput\n' "$guess"
    rm -f "$results/from" "$results/to"
    mkfifo "$results/from" "$results/to"
    "$bin/$submission" >"$results/from" <"$results/to" &
    show_streams "$bin/guess-interactor-cms" "$results/from" "$results/to" <"${guess}input"
    wait
  done
fi
exit 0
