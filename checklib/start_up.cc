#include "checklib/start_up.h"

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/messages.h"
#include "platform/platform.h"

void StartUp() {
  const int count = platform::ArgumentCount();
  // Tested before the result file is recorded, so the usage failure always
  // goes to the console.
  if (count != 3 && count != 4) Finish(Fail, text::UsageMessage);
  if (count == 4) {
    ResultFilePath = platform::Argument(4);
    ResultFileName = ShortString::FromC(ResultFilePath);
  } else {
    ResultFilePath = "";
    ResultFileName = ShortString{};
  }
  InputFile.Open(platform::Argument(1), Input);
  OutputFile.Open(platform::Argument(2), Output);
  AnswerFile.Open(platform::Argument(3), Answer);
}
