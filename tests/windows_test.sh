#!/usr/bin/env bash
# `make windows-test`: the Windows programs under Wine. The end-to-end tests
# of the native build (the case table for all three programs, the examples,
# the faults) run against the .exe files, and the Windows build's own test
# checks what a pipe cannot show (the console's attributes, the command
# line's quoting, Unicode names).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/require.sh
need wine wine
need wineserver wine64
require_all "make windows-test"
build=$(cd "${1:-build}" && pwd)
windows=$(cd "${2:-build-windows}" && pwd)

export WINEDEBUG=-all
export WINEPREFIX="$windows/wine-prefix"
# Wine's first start takes seconds and prints its own lines: done once, away
# from the tests. Its server then stays up for the whole run, with its
# services started here, so that no test's pipe is held open by them.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== creating the Wine prefix $WINEPREFIX"
  wineboot -i </dev/null >/dev/null 2>&1 || true
fi
wineserver -p 2>/dev/null || true  # already up is as good
trap 'wineserver -k 2>/dev/null || true' EXIT
wine cmd /c exit </dev/null >/dev/null 2>&1

# Wine's own loader sometimes fails an assertion as a process exits (exit 127,
# "Inconsistency detected by ld.so" on standard error): that is not the
# program's result, so such a run goes again, three runs at most.
wine_run() {
  local err code run
  err=$(mktemp)
  for run in 1 2 3; do
    code=0
    wine "$@" 2>"$err" || code=$?
    if [ "$code" = 127 ] && grep -q 'Inconsistency detected by ld.so' "$err" && [ $run -lt 3 ]; then
      echo "wine failed at the exit of $1 (run $run of 3); running it again" >&2
      continue
    fi
    break
  done
  cat "$err" >&2
  rm -f "$err"
  return "$code"
}

export CHECKER_TARGET_DIR="$windows" CHECKER_TARGET_SUFFIX=.exe
CHECKER_TARGET_RUNNER=$(command -v wine)
export CHECKER_TARGET_RUNNER

status=0
for test in checker_test icpc_test cms_test examples_test fault_test; do
  echo "== $test against the .exe files"
  "$build/tests/$test" --gtest_brief=1 || status=1
done
echo "== windows_platform_test"
(cd "$windows" && wine_run tests/windows/windows_platform_test.exe) || status=1

# A problem setter's Windows checker from the installed Windows library.
echo "== a checker built against the installed Windows library"
dest=$(mktemp -d)
trap 'rm -rf "$dest"; wineserver -k 2>/dev/null || true' EXIT
DESTDIR="$dest" cmake --install "$windows" --prefix /opt/checker >/dev/null
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$windows/CMakeCache.txt")
# shellcheck disable=SC2046
x86_64-w64-mingw32-g++ -O2 -static -o "$dest/reals.exe" examples/reals/checker.cc \
  $(PKG_CONFIG_PATH="$dest/opt/checker/$libdir/pkgconfig" pkg-config --cflags --libs checker)
for case in accepted:0 wrong-answer:1 broken-answer:3; do
  code=0
  (cd "examples/reals/${case%:*}" && wine_run "$dest/reals.exe" input output answer 2>/dev/null) ||
    code=$?
  if [ "$code" != "${case#*:}" ]; then
    echo "reals.exe on ${case%:*}: exit $code, not ${case#*:}"
    status=1
  fi
done
[ $status = 0 ] && echo "all Windows tests passed"
exit $status
