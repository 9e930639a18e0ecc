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
for test in checker_test icpc_test cms_test dmoj_test examples_test fault_test; do
  echo "== $test against the .exe files"
  # A hang fails this suite, never the whole CI run.
  timeout --kill-after=10 1200 "$build/tests/$test" --gtest_brief=1 || status=1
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
# The CMake route for a Windows checker, from the installed tree alone: its
# toolchain file and the prefix, as the README gives them.
echo "== a checker built with CMake from the installed Windows package"
project="$dest/project"
mkdir -p "$project"
cp examples/reals/checker.cc "$project/reals.cc"
cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(setter LANGUAGES CXX)
find_package(checker 1.0 CONFIG REQUIRED)
add_checker(reals STATIC reals.cc)
CMAKE
if cmake -S "$project" -B "$project/build" \
  -DCMAKE_TOOLCHAIN_FILE="$dest/opt/checker/$libdir/cmake/checker/mingw-w64.cmake" \
  -DCMAKE_PREFIX_PATH="$dest/opt/checker" >"$dest/cmake.log" 2>&1 &&
  cmake --build "$project/build" >>"$dest/cmake.log" 2>&1; then
  code=0
  (cd examples/reals/wrong-answer && wine_run "$project/build/reals.exe" input output answer \
    2>/dev/null) || code=$?
  [ "$code" = 1 ] || { echo "the CMake-built reals.exe: exit $code, not 1"; status=1; }
else
  cat "$dest/cmake.log"
  echo "the installed Windows package does not build a checker with CMake"
  status=1
fi

# A package's validator from the one-file header alone, as a Windows judge
# would build it, judging the sample's own answer and a wrong one.
echo "== a package validator built from the one-file header"
package=$dest/derangement
rm -rf "$package"
tools/package_header.sh "$windows/one-header/checklib.h" examples/packages/derangement --to "$package"
x86_64-w64-mingw32-g++ -Wall -Wextra -O2 -std=gnu++17 -static -o "$dest/validator.exe" \
  "$package/output_validator/validator.cc"
mkdir -p "$dest/feedback"
for case in "$package/data/sample/1.ans:42" "$package/data/sample/1.in:43"; do
  code=0
  wine_run "$dest/validator.exe" "$package/data/sample/1.in" "$package/data/sample/1.ans" \
    "$dest/feedback/" <"${case%:*}" 2>/dev/null || code=$?
  if [ "$code" != "${case#*:}" ]; then
    echo "validator.exe on ${case%:*}: exit $code, not ${case#*:}"
    status=1
  fi
done

# The same seed gives the same data on Windows: every draw of RandomSource
# as the other builds write it.
# The self-test refuses Windows in a line that ends in LF, as the
# validator's own lines do.
echo "== the self-test's refusal"
x86_64-w64-mingw32-g++ -O2 -std=gnu++17 -static -DCHECKLIB_SELFTEST -o "$dest/selftest.exe" \
  "$package/output_validator/validator.cc"
code=0
wine_run "$dest/selftest.exe" "$package/data" >/dev/null 2>"$dest/refusal" || code=$?
if [ "$code" != 2 ] || [ "$(tail -c 2 "$dest/refusal" | od -An -tx1 | tr -d ' ')" != 290a ]; then
  echo "selftest.exe: exit $code, and its refusal does not end in LF: $(od -c "$dest/refusal")"
  status=1
fi

echo "== a generator drawing from every function, from the one-file header"
x86_64-w64-mingw32-g++ -Wall -Wextra -O2 -std=gnu++17 -static -I "$package/output_validator" \
  -o "$dest/every_draw.exe" tests/generator_builds/every_draw.cc
code=0
wine_run "$dest/every_draw.exe" 1 >"$dest/every_draw.out" 2>/dev/null || code=$?
if [ "$code" != 0 ] || ! tr -d '\r' <"$dest/every_draw.out" | cmp -s - tests/generator_builds/every_draw.expected; then
  echo "every_draw.exe: exit $code, or other draws than tests/generator_builds/every_draw.expected"
  status=1
fi

[ $status = 0 ] && echo "all Windows tests passed"
exit $status
