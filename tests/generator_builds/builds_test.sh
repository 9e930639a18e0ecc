#!/usr/bin/env bash
# The same seed gives the same data in every build a judge or a setter uses:
# a generator drawing from every function of RandomSource, built from the
# one-file header by each compiler, standard library and machine at hand,
# writes every draw as tests/generator_builds/every_draw.expected holds it
# (the Windows build is compared under Wine by tests/windows_test.sh).
# Builds whose arithmetic is not promised (x87, -ffast-math) must still
# build, and draw every value to the end: no draw may loop in any build. A missing toolchain is named and skipped, or, with
# CHECKLIB_ALL_BUILDS=1 (as CI sets it), a failure.
#   tests/generator_builds/builds_test.sh ONE-HEADER
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
header=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/every_draw.cc" "$header" "$work/"
cd "$work" || exit 1
bad=0
missing=""

# try NAME RUNNER COMPILER FLAGS...: builds every_draw.cc, runs it and
# compares what it writes; RUNNER "ends" runs it to its end alone.
try() {
  local name=$1 runner=$2 compiler=$3
  shift 3
  if ! command -v "$compiler" >/dev/null; then
    missing="$missing $name"
    return
  fi
  if ! "$compiler" -std=gnu++17 -O2 -Wall -Wextra "$@" every_draw.cc -o "gen-$name" \
    >"build-$name.log" 2>&1 || [ -s "build-$name.log" ]; then
    echo "FAIL $name: does not build cleanly"
    cat "build-$name.log"
    bad=1
    return
  fi
  if [ "$runner" = ends ]; then
    if timeout 60 "./gen-$name" 1 >/dev/null 2>"run-$name.log"; then
      echo "ok   $name: draws to its end"
    else
      echo "FAIL $name: does not draw to its end (exit $?)"
      head -n 5 "run-$name.log"
      bad=1
    fi
    return
  fi
  local out
  case $runner in
  native) out=$("./gen-$name" 1 2>/dev/null) ;;
  *) out=$("$runner" "./gen-$name" 1 2>/dev/null) ;;
  esac
  if [ "$out" = "$(cat "$here/every_draw.expected")" ]; then
    echo "ok   $name: the same draws"
  else
    echo "FAIL $name: other draws"
    diff <(printf '%s\n' "$out") "$here/every_draw.expected" | head -n 10
    bad=1
  fi
}

# A build runs where its machine's runner is at hand, or is missing.
have() { command -v "$1" >/dev/null; }

try g++-O0 native g++ -O0
try g++-O3 native g++ -O3
try clang++ native clang++
if grep -qw fma /proc/cpuinfo; then
  try g++-fma native g++ -mfma
  try g++-native native g++ -march=native
  try clang++-native native clang++ -march=native
fi
# libc++ (Debian's libc++-dev): a standard library without from_chars for doubles.
if [ -e /usr/lib/llvm-14/lib/libc++.so ] || [ -e /usr/lib/x86_64-linux-gnu/libc++.so ]; then
  try clang++-libc++ native clang++ -stdlib=libc++
else
  missing="$missing clang++-libc++"
fi
# 32-bit x86 (Debian's g++-i686-linux-gnu), static so that it runs here.
try i686-sse2 native i686-linux-gnu-g++ -static -msse2 -mfpmath=sse
try i686-x87 ends i686-linux-gnu-g++ -static
try i686-native ends i686-linux-gnu-g++ -static -march=native
try g++-fast-math ends g++ -ffast-math
# aarch64 (g++-aarch64-linux-gnu), under qemu-user, whose g++ fuses a
# multiply and an add by default.
if have qemu-aarch64; then
  try aarch64 qemu-aarch64 aarch64-linux-gnu-g++ -static
else
  missing="$missing aarch64"
fi

# On 32-bit x86 an edge count past size_t is refused by name, never cut to
# size_t in silence.
if have i686-linux-gnu-g++; then
  for call in "SimpleGraph(100000, (std::int64_t{1} << 32) + 5)|SimpleGraph: m = 4294967301" \
      "Dag(100000, (std::int64_t{1} << 32) + 1)|Dag: m = 4294967297" \
      "BipartiteGraph(100000, 100000, (std::int64_t{1} << 32) + 2)|BipartiteGraph: m = 4294967298"; do
    printf '#define CHECKLIB_GENERATOR\n#include "checklib.h"\nvoid RunGenerator() { (void)Random.%s; }\n' \
      "${call%%|*}" >m32.cc
    said=$(i686-linux-gnu-g++ -std=gnu++17 -O2 -static m32.cc -o m32 2>&1 && ./m32 1 2>&1 >/dev/null)
    if [[ "$said" == *"RandomSource: ${call#*|} is more than memory holds"* ]]; then
      echo "ok   i686: ${call%%(*} refuses an m past size_t"
    else
      echo "FAIL i686: ${call%%(*}: $said"
      bad=1
    fi
  done
fi

if [ -n "$missing" ]; then
  echo "skipped, their toolchains missing:$missing"
  [ "${CHECKLIB_ALL_BUILDS:-}" != 1 ] || bad=1
fi
exit $bad
