#include "checklib/finish.h"

#include "checklib/char_set.h"
#include "checklib/input_stream.h"
#include "checklib/judge_arguments.h"
#include "checklib/messages.h"
#include "checklib/read/stream_control.h"
#include "checklib/text/form.h"
#include "checklib/verdict/judge_state.h"
#include "checklib/verdict/protocol.h"
#include "platform/platform.h"

namespace checklib {

namespace checklib_detail {
ResultFileState ResultFile = {{}, "", false};
// What a checker may tell a judge beyond the verdict, here beside the one
// reader of it, so that a checker that tells nothing more links nothing more.
TeamMessageState TeamMessage = {false, {}};
ScoreState Score = {false, 0, {}, false, 0};
PassState Passes = {0, false, 0};
}  // namespace checklib_detail

const ShortString& ResultFileName = checklib_detail::ResultFile.Name;

namespace {

using checklib_detail::BuildResultText;
using checklib_detail::ConsoleWrite;
using checklib_detail::Report;
using checklib_detail::ResultText;

constexpr int NormalColour = 7;
constexpr int ToneHertz = 100;
constexpr int ToneMilliseconds = 30;

struct VerdictEntry {
  ShortString Name;
  int Colour;
};

// Indexed by verdict code; ExtraData shows the WrongFormat name in its own colour.
constexpr VerdictEntry VerdictTable[] = {
    {text::OkName, 10},   {text::WrongAnswerName, 12}, {text::WrongFormatName, 12},
    {text::FailName, 12}, {text::WrongFormatName, 11},
};

static_assert(text::ResultNumberKey.Length + text::ResultNameKey.Length +
                  text::CommentsKey.Length ==
              68);

bool ResultFileNamed() { return !ResultFileName.Empty(); }

void Put(ResultText& out, const ShortString& s) {
  for (std::size_t i = 0; i < s.Length; ++i) out.Bytes[out.Size++] = s.Data[i];
}

void PutLineEnd(ResultText& out) {
  out.Bytes[out.Size++] = '\r';
  out.Bytes[out.Size++] = '\n';
}

// False when creating, writing or closing the file failed; what was written
// before a failure stays in the file.
bool WriteResultFile(const ResultText& text) {
  const int fd = platform::CreateWrite(checklib_detail::ResultFile.Path);
  if (fd < 0) return false;
  const bool written = platform::WriteAll(fd, text.Bytes, text.Size);
  const bool closed = platform::Close(fd);
  return written && closed;
}

}  // namespace

ResultText checklib_detail::BuildResultText(Verdict verdict, const ShortString& name,
                                            const ShortString& message) {
  ResultText out{};
  Put(out, text::ResultNumberKey);
  out.Bytes[out.Size++] = static_cast<unsigned char>('0' + verdict);
  PutLineEnd(out);
  Put(out, text::ResultNameKey);
  Put(out, name);
  PutLineEnd(out);
  Put(out, text::CommentsKey);
  Put(out, message);
  PutLineEnd(out);
  return out;
}

void checklib_detail::KeepRussianMessages() { Hooks.Russian = true; }

void checklib_detail::ConsoleWrite(int colour, const ShortString& text) {
  if (ResultFileNamed()) return;
  platform::SetColour(colour);
  platform::ConsoleText(text.Data, text.Length);
  platform::SetColour(NormalColour);
}

// One function, its steps in order: split into helpers, the same steps took
// a quarter kilobyte more of every program.
void Finish(Verdict verdict, const ShortString& message) {
  const checklib_detail::Form& form = checklib_detail::CurrentForm();
  // 1. The form's step before any verdict (an interactor ends its talk).
  if (form.BeforeVerdict != nullptr) form.BeforeVerdict();

  // 2. At Ok the judged file must have ended: the form says how, or the
  // output has nothing left but blanks.
  ShortString comment = message;
  if (verdict == Ok && form.JudgedEnd != nullptr) {
    form.JudgedEnd();
  } else if (verdict == Ok) {
    OutputFile.Skip(Blanks);
    // Leftover data: this call is abandoned for the ExtraData report.
    if (!OutputFile.AtEnd()) Finish(ExtraData, comment);
  }
  // An undefined code: this call is abandoned before anything is shown.
  if (verdict > ExtraData) Finish(Fail, text::UndefinedVerdict);

  // 3. The name and message as every report shows them: a pending score
  // names an Ok, leftover data has its own message and, in the forms that
  // say where, its place; then the language's.
  const checklib_detail::ScoreState& score = checklib_detail::Score;
  const bool partial = verdict == Ok && score.Pending;
  if (verdict == ExtraData) {
    comment = text::ExtraInformation;
    if (form.PlaceClassic != nullptr) {
      comment = form.PlaceClassic(OutputFile, checklib_detail::CurrentPlace, comment);
    }
  }
  ShortString name = partial ? score.Name : VerdictTable[verdict].Name;
  // The setter's choice of language, else the form's.
  const checklib_detail::RunHooks& hooks = checklib_detail::Hooks;
  auto* const translate = hooks.Translate != nullptr ? hooks.Translate
                          : hooks.Russian            ? nullptr
                                                     : form.Translate;
  if (translate != nullptr) translate(name, comment);

  // 4. A judge's form: the outcome to its reporter, with what the judge is
  // told beyond it; the reporter ends the process.
  if (form.Reporter != nullptr) {
    const ShortString* team =
        checklib_detail::TeamMessage.Set ? &checklib_detail::TeamMessage.Text : nullptr;
    const double value = partial ? score.Value : verdict == Ok ? 1.0 : 0.0;
    const bool nextPass = verdict == Ok && checklib_detail::Passes.Requested;
    form.Reporter({verdict == ExtraData ? WrongFormat : verdict, name, comment, partial, value,
                   team, nextPass});
    platform::Exit(Fail);
  }

  // 5. The native report: the tone, the console, the result file, the exit
  // code. A judge that knows only whole verdicts must not give full points
  // for part of them: a partial score is a wrong answer here.
  if (partial) {
    verdict = WrongAnswer;
    comment = name + text::NameSeparator + comment;
    name = VerdictTable[WrongAnswer].Name;
  }
  const VerdictEntry& entry = VerdictTable[verdict];
  if (verdict == Fail) {
    platform::ToneOn(ToneHertz);
    platform::Delay(ToneMilliseconds);
    platform::ToneOff();
  }
  if (verdict == WrongAnswer) platform::SetColour(entry.Colour);
  ConsoleWrite(entry.Colour, name);
  if (verdict == ExtraData) verdict = WrongFormat;

  if (ResultFileNamed() && !checklib_detail::ResultFile.Failed) {
    if (!WriteResultFile(BuildResultText(verdict, name, comment))) {
      checklib_detail::ResultFile.Failed = true;
      // The report starts over as a failure; this call is abandoned.
      Finish(Fail, text::ResultFileFailure);
    }
  }

  ConsoleWrite(NormalColour, comment + text::Blank);
  platform::ConsoleLineEnd();
  if (verdict == Fail) platform::Exit(Fail);

  checklib_detail::StreamControl::CloseFile(InputFile);
  checklib_detail::StreamControl::CloseFile(OutputFile);
  checklib_detail::StreamControl::CloseFile(AnswerFile);
  platform::SetColour(NormalColour);
  platform::Exit(verdict == Ok || ResultFileNamed() ? 0 : verdict);
}

}  // namespace checklib
