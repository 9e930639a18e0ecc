#!/usr/bin/env bash
# `make windows`: the three programs, the example checkers and the library
# for 64-bit Windows with Debian's mingw-w64, linked statically, so that they
# need no DLL beyond those of every Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
jobs=${2:-$(nproc)}
. tools/require.sh
need cmake cmake
need x86_64-w64-mingw32-g++ g++-mingw-w64-x86-64
require_all "make windows"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
  >/dev/null
cmake --build "$build" -j "$jobs"
