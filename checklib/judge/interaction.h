// The talk with a running submission, for the entries of interactors: the
// submission's output is OutputFile, its input ContestantInput.
#ifndef CHECKLIB_JUDGE_INTERACTION_H_
#define CHECKLIB_JUDGE_INTERACTION_H_

#include <cstddef>
#include <cstdint>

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

// Writes the talk down as a .interaction to the file at path, made anew:
// each line of the interactor's to the submission marked '<', each of the
// submission's '>', as they pass. Past bound bytes (0: none) the rest is
// only counted, and the talk's end says how much with a line "<... N bytes
// more, not written". A file that cannot be made ends the run as Fail.
void RecordTalk(const char* path, std::uint64_t bound);
// The flag that asks for it, and the bound of a talk written into a
// judge's feedback folder, whose output the judges limit.
inline constexpr char TalkFlag[] = "--interaction_file";
inline constexpr std::uint64_t FeedbackTalkBound = std::uint64_t{1} << 20;
// The path that the flag named among an ICPC validator's flags, which
// JudgeArgument then skips; null when none did.
const char* TalkPath();

// The step before the verdict in the forms that talk: each process gets the
// rest and the end of its input. Does its work once, and nothing before a
// talk has started.
void EndTalkOnce();

// The talk's state as at process start, its memory freed: the streams of the
// other processes and ContestantInput through the run reset's own resets.
void ResetTalk(void (*resetInput)(InputStream& stream), void (*resetOutput)(OutputStream& stream));

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_JUDGE_INTERACTION_H_
