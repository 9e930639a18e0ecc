// The talk with a running submission, for the entries of interactors: the
// submission's output is OutputFile, its input ContestantInput.
#ifndef CHECKLIB_INTERACTION_H_
#define CHECKLIB_INTERACTION_H_

namespace checklib_detail {

// Before the streams are opened: OutputFile loads each byte only when it is
// needed and sends what ContestantInput holds before it waits, and
// ContestantInput writes to the descriptor, line by line; the run's end
// sends the rest and closes it. firstRead, when given, runs once before the
// first read of the submission's output.
void StartInteraction(int toContestant, void (*firstRead)() = nullptr);

}  // namespace checklib_detail

#endif  // CHECKLIB_INTERACTION_H_
