// The ICPC-style entry: any checker as an output validator of those judges.
//   checker-icpc judge_input judge_answer feedback_dir [flags ...] < team_output
// For an interactive problem also > team_input: an interactor is the same
// program.
// Exit 42 accepts, 43 rejects; a failure of the check itself is a judge error,
// exit 1, with its message in feedback_dir/judgeerror.txt and
// judgemessage.txt. The verdict's message is the jury's, in
// judgemessage.txt; a team message goes to teammessage.txt and a partial
// score to score_multiplier.txt.
#include <cstring>

#include "checklib/checklib.h"
#include "checklib/finish.h"
#include "checklib/judge/constraints.h"
#include "checklib/judge/interaction.h"
#include "checklib/judge/start_up.h"
#include "checklib/judge_arguments.h"
#include "checklib/output_stream.h"
#include "checklib/read/place.h"
#include "checklib/read/stream_control.h"
#include "checklib/short_string.h"
#include "checklib/text/form.h"
#include "checklib/text/utf8.h"
#include "checklib/verdict/judge_state.h"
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
using checklib_detail::SayOnConsole;

constexpr int Accepted = 42;
constexpr int Rejected = 43;
constexpr int JudgeError = 1;

// The feedback folder, the library's record of it, which FeedbackFile also
// reads: its length is without trailing separators, so that a folder given
// as "feedback/" gives "feedback/judgemessage.txt" ("fb\\" gives
// "fb\\judgemessage.txt" on Windows).
checklib_detail::FolderPath& Folder = checklib_detail::FeedbackFolder;
// A judge's form ends its lines in LF on every system, as the judges read
// them; only the native checker's lines end as the system's own.
void SayLineEnd() { platform::ConsoleBytes("\n", 1); }

// A path, as a message shows one, however long: a message's worth at a time.
void SayPath(const char* path, std::size_t size) {
  for (std::size_t at = 0; at < size;) {
    ShortString part{};
    at += checklib_detail::AppendUtf8Text(part, reinterpret_cast<const unsigned char*>(path) + at,
                                          size - at);
    char shown[3 * ShortString::Capacity];
    platform::ConsoleBytes(shown, RenderShown(part.Data, part.Length, shown));
  }
}

ShortString FolderText() { return checklib_detail::PathName(Folder.Path, Folder.Length); }

// The program as it was called, so that a message names the checker itself.
const char* Name() { return ProgramNameOr("checker-icpc"); }

[[noreturn]] void JudgeErrorLine(const char* text) {
  SayOnConsole(Name());
  SayOnConsole(text);
  SayLineEnd();
  platform::Exit(JudgeError);
}

// The named file of the feedback folder; false when the path does not fit.
bool FeedbackPath(const char* fileName, char (&path)[4096]) {
  const std::size_t dir = Folder.Length, name = std::strlen(fileName);
  if (dir + 1 + name + 1 > sizeof path) return false;
  std::memcpy(path, Folder.Path, dir);
  path[dir] = platform::PathSeparator;
  std::memcpy(path + dir + 1, fileName, name + 1);
  return true;
}

// Writes the report's line to the named file of the feedback folder, after
// what earlier passes wrote there when append is set, and after what before
// writes when there is one; false when the folder is missing, not writable,
// or the path does not fit.
bool WriteFeedback(const char* fileName, const ReportLine& line, bool append = false,
                   bool (*before)(int fd) = nullptr) {
  char path[4096];
  if (!FeedbackPath(fileName, path)) return false;
  const int fd = append ? platform::OpenAppend(path) : platform::CreateWrite(path);
  if (fd < 0) return false;
  const bool written =
      (before == nullptr || before(fd)) && platform::WriteAll(fd, line.Text, line.Size);
  return platform::Close(fd) && written;
}

// judgemessage.txt: the jury's own lines first, then the report's.
bool WriteJudgeMessage(const ReportLine& line, bool append) {
  return WriteFeedback("judgemessage.txt", line, append, checklib_detail::Hooks.WriteJudgeLines);
}

[[noreturn]] void FeedbackFailed(const char* fileName, const ReportLine& line) {
  SayOnConsole(Name());
  SayOnConsole(": judge error: cannot write ");
  SayPath(Folder.Path, Folder.Length);
  const char separator[1] = {platform::PathSeparator};
  SayOnConsole(separator, 1);
  SayOnConsole(fileName);
  SayOnConsole("; the verdict was ");
  // The report's own LF is the feedback file's; the console ends its line
  // as the system does.
  platform::ConsoleBytes(line.Text, line.Size - 1);
  SayLineEnd();
  platform::Exit(JudgeError);
}

// The library's own record of the pass being judged, kept in the feedback
// folder, which persists from pass to pass: the judge tells a validator
// nothing of it. What pass k keeps for pass k + 1 is .checklib-data-(k + 1),
// so that a pass writes its own while it reads the one before.
constexpr char PassFile[] = ".checklib-pass";
constexpr char NextPassFile[] = "nextpass.in";
constexpr char PassDataPrefix[] = ".checklib-data-";

struct FileName {
  char Text[32];
};
FileName PassDataName(int pass) {
  FileName name{};
  const ShortString text = Compose(PassDataPrefix, pass);
  std::memcpy(name.Text, text.Data, text.Length);
  return name;
}

// Creates the named file of the feedback folder: its descriptor, or -1.
int CreateFeedback(const char* fileName) {
  char path[4096];
  return FeedbackPath(fileName, path) ? platform::CreateWrite(path) : -1;
}

// Fail, "cannot write folder/file" (or read).
[[noreturn]] void FeedbackFault(const char* what, const char* fileName) {
  Finish(Fail, Compose(what, FolderText(), platform::PathSeparator, fileName));
}

int OpenNextPass() { return CreateFeedback(NextPassFile); }
[[noreturn]] void NextPassFailed() { FeedbackFault("cannot write ", NextPassFile); }

int OpenNextPassData() { return CreateFeedback(PassDataName(PassNumber() + 1).Text); }
[[noreturn]] void NextPassDataFailed() {
  FeedbackFault("cannot write ", PassDataName(PassNumber() + 1).Text);
}

void OpenPassData(InputStream& stream) {
  char path[4096];
  const FileName kept = PassDataName(PassNumber());
  if (!FeedbackPath(kept.Text, path)) FeedbackFault("cannot read ", kept.Text);
  checklib_detail::StreamControl::Open(stream, path, Answer);
}

// Writes what the stream holds and closes its file; false on a failure.
bool CloseWritten(OutputStream& stream) {
  checklib_detail::OutputState& s = checklib_detail::StateOf(stream);
  const bool written = platform::WriteAll(s.Fd, s.Buffer, s.Size);
  s.Size = 0;
  return platform::Close(s.Fd) && written;
}

// Closes an opened stream that the verdict makes void, without writing the
// rest.
void CloseVoid(OutputStream& stream) {
  const int fd = checklib_detail::StateOf(stream).Fd;
  if (fd >= 0) (void)platform::Close(fd);
}

// Removes the named file of the feedback folder, if it is there.
void RemoveFeedback(const char* fileName) {
  char path[4096];
  if (FeedbackPath(fileName, path)) (void)platform::RemoveFile(path);
}

// The pass that this run judges: 1 unless an earlier pass asked for it.
int ReadPassNumber() {
  char path[4096];
  if (!FeedbackPath(PassFile, path)) return 1;
  const int fd = platform::OpenRead(path);
  if (fd == platform::NoSuchFile) return 1;
  unsigned char text[16];
  const platform::ssize_t got = fd < 0 ? -1 : platform::Read(fd, text, sizeof text);
  if (fd >= 0) (void)platform::Close(fd);
  int number = 0;
  platform::ssize_t i = 0;
  while (i < got && i < 9 && text[i] >= '0' && text[i] <= '9')
    number = number * 10 + (text[i++] - '0');
  if (got <= 0 || i == 0 || i + 1 != got || text[i] != '\n' || number < 2) {
    JudgeErrorLine(": judge error: the feedback folder's .checklib-pass is not the library's");
  }
  return number;
}

// Ends this pass asking for another: the next pass's input complete in
// nextpass.in, and the pass's number recorded for it.
void RequestNextPass(const ReportLine& line) {
  if (!NextPassInput.Opened()) NextPassInput.WriteBytes("", 0);
  if (!CloseWritten(NextPassInput)) FeedbackFailed(NextPassFile, line);
  const FileName kept = PassDataName(PassNumber() + 1);
  if (NextPassData.Opened()) {
    if (!CloseWritten(NextPassData)) FeedbackFailed(kept.Text, line);
  } else {
    // A stale one from an earlier run in the same folder is not this pass's.
    RemoveFeedback(kept.Text);
  }
  if (PassNumber() > 1) RemoveFeedback(PassDataName(PassNumber()).Text);
  if (!WriteFeedback(PassFile, RenderText(Compose(PassNumber() + 1)))) {
    FeedbackFailed(PassFile, line);
  }
}

// The last pass leaves no request behind: a nextpass.in beside any verdict
// but a request would be the judge's error, and a stale pass record would
// misnumber a later run in the same folder.
void EndPasses(const ReportLine& line) {
  if (NextPassInput.Opened()) {
    CloseVoid(NextPassInput);
    char path[4096];
    if (FeedbackPath(NextPassFile, path) && !platform::RemoveFile(path)) {
      FeedbackFailed(NextPassFile, line);
    }
  }
  if (NextPassData.Opened()) {
    CloseVoid(NextPassData);
    RemoveFeedback(PassDataName(PassNumber() + 1).Text);
  }
  if (PassNumber() > 1) {
    RemoveFeedback(PassDataName(PassNumber()).Text);
    RemoveFeedback(PassFile);
  }
}

// A score as the judges parse it, and a line end: plain decimal, never an
// exponent, which DOMjudge took only lately. The shortest digits that read
// back as the value, with the point moved where the exponent puts it, in
// full however long (1e308 has 309 digits, 5e-324 has 324 decimals).
ReportLine PlainNumberLine(double value) {
  const ShortString text = FormatReal(value, ShortestReal);
  ReportLine out{};
  const auto put = [&out](char c) { out.Text[out.Size++] = c; };
  std::size_t e = 0;
  while (e < text.Length && text.Data[e] != 'e') ++e;
  if (e == text.Length) {
    for (std::size_t i = 0; i < text.Length; ++i) put(static_cast<char>(text.Data[i]));
    put('\n');
    return out;
  }
  char digits[32];
  std::size_t count = 0;
  for (std::size_t i = 0; i < e && count < sizeof digits; ++i) {
    if (text.Data[i] >= '0' && text.Data[i] <= '9')
      digits[count++] = static_cast<char>(text.Data[i]);
  }
  int exponent = 0;
  const bool negative = text.Data[e + 1] == '-';
  for (std::size_t i = e + 2; i < text.Length; ++i) exponent = exponent * 10 + (text.Data[i] - '0');
  if (negative) exponent = -exponent;
  // A score is never negative: the digits are the value's, one before the
  // point in the exponent form. At most 2 + 323 + 17 bytes, well within the
  // line.
  static_assert(sizeof(ReportLine::Text) > 2 + 324 + 32 + 1);
  if (exponent < 0) {
    put('0');
    put('.');
    for (int z = 1; z < -exponent; ++z) put('0');
    for (std::size_t i = 0; i < count; ++i) put(digits[i]);
  } else {
    for (std::size_t i = 0; i < count; ++i) put(digits[i]);
    for (int z = static_cast<int>(count) - 1; z < exponent; ++z) put('0');
  }
  put('\n');
  return out;
}

// The package's flag score_txt: its judges read points from score.txt and
// nothing else (problemtools, DOMjudge), so every accept must give them.
bool ScoresInPoints() {
  for (int n = 1; n <= JudgeArgumentCount(); ++n) {
    if (std::strcmp(JudgeArgument(n), "score_txt") == 0) return true;
  }
  return false;
}

void ReportIcpc(const Report& report) {
  // An accept without points would get the test's full score there, and a
  // share in score_multiplier.txt would be lost: the checker's own fault.
  if (report.Code == Ok && !report.NextPass && !checklib_detail::Score.HasPoints &&
      ScoresInPoints()) {
    Finish(Fail, report.Partial ? text::ShareWithoutMaximum : text::AcceptWithoutPoints);
  }
  const ReportLine line = RenderReport(report);
  // Each pass adds its messages to those of the passes before.
  const bool append = PassNumber() > 1;
  if (!report.NextPass) EndPasses(line);
  if (report.Code == Fail) {
    // The reason in judgeerror.txt alone, which every judge shows once:
    // BAPCtools reads it before judgemessage.txt, problemtools shows every
    // file of the folder, DOMjudge appends it to judgemessage.txt. The
    // jury's own lines, if any, stay in judgemessage.txt.
    if (!WriteFeedback("judgeerror.txt", line)) FeedbackFailed("judgeerror.txt", line);
    if (checklib_detail::Hooks.WriteJudgeLines != nullptr &&
        !WriteFeedback("judgemessage.txt", ReportLine{}, append,
                       checklib_detail::Hooks.WriteJudgeLines)) {
      FeedbackFailed("judgemessage.txt", line);
    }
    platform::Exit(JudgeError);
  }
  if (!WriteJudgeMessage(line, append)) FeedbackFailed("judgemessage.txt", line);
  if (report.TeamMessage != nullptr) {
    const ReportLine team = RenderText(*report.TeamMessage);
    if (!WriteFeedback("teammessage.txt", team, append)) FeedbackFailed("teammessage.txt", line);
  }
  const checklib_detail::ScoreState& scored = checklib_detail::Score;
  if (report.Code == Ok && scored.HasPoints) {
    // Points, which every judge of the format reads (problemtools and
    // DOMjudge read nothing else); never beside a multiplier.
    if (!WriteFeedback("score.txt", PlainNumberLine(scored.Points))) {
      FeedbackFailed("score.txt", line);
    }
  } else if (report.Partial) {
    // A scoring validator's score as a fraction of the test case's points:
    // the multiplier, in [0, 1], of what the judge gives an accepted test.
    const ReportLine score = PlainNumberLine(report.Score);
    if (!WriteFeedback("score_multiplier.txt", score)) FeedbackFailed("score_multiplier.txt", line);
  }
  const checklib_detail::DiffPositionState& diff = checklib_detail::DiffPosition;
  if (report.Code != Ok && diff.Set) {
    // "answer-offset output-offset", as the judges' own validators write it.
    const ReportLine position = RenderText(Compose(diff.Answer, ' ', diff.Output));
    if (!WriteFeedback("diffposition.txt", position)) FeedbackFailed("diffposition.txt", line);
  }
  if (report.NextPass) RequestNextPass(line);
  if (!checklib_detail::WriteConstraints()) {
    SayOnConsole(Name());
    SayOnConsole(": judge error: cannot write the constraints file ");
    SayPath(checklib_detail::ConstraintsPath(), std::strlen(checklib_detail::ConstraintsPath()));
    SayLineEnd();
    platform::Exit(JudgeError);
  }
  platform::Exit(report.Code == Ok ? Accepted : Rejected);
}

// The form: the talk's end before any verdict, the feedback folder's files,
// UTF-8 messages that say where a classic read's fault stands, passes read
// from the folder and the next pass's files written there.
using checklib_detail::Form;
constexpr Form IcpcForm = Form()
                              .With(&Form::Translate, checklib_detail::EnglishText)
                              .With(&Form::BeforeVerdict, checklib_detail::EndTalkOnce)
                              .With(&Form::Reporter, ReportIcpc)
                              .With(&Form::Utf8Text, checklib_detail::AppendUtf8Text)
                              .With(&Form::PlaceClassic, checklib_detail::PlacedClassic)
                              .With(&Form::LineCount, checklib_detail::CountLineEnds)
                              .With(&Form::ReadPass, ReadPassNumber)
                              .With(&Form::OpenPassData, OpenPassData)
                              .WithOutput(0, {&NextPassInput, OpenNextPass, NextPassFailed})
                              .WithOutput(1, {&NextPassData, OpenNextPassData, NextPassDataFailed});

// The talk written down where a flag asks: a bare name in the feedback
// folder, up to a bound that keeps it within the judges' limit on what a
// validator writes; a path as it is, whole.
void RecordTalkAsked() {
  const char* const name = checklib_detail::TalkPath();
  if (name == nullptr) return;
  bool bare = *name != '\0';
  for (const char* at = name; *at != '\0'; ++at) bare = bare && !platform::IsPathSeparator(*at);
  if (!bare) {
    checklib_detail::RecordTalk(name, 0);
    return;
  }
  // The library's own feedback files are no name for it.
  (void)checklib_detail::FeedbackFolderFor(name);
  char path[4096];
  if (!FeedbackPath(name, path)) FeedbackFault("cannot write ", name);
  checklib_detail::RecordTalk(path, checklib_detail::FeedbackTalkBound);
}

}  // namespace

int EntryMain(int argc, char** argv) {
  platform::Start(argc, argv);
  checklib_detail::InstallForm(IcpcForm);
  if (platform::ArgumentCount() < 3) {
    SayOnConsole("usage: ");
    JudgeErrorLine(" judge_input judge_answer feedback_dir [flags ...] < team_output");
  }
  Folder.Path = platform::Argument(3);
  Folder.Separator = platform::PathSeparator;
  // An empty folder would put the feedback files in the root folder.
  if (*Folder.Path == '\0') JudgeErrorLine(": judge error: the feedback folder is empty");
  Folder.Length = std::strlen(Folder.Path);
  while (Folder.Length > 0 && platform::IsPathSeparator(Folder.Path[Folder.Length - 1])) {
    --Folder.Length;
  }
  checklib_detail::SetJudgeArguments(4, platform::ArgumentCount() - 3, true);
  // BAPCtools' `bt constraints` asks an output validator too, when it reads
  // the answers: the answer's and the output's values, which the input
  // validator's file does not hold.
  if (checklib_detail::ConstraintsPath() != nullptr) checklib_detail::StartConstraints(false);
  // An interactive problem's validator talks with the submission: its
  // output comes on standard input, and standard output is its input. For
  // any other problem nothing is written there.
  checklib_detail::StartInteraction(platform::StandardOutput);
  RecordTalkAsked();
  OpenValidatorStreams(platform::Argument(1), nullptr, platform::Argument(2));
  RunChecker();
  FinishWithoutVerdict();
}

}  // namespace checklib

int main(int argc, char** argv) { return checklib::EntryMain(argc, argv); }
