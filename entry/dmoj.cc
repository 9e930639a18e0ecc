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

#include "checklib/checklib.h"
#include "checklib/finish.h"
#include "checklib/judge/interaction.h"
#include "checklib/judge/start_up.h"
#include "checklib/read/place.h"
#include "checklib/text/form.h"
#include "checklib/text/utf8.h"
#include "checklib/verdict/protocol.h"
#include "platform/platform.h"

namespace checklib {

// The protocol's plumbing, which lives in the library's own namespace.
namespace {
using checklib_detail::RenderReport;
using checklib_detail::RenderShown;
using checklib_detail::RenderText;
using checklib_detail::Report;
using checklib_detail::ReportLine;
using checklib_detail::Say;

constexpr int Accepted = 0;
constexpr int WrongAnswerExit = 1;
constexpr int InternalError = 3;

constexpr int Partial = 7;

// The score as X/Y, the double's own fraction: a double in (0, 1) is an
// odd m over 2^k, so a share below 1 stays below the whole and one above 0
// above it. The denominator stays within 2^1023, which a judge may still
// take as a double; a share finer than that (below 2^-970) is rounded up
// to the next fraction over 2^1023, never to 0.
void WritePartial(double score) {
  int exponent = 0;
  const double fraction = std::frexp(score, &exponent);  // in [0.5, 1)
  std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int k = 53 - exponent;
  constexpr int MaxPower = 1023;
  if (k > MaxPower) {
    const int shift = k - MaxPower;
    const bool rest = shift >= 64 || (m & ((std::uint64_t{1} << shift) - 1)) != 0;
    m = (shift >= 64 ? 0 : m >> shift) + (rest ? 1 : 0);
    k = MaxPower;
  }
  while (k > 0 && (m & 1) == 0) {
    m >>= 1;
    --k;
  }
  // 2^k in decimal, its lowest digit first: at most 309 digits.
  unsigned char power[320] = {1};
  std::size_t digits = 1;
  for (int i = 0; i < k; ++i) {
    unsigned carry = 0;
    for (std::size_t d = 0; d < digits; ++d) {
      const unsigned twice = power[d] * 2u + carry;
      power[d] = static_cast<unsigned char>(twice % 10);
      carry = twice / 10;
    }
    if (carry != 0) power[digits++] = static_cast<unsigned char>(carry);
  }
  char line[8 + 20 + 1 + sizeof power + 1];
  std::size_t size = 0;
  for (const char c : {'p', 'a', 'r', 't', 'i', 'a', 'l', ' '}) line[size++] = c;
  char numerator[20];
  std::size_t n = 0;
  do {
    numerator[n++] = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  while (n > 0) line[size++] = numerator[--n];
  line[size++] = '/';
  while (digits > 0) line[size++] = static_cast<char>('0' + power[--digits]);
  line[size++] = '\n';
  if (!platform::WriteAll(platform::StandardError, line, size)) {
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

// The form: the verdict as DMOJ's exit codes, the message in UTF-8 that
// says where a classic read's fault stands; an interactor ends its talk
// first.
using checklib_detail::Form;
constexpr Form DmojForm = Form()
                              .With(&Form::Translate, checklib_detail::EnglishText)
#if defined(CHECKLIB_INTERACTOR)
                              .With(&Form::BeforeVerdict, checklib_detail::EndTalkOnce)
                              .With(&Form::Reporter, ReportInteractor)
#else
                              .With(&Form::Reporter, ReportDmoj)
#endif
                              .With(&Form::Utf8Text, checklib_detail::AppendUtf8Text)
                              .With(&Form::PlaceClassic, checklib_detail::PlacedClassic)
                              .With(&Form::LineCount, checklib_detail::CountLineEnds);

}  // namespace

int EntryMain(int argc, char** argv) {
  platform::Start(argc, argv);
  checklib_detail::InstallForm(DmojForm);
#if defined(CHECKLIB_INTERACTOR)
  const char* const talk = platform::TakeLeadingFlag(checklib_detail::TalkFlag);
  if (platform::ArgumentCount() != 2) {
    Say(platform::StandardError, "usage: ");
    Say(platform::StandardError, ProgramNameOr("interactor-dmoj"));
    Say(platform::StandardError, " input_file answer_file < submission's output > its input\n");
    platform::Exit(InternalError);
  }
  checklib_detail::StartInteraction(platform::StandardOutput);
  if (talk != nullptr) checklib_detail::RecordTalk(talk, 0);
  OpenValidatorStreams(platform::Argument(1), nullptr, platform::Argument(2));
#else
  if (platform::ArgumentCount() != 3) {
    Say(platform::StandardOutput, "usage: ");
    Say(platform::StandardOutput, Name());
    Say(platform::StandardOutput, " input_file output_file answer_file\n");
    platform::Exit(InternalError);
  }
  OpenValidatorStreams(platform::Argument(1), platform::Argument(2), platform::Argument(3));
#endif
  RunChecker();
  FinishWithoutVerdict();
}

}  // namespace checklib

int main(int argc, char** argv) { return checklib::EntryMain(argc, argv); }
