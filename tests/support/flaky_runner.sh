#!/usr/bin/env bash
# Stands in for Wine at its worst, to test that the tests tell Wine's own exit
# fault from a program's result: every other run does the program's work, then
# fails as Wine's loader does at exit. FLAKY_RUNNER_STATE names the file that
# counts the runs.
set -u
n=$(cat "$FLAKY_RUNNER_STATE" 2>/dev/null || echo 0)
echo $((n + 1)) >"$FLAKY_RUNNER_STATE"
if [ $((n % 2)) = 0 ]; then
  "$@" >/dev/null 2>&1
  echo "Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: Assertion \`i < nloaded' failed!" >&2
  exit 127
fi
exec "$@"
