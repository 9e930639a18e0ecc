#include "checklib/interaction.h"

#include "checklib/input_stream.h"
#include "checklib/messages.h"
#include "checklib/output_stream.h"
#include "checklib/protocol.h"
#include "platform/platform.h"

OutputStream ContestantInput;

namespace {

// A submission that stopped reading: the rest is dropped, and its output
// decides the verdict.
void ContestantGone() {}

void (*FirstRead)() = nullptr;

// Writes to the submission, and while its input is full, takes what it
// writes meanwhile into OutputFile's buffer, so that a submission that
// writes instead of reading never leaves both sides waiting. One that fills
// that buffer too has stopped reading for good.
bool SendWhileReading(int fd, const unsigned char* data, std::size_t size) {
  bool reading = true;
  while (size > 0) {
    const int from = reading ? checklib_detail::DescriptorOf(OutputFile) : -1;
    if ((platform::AwaitTalk(fd, from) & platform::TalkWritable) != 0) {
      const ssize_t done =
          platform::WriteSome(fd, data, size < platform::TalkChunk ? size : platform::TalkChunk);
      if (done < 0) return false;
      data += done;
      size -= static_cast<std::size_t>(done);
      continue;
    }
    const int taken = checklib_detail::ReadAhead(OutputFile);
    // Its output has ended: only the write is left to wait for.
    if (taken == 0) reading = false;
    if (taken < 0) {
      checklib_detail::StateOf(ContestantInput).Dropping = true;
      OutputFile.Finish(WrongAnswer, text::WroteWithoutReading);
    }
  }
  return true;
}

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
  s.Send = SendWhileReading;
  OutputFile.MakeInteractive(SendToContestant);
  SetBeforeVerdict(EndTalk);
}

}  // namespace checklib_detail
