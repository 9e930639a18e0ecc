// The DMOJ entry: any checker as a DMOJ bridged checker of the coci type.
//   checker-dmoj input_file output_file answer_file
// Built as an interactor (CHECKLIB_INTERACTOR), DMOJ's interactor:
//   interactor input_file answer_file, the submission on standard input and
// output; exit 0 accepts, 1 rejects, 7 is a partial score ("partial X/Y"
// first on standard error), 3 an internal error. DMOJ shows the
// interactor's standard error to the contestant: the team's message, or
// without one the verdict's message, as a checker's feedback; a judge error
// shows its reason.
// Exit 0 accepts, 1 is a wrong answer, 2 a presentation error (a wrong
// format), 3 an internal error, 7 a partial score ("partial X/Y" on standard
// error); the message, as UTF-8, is the feedback on standard output.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

#include "checklib/checklib.h"
#include "checklib/finish.h"
#include "checklib/judge/interaction.h"
#include "checklib/judge/start_up.h"
#include "checklib/text/utf8.h"
#include "checklib/verdict/protocol.h"
#include "platform/platform.h"

// The protocol's plumbing, which lives in the library's own namespace.
namespace {
using checklib_detail::RenderReport;
using checklib_detail::RenderShown;
using checklib_detail::RenderText;
using checklib_detail::Report;
using checklib_detail::ReportLine;
using checklib_detail::SetReporter;

constexpr int Accepted = 0;
constexpr int WrongAnswerExit = 1;
constexpr int InternalError = 3;

constexpr int Partial = 7;

// The score as X/Y in lowest terms, to a billionth of the test's points.
void WritePartial(double score) {
  std::uint64_t points = static_cast<std::uint64_t>(std::llround(score * 1e9));
  std::uint64_t outOf = 1000000000;
  const std::uint64_t common = std::gcd(points, outOf);
  points /= common;
  outOf /= common;
  const ShortString line = Compose("partial ", points, '/', outOf, '\n');
  if (!platform::WriteAll(platform::StandardError, line.Data, line.Length)) {
    platform::Exit(InternalError);
  }
}

#if !defined(CHECKLIB_INTERACTOR)
constexpr int PresentationError = 2;

void ReportDmoj(const Report& report) {
  // The feedback is what the contestant sees: the team's message when the
  // checker gave one, else the verdict's; a judge error shows its reason.
  const ShortString& shown =
      report.TeamMessage != nullptr && report.Code != Fail ? *report.TeamMessage : report.Message;
  char feedback[3 * ShortString::Capacity + 1];
  std::size_t size = RenderShown(shown.Data, shown.Length, feedback);
  feedback[size++] = '\n';
  // Feedback that the judge could not read whole must not pass for a verdict.
  if (!platform::WriteAll(platform::StandardOutput, feedback, size)) {
    platform::Exit(InternalError);
  }
  if (report.Partial) {
    WritePartial(report.Score);
    platform::Exit(Partial);
  }
  switch (report.Code) {
    case Ok:
      platform::Exit(Accepted);
    case WrongAnswer:
      platform::Exit(WrongAnswerExit);
    case WrongFormat:
      platform::Exit(PresentationError);
    default:
      platform::Exit(InternalError);
  }
}

const char* Name() { return ProgramNameOr("checker-dmoj"); }
#endif

void Say(int fd, const char* text) { (void)platform::WriteAll(fd, text, std::strlen(text)); }

#if defined(CHECKLIB_INTERACTOR)
// The interactor's standard output is the submission's input, and its
// standard error is what the contestant sees, as a checker's feedback: the
// team's message, else the verdict's, after the partial score's line that
// DMOJ reads first.
void ReportInteractor(const Report& report) {
  if (report.Code == Fail) {
    const ReportLine line = RenderReport(report);
    (void)platform::WriteAll(platform::StandardError, line.Text, line.Size);
    platform::Exit(InternalError);
  }
  if (report.Partial) WritePartial(report.Score);
  const ReportLine line =
      RenderText(report.TeamMessage != nullptr ? *report.TeamMessage : report.Message);
  (void)platform::WriteAll(platform::StandardError, line.Text, line.Size);
  if (report.Partial) platform::Exit(Partial);
  platform::Exit(report.Code == Ok ? Accepted : WrongAnswerExit);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  platform::Start(argc, argv);
  checklib_detail::UseJudgeMessages();
#if defined(CHECKLIB_INTERACTOR)
  if (platform::ArgumentCount() != 2) {
    Say(platform::StandardError, "usage: ");
    Say(platform::StandardError, ProgramNameOr("interactor-dmoj"));
    Say(platform::StandardError, " input_file answer_file < submission's output > its input\n");
    platform::Exit(InternalError);
  }
  SetReporter(ReportInteractor);
  checklib_detail::StartInteraction(platform::StandardOutput);
  OpenValidatorStreams(platform::Argument(1), nullptr, platform::Argument(2));
#else
  if (platform::ArgumentCount() != 3) {
    Say(platform::StandardOutput, "usage: ");
    Say(platform::StandardOutput, Name());
    Say(platform::StandardOutput, " input_file output_file answer_file\n");
    platform::Exit(InternalError);
  }
  SetReporter(ReportDmoj);
  OpenValidatorStreams(platform::Argument(1), platform::Argument(2), platform::Argument(3));
#endif
  RunChecker();
  FinishWithoutVerdict();
}
