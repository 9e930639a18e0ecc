#include "checklib/interaction.h"

#include "checklib/input_stream.h"
#include "checklib/output_stream.h"
#include "checklib/protocol.h"
#include "platform/platform.h"

OutputStream ContestantInput;

namespace {

// A submission that stopped reading: the rest is dropped, and its output
// decides the verdict.
void ContestantGone() {}

void (*FirstRead)() = nullptr;

void SendToContestant() {
  ContestantInput.Flush();
  if (FirstRead != nullptr) {
    void (*const once)() = FirstRead;
    FirstRead = nullptr;
    once();
  }
}

// At the verdict the submission gets the rest and the end of its input, so
// that one still reading ends rather than waits.
void EndTalk() {
  ContestantInput.Flush();
  checklib_detail::OutputState& s = checklib_detail::StateOf(ContestantInput);
  s.Dropping = true;
  (void)platform::Close(s.Fd);
}

}  // namespace

namespace checklib_detail {

void StartInteraction(int toContestant, void (*firstRead)()) {
  FirstRead = firstRead;
  OutputState& s = StateOf(ContestantInput);
  s.Fd = toContestant;
  s.Opened = true;
  s.FlushLines = true;
  s.Failed = ContestantGone;
  OutputFile.MakeInteractive(SendToContestant);
  SetBeforeVerdict(EndTalk);
}

}  // namespace checklib_detail
