/*
 * Puts the three input streams and the result file's record back to starting values, so that
 * another run can follow in the same process. ResetRunState passes each stream through ResetStream
 * and then empties the record.
 */
#include "checklib/judge/run_reset.h"

#include "checklib/finish.h"

void checklib_detail::ResetStream(InputStream& stream) {
  // Has to come first: the lines below overwrite the descriptor that closing needs.
  checklib_detail::StreamControl::CloseFile(stream);
  checklib_detail::StreamState& state = stream.State;
  state.CurrentChar = 0;
  state.DataFile.Fd = 0;
  state.DataFile.Pos = state.DataFile.End = 0;
  // As at process start: opening the file sets the read size.
  state.DataFile.ReadSize = 0;
  state.DataFile.BytesRead = 0;
  state.DataFile.Interactive = state.Pending = false;
  state.DataFile.BeforeRead = nullptr;
  state.DataFile.LoadPending = nullptr;
  state.DataFile.SkipLf = false;
  state.DataFile.CountsLines = false;
  state.DataFile.Offset = state.DataFile.LinesBefore = state.DataFile.LineStart = 0;
  state.Rules = nullptr;
  state.DataFile.TokenStart = state.DataFile.TokenEnd = 0;
  state.Place = 0;
  state.FileName = ShortString{};
  state.Role = Input;
}

void checklib_detail::ResetRunState() {
  ResetStream(InputFile);
  ResetStream(OutputFile);
  ResetStream(AnswerFile);
  checklib_detail::ResultFile = {ShortString{}, "", false};
}
