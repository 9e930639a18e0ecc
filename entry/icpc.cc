// The ICPC-style entry: any checker as an output validator of those judges.
//   checker-icpc judge_input judge_answer feedback_dir [flags ...] < team_output
// Exit 42 accepts, 43 rejects; a failure of the check itself is a judge error,
// exit 1, with its message in feedback_dir/judgeerror.txt and
// judgemessage.txt. The verdict's message is the jury's, in
// judgemessage.txt; a team message goes to teammessage.txt and a partial
// score to score_multiplier.txt.
#include <cstdio>
#include <cstring>

#include "checklib/checklib.h"
#include "checklib/finish.h"
#include "checklib/judge_arguments.h"
#include "checklib/protocol.h"
#include "checklib/short_string.h"
#include "checklib/start_up.h"
#include "platform/platform.h"

namespace {

constexpr int Accepted = 42;
constexpr int Rejected = 43;
constexpr int JudgeError = 1;

const char* FeedbackDir = "";
// The folder's length without trailing separators, so that a folder given
// as "feedback/" gives "feedback/judgemessage.txt" ("fb\\" gives
// "fb\\judgemessage.txt" on Windows).
std::size_t FeedbackDirLength = 0;

void Say(const char* text, std::size_t size) {
  platform::ConsoleText(reinterpret_cast<const unsigned char*>(text), size);
}
void Say(const char* text) { Say(text, std::strlen(text)); }

// The program as it was called, so that a message names the checker itself.
const char* Name() { return ProgramNameOr("checker-icpc"); }

[[noreturn]] void JudgeErrorLine(const char* text) {
  Say(Name());
  Say(text);
  platform::ConsoleLineEnd();
  platform::Exit(JudgeError);
}

// Writes the report's line to the named file of the feedback folder; false
// when the folder is missing, not writable, or the path does not fit.
bool WriteFeedback(const char* fileName, const ReportLine& line) {
  char path[4096];
  const std::size_t dir = FeedbackDirLength, name = std::strlen(fileName);
  if (dir + 1 + name + 1 > sizeof path) return false;
  std::memcpy(path, FeedbackDir, dir);
  path[dir] = platform::PathSeparator;
  std::memcpy(path + dir + 1, fileName, name + 1);
  const int fd = platform::CreateWrite(path);
  if (fd < 0) return false;
  const bool written = platform::WriteAll(fd, line.Text, line.Size);
  return platform::Close(fd) && written;
}

[[noreturn]] void FeedbackFailed(const char* fileName, const ReportLine& line) {
  Say(Name());
  Say(": judge error: cannot write ");
  Say(FeedbackDir, FeedbackDirLength);
  const char separator[1] = {platform::PathSeparator};
  Say(separator, 1);
  Say(fileName);
  Say("; the verdict was ");
  // The report's own LF is the feedback file's; the console ends its line
  // as the system does.
  platform::ConsoleBytes(line.Text, line.Size - 1);
  platform::ConsoleLineEnd();
  platform::Exit(JudgeError);
}

void ReportIcpc(const Report& report) {
  const ReportLine line = RenderReport(report);
  if (report.Code == Fail) {
    // Where each judge reads the reason: BAPCtools judgeerror.txt, Kattis
    // problemtools only judgemessage.txt, DOMjudge both, for the jury alone.
    if (!WriteFeedback("judgeerror.txt", line)) FeedbackFailed("judgeerror.txt", line);
    if (!WriteFeedback("judgemessage.txt", line)) FeedbackFailed("judgemessage.txt", line);
    platform::Exit(JudgeError);
  }
  if (!WriteFeedback("judgemessage.txt", line)) FeedbackFailed("judgemessage.txt", line);
  if (report.TeamMessage != nullptr) {
    const ReportLine team = RenderText(*report.TeamMessage);
    if (!WriteFeedback("teammessage.txt", team)) FeedbackFailed("teammessage.txt", line);
  }
  if (report.Partial) {
    // A scoring validator's score as a fraction of the test case's points:
    // the multiplier, in [0, 1], of what the judge gives an accepted test.
    const ReportLine score = RenderText(Compose(report.Score));
    if (!WriteFeedback("score_multiplier.txt", score)) FeedbackFailed("score_multiplier.txt", line);
  }
  const checklib_detail::DiffPositionState& diff = checklib_detail::DiffPosition;
  if (report.Code != Ok && diff.Set) {
    // "answer-offset output-offset", as the judges' own validators write it.
    ReportLine position{};
    position.Size =
        static_cast<std::size_t>(std::snprintf(position.Text, sizeof position.Text, "%llu %llu\n",
                                               static_cast<unsigned long long>(diff.Answer),
                                               static_cast<unsigned long long>(diff.Output)));
    if (!WriteFeedback("diffposition.txt", position)) FeedbackFailed("diffposition.txt", position);
  }
  platform::Exit(report.Code == Ok ? Accepted : Rejected);
}

}  // namespace

int main(int argc, char** argv) {
  platform::Start(argc, argv);
  if (platform::ArgumentCount() < 3) {
    Say("usage: ");
    JudgeErrorLine(" judge_input judge_answer feedback_dir [flags ...] < team_output");
  }
  FeedbackDir = platform::Argument(3);
  // An empty folder would put the feedback files in the root folder.
  if (*FeedbackDir == '\0') JudgeErrorLine(": judge error: the feedback folder is empty");
  FeedbackDirLength = std::strlen(FeedbackDir);
  while (FeedbackDirLength > 0 && platform::IsPathSeparator(FeedbackDir[FeedbackDirLength - 1])) {
    --FeedbackDirLength;
  }
  SetReporter(ReportIcpc);
  checklib_detail::SetJudgeArguments(4, platform::ArgumentCount() - 3, true);
  OpenValidatorStreams(platform::Argument(1), nullptr, platform::Argument(2));
  RunChecker();
  FinishWithoutVerdict();
}
