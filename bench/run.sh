#!/usr/bin/env bash
# `make bench`: whole-process timings of the checker against its floors, peak
# memory, and instructions per input byte. The data are made once, the same
# bytes every time, in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD:-build-bench}
size=${BENCH_BYTES:-200000000}
callgrind_size=${BENCH_CALLGRIND_BYTES:-20000000}

. tools/require.sh
need cmake cmake
need hyperfine hyperfine
[ -x /usr/bin/time ] || missing+=("/usr/bin/time (Debian package time)")
need valgrind valgrind
need python3 python3
require_all "make bench"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCHECKER_BENCH=ON -DCHECKER_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
checker="$build/checker"
gen="$build/bench/bench_gen"
noop="$build/bench/bench_noop"
io_floor="$build/bench/bench_io_floor"

data="$build/data"
make_case() {  # name mode bytes
  local dir="$data/$1"
  if [ ! -f "$dir/done" ]; then
    mkdir -p "$dir"
    "$gen" "$2" "$dir" "${3:-0}"
    touch "$dir/done"
  fi
}
make_case typical typical
make_case numbers numbers "$size"
make_case blanks blanks "$size"
make_case integers integers "$size"
make_case reals reals "$size"
make_case numbers-small numbers "$callgrind_size"
make_case blanks-small blanks "$callgrind_size"

run() {  # name dir
  echo "$checker $2/input $2/output $2/answer"
}

results="$build/results"
mkdir -p "$results"
rm -f "$results"/*.json
# Rounds: the machine's speed drifts over seconds, and hyperfine runs one
# command's runs back to back, so each round gives a ratio of its own and the
# report takes their median.
rounds=${BENCH_ROUNDS:-5}
for round in $(seq "$rounds"); do
  hyperfine -N -i --warmup 30 --runs 300 --export-json "$results/typical-$round.json" \
    "$noop" "$(run typical "$data/typical")" \
    "$io_floor $data/typical/input $data/typical/output $data/typical/answer" >/dev/null
  for c in numbers blanks; do
    hyperfine -N -i --warmup 2 --runs 8 --export-json "$results/$c-$round.json" \
      "cat $data/$c/output" "$(run $c "$data/$c")" >/dev/null
  done
  # tokencmp, the answer the same bytes as the output, against cat and, on
  # the typical test, against the no-op.
  t="$data/integers"
  hyperfine -N -i --warmup 2 --runs 8 --export-json "$results/tok-integers-$round.json" \
    "cat $t/output" "$build/tokencmp $t/input $t/output $t/answer" >/dev/null
  t="$data/reals"
  hyperfine -N -i --warmup 2 --runs 8 --export-json "$results/tok-reals-$round.json" \
    "cat $t/output" "$build/tokencmp-reals $t/input $t/output $t/answer" >/dev/null
  t="$data/typical"
  hyperfine -N -i --warmup 30 --runs 300 --export-json "$results/tok-typical-$round.json" \
    "$noop" "$build/tokencmp $t/input $t/output $t/answer" >/dev/null
done

peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }

# BENCH_BASE=<commit>: the checker of that commit beside this one, timed in
# alternation on the typical test.
if [ -n "${BENCH_BASE:-}" ]; then
  base_tree="$build/base-tree"
  rm -rf "$base_tree"
  git worktree add -f --detach "$base_tree" "$BENCH_BASE" >/dev/null 2>&1
  cmake -S "$base_tree" -B "$build/base" -DCMAKE_BUILD_TYPE=Release -DCHECKER_TESTS=OFF >/dev/null
  cmake --build "$build/base" -j "$(nproc)" --target checker >/dev/null
  t="$data/typical"
  # Both programs as fresh copies side by side: how the kernel keeps a
  # program's file in its cache (in huge pages or not) moves its peak memory
  # and its start by more than the programs differ.
  pair="$build/pair"
  rm -rf "$pair" && mkdir -p "$pair"
  cp "$build/base/checker" "$pair/base-checker"
  cp "$checker" "$pair/head-checker"
  for round in $(seq "$rounds"); do
    "$build/bench/bench_paired" 1000 -- "$pair/base-checker" "$t/input" "$t/output" "$t/answer" \
      -- "$pair/head-checker" "$t/input" "$t/output" "$t/answer"
  done >"$results/base.pairs"
  peak "$pair/base-checker" "$t/input" "$t/output" "$t/answer" >"$results/base.rss" 2>/dev/null || true
  peak "$pair/head-checker" "$t/input" "$t/output" "$t/answer" >"$results/head.rss" 2>/dev/null || true
  size "$build/base/checker" | tail -n 1 | awk '{print $1}' >"$results/base.text"
  git worktree remove --force "$base_tree" >/dev/null 2>&1 || true
fi
for c in typical numbers blanks; do
  peak $(run $c "$data/$c") > "$results/$c.rss" || true
done
# tokencmp's peak at 200 MB, a fresh copy as for the paired timing: the goal
# is 1 MiB at any size.
cp "$build/tokencmp" "$build/tokencmp-reals" "$results/"
peak "$results/tokencmp" "$data/integers/input" "$data/integers/output" "$data/integers/answer" \
  >"$results/tok-integers.rss" || true
peak "$results/tokencmp-reals" "$data/reals/input" "$data/reals/output" "$data/reals/answer" \
  >"$results/tok-reals.rss" || true
peak "$noop" > "$results/noop.rss"

for c in numbers-small blanks-small; do
  valgrind --tool=callgrind --callgrind-out-file="$results/$c.callgrind" \
    $(run $c "$data/$c") 2>/dev/null || true
done

# The programs' text sizes, which every start pays for in page faults.
for program in checker checker-icpc checker-cms reals-checker permutation-checker big-sum-checker \
  tokencmp; do
  [ -x "$build/$program" ] && echo "$program $(size "$build/$program" | tail -n 1 | awk '{print $1}')"
done >"$results/text.sizes"

python3 - "$results" "$data" "${BENCH_BASE:-}" <<'PY'
import json, os, sys
results, data, baseCommit = sys.argv[1], sys.argv[2], sys.argv[3]

def rounds(name):
    found = []
    for entry in sorted(os.listdir(results)):
        if entry.startswith(name + "-") and entry.endswith(".json"):
            found.append(json.load(open(os.path.join(results, entry)))["results"])
    return found

def median(values):
    values = sorted(values)
    middle = len(values) // 2
    return values[middle] if len(values) % 2 else (values[middle - 1] + values[middle]) / 2

def ratios(name, key, of=1):
    # Per round: the command's time over the floor's (the first command).
    return [r[of][key] / r[0][key] for r in rounds(name)]

def rss(name):
    text = open(os.path.join(results, name + ".rss")).read().split()
    return int(text[-1]) if text else 0

def instructions(name):
    for line in open(os.path.join(results, name + ".callgrind")):
        if line.startswith("summary:") or line.startswith("totals:"):
            return int(line.split()[1])
    return 0

rows = [("typical test (5000 numbers)", "typical", "static no-op", 1.2),
        ("200 MB of numbers", "numbers", "cat", 6.0),
        ("200 MB of blank lines", "blanks", "cat", 2.0)]
# tokencmp: the goals are 1 GB/s on integers, 0.5 GB/s on reals with a
# tolerance, the no-op's floor on a small test.
tokenRows = [("tokencmp, 200 MB of integers", "tok-integers", "integers", "cat", 1.0),
             ("tokencmp float_tolerance 1e-6, 200 MB of reals", "tok-reals", "reals", "cat", 0.5),
             ("tokencmp, typical test", "tok-typical", "typical", "static no-op", None)]
print()
print(f"ratios: median over {len(rounds('typical'))} rounds, each of hyperfine's mean or median;"
      " the range is that of the rounds' means")
print()
print("| case | floor | floor time | checker time | ratio (mean) | range | ratio (median) | goal | peak memory |")
print("|---|---|---|---|---|---|---|---|---|")
for title, name, floor, goal in rows:
    base = median([r[0]["mean"] for r in rounds(name)])
    ours = median([r[1]["mean"] for r in rounds(name)])
    meanRatios = ratios(name, "mean")
    ratio = median(meanRatios)
    medianRatio = median(ratios(name, "median"))
    size = os.path.getsize(os.path.join(data, name, "output"))
    extra = "" if name == "typical" else f" ({size / ours / 1e9:.2f} GB/s)"
    mark = "ok" if ratio <= goal else "MISSED"
    kib = rss(name)
    print(f"| {title} | {floor} | {base*1e3:.3f} ms | {ours*1e3:.3f} ms{extra} | "
          f"{ratio:.2f} x | {min(meanRatios):.2f}-{max(meanRatios):.2f} x | {medianRatio:.2f} x | "
          f"<= {goal} x {mark} | {kib} KiB {'ok' if kib <= 1024 else 'MISSED'} |")
print()
print("| tokencmp case | floor | floor time | tokencmp time | ratio (mean) | speed | goal | peak memory |")
print("|---|---|---|---|---|---|---|---|")
for title, name, folder, floor, goal in tokenRows:
    base = median([r[0]["mean"] for r in rounds(name)])
    ours = median([r[1]["mean"] for r in rounds(name)])
    ratio = median(ratios(name, "mean"))
    size = os.path.getsize(os.path.join(data, folder, "output"))
    speed = size / ours / 1e9
    mark = "" if goal is None else (f">= {goal} GB/s {'ok' if speed >= goal else 'MISSED'}")
    peakText = ""
    if os.path.exists(os.path.join(results, name + ".rss")):
        kib = rss(name)
        peakText = f"{kib} KiB {'ok' if kib <= 1024 else 'MISSED'}"
    print(f"| {title} | {floor} | {base*1e3:.3f} ms | {ours*1e3:.3f} ms | {ratio:.2f} x | "
          f"{speed:.2f} GB/s | {mark} | {peakText} |")
floorRatios = ratios("typical", "mean", of=2)
print(f"\nI/O floor of the typical test (its files read and lists filled, nothing converted): "
      f"{median(floorRatios):.2f} x the no-op ({min(floorRatios):.2f}-{max(floorRatios):.2f} x)")
room = rows[0][3] - median(floorRatios)
if room > 0:
    print(f"  the typical goal leaves {room:.2f} x of the no-op for converting its 10000 numbers")
else:
    print("  the typical goal is at or below this floor: on this machine no conversion fits in it")
print(f"\nstatic no-op peak memory: {rss('noop')} KiB")
print("\ntext sizes (bytes):")
for line in open(os.path.join(results, "text.sizes")):
    name, text = line.split()
    print(f"  {name}: {int(text):,}")
if baseCommit:
    pairs = [line.split() for line in open(os.path.join(results, "base.pairs"))]
    ratio = median([float(p[2]) for p in pairs])
    spread = [float(p[2]) for p in pairs]
    print(f"\nbeside {baseCommit} on the typical test, timed in alternation: HEAD/base wall "
          f"{ratio:.3f} (rounds {min(spread):.3f}-{max(spread):.3f}); peak {rss('head')} KiB "
          f"against {rss('base')} KiB; text {open(os.path.join(results, 'base.text')).read().strip()} "
          f"bytes at the base")
for name, title in (("numbers-small", "numbers"), ("blanks-small", "blank lines")):
    size = os.path.getsize(os.path.join(data, name, "output"))
    total = instructions(name)
    print(f"callgrind, {title}: {total / size:.2f} instructions per output byte "
          f"({total} over {size} bytes)")
PY
