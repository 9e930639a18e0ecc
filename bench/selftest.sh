#!/usr/bin/env bash
# `make bench-selftest` (and the end of `make bench`): the self-test of every
# example package's validators, built with the sanitizers as a setter builds
# it and plain at -O2, each on one core with the default 30 seconds: its runs
# a second, and whether each package's validator ended within them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BENCH_BUILD:-build-bench}
seconds=${BENCH_SELFTEST_SECONDS:-30}

. tools/require.sh
need cmake cmake
need g++ g++
need python3 python3
require_all "make bench-selftest"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCHECKER_BENCH=ON -DCHECKER_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target one_header >/dev/null
# The packages' copies of the header, from this tree's.
results="$build/results-selftest"
rm -rf "$results" && mkdir -p "$results/packages"
for package in examples/packages/*/; do
  tools/package_header.sh "$build/one-header/checklib.h" "$package" \
    --to "$results/packages/$(basename "$package")"
done
for kind in sanitized plain; do
  flag=()
  [ $kind = plain ] && flag=(--plain)
  tools/selftest_packages.sh --seconds "$seconds" "${flag[@]}" "$results"/packages/*/ \
    >"$results/$kind" 2>&1 || true
done
python3 - "$results" "$seconds" <<'PY'
import re, sys
results, budget = sys.argv[1], float(sys.argv[2])
print(f"self-test of the example packages' validators, {budget:.0f} s each at most:")
print("| validator | sanitized runs | a second | plain runs | a second |")
print("|---|---|---|---|---|")
rows, worst = {}, 0.0
for kind in ("sanitized", "plain"):
    for line in open(f"{results}/{kind}"):
        m = re.match(r"(\S+): (\S+): selftest: (\d+) runs in ([\d.]+) s \((\d+) a second\)", line)
        if m:
            rows.setdefault(f"{m[1]} {m[2]}", {})[kind] = (int(m[3]), float(m[4]), int(m[5]))
            worst = max(worst, float(m[4]))
for name, r in rows.items():
    s, p = r.get("sanitized", (0, 0, 0)), r.get("plain", (0, 0, 0))
    print(f"| {name} | {s[0]} | {s[2]} | {p[0]} | {p[2]} |")
print(f"slowest validator: {worst:.1f} s (goal: within {budget:.0f} s) "
      f"{'ok' if worst <= budget + 1 else 'MISSED'}")
PY
