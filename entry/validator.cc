// The validators' entry, as the package format's judges run them:
//   input-validator [arguments] < input
//   answer-validator input [arguments] < answer     (CHECKLIB_ANSWER_VALIDATOR)
// The data on standard input is read by the Exact rules unless RunValidator
// sets others. Exit 42 when it is valid: RunValidator called Finish(Ok) or
// returned, and the data has ended. Exit 43 when it is not, with the reason
// on standard error. A fault of the validator's own (Fail: a bad argument, a
// missing input file) exits 1, saying so on standard error.
#include "checklib/checklib.h"
#include "checklib/finish.h"
#include "checklib/judge/constraints.h"
#include "checklib/judge/start_up.h"
#include "checklib/judge_arguments.h"
#include "checklib/read/place.h"
#include "checklib/short_string.h"
#include "checklib/text/form.h"
#include "checklib/text/utf8.h"
#include "checklib/verdict/judge_state.h"
#include "checklib/verdict/protocol.h"
#include "platform/platform.h"

namespace checklib {

// The protocol's plumbing, which lives in the library's own namespace.
namespace {
using checklib_detail::OpenJudgedStreams;
using checklib_detail::RenderText;
using checklib_detail::Report;
using checklib_detail::ReportLine;
using checklib_detail::Say;
}  // namespace

namespace checklib_detail::validator {

constexpr int Valid = 42;
constexpr int Invalid = 43;
constexpr int OwnFault = 1;

#if defined(CHECKLIB_ANSWER_VALIDATOR)
constexpr bool ForAnswer = true;
InputStream& Judged = AnswerFile;
#else
constexpr bool ForAnswer = false;
InputStream& Judged = InputFile;
#endif

const char* Name() { return ProgramNameOr(ForAnswer ? "answer-validator" : "input-validator"); }

[[noreturn]] void OwnFaultLine(const ShortString& text) {
  Say(platform::StandardError, Compose(Name(), ": validator error: ", text));
  platform::Exit(OwnFault);
}

void ReportValidator(const Report& report) {
  if (report.Code == Fail) OwnFaultLine(report.Message);
  // What was recorded is the judge's even for data found invalid: the
  // values seen up to the fault are seen.
  if (!WriteConstraints()) {
    OwnFaultLine(Compose("cannot write the constraints file ", PathName(ConstraintsPath())));
  }
  if (report.Code == Ok) platform::Exit(Valid);
  Say(platform::StandardError, Compose("invalid: ", report.Message));
  platform::Exit(Invalid);
}

void JudgedEnd() { Judged.ReadEnd(); }

// The form: the judged data must end by its rules, the verdict is an exit
// code with the reason on standard error, in UTF-8 that says where a
// classic read's fault stands.
constexpr Form ValidatorForm = Form()
                                   .With(&Form::Translate, checklib_detail::EnglishText)
                                   .With(&Form::JudgedEnd, JudgedEnd)
                                   .With(&Form::Reporter, ReportValidator)
                                   .With(&Form::Utf8Text, AppendUtf8Text)
                                   .With(&Form::PlaceClassic, PlacedClassic)
                                   .With(&Form::LineCount, CountLineEnds);

}  // namespace checklib_detail::validator

int EntryMain(int argc, char** argv) {
  namespace v = checklib_detail::validator;
  platform::Start(argc, argv);
  checklib_detail::InstallForm(v::ValidatorForm);
  if (v::ForAnswer && platform::ArgumentCount() < 1) {
    Say(platform::StandardError, Compose("usage: ", v::Name(), " input [arguments] < answer"));
    platform::Exit(v::OwnFault);
  }
  const int first = v::ForAnswer ? 2 : 1;
  checklib_detail::SetJudgeArguments(first, platform::ArgumentCount() - first + 1, true);
  // An answer validator records the answer's reads alone: its reads of the
  // input repeat the input validator's.
  if (checklib_detail::ConstraintsPath() != nullptr) {
    checklib_detail::StartConstraints(!v::ForAnswer);
  }
  OpenJudgedStreams(v::Judged, v::ForAnswer ? platform::Argument(1) : nullptr);
  RunValidator();
  // A validator that returns has found nothing wrong; the data must still
  // have ended.
  Finish(Ok, ShortString{});
}

}  // namespace checklib

int main(int argc, char** argv) { return checklib::EntryMain(argc, argv); }
