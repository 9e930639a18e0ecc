/*
 * Clears the library's globals in place, so that one process can run a checker again.
 * ResetRunState installs the native form, puts the streams through ResetStream and ResetOutput,
 * and overwrites the plain records by assignment. The constraints and the talk are left to
 * functions of their own, and the talk is handed the same two stream resetters. A global added to
 * the library keeps the last run's value unless it is reset from here too.
 */
#include "checklib/judge/run_reset.h"

#include "checklib/finish.h"
#include "checklib/judge/constraints.h"
#include "checklib/judge/interaction.h"
#include "checklib/judge_arguments.h"
#include "checklib/read/stream_control.h"
#include "checklib/text/form.h"
#include "checklib/verdict/judge_state.h"
#include "platform/platform.h"

namespace checklib {

void checklib_detail::StreamAccess::ResetStream(InputStream& stream) {
  // Comes before State is cleared: once Fd is overwritten, the old descriptor could no longer be
  // closed.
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
  state.DataFile.CountLines = nullptr;
  state.DataFile.Offset = state.DataFile.LinesBefore = state.DataFile.LineStart = 0;
  state.DataFile.AfterCr = false;
  state.Rules = nullptr;
  state.DataFile.TokenStart = state.DataFile.TokenEnd = 0;
  state.Place = 0;
  state.FileName = ShortString{};
  state.Role = Input;
}

void checklib_detail::ResetOutput(OutputStream& stream) {
  OutputState& s = StateOf(stream);
  // Field by field: the buffer's pages stay untouched.
  s.Fd = 0;
  s.Opened = s.Dropping = s.FlushLines = false;
  s.Size = 0;
  s.Failed = nullptr;
  s.Send = nullptr;
  s.Replies = nullptr;
}

void checklib_detail::ResetRunState() {
  InstallForm(NativeForm);
  ResetStream(InputFile);
  ResetStream(OutputFile);
  ResetStream(AnswerFile);
  ResetOutput(NextPassInput);
  ResetOutput(NextPassData);
  ResultFile = {ShortString{}, "", false};
  TeamMessage = {false, {}};
  Score = {false, 0, {}, false, 0};
  Passes = {0, false, 0};
  SetJudgeArguments(0, 0, false);
  FeedbackFolder = {nullptr, 0, '/'};
  DiffPosition = {false, 0, 0};
  // The lines' room starts empty at the next run's first line.
  Hooks.WriteJudgeLines = nullptr;
  // Kept and Opened go back together: with Opened still true, PassData would return the cleared
  // stream without opening it or setting its end marker.
  ResetStream(pass_data::Kept);
  pass_data::Opened = false;
  ResetConstraints();
  ResetTalk(ResetStream, ResetOutput);
}

}  // namespace checklib
