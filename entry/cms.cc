// The CMS entry: any checker in the checker protocol of CMS.
//   checker-cms input correct_output contestant_output [batch|outputonly]
// Built as an interactor (CHECKLIB_INTERACTOR), a Communication task's
// manager: manager from_user to_user < input, reporting the same way.
// The outcome goes to standard output (1.0 accepted, 0.0 otherwise) and the
// message to standard error; a failure of the check itself exits 1, so that
// the judge reports the evaluation as failed.
#include <cstring>

#include "checklib/checklib.h"
#include "checklib/finish.h"
#include "checklib/judge/interaction.h"
#include "checklib/judge/start_up.h"
#include "checklib/judge_arguments.h"
#include "checklib/messages.h"
#include "checklib/read/place.h"
#include "checklib/read/stream_control.h"
#include "checklib/text/form.h"
#include "checklib/text/utf8.h"
#include "checklib/verdict/judge_state.h"
#include "checklib/verdict/protocol.h"
#include "platform/platform.h"

namespace checklib {

// The protocol's plumbing, which lives in the library's own namespace.
namespace {
using checklib_detail::Report;
using checklib_detail::Say;
using checklib_detail::ShowCharacter;
using checklib_detail::ShownCharacter;

constexpr int Evaluated = 0;
constexpr int EvaluationFailed = 1;

// CMS refuses the whole evaluation when its first line of standard error holds
// a code point in U+0000-U+0008, U+000A-U+001F or U+007F-U+00BF. Six bytes
// have a screen glyph there (0x14 ¶, 0x15 §, 0xF8 °, 0xFA ·, 0xFD ¤, 0xFF
// no-break space), and a text's own UTF-8 can hold one (« ©); on this line
// they are written as \xHH instead, a byte of the text each.
bool CmsRefuses(const char* glyph, std::size_t size) {
  const auto lead = static_cast<unsigned char>(glyph[0]);
  if (size == 1) return (lead < 0x20 && lead != 0x09) || lead == 0x7F;
  return size == 2 && lead == 0xC2;  // U+0080 to U+00BF
}

// The contestant's line and, after it, the jury's for the admins alone.
struct CmsLines {
  char Text[4 * (3 * ShortString::Capacity + 64)];
  std::size_t Size;
};

void PutSafe(CmsLines& lines, const ShortString& text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  bool run = false;
  for (std::size_t at = 0; at < text.Length;) {
    const ShownCharacter c = ShowCharacter(text.Data, text.Length, at, run);
    if (c.Length != 0 && CmsRefuses(c.Bytes, c.Length)) {
      for (std::size_t i = 0; i < c.Size; ++i) {
        const unsigned char b = text.Data[at + i];
        const char escape[4] = {'\\', 'x', Hex[b >> 4], Hex[b & 15]};
        std::memcpy(lines.Text + lines.Size, escape, sizeof escape);
        lines.Size += sizeof escape;
      }
    } else {
      std::memcpy(lines.Text + lines.Size, c.Bytes, c.Length);
      lines.Size += c.Length;
    }
    at += c.Size;
  }
}

void PutAscii(CmsLines& lines, const char* text) {
  const std::size_t size = std::strlen(text);
  std::memcpy(lines.Text + lines.Size, text, size);
  lines.Size += size;
}

void PutVerdict(CmsLines& lines, const Report& report) {
  PutSafe(lines, report.Name);
  PutAscii(lines, ": ");
  PutSafe(lines, report.Message);
  PutAscii(lines, "\n");
}

void ReportCms(const Report& report) {
  CmsLines lines{};
  // The contestant sees the team's message when the checker set one, and
  // the verdict's message stays with the admins; else the verdict's line.
  if (report.TeamMessage != nullptr && report.Code != Fail) {
    PutSafe(lines, *report.TeamMessage);
    PutAscii(lines, "\nADMIN_MESSAGE: ");
  }
  PutVerdict(lines, report);
  // A person at a console reads it through the console, which shows UTF-8
  // rightly on Windows too; a judge reads the bytes as they are.
  if (platform::ConsoleOnTerminal()) {
    platform::ConsoleBytes(lines.Text, lines.Size);
  } else {
    (void)platform::WriteAll(platform::StandardError, lines.Text, lines.Size);
  }
  // The jury's own lines after the verdict's, past the line CMS shows.
  if (checklib_detail::Hooks.WriteJudgeLines != nullptr) {
    (void)checklib_detail::Hooks.WriteJudgeLines(platform::StandardError);
  }
  if (report.Code == Fail) platform::Exit(EvaluationFailed);
  const ShortString outcome = report.Partial      ? Compose(report.Score, '\n')
                              : report.Code == Ok ? Compose("1.0\n")
                                                  : Compose("0.0\n");
  // An outcome the judge could not read whole must not pass for one.
  if (!platform::WriteAll(platform::StandardOutput, outcome.Data, outcome.Length)) {
    platform::Exit(EvaluationFailed);
  }
  platform::Exit(Evaluated);
}

// The form: the outcome on standard output, the message on standard error
// in UTF-8 that says where a classic read's fault stands; a manager ends its
// talk first.
using checklib_detail::Form;
constexpr Form CmsForm = Form()
                             .With(&Form::Translate, checklib_detail::EnglishText)
#if defined(CHECKLIB_INTERACTOR)
                             .With(&Form::BeforeVerdict, checklib_detail::EndTalkOnce)
#endif
                             .With(&Form::Reporter, ReportCms)
                             .With(&Form::Utf8Text, checklib_detail::AppendUtf8Text)
                             .With(&Form::PlaceClassic, checklib_detail::PlacedClassic)
                             .With(&Form::LineCount, checklib_detail::CountLineEnds);

}  // namespace

int EntryMain(int argc, char** argv) {
  platform::Start(argc, argv);
  checklib_detail::InstallForm(CmsForm);
#if defined(CHECKLIB_INTERACTOR)
  // A Communication task's manager: the FIFOs from and to each process of
  // the submission, in pairs, the test's input on standard input; no
  // correct output, so AnswerFile reads as empty. The first process's talk
  // may be written down.
  const char* const talk = platform::TakeLeadingFlag(checklib_detail::TalkFlag);
  const int count = platform::ArgumentCount();
  if (count < 2 || count % 2 != 0) {
    Say(platform::StandardError, "usage: ");
    Say(platform::StandardError, ProgramNameOr("manager"));
    Say(platform::StandardError, " from_user to_user [from_user to_user ...] < input\n");
    platform::Exit(EvaluationFailed);
  }
  const int processes = count / 2;
  if (processes > MaxContestants) {
    Say(platform::StandardError, ProgramNameOr("manager"));
    Say(platform::StandardError, ": more processes than an interactor talks with\n");
    platform::Exit(EvaluationFailed);
  }
  int fromFds[MaxContestants], toFds[MaxContestants];
  const char* fromNames[MaxContestants];
  for (int n = 0; n < processes; ++n) {
    fromNames[n] = platform::Argument(2 * n + 1);
    if (!platform::OpenTalk(fromNames[n], platform::Argument(2 * n + 2), fromFds[n], toFds[n])) {
      Say(platform::StandardError, ProgramNameOr("manager"));
      Say(platform::StandardError,
          ": cannot open the FIFOs to and from the submission's process\n");
      platform::Exit(EvaluationFailed);
    }
  }
  checklib_detail::StartTalks(processes, fromFds, fromNames, toFds);
  if (talk != nullptr) checklib_detail::RecordTalk(talk, 0);
  checklib_detail::StreamControl::Attach(InputFile, platform::StandardInput, "standard input",
                                         Input);
  checklib_detail::StreamControl::Open(AnswerFile, "", Answer);
#else
  // CMS may add a fourth argument, the task's type (batch, outputonly);
  // refusing it would fail every evaluation. A checker reads it as
  // JudgeArgument(1).
  if (platform::ArgumentCount() != 3 && platform::ArgumentCount() != 4) {
    Say(platform::StandardError, "usage: ");
    Say(platform::StandardError, ProgramNameOr("checker-cms"));
    Say(platform::StandardError, " input correct_output contestant_output [task_type]\n");
    platform::Exit(EvaluationFailed);
  }
  checklib_detail::SetJudgeArguments(4, platform::ArgumentCount() - 3, false);
  OpenValidatorStreams(platform::Argument(1), platform::Argument(3), platform::Argument(2));
#endif
  RunChecker();
  FinishWithoutVerdict();
}

}  // namespace checklib

int main(int argc, char** argv) { return checklib::EntryMain(argc, argv); }
