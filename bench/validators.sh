#!/usr/bin/env bash
# `make bench-validators` (and the end of `make bench`): an input validator by
# the Exact rules on 200 MB of ten-a-line integers, against cat and, when
# the judges' archive is beside the project, the same validator on
# BAPCtools' validation.h; and 10^6 int64 tokens read one call at a time
# (ReadInt64, ReadStrictInt64, the Exact form) against a getc_unlocked loop;
# and a generator writing 10^7 random integers against a plain loop that
# draws them from the same engine and formats them with std::to_chars into
# one buffered write; and 200 MB of a grid's rows read by bounded ReadLine
# against validation.h's read_line, cat and a plain table loop; and a
# graph's edges checked by ReadEdges' Connected and Tree rules against the
# same checks written by hand on GraphRule::Any.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD:-build-bench}
size=${BENCH_BYTES:-200000000}
rounds=${BENCH_ROUNDS:-5}

. tools/require.sh
need cmake cmake
need hyperfine hyperfine
[ -x /usr/bin/time ] || missing+=("/usr/bin/time (Debian package time)")
need python3 python3
require_all "make bench-validators"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCHECKER_BENCH=ON -DCHECKER_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
gen="$build/bench/bench_gen"
data="$build/data"
for c in validator int64s grid; do
  if [ ! -f "$data/$c/done" ]; then
    mkdir -p "$data/$c"
    "$gen" $c "$data/$c" "$size"
    touch "$data/$c/done"
  fi
done
for mode in int64 strict exact; do echo $mode >"$data/int64s/input-$mode"; done
# The graphs: 10^6 vertices and 2 * 10^6 edges, connected; a tree of
# 2 * 10^5 edges.
if [ ! -f "$data/edges/done" ]; then
  mkdir -p "$data/edges"
  python3 - "$data/edges" <<'PY'
import random, sys
r = random.Random(5)
def graph(n, m, path):
    order = list(range(1, n + 1)); r.shuffle(order)
    seen, out = set(), []
    for i in range(1, n):
        u, v = order[i], order[r.randrange(i)]
        seen.add((min(u, v), max(u, v))); out.append((u, v))
    while len(out) < m:
        u, v = r.randint(1, n), r.randint(1, n)
        if u != v and (min(u, v), max(u, v)) not in seen:
            seen.add((min(u, v), max(u, v))); out.append((u, v))
    r.shuffle(out)
    with open(path, "w") as f:
        f.write(f"{'connected' if m >= n else 'tree'} {n} {m}\n")
        f.write("".join(f"{u} {v}\n" for u, v in out))
graph(1000000, 2000000, sys.argv[1] + "/connected")
graph(200001, 200000, sys.argv[1] + "/tree")
PY
  touch "$data/edges/done"
fi

# BAPCtools' header, from the judges' archive when it is there.
bapc=
archive=../shared/judges/bapctools.tar.gz
if [ -f "$archive" ] && command -v g++ >/dev/null; then
  mkdir -p "$build/bapc"
  tar -xzf "$archive" -C "$build/bapc" --wildcards '*/resources/headers/validation.h' 2>/dev/null || true
  header=$(find "$build/bapc" -name validation.h | head -n 1)
  if [ -n "$header" ] &&
    g++ -O2 -std=gnu++20 -I"$(dirname "$header")" -o "$build/bapc/validator" bench/bapc_validator.cc &&
    g++ -O2 -std=gnu++20 -I"$(dirname "$header")" -o "$build/bapc/grid" bench/bapc_grid.cc; then
    bapc="$build/bapc/validator"
  fi
fi

results="$build/results-validators"
rm -rf "$results" && mkdir -p "$results"
v="$data/validator/input" t="$data/int64s"
for round in $(seq "$rounds"); do
  # The validators read standard input: through the shell, whose own start
  # hyperfine takes off.
  hyperfine -i --warmup 1 --runs 5 --export-json "$results/validator-$round.json" \
    "cat $v" "$build/bench/bench_exact_validator < $v" "$build/bench/bench_exact_validator_lines < $v" \
    ${bapc:+"$bapc < $v"} >/dev/null
  hyperfine -N -i --warmup 3 --runs 20 --export-json "$results/reads-$round.json" \
    "$build/bench/bench_int64_floor $t/input $t/output" \
    "$build/bench_int64_reads $t/input-int64 $t/output $t/answer" \
    "$build/bench_int64_reads $t/input-strict $t/output $t/answer" \
    "$build/bench_int64_reads $t/input-exact $t/output $t/answer" >/dev/null
  g="$data/grid/input"
  hyperfine -i --warmup 1 --runs 5 --export-json "$results/grid-$round.json" \
    "cat $g" "$build/bench/bench_grid_floor < $g" "$build/bench/bench_grid_validator < $g" \
    ${bapc:+"$build/bapc/grid < $g"} >/dev/null
  hyperfine -N -i --warmup 1 --runs 5 --export-json "$results/generator-$round.json" \
    "$build/bench/bench_generator_floor 1" "$build/bench/bench_generator 1" >/dev/null
  hyperfine -N -i --warmup 1 --runs 3 --export-json "$results/distinct-$round.json" \
    "$build/bench/bench_distinct plain" "$build/bench/bench_distinct library" >/dev/null
  e="$data/edges"
  hyperfine -i --warmup 1 --runs 5 --export-json "$results/edges-$round.json" \
    "$build/bench/bench_edges_validator hand < $e/connected" \
    "$build/bench/bench_edges_validator < $e/connected" \
    "$build/bench/bench_edges_validator hand < $e/tree" \
    "$build/bench/bench_edges_validator < $e/tree" >/dev/null
done
for graph in connected tree; do
  for mode in hand rule; do
    /usr/bin/time -f %M "$build/bench/bench_edges_validator" $([ $mode = hand ] && echo hand) \
      <"$data/edges/$graph" 2>"$results/peak-edges-$graph-$mode" >/dev/null || true
  done
done
for mode in plain library; do
  /usr/bin/time -f %M "$build/bench/bench_distinct" $mode 2>"$results/peak-distinct-$mode" >/dev/null || true
done
/usr/bin/time -f %M "$build/bench/bench_exact_validator_lines" <"$v" 2>"$results/peak" >/dev/null || true

python3 - "$results" "$v" "$bapc" "$data/grid/input" <<'PY'
import json, os, sys
results, data, bapc = sys.argv[1], sys.argv[2], sys.argv[3]
def rounds(name):
    return [json.load(open(os.path.join(results, f)))["results"]
            for f in sorted(os.listdir(results)) if f.startswith(name + "-")]
def median(values):
    values = sorted(values); m = len(values) // 2
    return values[m] if len(values) % 2 else (values[m - 1] + values[m]) / 2
size = os.path.getsize(data)
runs = rounds("validator")
names = ["cat", "validator, one read a value", "validator, ReadInt64s a line"] + (["validation.h"] if bapc else [])
print(f"\n200 MB of ten-a-line integers, Exact rules (median of {len(runs)} rounds):")
print("| program | time | speed | against validation.h |")
print("|---|---|---|---|")
for i, name in enumerate(names):
    t = median([r[i]["mean"] for r in runs])
    against = ""
    if bapc and 0 < i < 3:
        against = f"{median([r[3]['mean'] / r[i]['mean'] for r in runs]):.1f} x as fast (goal 10 x)"
    goal = "" if i == 0 or i == 3 else (" ok" if size / t >= 1e9 else " (goal 1 GB/s MISSED)")
    print(f"| {name} | {t*1e3:.0f} ms | {size / t / 1e9:.2f} GB/s{goal} | {against} |")
peak = open(os.path.join(results, "peak")).read().split()
print(f"peak memory of the validator: {peak[-1] if peak else '?'} KiB")
runs = rounds("reads")
print(f"\n10^6 int64 tokens, one call each, against a getc_unlocked loop (goal 1.3 x):")
for i, name in ((1, "ReadInt64"), (2, "ReadStrictInt64"), (3, "Exact ReadInt64 with ReadSpace")):
    ratio = median([r[i]["mean"] / r[0]["mean"] for r in runs])
    print(f"  {name}: {median([r[i]['mean'] for r in runs])*1e3:.1f} ms, {ratio:.2f} x "
          f"{'ok' if ratio <= 1.3 else 'MISSED'}")
print(f"  the loop: {median([r[0]['mean'] for r in runs])*1e3:.1f} ms")
runs = rounds("grid")
grid = os.path.getsize(sys.argv[4])
names = ["cat", "a plain table loop", "validator, bounded ReadLine a row"] + (["validation.h read_line"] if bapc else [])
print(f"\n200 MB of a grid of '#.', rows of 20000 (median of {len(runs)} rounds):")
print("| program | time | speed | against validation.h |")
print("|---|---|---|---|")
for i, name in enumerate(names):
    t = median([r[i]["mean"] for r in runs])
    against = ""
    if bapc and i == 2:
        ratio = median([r[3]["mean"] / r[2]["mean"] for r in runs])
        against = f"{ratio:.1f} x as fast (goal 2 x) {'ok' if ratio >= 2 else 'MISSED'}"
    print(f"| {name} | {t*1e3:.0f} ms | {grid / t / 1e9:.2f} GB/s | {against} |")
runs = rounds("generator")
ratio = median([r[1]["mean"] / r[0]["mean"] for r in runs])
print(f"\n10^7 random integers written by a generator: {median([r[1]['mean'] for r in runs])*1e3:.0f} ms, "
      f"{ratio:.2f} x the plain loop's {median([r[0]['mean'] for r in runs])*1e3:.0f} ms "
      f"(goal 1.5 x) {'ok' if ratio <= 1.5 else 'MISSED'}")
runs = rounds("distinct")
ratio = median([r[1]["mean"] / r[0]["mean"] for r in runs])
peak = {m: int(open(os.path.join(results, "peak-distinct-" + m)).read().split()[-1]) / 1024
        for m in ("plain", "library")}
print(f"\nDistinct(10^7, 1, 10^9): {median([r[1]['mean'] for r in runs]):.2f} s, "
      f"{ratio:.2f} x draw-sort-unique-top-up's {median([r[0]['mean'] for r in runs]):.2f} s; "
      f"peak {peak['library']:.0f} MB, {peak['library'] / peak['plain']:.2f} x its {peak['plain']:.0f} MB "
      f"(goal 1.5 x) {'ok' if ratio <= 1.5 and peak['library'] <= 1.5 * peak['plain'] else 'MISSED'}")
runs = rounds("edges")
print("\nA graph's edges, ReadEdges' rule against the same check by hand on GraphRule::Any")
print("(goal: as fast, within 1.5 x the memory):")
for k, graph in ((0, "Connected, 10^6 vertices, 2 * 10^6 edges"), (2, "Tree, 2 * 10^5 edges")):
    hand, rule = (median([r[k + j]["mean"] for r in runs]) for j in (0, 1))
    name = graph.split(",")[0].lower()
    peaks = {m: int(open(os.path.join(results, f"peak-edges-{name}-{m}")).read().split()[-1]) / 1024
             for m in ("hand", "rule")}
    ok = rule <= hand * 1.02 and peaks["rule"] <= 1.5 * peaks["hand"]
    print(f"  {graph}: {rule*1e3:.0f} ms against {hand*1e3:.0f} ms, "
          f"{peaks['rule']:.0f} MB against {peaks['hand']:.0f} MB {'ok' if ok else 'MISSED'}")
PY
