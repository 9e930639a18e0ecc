#!/usr/bin/env bash
# Runs the checker under valgrind's memcheck on a few cases: no errors, and
# the same heap allocation count for a 5000-number output as for a 100 MB one;
# the same for the real-number example checker on 5 numbers and on 200000.
# The checker is linked dynamically here, so that memcheck sees the allocator.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${MEMCHECK_BUILD:-build-memcheck}
. tools/require.sh
need cmake cmake
need valgrind valgrind
need python3 python3
require_all "make memcheck"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHECKER_STATIC=OFF -DCHECKER_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target checker reals-checker >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

python3 - "$data" <<'PY'
import sys
d = sys.argv[1]
line = ' '.join(str((i * 2654435761) % 4294967296 - 2147483648) for i in range(5000))
open(f'{d}/answer', 'w').write(line + '\n')
open(f'{d}/output', 'w').write(line + '\r\n')
with open(f'{d}/huge', 'w') as f:
    f.write(line)
    chunk = ' ' + line
    while f.tell() < 100_000_000:
        f.write(chunk)
    f.write('\n')
open(f'{d}/input', 'w').write('')
for n in (5, 200000):
    reals = ' '.join(repr((i * 2654435761 % 1000003) / 7.0) for i in range(n))
    open(f'{d}/reals-input-{n}', 'w').write(f'{n}\n')
    open(f'{d}/reals-{n}', 'w').write(reals + '\n')
PY

allocs() {  # name, expected exit code, arguments...
  local name=$1 want=$2 program=${PROGRAM:-checker}
  shift 2
  local log="$data/$name.log" code=0
  valgrind --error-exitcode=99 --leak-check=full --errors-for-leak-kinds=definite \
    "$build/$program" "$@" 2>"$log" || code=$?
  if [ "$code" != "$want" ]; then
    echo "memcheck $name: exit code $code, expected $want" >&2
    cat "$log" >&2
    exit 1
  fi
  grep -q 'ERROR SUMMARY: 0 errors' "$log" || { cat "$log" >&2; exit 1; }
  sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' "$log"
}

typical=$(allocs typical 0 "$data/input" "$data/output" "$data/answer")
huge=$(allocs huge 1 "$data/input" "$data/huge" "$data/answer")
allocs missing 0 "$data/input" "$data/none" "$data/answer" "$data/result" >/dev/null
allocs failing 3 "$data/input" "$data/output" "$data" >/dev/null
few=$(PROGRAM=reals-checker allocs reals-few 0 "$data/reals-input-5" "$data/reals-5" "$data/reals-5")
many=$(PROGRAM=reals-checker allocs reals-many 0 "$data/reals-input-200000" "$data/reals-200000" \
  "$data/reals-200000")
echo "memcheck: no errors; heap allocations: $typical for 5000 numbers, $huge for 100 MB;"
echo "memcheck: the reals checker: $few for 5 reals, $many for 200000"
if [ "$typical" != "$huge" ] || [ "$few" != "$many" ]; then
  echo "memcheck: the allocation count grows with the input" >&2
  exit 1
fi
