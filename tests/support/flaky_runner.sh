#!/usr/bin/env bash
# Stands in for Wine at its worst, to test that the tests tell Wine's own
# faults from a program's result. Of every three runs, one does the program's
# work and then fails as Wine's loader does at exit, one fails at once with
# exit 1 and not a byte written, as Wine sometimes does, and one runs the
# program. FLAKY_RUNNER_STATE names the file that counts the runs.
set -u
n=$(cat "$FLAKY_RUNNER_STATE" 2>/dev/null || echo 0)
echo $((n + 1)) >"$FLAKY_RUNNER_STATE"
case $((n % 3)) in
0)
  "$@" >/dev/null 2>&1
  echo "Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: Assertion \`i < nloaded' failed!" >&2
  exit 127
  ;;
1) exit 1 ;;
esac
exec "$@"
