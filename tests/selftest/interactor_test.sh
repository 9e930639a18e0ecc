#!/usr/bin/env bash
# The self-test of an interactor against planted faults, each of which it
# must find with the talk that shows it, and against the sound interactor
# and the guess example's, in which it must find nothing; and of a
# multi-pass problem's next passes. Built as a setter
# builds it: the interactor's source beside the one-file header, with
# CHECKLIB_SELFTEST and the sanitizers.
#   tests/selftest/interactor_test.sh ONE-HEADER SOURCE-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/expect_case.sh"
header=$1
source_dir=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cxx=${CXX:-g++}
sanitize=(-fsanitize=address,undefined)
echo 'int main() {}' >"$work/probe.cc"
"$cxx" "${sanitize[@]}" "$work/probe.cc" -o "$work/probe" 2>/dev/null || sanitize=()

# fault  exit  what its finding says  the talk that shows it
cases=(
  "SOUND|0||"
  "CRASH|1|the interactor broke|sample/sample-1-line-*.interaction"
  "HANG|1|a hang: the interactor did not end|*/*-closed-at-once.interaction"
  "CUT|1|cut short accepted|sample/sample-1-cut-after-line-*.interaction"
  "FAIL|1|what the submission said is called the judges' failure|*/*-garbage.interaction"
  "PIPE|1|killed by writing to a submission that has gone|sample/sample-1-its--interaction.interaction"
  "SAMPLE|1|a sample's .interaction that the interactor does not hold|sample/sample-1-its--interaction.interaction"
)
for entry in "${cases[@]}"; do
  fault=${entry%%|*}
  mkdir -p "$work/$fault"
  cp "$here/interactor.cc" "$header" "$work/$fault/"
  (cd "$work/$fault" &&
    "$cxx" -std=gnu++17 -O1 -g "${sanitize[@]}" -Wall -Wextra -Werror -DCHECKLIB_SELFTEST \
      "-DFAULT_$fault" interactor.cc -o selftest >build.log 2>&1) &
done
mkdir -p "$work/guess"
cp "$source_dir"/examples/packages/guess/output_validator/*.cc "$header" "$work/guess/"
(cd "$work/guess" &&
  "$cxx" -std=gnu++17 -O1 -g "${sanitize[@]}" -Wall -Wextra -Werror -DCHECKLIB_SELFTEST \
    ./*.cc -o selftest >build.log 2>&1) &
wait
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r fault want said file <<<"$entry"
  expect_case "$fault" "$work/$fault" "$here/interactive/data" "$want" "$said" "$file" || {
    failed=1
    continue
  }
  if [ -n "$file" ] && ! compgen -G "$work/$fault/found/*/*.in" >/dev/null; then
    echo "$fault: no input beside the talk found" >&2
    failed=1
  fi
done
# The talk found is a .interaction the format reads: each line the
# interactor's (<) or the submission's (>).
for talk in "$work"/*/found/*/*.interaction; do
  [ -e "$talk" ] || continue
  if grep -qv '^[<>]\|^---$' "$talk"; then
    echo "$talk: a line that is no talk's" >&2
    failed=1
  fi
done
# The guess example's interactor is clean, with its sample's talk, and with
# the talks of its accepted and its wrong submissions recorded and changed.
guess=$source_dir/examples/packages/guess
if [ -x "$work/guess/selftest" ]; then
  for submission in "" accepted/halves.py wrong_answer/guesses_n.py; do
    asked=()
    [ -z "$submission" ] || asked=(--submission "python3 $guess/submissions/$submission")
    code=0
    rm -rf "$work/guess/found"
    (cd "$work/guess" && ./selftest "$guess/data" --found found --seconds 20 "${asked[@]}") \
      >"$work/guess/says" 2>&1 || code=$?
    if [ $code != 0 ] || [ -e "$work/guess/found" ] ||
      ! grep -q '^selftest: [0-9]* runs in ' "$work/guess/says"; then
      echo "guess (${submission:-its sample}): exit $code; it said:" >&2
      cat "$work/guess/says" >&2
      failed=1
    fi
  done
else
  cat "$work/guess/build.log" >&2
  failed=1
fi
# A fault that no sample shows is found through a real submission's talk:
# with no sample's .interaction, the crash on a number out of range comes
# from the accepted submission's talk, changed.
mkdir -p "$work/bare"
cp -r "$here/interactive/data" "$work/bare/"
cp "$here/interactive/problem.yaml" "$work/bare/"
rm "$work/bare/data/sample/1.interaction"
code=0
(cd "$work/CRASH" && ./selftest "$work/bare/data" --found bare --seconds 20 \
  --submission "python3 $guess/submissions/accepted/halves.py") >"$work/bare-says" 2>&1 || code=$?
if [ $code != 1 ] || ! grep -q "^finding: .*the interactor broke" "$work/bare-says" ||
  ! compgen -G "$work/CRASH/bare/*/*-line-*.interaction" >/dev/null; then
  echo "CRASH through a submission: exit $code; it said:" >&2
  cat "$work/bare-says" >&2
  failed=1
fi
# Declared adaptive, an interactor that tells another talk than the sample's
# is not held to it, and the self-test says that it skipped the check.
code=0
(cd "$work/SAMPLE" && ./selftest "$here/interactive/data" --found adaptive --seconds 20 --adaptive) \
  >"$work/adaptive-says" 2>&1 || code=$?
if [ $code != 0 ] || ! grep -q "declared adaptive: 1 sample talk played without the exact check" \
  "$work/adaptive-says"; then
  echo "an adaptive interactor: exit $code; it said:" >&2
  cat "$work/adaptive-says" >&2
  failed=1
fi
# A sample's talk written down by the interactor itself, from a run with the
# accepted submission, is one that its self-test holds.
mkdir -p "$work/written/feedback"
cp "$here/interactor.cc" "$header" "$work/written/"
if (cd "$work/written" && "$cxx" -std=gnu++17 -O1 -o interactor interactor.cc) 2>"$work/written/log"; then
  cp -r "$here/interactive/data" "$here/interactive/problem.yaml" "$work/written/"
  mkfifo "$work/written/fifo"
  (cd "$work/written" && ./interactor data/secret/2.in data/secret/2.ans feedback \
    --interaction_file 2.interaction <fifo | python3 "$guess/submissions/accepted/halves.py" >fifo) || true
  mv "$work/written/feedback/2.interaction" "$work/written/data/secret/2.interaction" 2>/dev/null || true
  code=0
  (cd "$work/SOUND" && ./selftest "$work/written/data" --found written --seconds 20) \
    >"$work/written/says" 2>&1 || code=$?
  if [ $code != 0 ] || [ ! -s "$work/written/data/secret/2.interaction" ] ||
    ! head -n 1 "$work/written/data/secret/2.interaction" | grep -qx '<1000000000'; then
    echo "a talk written down by the interactor: exit $code; it said:" >&2
    cat "$work/written/says" >&2
    failed=1
  fi
else
  cat "$work/written/log" >&2
  failed=1
fi
# A multi-pass problem's next pass: its nextpass.in judged by the command
# named for it, a reject a finding with the file beside; unnamed, the
# self-test says that it did not check them.
cipher=$source_dir/examples/packages/cipher
mkdir -p "$work/passes"
cp "$cipher"/output_validator/*.cc "$header" "$work/passes/"
cp "$cipher/input_validators/validate/validate.cc" "$work/passes/input.cc"
if (cd "$work/passes" && "$cxx" -std=gnu++17 -O1 -DCHECKLIB_SELFTEST -o selftest validator.cc &&
  "$cxx" -std=gnu++17 -O1 -o input input.cc) 2>"$work/passes/log"; then
  # The package's own input validator takes "encode" only: every pass's
  # "decode" input is one it refuses.
  declare -A want=([none]=0 [sound]=0 [input]=1)
  for judge in none sound input; do
    asked=()
    [ $judge = sound ] && asked=(--nextpass-validator "read a b; [ \"\$a\" = decode ] && exit 42; exit 43")
    [ $judge = input ] && asked=(--nextpass-validator "$work/passes/input")
    code=0
    (cd "$work/passes" && ./selftest "$cipher/data" --found "found-$judge" --seconds 20 "${asked[@]}") \
      >"$work/passes/says-$judge" 2>&1 || code=$?
    problem=
    if [ $code != "${want[$judge]}" ]; then
      problem="exit $code, not ${want[$judge]}"
    elif [ $judge = none ] && ! grep -q "their nextpass.in were not checked" "$work/passes/says-$judge"; then
      problem="no word that the passes went unchecked"
    elif [ $judge = input ] && { ! grep -q "^finding: .*nextpass.in) not accepted" "$work/passes/says-$judge" ||
      ! compgen -G "$work/passes/found-input/*/*.nextpass.in" >/dev/null; }; then
      problem="no finding with its nextpass.in"
    fi
    if [ -n "$problem" ]; then
      echo "passes ($judge): $problem; it said:" >&2
      cat "$work/passes/says-$judge" >&2
      failed=1
    fi
  done
else
  cat "$work/passes/log" >&2
  failed=1
fi
# A multi-pass interactive problem's sample: each pass played on the input
# the pass before asked for, the feedback folder kept between them. In pass
# 1 the interactor says 1 and hears y; pass 2's input is y, it says y + 1
# and must hear y + 2. A sample whose second pass says otherwise is not held.
mkdir -p "$work/twopass/data/sample" "$work/twopass/data/secret"
printf 'problem_format_version: 2025-09\ntype: [interactive, multi-pass]\nname: Two passes\n' \
  >"$work/twopass/problem.yaml"
printf '1\n' >"$work/twopass/data/sample/1.in"
: >"$work/twopass/data/sample/1.ans"
printf '<1\n>5\n---\n<6\n>7\n' >"$work/twopass/data/sample/1.interaction"
cp "$work/twopass/data/sample/1.in" "$work/twopass/data/sample/1.ans" "$work/twopass/data/secret/"
cat >"$work/twopass/interactor.cc" <<'EOF_SOURCE'
#include "checklib.h"

void RunChecker() {
  SetPassLimit(2);
  if (PassNumber() == 1) {
    InputFile.ReadLong(1, 1, "pass");
    ContestantInput.Write(1, '\n');
    const std::int32_t y = OutputFile.ReadLong(0, 1000, "y");
    NextPassInput.Write(y, '\n');
    FinishPass("pass 1");
  }
  const std::int32_t y = InputFile.ReadLong(0, 1000, "y");
  ContestantInput.Write(y + 1, '\n');
  const std::int32_t z = OutputFile.ReadLong(0, 2000, "z");
  Expect(z == y + 2, WrongAnswer, "heard ", z, ", not ", y + 2);
  Finish(Ok, "pass 2");
}
EOF_SOURCE
cp "$header" "$work/twopass/"
if (cd "$work/twopass" && "$cxx" -std=gnu++17 -O1 -DCHECKLIB_SELFTEST -o selftest interactor.cc) \
  2>"$work/twopass/log"; then
  for sample in held not-held; do
    [ $sample = held ] || printf '<1\n>5\n---\n<7\n>8\n' >"$work/twopass/data/sample/1.interaction"
    code=0
    (cd "$work/twopass" && ./selftest data --found "found-$sample" --seconds 20) \
      >"$work/twopass/says-$sample" 2>&1 || code=$?
    if { [ $sample = held ] && [ $code != 0 ]; } || { [ $sample = not-held ] &&
      { [ $code != 1 ] || ! grep -q "does not hold: pass 2, the interactor's token 1" \
        "$work/twopass/says-$sample"; }; }; then
      echo "two passes ($sample): exit $code; it said:" >&2
      cat "$work/twopass/says-$sample" >&2
      failed=1
    fi
  done
else
  cat "$work/twopass/log" >&2
  failed=1
fi
[ $failed = 0 ] && echo "selftest of interactors: every planted fault found, the sound ones clean"
exit $failed
