# Sourced by the self-test's tests: one planted case's self-test, run and
# judged by what it must say.
#   expect_case NAME FOLDER DATA WANT SAID FILE
# runs FOLDER/selftest (built there, its log in build.log) on DATA with
# --found found; it must exit WANT, say a finding with SAID (unless empty),
# leave found/FILE (a pattern; when empty, nothing under found) and end
# with its count of runs and changes. Returns 1, saying why, when not.
expect_case() {
  local name=$1 folder=$2 data=$3 want=$4 said=$5 file=$6 code=0 problem=
  if [ ! -x "$folder/selftest" ]; then
    cat "$folder/build.log" >&2
    echo "$name: does not build" >&2
    return 1
  fi
  (cd "$folder" && ./selftest "$data" --found found --seconds 20) >"$folder/says" 2>&1 || code=$?
  if [ "$code" != "$want" ]; then
    problem="exit $code, not $want"
  elif ! grep -q '^selftest: [0-9]* runs in .* changes tried' "$folder/says"; then
    problem="no count of runs and changes"
  elif [ -n "$said" ] && ! grep -q "^finding: .*$said" "$folder/says"; then
    problem="no finding that says \"$said\""
  elif [ -n "$file" ] && ! compgen -G "$folder/found/$file" >/dev/null; then
    problem="no file found/$file"
  elif [ -z "$file" ] && [ -e "$folder/found" ]; then
    problem="files found for a sound one"
  fi
  if [ -n "$problem" ]; then
    echo "$name: $problem; it said:" >&2
    cat "$folder/says" >&2
    return 1
  fi
}
