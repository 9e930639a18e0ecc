#include "checklib/run_reset.h"

#include "checklib/finish.h"

void ResetStream(InputStream& stream) {
  stream.CloseFile();
  stream.CurrentChar = 0;
  stream.DataFile.Fd = 0;
  stream.DataFile.Pos = stream.DataFile.End = 0;
  // As at process start: opening the file sets the read size.
  stream.DataFile.ReadSize = 0;
  stream.DataFile.BytesRead = 0;
  stream.FileName = ShortString{};
  stream.Role = Input;
}

void ResetRunState() {
  ResetStream(InputFile);
  ResetStream(OutputFile);
  ResetStream(AnswerFile);
  ResultFileName = ShortString{};
  ResultFilePath = "";
  ResultFileFailed = false;
}
