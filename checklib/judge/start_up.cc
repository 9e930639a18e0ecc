/*
 * Turns the command line into open streams before anything is judged. StartUp tests the argument
 * count, records the result file and only then opens the streams, so a failure while opening finds
 * the result path already set. OpenStreams and OpenValidatorStreams share OpenOutput and differ in
 * order: the second opens and checks the answer before it touches the output.
 */
#include "checklib/judge/start_up.h"

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/messages.h"
#include "checklib/read/stream_control.h"
#include "checklib/verdict/judge_state.h"
#include "platform/platform.h"

namespace checklib {

void StartUp() {
  const int count = platform::ArgumentCount();
  // Tested before the result file is recorded, so the usage failure always
  // goes to the console.
  if (count != 3 && count != 4) Finish(Fail, text::UsageMessage);
  SetResultFile(count == 4 ? platform::Argument(4) : "");
  OpenStreams(platform::Argument(1), platform::Argument(2), platform::Argument(3));
}

void SetResultFile(const char* path) {
  checklib_detail::ResultFileState& result = checklib_detail::ResultFile;
  result.Path = path;
  result.Name = checklib_detail::PathName(path);
}

namespace {

void OpenOutput(const char* output) {
  if (output != nullptr) {
    checklib_detail::StreamControl::Open(OutputFile, output, Output);
  } else {
    // Standard input has no path, so the stream is given a name to go by.
    checklib_detail::StreamControl::Attach(OutputFile, platform::StandardInput, "standard input",
                                           Output);
  }
}

}  // namespace

void OpenStreams(const char* input, const char* output, const char* answer) {
  checklib_detail::StreamControl::Open(InputFile, input, Input);
  OpenOutput(output);
  checklib_detail::StreamControl::Open(AnswerFile, answer, Answer);
}

void OpenValidatorStreams(const char* input, const char* output, const char* answer) {
  checklib_detail::StreamControl::Open(InputFile, input, Input);
  checklib_detail::StreamControl::Open(AnswerFile, answer, Answer);
  // Open can return with the answer unopened, so the test stands here, ahead of the output.
  if (!AnswerFile.State.DataFile.IsOpen) Finish(Fail, text::MissingFile + AnswerFile.FileName());
  OpenOutput(output);
}

void FinishWithoutVerdict() { Finish(Fail, text::NoVerdict); }

const char* ProgramNameOr(const char* fallback) {
  const char* name = platform::ProgramName();
  // The name must not be null: only an empty one selects the fallback.
  return *name != '\0' ? name : fallback;
}

}  // namespace checklib
