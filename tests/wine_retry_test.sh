#!/usr/bin/env bash
# The end-to-end tests through a runner that fails two runs of three as Wine
# does (at exit, or silently at once): each such run must be repeated and
# pass on its own result.
set -euo pipefail
build=$1
source=$2
state=$(mktemp)
trap 'rm -f "$state"' EXIT
export FLAKY_RUNNER_STATE=$state
export CHECKER_TARGET_DIR=$build CHECKER_TARGET_SUFFIX=
export CHECKER_TARGET_RUNNER=$source/tests/support/flaky_runner.sh
# The case table, and the runs from a FIFO, which are repeated whole. (With
# standard error closed or gone, no runner can show Wine's signature.)
"$build/tests/checker_test" --gtest_brief=1
"$build/tests/icpc_test" --gtest_brief=1 --gtest_filter='Cases/*'
"$build/tests/cms_test" --gtest_brief=1 --gtest_filter='Cases/*'
"$build/tests/fault_test" --gtest_brief=1 --gtest_filter='FaultTest.ASlowPipe*:FaultTest.AnOutputPast2GiB*'
runs=$(cat "$state")
echo "the runner ran $runs times"
[ "$runs" -gt 1 ]
