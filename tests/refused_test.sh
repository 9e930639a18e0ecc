#!/usr/bin/env bash
# What the library refuses to build: each snippet, compiled against the
# one-file header, must fail with the library's own reason.
#   tests/refused_test.sh ONE-HEADER
set -euo pipefail
header=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$header" "$work/checklib.h"
status=0
# refused REASON CODE: RunChecker's body must not compile, saying REASON.
refused() {
  printf '#include "checklib.h"\nvoid RunChecker() {\n%s\n}\n' "$2" >"$work/snippet.cc"
  if g++ -std=gnu++17 -fsyntax-only "$work/snippet.cc" >"$work/log" 2>&1; then
    echo "builds, but must not: $2"
    status=1
  elif ! grep -qF "$1" "$work/log"; then
    cat "$work/log"
    echo "refused without saying \"$1\": $2"
    status=1
  fi
}
refused "a bool is not a piece of a message" 'Finish(Ok, Compose("found: ", true));'
refused "a bool is not a piece to write" 'NextPassInput.Write(1 < 2);'
# The same snippets with words build.
printf '#include "checklib.h"\nvoid RunChecker() {\n%s\n}\n' \
  'NextPassInput.Write(1 < 2 ? "yes" : "no"); Finish(Ok, Compose("found: ", true ? "yes" : "no"));' \
  >"$work/snippet.cc"
g++ -std=gnu++17 -fsyntax-only "$work/snippet.cc" || { echo "the words do not build"; status=1; }
exit $status
