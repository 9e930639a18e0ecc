#!/usr/bin/env bash
# Each validator of each problem package built as its self-test, with the
# sanitizers where the compiler has them, and run on the package's data:
#   tools/selftest_packages.sh [--seconds N] [--found DIR] [--plain] PACKAGE...
# (--plain: an -O2 build without the sanitizers, as for a benchmark).
# Fails when any self-test has a finding, whose files are left under
# DIR/PACKAGE/VALIDATOR (a new temporary folder, named, when no DIR is given).
set -euo pipefail
seconds=30
found=
plain=
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --found) found=$2; shift 2 ;;
    --plain) plain=1; shift ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--seconds N] [--found DIR] [--plain] PACKAGE..." >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
given=$found
[ -n "$found" ] || found=$work/found
cxx=${CXX:-g++}
flags=(-O1 -g -fsanitize=address,undefined)
echo 'int main() {}' >"$work/probe.cc"
"$cxx" "${flags[@]}" "$work/probe.cc" -o "$work/probe" 2>/dev/null || flags=(-O1 -g)
[ -z "$plain" ] || flags=(-O2)

# Every self-test is built first, all at once, since each build takes a
# while; then each runs alone, on one core as a setter's would.
programs=()
for package in "$@"; do
  package=$(cd "$package" && pwd)
  for folder in "$package"/output_validator "$package"/input_validators/*/ \
      "$package"/answer_validators/*/; do
    [ -d "$folder" ] || continue
    folder=${folder%/}
    validator=$(basename "$(dirname "$folder")")-$(basename "$folder")
    [ "$(basename "$folder")" = output_validator ] && validator=output_validator
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc 2>/dev/null || echo 2)" ]; do wait -n || true; done
    build=$work/${#programs[@]}
    programs+=("$package|$validator|$build")
    cp -r "$folder" "$build"
    (cd "$build" && "$cxx" -std=gnu++17 "${flags[@]}" -DCHECKLIB_SELFTEST \
      -o selftest *.cc >log 2>&1) &
  done
done
wait
failed=0
for program in "${programs[@]}"; do
  IFS='|' read -r package validator build <<<"$program"
  name=$(basename "$package")
  if [ ! -x "$build/selftest" ]; then
    cat "$build/log" >&2
    echo "$name: $validator: the self-test does not build" >&2
    failed=1
    continue
  fi
  code=0
  "$build/selftest" "$package/data" --found "$found/$name/$validator" \
    --seconds "$seconds" >"$build/says" || code=$?
  echo "$name: $validator: $(tail -n 1 "$build/says")"
  if [ $code != 0 ]; then
    grep -v '^note: ' "$build/says" >&2 || true
    echo "$name: $validator: the self-test exits $code" >&2
    failed=1
  fi
done
# Without a folder of the caller's, the files that show a finding are kept
# only when there is one.
if [ $failed != 0 ] && [ -z "$given" ] && [ -d "$found" ]; then
  kept=$(mktemp -d)
  cp -r "$found/." "$kept"
  echo "the files that show the findings are under $kept" >&2
fi
exit $failed
