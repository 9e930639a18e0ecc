#!/usr/bin/env bash
# A problem package as the ICPC judges take it: its output validator, one
# source beside the one-file header, built with each judge's own compile
# command and standard and with no warning; its input validator accepting
# every test; every submission run on every test, its output checked by the
# validator as the judges call it, and its verdict that of its folder.
#   tests/package_test.sh PACKAGE ONE-HEADER
set -euo pipefail
header=$2
name=$(basename "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The package as a judge gets it: a copy with the built header in it.
"$(dirname "$0")/../tools/package_header.sh" "$header" "$1" --to "$work/package"
package=$work/package

fail() {
  echo "$name: $*" >&2
  exit 1
}

sources=("$package"/output_validator/*.cc)
[ ${#sources[@]} = 1 ] || fail "the output validator must be one source file"

# build LABEL COMMAND...: in a copy of the validator folder, as the judge
# does; any warning or error fails.
build() {
  local label=$1
  shift
  rm -rf "$work/validator"
  cp -r "$package/output_validator" "$work/validator"
  if ! (cd "$work/validator" && "$@") >"$work/log" 2>&1 || [ -s "$work/log" ]; then
    cat "$work/log" >&2
    fail "the validator does not build cleanly as $label"
  fi
}
for std in gnu++17 gnu++20 gnu++23; do
  # DOMjudge's judgehost without a build script: the first source it finds.
  build "DOMjudge $std" g++ -Wall -O2 -std=$std "$(basename "${sources[0]}")" -o run
  # Kattis problemtools.
  build "problemtools $std" sh -c "g++ -g -O2 -std=$std -static -o run *.cc -lrt \
    -Wl,--whole-archive -lpthread -Wl,--no-whole-archive"
  # BAPCtools.
  build "BAPCtools $std" sh -c "g++ -g -O2 -std=$std -o run *.cc -Wall -Wfatal-errors"
done
if command -v clang++ >/dev/null; then
  for std in gnu++17 gnu++20 gnu++2b; do
    build "clang++ $std" sh -c "clang++ -Wall -Wextra -O2 -std=$std -o run *.cc"
  done
fi
build "g++ -O0" sh -c "g++ -Wall -Wextra -O0 -std=gnu++17 -o run *.cc"
# The validator the runs below use: DOMjudge's build.
build "DOMjudge" g++ -Wall -O2 -std=gnu++20 "$(basename "${sources[0]}")" -o run
validator=$work/validator/run

# The data's validators: each one program of its folder, on the library too.
# build_data_validator FOLDER PROGRAM
build_data_validator() {
  (cd "$1" && g++ -g -O2 -std=gnu++17 -Wall -Wfatal-errors -o "$2" *.cc) >"$work/log" 2>&1 &&
    [ ! -s "$work/log" ] || { cat "$work/log" >&2; fail "$1 does not build cleanly"; }
}
build_data_validator "$package/input_validators/validate" "$work/input-validator"
# validate FILE [PROGRAM ARGUMENTS...]: a data validator's exit code on it.
validate() {
  local file=$1 code=0
  shift
  [ $# -gt 0 ] || set -- "$work/input-validator"
  "$@" <"$file" 2>"$work/validator-says" || code=$?
  echo $code
}
# refuse_changes FILE PROGRAM [ARGUMENTS...]: the validator refuses every
# change of FILE that the judges' tools try.
refuse_changes() {
  local file=$1 change code
  shift
  rm -rf "$work/changes" && mkdir -p "$work/changes"
  local kind=()
  [ "${file##*.}" = ans ] && kind=(--answer)
  local changes
  changes=$(python3 "$(dirname "$0")/input_changes.py" "$file" "$work/changes" "${kind[@]}") &&
    [ -n "$changes" ] || fail "no changes of $file were made"
  for change in $changes; do
    code=$(validate "$work/changes/$change" "$@")
    [ $code = 43 ] || fail "$(basename "$1") says $code to $file changed by $change"
  done
}
tests=()
for input in "$package"/data/sample/*.in "$package"/data/secret/*.in; do
  tests+=("${input%.in}")
  code=$(validate "$input")
  [ $code = 42 ] || fail "the input validator says $code to $input: $(cat "$work/validator-says")"
  # Every change that problemtools and BAPCtools try on an input, each of
  # which must be refused.
  refuse_changes "$input" "$work/input-validator"
done
# The format's groups that test the validators, as `bt validate` runs them:
# each invalid_input/ case refused with a reason, each invalid_answer/ one
# refused, each invalid_output/ output rejected, each valid_output/ one
# accepted.
cases=$package/data
invalid=("$cases"/invalid_input/*.in)
[ -e "${invalid[0]}" ] || fail "no invalid_input cases"
for input in "${invalid[@]}"; do
  code=$(validate "$input")
  [ $code = 43 ] || fail "the input validator says $code to the invalid $input"
  grep -q '^invalid: ' "$work/validator-says" ||
    fail "the input validator names no reason for $input: $(cat "$work/validator-says")"
done
if [ -d "$package/answer_validators" ]; then
  build_data_validator "$package/answer_validators/validate" "$work/answer-validator"
  for input in "${tests[@]/%/.in}"; do
    code=$(validate "${input%.in}.ans" "$work/answer-validator" "$input")
    [ $code = 42 ] || fail "the answer validator says $code to ${input%.in}.ans"
    refuse_changes "${input%.in}.ans" "$work/answer-validator" "$input"
  done
  # BAPCtools runs none for an interactive problem, whose answers are empty.
  for answer in "$cases"/invalid_answer/*.ans; do
    [ -e "$answer" ] || continue
    code=$(validate "$answer" "$work/answer-validator" "${answer%.ans}.in")
    [ $code = 43 ] || fail "the answer validator says $code to the invalid $answer"
  done
fi
# A generator of the package's data makes each case that generators.yaml
# names byte for byte, built by g++ and, where it is at hand, by clang++:
# the same seed gives the same data on every compiler.
if [ -f "$package/generators/generators.yaml" ]; then
  compilers=(g++)
  if command -v clang++ >/dev/null; then compilers+=(clang++); fi
  for compiler in "${compilers[@]}"; do
    for folder in "$package"/generators/*/; do
      generator=$(basename "$folder")
      (cd "$folder" && $compiler -O2 -std=gnu++17 -Wall -Wextra -o "$work/gen-$generator" *.cc) \
        >"$work/log" 2>&1 && [ ! -s "$work/log" ] ||
        { cat "$work/log" >&2; fail "$folder does not build cleanly with $compiler"; }
    done
    made=0
    # Lines "      'NAME': GENERATOR ARGUMENTS..." of the secret data.
    while IFS= read -r line; do
      case_name=$(sed -E "s/^ *'?([A-Za-z0-9_-]+)'?: .*/\1/" <<<"$line")
      read -r generator arguments <<<"$(sed -E "s/^ *'?[A-Za-z0-9_-]+'?: //" <<<"$line")"
      rm -rf "$work/run" && mkdir -p "$work/run"
      # shellcheck disable=SC2086
      (cd "$work/run" && "$work/gen-$generator" $arguments >testcase.in) ||
        fail "gen-$generator $arguments failed"
      cmp -s "$work/run/testcase.in" "$package/data/secret/$case_name.in" ||
        fail "$compiler: $generator $arguments does not make data/secret/$case_name.in"
      cmp -s "$work/run/testcase.ans" "$package/data/secret/$case_name.ans" ||
        fail "$compiler: $generator $arguments does not make data/secret/$case_name.ans"
      made=$((made + 1))
    done < <(sed -n '/^  secret:/,$p' "$package/generators/generators.yaml" |
      grep -E "^ +'?[A-Za-z0-9_-]+'?: [a-z]")
    [ $made -gt 0 ] || fail "generators.yaml names no generated secret case"
  done
  # With the seed alone, its other arguments take their defaults.
  (cd "$work/run" && "$work/gen-$(basename "$(ls -d "$package"/generators/*/ | head -n 1)")" 99 \
    >testcase.in) || fail "the generator does not run with a seed alone"
  [ -s "$work/run/testcase.in" ] || fail "the generator wrote nothing with a seed alone"
fi

# validator_args GROUP: the output validator's arguments for a test of
# data/GROUP, one a line: output_validator_args of the group's
# test_group.yaml, else of data/'s, written as a list on one line.
validator_args() {
  local file
  for file in "$package/data/$1/test_group.yaml" "$package/data/test_group.yaml"; do
    [ -f "$file" ] || continue
    if grep -q '^output_validator_args:' "$file"; then
      sed -n 's/^output_validator_args: *\[\(.*\)\] *$/\1/p' "$file" | tr ',' '\n' |
        sed 's/^ *//; s/ *$//; s/^"\(.*\)"$/\1/' | grep -v '^$' || true
      return
    fi
  done
}

# check_outputs FOLDER EXIT: the output validator's exit on each case there;
# a problem of one pass without interaction has cases of both kinds.
check_outputs() {
  local out code
  for out in "$cases/$1"/*.out; do
    if [ ! -e "$out" ]; then
      grep -qE '^type: *(interactive|multi-pass)' "$package/problem.yaml" ||
        fail "no $1 cases"
      continue
    fi
    rm -rf "$work/feedback" && mkdir -p "$work/feedback"
    code=0
    mapfile -t args < <(validator_args "$1")
    "$validator" "${out%.out}.in" "${out%.out}.ans" "$work/feedback/" "${args[@]}" <"$out" ||
      code=$?
    [ $code = "$2" ] || fail "the output validator says $code to $out, not $2"
  done
}
check_outputs invalid_output 43
check_outputs valid_output 42

# run SUBMISSION: the command that runs it, built first where it needs it.
program() {
  local source=$1 out=$work/submission-$(basename "$1")
  case "$source" in
  *.cpp | *.cc) g++ -O2 -std=gnu++17 -o "$out" "$source" && echo "$out" ;;
  *.c) gcc -O2 -o "$out" "$source" -lm && echo "$out" ;;
  *.py) echo "python3 $source" ;;
  *) fail "no way to run $source" ;;
  esac
}

# The problem's type, and for a multi-pass problem the judge's pass limit.
# Scores are summed over secret/, the format's default, which is the only
# aggregation this runner knows.
aggregation=$(sed -n 's/^ *score_aggregation: *//p' "$package/data/secret/test_group.yaml" 2>/dev/null || true)
[ -z "$aggregation" ] || [ "$aggregation" = sum ] || fail "no runner for score_aggregation $aggregation"

type=$(sed -n 's/^type: *//p' "$package/problem.yaml")
passes=$(sed -n 's/^ *validation_passes: *//p' "$package/problem.yaml")
passes=${passes:-2}
case $type in
pass-fail | scoring | interactive) passes=1 ;;
multi-pass) ;;
*) fail "no runner for problems of type $type" ;;
esac

for folder in accepted wrong_answer; do
  for source in "$package/submissions/$folder"/*; do
    run=$(program "$source")
    verdict=accepted
    score=0
    for test in "${tests[@]}"; do
      # The judge gives the validator a fresh feedback folder, ending in a
      # separator, and the team's output on standard input; between passes
      # it keeps the folder, runs the submission on nextpass.in and removes
      # that file.
      feedback=$work/feedback/
      rm -rf "$feedback" && mkdir -p "$feedback"
      group=${test#"$package"/data/}
      mapfile -t args < <(validator_args "${group%%/*}")
      input=$test.in
      for ((pass = 1; ; ++pass)); do
        code=0
        if [ $type = interactive ]; then
          # The validator's standard output is the submission's input and the
          # submission's output its standard input; each side's ends open in
          # the order that pairs them.
          rm -f "$work/to-submission" "$work/from-submission"
          mkfifo "$work/to-submission" "$work/from-submission"
          $run >"$work/from-submission" <"$work/to-submission" 2>/dev/null &
          submission=$!
          "$validator" "$test.in" "$test.ans" "$feedback" "${args[@]}" <"$work/from-submission" \
            >"$work/to-submission" || code=$?
          # A submission the validator has done with may die of a broken
          # pipe; only the validator's verdict counts.
          wait $submission || true
        else
          $run <"$input" >"$work/team-output" 2>/dev/null || fail "$source crashed on $test"
          # Each pass's validator gets the input that the submission read.
          "$validator" "$input" "$test.ans" "$feedback" "${args[@]}" <"$work/team-output" ||
            code=$?
        fi
        case $code in
        42) ;;
        43) verdict=wrong_answer ;;
        *) fail "judge error $code for $source on $test: $(cat "$feedback"/judge*.txt 2>/dev/null)" ;;
        esac
        [ -s "$feedback/judgemessage.txt" ] || fail "no judge message for $source on $test"
        if [ -e "$feedback/score.txt" ] || [ -e "$feedback/score_multiplier.txt" ]; then
          [ $type = scoring ] || fail "a score file in a $type problem for $source on $test"
          [ $code = 42 ] || fail "a score file beside exit $code for $source on $test"
          [ ! -e "$feedback/score.txt" ] || [ ! -e "$feedback/score_multiplier.txt" ] ||
            fail "both score files for $source on $test"
        fi
        if [ -e "$feedback/nextpass.in" ]; then
          [ $code = 42 ] || fail "nextpass.in beside exit $code for $source on $test"
          [ $pass -lt $passes ] || fail "more than $passes passes for $source on $test"
          mv "$feedback/nextpass.in" "$work/pass-input"
          input=$work/pass-input
          continue
        fi
        [ $type != multi-pass ] || [ $code != 42 ] || [ $pass -gt 1 ] ||
          fail "$source is accepted on $test without a second pass"
        break
      done
      # An accepted test earns its points (score.txt), or its multiplier of
      # the test's points (here 1), or all of them without either; a sample
      # counts for nothing, and a rejected test for 0 while the others still
      # count (the sum that secret/ takes by default).
      if [ $code = 42 ] && [[ $test != "$package"/data/sample/* ]]; then
        earned=1
        for file in score.txt score_multiplier.txt; do
          [ -e "$feedback/$file" ] || continue
          earned=$(cat "$feedback/$file")
          [[ $earned =~ ^[0-9]+(\.[0-9]+)?$ ]] ||
            fail "$file '$earned' for $source on $test is not a plain decimal"
          [ $file = score.txt ] || awk -v m="$earned" 'BEGIN { exit !(m <= 1) }' ||
            fail "the multiplier '$earned' for $source on $test is not in [0, 1]"
        done
        score=$(awk -v s="$score" -v m="$earned" 'BEGIN { print s + m }')
      fi
    done
    [ $verdict = $folder ] || fail "$source is $verdict, not $folder"
    if [ $type = scoring ]; then
      echo "$name: $(basename "$source"): $verdict, score $score"
      # What submissions.yaml says the submission earns.
      want=$(awk -v s="$(basename "$source")" '$0 ~ "^[^ ].*" s ":" { f = 1; next }
        f && /^ *score:/ { sub(/^ *score: */, ""); print; exit } /^[^ ]/ { f = 0 }' \
        "$package/submissions/submissions.yaml" 2>/dev/null || true)
      [ -n "$want" ] || fail "submissions.yaml gives no score for $(basename "$source")"
      awk -v s="$score" -v w="$want" 'BEGIN { gsub(/[][ ]/, "", w); n = split(w, b, ",");
        lo = b[1]; hi = n > 1 ? b[2] : b[1]; exit !(s >= lo - 1e-9 && s <= hi + 1e-9) }' ||
        fail "$(basename "$source") scores $score, not $want as submissions.yaml says"
    else
      echo "$name: $(basename "$source"): $verdict"
    fi
  done
done
# The package's own validators come out of their self-test clean.
"$(dirname "$0")/../tools/selftest_packages.sh" --seconds 10 "$package" ||
  fail "the self-test of its validators has findings"
