// The talk with a running submission, for the entries of interactors: the
// submission's output is OutputFile, its input ContestantInput.
#ifndef CHECKLIB_JUDGE_INTERACTION_H_
#define CHECKLIB_JUDGE_INTERACTION_H_

#include <cstddef>

#include "checklib/input_stream.h"
#include "checklib/output_stream.h"

namespace checklib {

namespace checklib_detail {

// Before the streams are opened: OutputFile loads each byte only when it is
// needed and sends what ContestantInput holds before it waits, and
// ContestantInput writes to the descriptor, line by line; the run's end
// sends the rest and closes it. OutputFile is then opened as usual.
void StartInteraction(int toContestant);

// A talk with count processes over FIFOs, already open (platform::OpenTalk):
// process n's output, fromFds[n] named fromNames[n], becomes Contestant(n)'s
// Output, attached here, and toFds[n] its Input. A FIFO's first read waits
// for its writer (platform::AwaitWriter).
void StartTalks(int count, const int* fromFds, const char* const* fromNames, const int* toFds);

// The step before the verdict in the forms that talk: each process gets the
// rest and the end of its input. Does its work once, and nothing before a
// talk has started.
void EndTalkOnce();

}  // namespace checklib_detail

// The talk's state. Process 0 is OutputFile and ContestantInput; the
// others, only in a CMS task of several processes, are here: static,
// untouched unless used.
namespace checklib_detail::talk {

extern int Processes;
extern InputStream MoreOutputs[MaxContestants - 1];
extern OutputStream MoreInputs[MaxContestants - 1];
// The FIFOs whose writer may not have come yet.
extern bool AwaitFirst[MaxContestants];
// Between the talk's start and its end, which every Finish asks for, a
// start-over's too.
extern bool Talking;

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
extern Spill Spills[MaxContestants];

}  // namespace checklib_detail::talk

}  // namespace checklib

#endif  // CHECKLIB_JUDGE_INTERACTION_H_
