// A program of any form whose run fills what a run can and ends in its
// form's own report; then, with the library reset, it runs as a native
// checker on the files that RESET_INPUT, RESET_OUTPUT and RESET_ANSWER
// name, which must be a fresh native run's to the byte. With RESET_FRESH
// set it is that fresh native run alone. For tests/checklib/judge/
// reset_forms_test.sh, built in every form.
#include <fcntl.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdlib>

#include "checklib/checklib.h"
#include "checklib/judge/run_reset.h"
#include "checklib/judge/start_up.h"
#include "platform/platform.h"

// The library's own names, which a test reaches.
using namespace checklib;

namespace {

std::jmp_buf Back;
void Return(int) { std::longjmp(Back, 1); }

const char* Path(const char* name) {
  const char* path = std::getenv(name);
  return path != nullptr ? path : "";
}

[[noreturn]] void NativeRun() {
  OpenStreams(Path("RESET_INPUT"), Path("RESET_OUTPUT"), Path("RESET_ANSWER"));
  Expect(PassNumber() == 1, Fail, "pass ", PassNumber());
  Expect(JudgeArgumentCount() == 0, Fail, JudgeArgumentCount(), " judge arguments");
  Expect(ResultFileName.Empty(), Fail, "a result file");
  Expect(ContestantCount() == 1, Fail, ContestantCount(), " processes");
  (void)OutputFile.ReadLong();
  (void)OutputFile.ReadLong();
  Finish(Ok, Compose("read"));
}

// The form's run, its report on standard output and error thrown away.
void FormRun(bool scores) {
  const int out = ::dup(1), err = ::dup(2);
  const int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, 1);
  ::dup2(null, 2);
  platform::SetExitHandler(Return);
  if (setjmp(Back) == 0) {
    SetTeamMessage(Compose("team"));
    AddJudgeMessage(Compose("jury"));
    SetDiffPosition(1, 2);
    SetPassLimit(5);
    (void)PassNumber();
    (void)PassData();
    (void)JudgeArgumentCount();
    AnswerFile.SetRules(ReadRules::Format);
    (void)InputFile.ReadLong(0, 9, "n");
    if (scores) FinishPoints(1, 2, Compose("half"));
    Finish(Ok, Compose("whole"));
  }
  platform::SetExitHandler(nullptr);
  ::dup2(out, 1);
  ::dup2(err, 2);
  ::close(out);
  ::close(err);
  ::close(null);
  checklib_detail::ResetRunState();
}

void Run(bool scores) {
  if (std::getenv("RESET_FRESH") == nullptr) FormRun(scores);
  NativeRun();
}

}  // namespace

void RunChecker() { Run(true); }
void RunValidator() { Run(false); }
void RunGenerator() { Run(false); }
