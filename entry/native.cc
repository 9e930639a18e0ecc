// The native program: checker INPUT-FILE OUTPUT-FILE ANSWER-FILE [Result_File],
// the verdict on the console, in the result file and as the exit code.
//
// Built as an interactor (CHECKLIB_INTERACTOR): interactor INPUT-FILE
// ANSWER-FILE [Result_File], the solution's output on standard input and its
// input on standard output, the verdict reported as the checker's.
#include "checklib/checklib.h"
#include "checklib/compose.h"
#include "checklib/judge/interaction.h"
#include "checklib/judge/start_up.h"
#include "checklib/text/form.h"
#include "platform/platform.h"

namespace checklib {

namespace {

// The form: the system's own, and for an interactor the talk's end before
// any verdict.
#if defined(CHECKLIB_INTERACTOR)
constexpr checklib_detail::Form NativeInteractorForm = checklib_detail::Form().With(
    &checklib_detail::Form::BeforeVerdict, checklib_detail::EndTalkOnce);
#endif

}  // namespace

int EntryMain(int argc, char** argv) {
  platform::Start(argc, argv);
#if defined(CHECKLIB_INTERACTOR)
  checklib_detail::InstallForm(NativeInteractorForm);
  // interactor --interaction_file PATH ...: the talk written down.
  const char* const talk = platform::TakeLeadingFlag(checklib_detail::TalkFlag);
  const int count = platform::ArgumentCount();
  if (count != 2 && count != 3) {
    Finish(Fail, Compose("usage: ", ProgramNameOr("interactor"),
                         " INPUT-FILE ANSWER-FILE [Result_File] < solution's output > "
                         "solution's input"));
  }
  SetResultFile(count == 3 ? platform::Argument(3) : "");
  checklib_detail::StartInteraction(platform::StandardOutput);
  if (talk != nullptr) checklib_detail::RecordTalk(talk, 0);
  OpenStreams(platform::Argument(1), nullptr, platform::Argument(2));
#else
  // The native form is the state at process start.
  StartUp();
#endif
  RunChecker();
  FinishWithoutVerdict();
}

}  // namespace checklib

int main(int argc, char** argv) { return checklib::EntryMain(argc, argv); }
