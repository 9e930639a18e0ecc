#!/usr/bin/env bash
# The self-test against validators with planted faults, each of which it must
# find with a file that shows it, and against sound ones, in which it must
# find nothing. Built as a setter builds it: the validator's source beside
# the one-file header, with CHECKLIB_SELFTEST and the sanitizers.
#   tests/selftest/selftest_test.sh ONE-HEADER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect_case.sh"
header=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cxx=${CXX:-g++}
sanitize=(-fsanitize=address,undefined)
echo 'int main() {}' >"$work/probe.cc"
"$cxx" "${sanitize[@]}" "$work/probe.cc" -o "$work/probe" 2>/dev/null || sanitize=()

# program  exit  what its finding says  the file that shows it
cases=(
  "sound_output|0||"
  "sound_input|0||"
  "index_output|1|the validator broke|invalid_output/*.out"
  "extra_fail_output|1|the team's output is called the judges' failure|invalid_output/*.out"
  "empty_ok_output|1|an empty output accepted|invalid_output/*-empty.out"
  "loop_output|1|still running after|invalid_output/*.out"
  "deaf_loop_output|1|still running after|invalid_output/*.out"
  "spawn_output|0||"
  "rejects_jury_output|1|the jury's answer not accepted|valid_output/secret-1-*.out"
  "classic_input|1|read by rules other than Exact|invalid_input/*.in"
  "unbounded_input|1|the validator broke|invalid_input/*.in"
  "unbounded_read_input|1|the number read with no bound|invalid_input/*.in"
)

# Every program at once: each build takes a while.
for entry in "${cases[@]}"; do
  program=${entry%%|*}
  mkdir -p "$work/$program"
  cp "$here/$program.cc" "$header" "$work/$program/"
  (cd "$work/$program" &&
    "$cxx" -std=gnu++17 -O1 -g "${sanitize[@]}" -Wall -Wextra -Werror -DCHECKLIB_SELFTEST \
      "$program.cc" -o selftest >build.log 2>&1) &
done
wait
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r program want said file <<<"$entry"
  expect_case "$program" "$work/$program" "$here/package/data" "$want" "$said" "$file" || failed=1
done
# A found output of the format's groups comes with its input and answer, and
# the empty output that was accepted is empty.
shown=$(compgen -G "$work/empty_ok_output/found/invalid_output/*-empty.out" | head -n 1)
if [ -n "$shown" ]; then
  [ -s "$shown" ] && { echo "empty_ok_output: the found output is not empty" >&2; failed=1; }
  [ -f "${shown%.out}.in" ] && [ -f "${shown%.out}.ans" ] ||
    { echo "empty_ok_output: the found output has no .in and .ans beside it" >&2; failed=1; }
fi
# What a run started ends with it: none of the runs' processes is left.
left=0
for cmdline in /proc/[0-9]*/cmdline; do
  if [ "$(tr '\0' ' ' 2>/dev/null <"$cmdline")" = "sleep 317 " ]; then
    left=$((left + 1))
    pid=${cmdline#/proc/}
    kill "${pid%/cmdline}" 2>/dev/null || true
  fi
done
if [ $left != 0 ]; then
  echo "spawn_output: the runs left $left of their processes running" >&2
  failed=1
fi
# A sanitizer's finding keeps its whole report beside the case, all that the
# run said (where the sanitizers are at hand).
if [ ${#sanitize[@]} -gt 0 ]; then
  report=$(compgen -G "$work/index_output/found/invalid_output/*.report" | head -n 1)
  if [ -z "$report" ] || ! grep -q "ERROR: AddressSanitizer\|runtime error:" "$report"; then
    echo "index_output: no whole sanitizer report beside its case" >&2
    failed=1
  fi
fi
# What a number read with no bound is saved as is the extreme it accepts,
# which the sound validator refuses: copied into invalid_input/, it keeps a
# sound validator's self-test clean.
"$cxx" -std=gnu++17 -O1 -o "$work/sound-validator" -I "$work/sound_input" \
  "$work/sound_input/sound_input.cc" 2>"$work/sound-build.log" || cat "$work/sound-build.log" >&2
for found in "$work"/unbounded_read_input/found/invalid_input/*.in; do
  [ -e "$found" ] || continue
  code=0
  "$work/sound-validator" <"$found" >/dev/null 2>&1 || code=$?
  if [ $code != 43 ] || ! grep -q 9223372036854775807 "$found"; then
    echo "unbounded_read_input: $(basename "$found") is no extreme the sound validator refuses" >&2
    failed=1
  fi
done
# A run past one of the judges' limits on a validator is a finding: the
# package's own (problem.yaml's limits) for time and memory, the usual 8 MiB
# of output where it names none.
mkdir -p "$work/limited"
cp -r "$here/package/data" "$work/limited/"
{ cat "$here/package/problem.yaml"; printf 'limits:\n  validation_time: 0.2\n  validation_memory: 128\n'; } \
  >"$work/limited/problem.yaml"
for limit in TIME MEMORY OUTPUT; do
  mkdir -p "$work/limit-$limit"
  cp "$here/limits_input.cc" "$header" "$work/limit-$limit/"
  (cd "$work/limit-$limit" &&
    "$cxx" -std=gnu++17 -O1 -Wall -Wextra -Werror -DCHECKLIB_SELFTEST "-DLIMIT_$limit" \
      limits_input.cc -o selftest >build.log 2>&1) || { cat "$work/limit-$limit/build.log" >&2; failed=1; continue; }
  data=$work/limited/data
  [ $limit != OUTPUT ] || data=$here/package/data
  code=0
  (cd "$work/limit-$limit" && ./selftest "$data" --found found --seconds 20) >"$work/limit-$limit/says" 2>&1 ||
    code=$?
  name=$(tr '[:upper:]' '[:lower:]' <<<"$limit")
  if [ $code != 1 ] || ! grep -q "^finding: .*past validation_$name: " "$work/limit-$limit/says" ||
    ! compgen -G "$work/limit-$limit/found/*/*.in" >/dev/null; then
    echo "limits_input ($limit): no finding past validation_$name with its case; it said:" >&2
    tail -n 5 "$work/limit-$limit/says" >&2
    failed=1
  fi
done
# A short budget thins the search rather than dropping its last kinds: on
# many long tests, each test's share of 3 s holds a few runs only, yet every
# kind of change comes before any kind's second, so the value changes that
# show the unbounded read are tried; the last line says what was skipped.
mkdir -p "$work/wide/data/secret"
cp "$here/package/problem.yaml" "$work/wide/"
for t in $(seq 1 40); do
  seq -s ' ' 1 1000 | { printf '1000\n'; cat; } >"$work/wide/data/secret/$t.in"
  printf '0\n' >"$work/wide/data/secret/$t.ans"
done
code=0
(cd "$work/unbounded_read_input" && ./selftest "$work/wide/data" --found wide-found --seconds 3) \
  >"$work/wide/says" 2>&1 || code=$?
if [ $code != 1 ] || ! grep -q "^finding: .*the number read with no bound" "$work/wide/says" ||
  ! grep -Eq '^selftest: .* changes tried, [1-9][0-9]* skipped' "$work/wide/says"; then
  echo "unbounded_read_input: a short budget dropped the value changes; it said:" >&2
  tail -n 3 "$work/wide/says" >&2
  failed=1
fi
# Each finding is said as it is found, through a pipe too, while the runs
# go on: deaf_loop_output's later runs each take their limit (2 s at least),
# so its first finding comes seconds before the self-test ends.
mkfifo "$work/live"
(cd "$work/deaf_loop_output" && exec ./selftest "$here/package/data" --found live --seconds 20) \
  >"$work/live" 2>&1 &
live=$!
first=
while IFS= read -r line; do
  case $line in
    finding:*) [ -n "$first" ] || first=$(date +%s%N) ;;
  esac
done <"$work/live"
wait $live || true
ended=$(date +%s%N)
if [ -z "$first" ] || [ $(((ended - first) / 1000000)) -lt 1000 ]; then
  echo "deaf_loop_output: its first finding came only as the self-test ended" >&2
  failed=1
fi
# A run that the self-test itself cannot start (here, with no descriptors
# left for the run's files) is its own error, said as such, with nothing
# left behind: never a finding against the validator.
export TMPDIR=$work/tmp
mkdir -p "$TMPDIR"
code=0
(ulimit -n 8 && cd "$work/sound_output" && exec ./selftest "$here/package/data" --found own) \
  >"$work/own-says" 2>&1 || code=$?
if [ $code != 2 ] || ! grep -q '^selftest: cannot start' "$work/own-says" ||
  [ -e "$work/sound_output/own" ] || [ -n "$(ls -A "$TMPDIR")" ]; then
  echo "a run the self-test cannot start: exit $code, and it said:" >&2
  cat "$work/own-says" >&2
  ls -A "$TMPDIR" >&2
  failed=1
fi
unset TMPDIR
# A self-test stopped by a signal, with its zygote (as ^C stops the
# terminal's group), leaves no run behind, though each run leads a group of
# its own: loop_output's runs would loop for ever.
(cd "$work/loop_output" && exec setsid ./selftest "$here/package/data" --found stopped --seconds 20) \
  >/dev/null 2>&1 &
stopped=$!
sleep 3
kill -KILL -- "-$stopped" 2>/dev/null || true
wait "$stopped" 2>/dev/null || true
sleep 0.5
if pgrep -f -- "--found stopped --seconds 20" >/dev/null; then
  echo "loop_output: a run outlived its self-test, stopped by a signal" >&2
  pkill -KILL -f -- "--found stopped --seconds 20" || true
  failed=1
fi
# A usage error is the self-test's own, never a finding.
code=0
"$work/sound_output/selftest" >/dev/null 2>&1 || code=$?
[ $code = 2 ] || { echo "selftest without a folder exits $code, not 2" >&2; failed=1; }
exit $failed
