// The DMOJ entry: any checker as a DMOJ bridged checker of the coci type.
//   checker-dmoj input_file output_file answer_file
// Exit 0 accepts, 1 is a wrong answer, 2 a presentation error (a wrong
// format), 3 an internal error; the message, as UTF-8, is the feedback on
// standard output.
#include <cstring>

#include "checklib/checklib.h"
#include "checklib/finish.h"
#include "checklib/protocol.h"
#include "checklib/start_up.h"
#include "platform/platform.h"

namespace {

constexpr int Accepted = 0;
constexpr int WrongAnswerExit = 1;
constexpr int PresentationError = 2;
constexpr int InternalError = 3;

void ReportDmoj(const Report& report) {
  char feedback[3 * ShortString::Capacity + 1];
  std::size_t size = platform::RenderCp866(report.Message.Data, report.Message.Length, feedback);
  feedback[size++] = '\n';
  // Feedback that the judge could not read whole must not pass for a verdict.
  if (!platform::WriteAll(platform::StandardOutput, feedback, size)) {
    platform::Exit(InternalError);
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

}  // namespace

int main(int argc, char** argv) {
  platform::Start(argc, argv);
  if (platform::ArgumentCount() != 3) {
    const char usage[] = " input_file output_file answer_file\n";
    (void)platform::WriteAll(platform::StandardOutput, "usage: ", 7);
    (void)platform::WriteAll(platform::StandardOutput, Name(), std::strlen(Name()));
    (void)platform::WriteAll(platform::StandardOutput, usage, sizeof usage - 1);
    platform::Exit(InternalError);
  }
  SetReporter(ReportDmoj);
  OpenValidatorStreams(platform::Argument(1), platform::Argument(2), platform::Argument(3));
  RunChecker();
  FinishWithoutVerdict();
}
