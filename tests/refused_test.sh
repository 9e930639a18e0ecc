#!/usr/bin/env bash
# What the library refuses to build: each snippet, compiled against the
# one-file header, must fail with the library's own reason.
#   tests/refused_test.sh ONE-HEADER
set -euo pipefail
header=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$header" "$work/checklib.h"
status=0
# refused_source REASON SOURCE: the source must not compile, saying REASON.
refused_source() {
  printf '%s\n' "$2" >"$work/snippet.cc"
  if g++ -std=gnu++17 -fsyntax-only "$work/snippet.cc" >"$work/log" 2>&1; then
    echo "builds, but must not: $2"
    status=1
  elif ! grep -qF "$1" "$work/log"; then
    cat "$work/log"
    echo "refused without saying \"$1\": $2"
    status=1
  fi
}
# refused REASON CODE: RunChecker's body must not compile, saying REASON.
refused() {
  refused_source "$1" "$(printf '#include "checklib.h"\nvoid RunChecker() {\n%s\n}' "$2")"
}
refused "a bool is not a piece of a message" 'Finish(Ok, Compose("found: ", true));'
refused "a bool is not a piece to write" 'NextPassInput.Write(1 < 2);'
# A checker's streams stay bound to the run's files, and the verdict's state
# is Finish's: nothing of the library's own reaches the source file.
refused "is private within this context" 'OutputFile.Open("in", Output);'
refused "is private within this context" 'OutputFile.Attach(0, "in", Output);'
refused "is private within this context" 'AnswerFile.CloseFile();'
refused "has not been declared" 'checklib_detail::Score = {};'
refused "has not been declared" 'platform::Exit(0);'
refused "was not declared in this scope" 'OpenStreams("a", "b", "c");'
refused "is not a member of" 'cp866::CharacterNotInCodePage866();'
# The self-test is of a package's validators alone.
refused_source "CHECKLIB_SELFTEST tests a package" \
  "$(printf '#define CHECKLIB_NATIVE\n#define CHECKLIB_SELFTEST\n#include "checklib.h"\nvoid RunChecker() {}')"
# The same snippets with words build.
printf '#include "checklib.h"\nvoid RunChecker() {\n%s\n}\n' \
  'NextPassInput.Write(1 < 2 ? "yes" : "no"); Finish(Ok, Compose("found: ", true ? "yes" : "no"));' \
  >"$work/snippet.cc"
g++ -std=gnu++17 -fsyntax-only "$work/snippet.cc" || { echo "the words do not build"; status=1; }

# Messages as a setter writes them: literals, std::string, std::string_view.
printf '#include "checklib.h"\n#include <string>\nvoid RunChecker() {\n%s\n}\n' \
  'const std::string s = "text"; SetTeamMessage("team"); SetTeamMessage(s);
   Expect(s.empty(), WrongAnswer, "text"); OutputFile.Expect(true, WrongAnswer, s);
   if (s.size() == 1) FinishScore(0.5, "half");
   if (s.size() == 2) FinishPass(s);
   if (s.size() == 3) OutputFile.Finish(WrongAnswer, "text");
   Finish(WrongAnswer, s);' \
  >"$work/snippet.cc"
g++ -std=gnu++17 -Wall -Wextra -fsyntax-only "$work/snippet.cc" ||
  { echo "messages written as text do not build"; status=1; }

# The language: the judges' forms English and the native one the system's
# Russian unless the source chooses; CHECKLIB_ENGLISH and CHECKLIB_RUSSIAN
# choose for every form, and not both.
printf '#include "checklib.h"\n%s\n' \
  'void RunChecker() { (void)OutputFile.ReadLong(); Finish(Ok, "read"); }' >"$work/english.cc"
printf 'x\n' >"$work/x"
native_said() { "$1" "$work/x" "$work/x" "$work/x" 2>&1 || true; }
icpc_said() {
  rm -rf "$work/feedback" && mkdir -p "$work/feedback"
  "$1" "$work/x" "$work/x" "$work/feedback/" <"$work/x" || true
  cat "$work/feedback/judgemessage.txt"
}
russian_native='Wrong output formatВместо "x" ожидалось дл. целое '
english_icpc='Wrong output format: line 1, column 1: expected an integer, found "x"'
for build in "native||$russian_native" "icpc||$english_icpc" \
    "native|-DCHECKLIB_RUSSIAN|$russian_native" \
    "icpc|-DCHECKLIB_RUSSIAN|Wrong output format: line 1, column 1: Вместо \"x\" ожидалось дл. целое"; do
  IFS='|' read -r form flag expected <<<"$build"
  form_flag=$([ "$form" = native ] && echo -DCHECKLIB_NATIVE || echo -DCHECKLIB_ICPC)
  # shellcheck disable=SC2086
  if g++ -std=gnu++17 -O1 $form_flag $flag -o "$work/language" "$work/english.cc"; then
    said=$("${form}_said" "$work/language")
    [ "$said" = "$expected" ] || { echo "the $form form with '$flag' said: $said"; status=1; }
  else
    echo "the $form form with '$flag' does not build"
    status=1
  fi
done
if g++ -std=gnu++17 -fsyntax-only -DCHECKLIB_ENGLISH -DCHECKLIB_RUSSIAN "$work/english.cc" \
    2>/dev/null; then
  echo "both languages at once build"
  status=1
fi
if g++ -std=gnu++17 -O1 -DCHECKLIB_NATIVE -DCHECKLIB_ENGLISH -o "$work/english" "$work/english.cc" &&
  g++ -std=gnu++17 -O1 -DCHECKLIB_ENGLISH -o "$work/english-icpc" "$work/english.cc"; then
  said=$("$work/english" "$work/x" "$work/x" "$work/x" 2>&1) || true
  [ "$said" = 'Wrong output formatexpected an integer, found "x" ' ] ||
    { echo "the English native form said: $said"; status=1; }
  mkdir -p "$work/feedback"
  "$work/english-icpc" "$work/x" "$work/x" "$work/feedback/" <"$work/x" || true
  said=$(cat "$work/feedback/judgemessage.txt")
  [ "$said" = 'Wrong output format: line 1, column 1: expected an integer, found "x"' ] ||
    { echo "the English ICPC form said: $said"; status=1; }
else
  echo "an English program does not build"
  status=1
fi

# A source file's own names, the library's inner ones among them, build in
# every form beside the library's: before the header and after it.
cat >"$work/own.cc" <<'SOURCE'
constexpr double Tolerance = 1e-6;
int Name() { return 1; }
struct Report {
  int Code;
};
int Accepted, Partial, Processes, Pending, Put, Say, Send, Bind, Words, StartUp;
struct Reporter {};
int SetReporter, OpenStreams, OpenValidatorStreams, OpenJudgedStreams, SetBeforeVerdict;
namespace platform {
int Exit;
}
namespace plain_decimal {
int BulkParser;
}
struct StreamFile {};
#include "checklib.h"
struct ResultText {};
int ConsoleWrite, BuildResultText, Main, EntryMain, checklib_detail;
// Called with the library's types, which lookup by argument must not tie to
// the library's own functions of those names.
int RenderText(const ShortString& text) { return text.Length; }
void ResetStream(InputStream&) {}
int RenderShown(const ShortString&, Verdict) { return 0; }
void RunChecker() {
  ResetStream(OutputFile);
  if (RenderText(Compose("x")) + RenderShown(ShortString{}, Ok) != 1) Finish(Fail, "");
  const Report report{Name()};
  Finish(report.Code == 1 ? Ok : WrongAnswer, Compose(Tolerance, ' ', platform::Exit));
}
void RunValidator() { Finish(Ok, text::OkMessage); }
void RunGenerator() {}
SOURCE
for form in NATIVE ICPC CMS DMOJ INPUT_VALIDATOR ANSWER_VALIDATOR GENERATOR; do
  if ! g++ -std=gnu++17 -Wall -Wextra -fsyntax-only -DCHECKLIB_$form "$work/own.cc" 2>"$work/log"; then
    cat "$work/log"
    echo "a source file's own names do not build beside the library (CHECKLIB_$form)"
    status=1
  fi
done
exit $status
