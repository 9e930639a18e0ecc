#!/usr/bin/env bash
# Installs into a scratch DESTDIR, then checks the tree, runs the installed
# checker once, renders the manual pages with man (no warnings, every section
# there), and builds a checker from outside the tree as a problem setter
# would: with the CMake package and with pkg-config, each form run on a case.
set -euo pipefail
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd)
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
prefix="$dest/usr/local"
DESTDIR="$dest" cmake --install "$build" --prefix /usr/local >/dev/null
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")
for f in bin/checker bin/checker-icpc bin/checker-cms; do
  [ -x "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
for f in include/checker/checklib/checklib.h include/checker/numfmt/numfmt.h \
    "$libdir/libchecklib.a" "$libdir/libchecker-native.a" "$libdir/libchecker-icpc.a" \
    "$libdir/libchecker-cms.a" "$libdir/libchecker-dmoj.a" "$libdir/pkgconfig/checker-dmoj.pc" \
    bin/checker-dmoj bin/tokencmp bin/tokencmp-icpc bin/tokencmp-cms bin/tokencmp-dmoj \
    "$libdir/cmake/checker/mingw-w64.cmake" "$libdir/cmake/checker/checkerConfig.cmake" \
    "$libdir/cmake/checker/checkerConfigVersion.cmake" "$libdir/pkgconfig/checker.pc" \
    "$libdir/pkgconfig/checker-icpc.pc" "$libdir/pkgconfig/checker-cms.pc" \
    "$libdir/libchecker-interactor-native.a" "$libdir/libchecker-interactor-cms.a" \
    "$libdir/libchecker-interactor-dmoj.a" "$libdir/pkgconfig/checker-interactor.pc" \
    "$libdir/pkgconfig/checker-interactor-cms.pc" "$libdir/pkgconfig/checker-interactor-dmoj.pc" \
    "$libdir/libchecker-input-validator.a" "$libdir/libchecker-answer-validator.a" \
    "$libdir/pkgconfig/checker-input-validator.pc" "$libdir/pkgconfig/checker-answer-validator.pc" \
    "$libdir/libchecker-generator.a" "$libdir/pkgconfig/checker-generator.pc" \
    include/checker/checklib/random.h include/checker/checklib/generator.h \
    share/man/man1/checker.1 share/man/man3/checklib.3; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# The public headers: nothing of the machine, nothing only the adapters or
# the harnesses use.
for f in constraints.h integer_split.h interaction.h plain_decimal.h protocol.h run_reset.h start_up.h; do
  [ ! -e "$prefix/include/checker/checklib/$f" ] || { echo "installed, but internal: $f"; exit 1; }
done
if grep -rnE 'intrin\.h|cpuid|__builtin|<unistd|<windows|<fcntl|platform/' "$prefix/include"; then
  echo "a public header holds machine detail"
  exit 1
fi

cd "$source/examples/accepted"
"$prefix/bin/checker" input output answer 2>/dev/null

command -v man >/dev/null || { echo "man is needed (Debian package man-db)"; exit 1; }
check_page() {
  local page=$1 warnings rendered heading
  shift
  warnings=$(groff -man -t -k -Tutf8 -ww -z "$page" 2>&1)
  [ -z "$warnings" ] || { echo "groff warnings in $page: $warnings"; exit 1; }
  rendered=$(MANWIDTH=80 man -l "$page" 2>"$dest/man.err")
  [ ! -s "$dest/man.err" ] || { cat "$dest/man.err"; exit 1; }
  for heading in "$@"; do
    grep -q "^$heading" <<<"$rendered" || { echo "$page lacks $heading"; exit 1; }
  done
  # The text joined into one line, since a phrase may wrap anywhere.
  tr -s ' \n' '  ' <<<"$rendered" | grep -q 'ожидалось дл. целое' ||
    { echo "the Russian messages do not render"; exit 1; }
}
check_page "$prefix/share/man/man1/checker.1" NAME SYNOPSIS DESCRIPTION VERDICTS CHECKER-ICPC \
  CHECKER-CMS EXAMPLES "EXIT STATUS" "SEE ALSO"
check_page "$prefix/share/man/man3/checklib.3" NAME SYNOPSIS DESCRIPTION "READING RULES" \
  STREAMS "EXACT AND FORMAT RULES" VALIDATORS GENERATORS "RANDOM NUMBERS" READERS VERDICTS PROTOCOLS MESSAGES "REAL NUMBERS" BUILDING EXAMPLES "SEE ALSO"

# run_forms DIR PROGRAM CASE EXPECTED-EXIT ICPC-EXIT CMS-OUTCOME
run_forms() {
  local dir=$1 program=$2 case=$3 native=$4 icpc=$5 cms=$6 code out
  cd "$source/examples/$case"
  code=0; "$dir/$program" input output answer 2>/dev/null || code=$?
  [ "$code" = "$native" ] || { echo "$program on $case: exit $code, not $native"; exit 1; }
  mkdir -p "$dest/feedback"
  code=0; "$dir/$program-icpc" input answer "$dest/feedback" <output || code=$?
  [ "$code" = "$icpc" ] || { echo "$program-icpc on $case: exit $code, not $icpc"; exit 1; }
  [ -s "$dest/feedback/judgemessage.txt" ] || { echo "$program-icpc wrote no feedback"; exit 1; }
  rm -rf "$dest/feedback"
  out=$("$dir/$program-cms" input answer output 2>/dev/null)
  [ "$out" = "$cms" ] || { echo "$program-cms on $case: outcome $out, not $cms"; exit 1; }
}

# A library built with the sanitizers needs them in the checker too, and
# cannot link statically.
sanitize=()
static=STATIC
if grep -q '^CHECKER_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
  sanitize=(-fsanitize=address,undefined)
  static=
fi

# The one-file header, as the build wrote it.
cmp -s "$prefix/share/checker/checklib.h" "$build/one-header/checklib.h" ||
  { echo "share/checker/checklib.h is not installed"; exit 1; }

# With CMake: find_package and add_checker, from a project of its own.
project="$dest/project"
mkdir -p "$project"
cp "$source/examples/reals/checker.cc" "$project/reals.cc"
# The guess package's interactor, against the installed headers.
sed 's|#include "checklib.h"|#include "checklib/checklib.h"|' \
  "$source/examples/packages/guess/output_validator/validator.cc" >"$project/guess.cc"
# The derangement package's input and answer validators, without their
# macros, which the installed entries stand for.
for kind in input answer; do
  folder=$source/examples/packages/derangement/${kind}_validators/validate
  grep -v '^#define CHECKLIB_' "$folder/validate.cc" |
    sed 's|#include "checklib.h"|#include "checklib/checklib.h"|' >"$project/$kind.cc"
done
# The palindrome package's generator, on the installed headers.
grep -v '^#define CHECKLIB_' "$source/examples/packages/palindrome/generators/gen/gen.cc" |
  sed 's|#include "checklib.h"|#include "checklib/checklib.h"\n#include "checklib/generator.h"|' \
    >"$project/gen.cc"
cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(setter LANGUAGES CXX)
find_package(checker 1.0 CONFIG REQUIRED)
add_checker(reals @STATIC@ reals.cc)
add_interactor(guess @STATIC@ guess.cc)
add_input_validator(validate-input @STATIC@ input.cc)
add_answer_validator(validate-answer @STATIC@ answer.cc)
add_generator(gen @STATIC@ gen.cc)
CMAKE
sed -i "s/@STATIC@/$static/" "$project/CMakeLists.txt"
cmake -S "$project" -B "$project/build" -DCMAKE_PREFIX_PATH="$prefix" \
  -DCMAKE_CXX_FLAGS="${sanitize[*]}" -DCMAKE_EXE_LINKER_FLAGS="${sanitize[*]}" \
  >"$dest/cmake.log" 2>&1 ||
  { cat "$dest/cmake.log"; exit 1; }
cmake --build "$project/build" --verbose >"$dest/build.log" 2>&1 || { cat "$dest/build.log"; exit 1; }
# No build type was set: the checker is optimised all the same.
grep -q -- '-O2.*reals\.cc' "$dest/build.log" || { echo "add_checker built without -O2"; exit 1; }
# validate KIND PROGRAM EXPECTED-EXIT DATA [INPUT]: a validator on its data.
validate() {
  local code=0
  printf -- "$4" >"$dest/data"
  if [ $1 = answer ]; then
    printf -- "$5" >"$dest/data.in"
    "$2" "$dest/data.in" <"$dest/data" 2>/dev/null || code=$?
  else
    "$2" <"$dest/data" 2>/dev/null || code=$?
  fi
  [ $code = "$3" ] || { echo "$2 says $code to $4, not $3"; exit 1; }
}
# generate PROGRAM: the palindrome package's secret case 2, made again.
generate() {
  rm -rf "$dest/gen" && mkdir -p "$dest/gen"
  (cd "$dest/gen" && "$1" 2 n=100000 letters=26 >testcase.in) || { echo "$1 failed"; exit 1; }
  cmp -s "$dest/gen/testcase.in" "$source/examples/packages/palindrome/data/secret/2.in" ||
    { echo "$1 does not make the package's data"; exit 1; }
}
generate "$project/build/gen"
validate input "$project/build/validate-input" 42 '3\n'
validate input "$project/build/validate-input" 43 '3 \n'
validate answer "$project/build/validate-answer" 42 '2 3 1\n' '3\n'
validate answer "$project/build/validate-answer" 43 '1 3 2\n' '3\n'
run_forms "$project/build" reals reals/accepted 0 42 1.0
run_forms "$project/build" reals reals/wrong-answer 1 43 0.0
# The interactor's DMOJ and native forms against a submission that halves
# the range, wired through two FIFOs.
printf '1000 999\n' >"$dest/guess.in"
c++ -O2 -o "$dest/halves" "$source/examples/packages/guess/submissions/accepted/halves.cpp"
for form in guess-dmoj guess; do
  rm -f "$dest/to" "$dest/from" && mkfifo "$dest/to" "$dest/from"
  "$dest/halves" >"$dest/from" <"$dest/to" &
  code=0
  "$project/build/$form" "$dest/guess.in" "$dest/guess.in" <"$dest/from" >"$dest/to" 2>/dev/null ||
    code=$?
  wait
  [ $code = 0 ] || { echo "the installed $form says $code to a right submission"; exit 1; }
done

# With pkg-config: one compiler line per form.
command -v pkg-config >/dev/null || { echo "pkg-config is needed (Debian package pkg-config)"; exit 1; }
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
checker_cc="$source/examples/permutation/checker.cc"
for form in "" -icpc -cms; do
  # shellcheck disable=SC2046
  c++ -O2 "${sanitize[@]}" -o "$dest/permutation$form" "$checker_cc" $(pkg-config --cflags --libs "checker$form") ||
    { echo "the pkg-config build of checker$form failed"; exit 1; }
done
for form in "" -cms -dmoj; do
  # shellcheck disable=SC2046
  c++ -O2 "${sanitize[@]}" -o "$dest/guess-pc$form" "$project/guess.cc" \
    $(pkg-config --cflags --libs "checker-interactor$form") ||
    { echo "the pkg-config build of checker-interactor$form failed"; exit 1; }
done
for kind in input answer; do
  # shellcheck disable=SC2046
  c++ -O2 "${sanitize[@]}" -o "$dest/validate-pc-$kind" "$project/$kind.cc" \
    $(pkg-config --cflags --libs "checker-$kind-validator") ||
    { echo "the pkg-config build of checker-$kind-validator failed"; exit 1; }
done
# shellcheck disable=SC2046
c++ -O2 "${sanitize[@]}" -o "$dest/gen-pc" "$project/gen.cc" $(pkg-config --cflags --libs checker-generator) ||
  { echo "the pkg-config build of checker-generator failed"; exit 1; }
generate "$dest/gen-pc"
validate input "$dest/validate-pc-input" 43 '03\n'
validate answer "$dest/validate-pc-answer" 42 '-1\n' '1\n'
run_forms "$dest" permutation permutation/accepted 0 42 1.0
run_forms "$dest" permutation permutation/wrong-answer 1 43 0.0
# English messages on request, from the installed library too.
printf '#define CHECKLIB_ENGLISH\n#include <checklib/checklib.h>\n%s\n' \
  'void RunChecker() { (void)OutputFile.ReadLong(); Finish(Ok, "read"); }' >"$dest/english.cc"
# shellcheck disable=SC2046
c++ -O2 "${sanitize[@]}" -o "$dest/english" "$dest/english.cc" $(pkg-config --cflags --libs checker) ||
  { echo "the pkg-config build of an English checker failed"; exit 1; }
printf 'x\n' >"$dest/english-output"
said=$("$dest/english" "$dest/english-output" "$dest/english-output" "$dest/english-output" 2>&1) || true
[ "$said" = 'Wrong output formatexpected an integer, found "x" ' ] ||
  { echo "the installed library's English checker said: $said"; exit 1; }
echo "installed, rendered, and built from outside"
