# Sourced by the make targets that need more than the build. It names what is
# missing, with the Debian package that has it, and stops: a target that a
# person runs never changes the system. .ci/run is what installs.
missing=()

# need COMMAND PACKAGE
need() {
  command -v "$1" >/dev/null 2>&1 || missing+=("$1 (Debian package $2)")
}

# True when clang++ links a fuzz target with the sanitizers: the runtime's
# place differs between LLVM versions, so it is tried rather than looked for.
fuzzer_links() {
  command -v clang++ >/dev/null 2>&1 || return 1
  local dir ok=1
  dir=$(mktemp -d)
  printf '%s\n' 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$dir/t.cc"
  clang++ -fsanitize=fuzzer,address,undefined "$dir/t.cc" -o "$dir/t" >/dev/null 2>&1 && ok=0
  rm -rf "$dir"
  return $ok
}

need_fuzzer() {
  need clang++ clang
  if command -v clang++ >/dev/null 2>&1 && ! fuzzer_links; then
    missing+=("libFuzzer for clang++ (Debian package libclang-rt-dev, or libclang-rt-NN-dev for clang NN)")
  fi
}

# Stops with the list when anything is missing.
require_all() {
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "$1 needs tools that this machine lacks:" >&2
  printf '  %s\n' "${missing[@]}" >&2
  echo "Install them (as root: apt-get install PACKAGE ...), or run .ci/run, which installs them." >&2
  exit 1
}
