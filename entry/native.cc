// The native program: checker INPUT-FILE OUTPUT-FILE ANSWER-FILE [Result_File],
// the verdict on the console, in the result file and as the exit code.
#include "checklib/checklib.h"
#include "checklib/start_up.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  platform::Start(argc, argv);
  StartUp();
  RunChecker();
  FinishWithoutVerdict();
}
