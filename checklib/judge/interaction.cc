#include "checklib/judge/interaction.h"

#include <cstdlib>
#include <cstring>

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/messages.h"
#include "checklib/output_stream.h"
#include "checklib/read/stream_control.h"
#include "checklib/text/form.h"
#include "checklib/text/on_use.h"
#include "checklib/verdict/protocol.h"
#include "platform/platform.h"

namespace checklib {

OutputStream ContestantInput;

// The talk's state. Process 0 is OutputFile and ContestantInput; the
// others, only in a CMS task of several processes, are here: static,
// untouched unless used.
namespace checklib_detail::talk {

CHECKLIB_ON_USE int Processes = 1;
CHECKLIB_ON_USE InputStream MoreOutputs[MaxContestants - 1];
CHECKLIB_ON_USE OutputStream MoreInputs[MaxContestants - 1];
// The FIFOs whose writer may not have come yet.
CHECKLIB_ON_USE bool AwaitFirst[MaxContestants];
// Between the talk's start and its end, which every Finish asks for, a
// start-over's too.
CHECKLIB_ON_USE bool Talking = false;

// What a process wrote while its output stream's buffer was full and the
// interactor was still writing, kept in order until the interactor reads
// it: a protocol may send many queries before it reads the first reply.
// Past MemoryBound in memory, the rest waits in a temporary file, whose
// head is pulled back into memory as memory empties.
inline constexpr std::size_t SpillChunkSize = std::size_t{1} << 20;
inline constexpr std::size_t MemoryBound = std::size_t{256} << 20;
struct SpillChunk {
  SpillChunk* Next;
  std::size_t Used;
  unsigned char Bytes[SpillChunkSize];
};
struct Spill {
  SpillChunk* First;
  SpillChunk* Last;
  std::size_t Head;  // the first byte not yet handed on, in First
  std::size_t Size;  // in memory
  // What the process wrote while it left its own input unread, less 4096
  // bytes for each byte it took: past FloodBound it has stopped reading.
  std::size_t Stalled;
  // The temporary file, or 0 before it is needed (0 is standard input).
  int File;
  unsigned long long FileHead, FileEnd;  // its bytes not yet pulled back
};
CHECKLIB_ON_USE Spill Spills[MaxContestants];

// The talk written down as a .interaction, when asked: each byte as it
// passes, a line of the interactor's marked '<' and one of the submission's
// '>'. Past Bound bytes (0: no bound) the rest is only counted.
struct Record {
  int Fd;     // -1: no talk is written
  char Open;  // the mark of the line the talk has open, 0 at a line's start
  char Last;  // the last byte written
  std::uint64_t Bound, Written, Dropped;
};
CHECKLIB_ON_USE Record Recorded = {-1, 0, 0, 0, 0, 0};

}  // namespace checklib_detail::talk

namespace {

using namespace checklib_detail::talk;

InputStream& OutputOf(int n) { return n == 0 ? OutputFile : MoreOutputs[n - 1]; }
OutputStream& InputOf(int n) { return n == 0 ? ContestantInput : MoreInputs[n - 1]; }

// A submission that stopped reading: the rest is dropped, and its output
// decides the verdict.
void ContestantGone() {}

// Past FloodBound bytes written while it left its input unread, a process
// has stopped reading for good; past FileBound kept in all, the interactor
// has.
constexpr std::size_t FloodBound = std::size_t{256} << 20;
constexpr unsigned long long FileBound = 16ULL << 30;
// Each byte a process takes of its input lets it write this many before
// the interactor reads them: a reply may be far longer than its query.
constexpr std::size_t ReplyShare = 4096;

Spill& SpillOf(const InputStream& stream) {
  for (int n = 1; n < Processes; ++n) {
    if (&OutputOf(n) == &stream) return Spills[n];
  }
  return Spills[0];
}

// Before a verdict on the talk: what is still to be written to the
// processes is dropped, so that ending waits for none of them.
void DropInputs() {
  for (int n = 0; n < Processes; ++n) checklib_detail::StateOf(InputOf(n)).Dropping = true;
}

unsigned long long Kept(const Spill& spill) {
  return spill.Size + (spill.FileEnd - spill.FileHead);
}

// The interactor's own failure: it left more unread than can be kept.
[[noreturn]] void LeftUnread(InputStream& replies, const Spill& spill) {
  DropInputs();
  replies.Finish(Fail, Compose(text::LeftUnread, Kept(spill), text::LeftUnreadEnd));
}

// Brings the file's head back into memory, once memory has handed on all
// it held: what the file holds is older than anything that comes later.
bool PullBack(Spill& spill, InputStream& replies) {
  if (spill.FileHead == spill.FileEnd) return false;
  if (spill.First == nullptr) {
    spill.First = spill.Last = static_cast<SpillChunk*>(std::malloc(sizeof(SpillChunk)));
    if (spill.First == nullptr) LeftUnread(replies, spill);
    spill.First->Next = nullptr;
  }
  SpillChunk& chunk = *spill.First;  // memory's last, emptied
  const auto got = platform::ReadAt(spill.File, spill.FileHead, chunk.Bytes, SpillChunkSize);
  if (got <= 0) LeftUnread(replies, spill);
  chunk.Used = static_cast<std::size_t>(got);
  spill.Head = 0;
  spill.Size = chunk.Used;
  spill.FileHead += chunk.Used;
  if (spill.FileHead == spill.FileEnd) spill.FileHead = spill.FileEnd = 0;
  return true;
}

// Hands on what the buffer has room for.
void Drain(Spill& spill, InputStream& stream) {
  while (spill.Size > 0 || PullBack(spill, stream)) {
    SpillChunk* const first = spill.First;
    const std::size_t taken =
        checklib_detail::PutAhead(stream, first->Bytes + spill.Head, first->Used - spill.Head);
    if (taken == 0) return;
    spill.Head += taken;
    spill.Size -= taken;
    if (spill.Head < first->Used) return;
    spill.Head = 0;
    if (first == spill.Last) {
      first->Used = 0;
    } else {
      spill.First = first->Next;
      std::free(first);
    }
  }
}

[[noreturn]] void Flooded(InputStream& replies) {
  DropInputs();
  replies.Finish(WrongAnswer, text::WroteWithoutReading);
}

void RecordBytes(const char* bytes, std::size_t size) {
  Record& r = Recorded;
  // Past the bound (with room for a last line end), or past a failed write,
  // which loses the rest of the record but never the verdict, all is only
  // counted.
  if (r.Dropped > 0 || (r.Bound != 0 && r.Written + size + 1 > r.Bound) ||
      !platform::WriteAll(r.Fd, bytes, size)) {
    r.Dropped += size;
    return;
  }
  r.Written += size;
  if (size > 0) r.Last = bytes[size - 1];
}

// Writes down what one side said: a line's mark where a line starts, and a
// line end first where the other side's line was left open.
void Said(char mark, const unsigned char* bytes, std::size_t size) {
  Record& r = Recorded;
  while (size > 0) {
    if (r.Open != 0 && r.Open != mark) {
      RecordBytes("\n", 1);
      r.Open = 0;
    }
    if (r.Open == 0) RecordBytes(&mark, 1);
    const void* const end = std::memchr(bytes, '\n', size);
    const std::size_t line =
        end == nullptr
            ? size
            : static_cast<std::size_t>(static_cast<const unsigned char*>(end) - bytes) + 1;
    RecordBytes(reinterpret_cast<const char*>(bytes), line);
    r.Open = end == nullptr ? mark : 0;
    bytes += line;
    size -= line;
  }
}

void Heard(const unsigned char* bytes, std::size_t size) { Said('>', bytes, size); }

// Past MemoryBound, what comes goes to the end of the temporary file, and
// so does all that comes while the file holds any.
int TakeIntoFile(Spill& spill, InputStream& replies) {
  if (spill.File == 0) {
    spill.File = platform::CreateScratch();
    if (spill.File < 0) {
      spill.File = 0;
      LeftUnread(replies, spill);
    }
  }
  unsigned char bytes[64 * 1024];
  const auto got = platform::Read(checklib_detail::DescriptorOf(replies), bytes, sizeof bytes);
  if (got < 0) replies.Finish(Fail, text::ReadError + replies.FileName());
  const auto size = static_cast<std::size_t>(got);
  if (Recorded.Fd >= 0 && &replies == &OutputFile) Heard(bytes, size);
  if (Kept(spill) + size > FileBound ||
      !platform::WriteAt(spill.File, spill.FileEnd, bytes, size)) {
    LeftUnread(replies, spill);
  }
  spill.FileEnd += size;
  spill.Stalled += size;
  return got > 0 ? 1 : 0;
}

// Takes what the process has written into its stream's buffer, and what
// does not fit into its spill: 1 when it took some, 0 at its end.
int TakeWhileWriting(InputStream& replies) {
  Spill& spill = SpillOf(replies);
  Drain(spill, replies);
  if (spill.Size == 0 && spill.FileEnd == 0) {
    const int taken = checklib_detail::ReadAhead(replies);
    if (taken >= 0) return taken;
  }
  if (spill.Stalled >= FloodBound) Flooded(replies);
  if (spill.Size >= MemoryBound || spill.FileEnd > 0) return TakeIntoFile(spill, replies);
  if (spill.Last == nullptr || spill.Last->Used == SpillChunkSize) {
    // The C library's, which ties no exception handling into the program.
    auto* const chunk = static_cast<SpillChunk*>(std::malloc(sizeof(SpillChunk)));
    if (chunk == nullptr) return TakeIntoFile(spill, replies);
    chunk->Next = nullptr;
    chunk->Used = 0;
    (spill.Last == nullptr ? spill.First : spill.Last->Next) = chunk;
    spill.Last = chunk;
  }
  SpillChunk& last = *spill.Last;
  const auto got = platform::Read(checklib_detail::DescriptorOf(replies), last.Bytes + last.Used,
                                  SpillChunkSize - last.Used);
  if (got < 0) replies.Finish(Fail, text::ReadError + replies.FileName());
  if (Recorded.Fd >= 0 && &replies == &OutputFile) {
    Heard(last.Bytes + last.Used, static_cast<std::size_t>(got));
  }
  last.Used += static_cast<std::size_t>(got);
  spill.Size += static_cast<std::size_t>(got);
  spill.Stalled += static_cast<std::size_t>(got);
  return got > 0 ? 1 : 0;
}

// Writes to the process, and while its input is full, takes what it writes
// meanwhile, so that a process that writes instead of reading never leaves
// both sides waiting. A write still on its way (on Windows) is waited for
// so, too.
bool SendWhileReading(const checklib_detail::OutputState& s, const unsigned char* data,
                      std::size_t size) {
  InputStream& replies = *s.Replies;
  if (Recorded.Fd >= 0 && &replies == &OutputFile) Said('<', data, size);
  bool reading = true;
  while (size > 0 || platform::TalkWriting(s.Fd)) {
    const int from = reading ? checklib_detail::DescriptorOf(replies) : -1;
    if ((platform::AwaitTalk(s.Fd, from) & platform::TalkWritable) != 0) {
      if (size == 0) continue;
      const platform::ssize_t done =
          platform::WriteSome(s.Fd, data, size < platform::TalkChunk ? size : platform::TalkChunk);
      if (done < 0) return false;
      data += done;
      size -= static_cast<std::size_t>(done);
      std::size_t& stalled = SpillOf(replies).Stalled;
      const std::size_t share = static_cast<std::size_t>(done) * ReplyShare;
      stalled = stalled > share ? stalled - share : 0;
      continue;
    }
    // Its output has ended: only the write is left to wait for.
    if (TakeWhileWriting(replies) == 0) reading = false;
  }
  return true;
}

// Waits, once, for process n to open its output's FIFO.
void AwaitFirstWriter(int n) {
  if (!AwaitFirst[n]) return;
  AwaitFirst[n] = false;
  platform::AwaitWriter(checklib_detail::DescriptorOf(OutputOf(n)));
}

// Before the interactor waits for any process, each one has all that was
// written to it. What the process wrote meanwhile, read ahead, is what the
// read would have brought.
bool BeforeReading(InputStream& from) {
  for (int n = 0; n < Processes; ++n) InputOf(n).Flush();
  if (checklib_detail::HasUnread(from)) return true;
  Drain(SpillOf(from), from);
  if (checklib_detail::HasUnread(from)) return true;
  for (int n = 0; n < Processes; ++n) {
    if (&OutputOf(n) == &from) AwaitFirstWriter(n);
  }
  return false;
}

// At the verdict each process gets the rest and the end of its input, so
// that one still reading ends rather than waits. A process that has not yet
// opened its output's FIFO would wait in that open for ever once the
// manager is gone: the manager waits for it first (its stub opens both
// FIFOs as it starts).
void EndTalk() {
  for (int n = 0; n < Processes; ++n) {
    OutputStream& input = InputOf(n);
    input.Flush();
    checklib_detail::OutputState& s = checklib_detail::StateOf(input);
    s.Dropping = true;
    (void)platform::Close(s.Fd);
  }
  for (int n = 0; n < Processes; ++n) AwaitFirstWriter(n);
  Record& r = Recorded;
  if (r.Fd >= 0) {
    // The last line ended, then the mark of what was not written, past the
    // bound itself.
    if (r.Written > 0 && r.Last != '\n') (void)platform::WriteAll(r.Fd, "\n", 1);
    if (r.Dropped > 0) {
      const ShortString mark = Compose("<... ", r.Dropped, " bytes more, not written\n");
      (void)platform::WriteAll(r.Fd, mark.Data, mark.Length);
    }
    (void)platform::Close(r.Fd);
    r = Record{-1, 0, 0, 0, 0, 0};
  }
}

void Bind(int n, int toContestant) {
  checklib_detail::OutputState& s = checklib_detail::StateOf(InputOf(n));
  s.Fd = toContestant;
  s.Opened = true;
  s.FlushLines = true;
  s.Failed = ContestantGone;
  s.Send = SendWhileReading;
  s.Replies = &OutputOf(n);
  checklib_detail::MakeInteractive(OutputOf(n), BeforeReading);
}

}  // namespace

int ContestantCount() { return Processes; }

ContestantStreams Contestant(int n) {
  if (n < 0 || n >= Processes) {
    Finish(Fail, Compose("Contestant(", n, "): the submission runs ", Processes,
                         Processes == 1 ? " process" : " processes"));
  }
  return {OutputOf(n), InputOf(n)};
}

namespace checklib_detail {

void EndTalkOnce() {
  if (!Talking) return;
  // First: a failure on the way ends the run, whose Finish comes here again.
  Talking = false;
  EndTalk();
}

CHECKLIB_ON_USE void ResetTalk(void (*resetInput)(InputStream& stream),
                               void (*resetOutput)(OutputStream& stream)) {
  for (int n = 0; n < MaxContestants; ++n) {
    Spill& spill = Spills[n];
    for (SpillChunk* chunk = spill.First; chunk != nullptr;) {
      SpillChunk* const next = chunk->Next;
      std::free(chunk);
      chunk = next;
    }
    if (spill.File != 0) (void)platform::Close(spill.File);
    spill = Spill{};
    AwaitFirst[n] = false;
  }
  for (InputStream& stream : MoreOutputs) resetInput(stream);
  for (OutputStream& stream : MoreInputs) resetOutput(stream);
  resetOutput(ContestantInput);
  Processes = 1;
  Talking = false;
  if (Recorded.Fd >= 0) (void)platform::Close(Recorded.Fd);
  Recorded = Record{-1, 0, 0, 0, 0, 0};
  // The texts it gave are the harness's to lose: a run of several
  // processes is never run twice in one process.
  Hooks.OtherText = nullptr;
}

void StartInteraction(int toContestant) {
  Bind(0, toContestant);
  Talking = true;
}

void RecordTalk(const char* path, std::uint64_t bound) {
  const int fd = platform::CreateWrite(path);
  if (fd < 0) Finish(Fail, Compose("cannot write the talk to ", path));
  Recorded = Record{fd, 0, 0, bound, 0, 0};
  checklib_detail::TellReads(OutputFile, Heard);
}

void StartTalks(int count, const int* fromFds, const char* const* fromNames, const int* toFds) {
  Processes = count;
  Hooks.OtherText = [] { return static_cast<unsigned char*>(std::malloc(MaxTextLength)); };
  for (int n = 0; n < count; ++n) {
    Bind(n, toFds[n]);
    AwaitFirst[n] = true;
    checklib_detail::StreamControl::Attach(OutputOf(n), fromFds[n], fromNames[n], Output);
  }
  Talking = true;
}

}  // namespace checklib_detail

}  // namespace checklib
