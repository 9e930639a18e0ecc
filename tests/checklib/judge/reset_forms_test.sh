#!/usr/bin/env bash
# A run of every form, as its judge calls it, then ResetRunState and a
# native run: the native run must be a fresh process's to the byte (its
# console line and exit code), whatever the form set before the reset.
#   reset_forms_test.sh BUILD_DIR
set -euo pipefail
bin="$(cd "${1:?usage: reset_forms_test.sh BUILD_DIR}" && pwd)/reset"
[ -x "$bin/reset-driver" ] || { echo "not built: $bin/reset-driver"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf '5\n' >"$work/in"
printf '' >"$work/ans"
mkdir "$work/feedback"
export RESET_INPUT="$work/in" RESET_ANSWER="$work/ans"

failed=0
# Outputs whose native report the form's text, places and score would
# change: a fault in a token of UTF-8, an accept, leftover data.
for output in '1
жx' '1 2' '1 2 3'; do
  printf '%s' "$output" >"$work/out"
  export RESET_OUTPUT="$work/out"
  set +e
  fresh=$(RESET_FRESH=1 "$bin/reset-driver" "$work/in" "$work/out" "$work/ans" 2>&1 </dev/null)
  fresh_code=$?
  set -e
  while IFS='|' read -r name command; do
    set +e
    got=$(eval "$command" 2>&1)
    code=$?
    set -e
    if [[ $got != "$fresh" || $code != "$fresh_code" ]]; then
      echo "FAIL $name on $(printf '%q' "$output"): exit $code, \"$got\"; fresh: exit $fresh_code, \"$fresh\""
      failed=1
    fi
  done <<LIST
native checker|"$bin/reset-driver" "$work/in" "$work/out" "$work/ans" </dev/null
ICPC|"$bin/reset-driver-icpc" "$work/in" "$work/ans" "$work/feedback" <"$work/out"
CMS|"$bin/reset-driver-cms" "$work/in" "$work/ans" "$work/out" </dev/null
DMOJ|"$bin/reset-driver-dmoj" "$work/in" "$work/out" "$work/ans" </dev/null
native interactor|"$bin/reset-interactor" "$work/in" "$work/ans" <"$work/out" >/dev/null
DMOJ interactor|"$bin/reset-interactor-dmoj" "$work/in" "$work/ans" <"$work/out" >/dev/null
input validator|"$bin/reset-input-validator" <"$work/in"
answer validator|"$bin/reset-answer-validator" "$work/in" <"$work/ans"
generator|(cd "$work" && "$bin/reset-generator" 7 >/dev/null)
LIST
done
if ((failed)); then
  exit 1
fi
echo "reset: a native run after every form is a fresh one"
