#!/usr/bin/env bash
# A setter's names are the setter's, with every compiler here: g++ and
# clang++ against glibc's headers, mingw's g++ against windows.h.
#   names_test.sh ONE-HEADER
set -euo pipefail
here=$(dirname "$0")
manual=$here/../../docs/checklib.3
header_dir=$(dirname "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the platform layer would need of the system, and what the self-test's
# runs would.
posix="sys/types.h unistd.h fcntl.h poll.h sys/ioctl.h linux/kd.h emmintrin.h immintrin.h
  cpuid.h csignal signal.h dirent.h sys/wait.h sys/stat.h time.h"
windows="windows.h fcntl.h io.h emmintrin.h immintrin.h cpuid.h csignal"
bad=0 missing=""
try() {
  local name=$1 headers=$2 dir=$3
  shift 3
  if ! command -v "$1" >/dev/null 2>&1; then
    missing="$missing $1"
    return
  fi
  # shellcheck disable=SC2086
  python3 "$here/names_test.py" "$dir" "$manual" "$work/$name" "$@" -- $headers || bad=1
}
try gcc-17 "$posix" "$header_dir" g++ -std=c++17 -O1
try gcc-gnu20 "$posix" "$header_dir" g++ -std=gnu++20 -O1
try clang-17 "$posix" "$header_dir" clang++ -std=c++17 -O1
try mingw-17 "$windows" "$header_dir" x86_64-w64-mingw32-g++ -std=c++17 -O1 -static
if [ -n "$missing" ]; then
  echo "skipped, not installed:$missing"
  [ "${CHECKLIB_ALL_BUILDS:-}" != 1 ] || bad=1
fi
exit $bad
