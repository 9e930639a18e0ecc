#!/usr/bin/env bash
# The end-to-end case tables against the checker built from the one-file
# header alone, in each of its four forms.
set -euo pipefail
build=$1
export CHECKER_TARGET_DIR=$build/one-header CHECKER_TARGET_SUFFIX= CHECKER_TARGET_RUNNER=
for test in checker_test icpc_test cms_test dmoj_test fault_test; do
  "$build/tests/$test" --gtest_brief=1
done
