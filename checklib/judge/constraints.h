// The constraints file that BAPCtools asks a validator for with
// --constraints_file PATH: the smallest and largest value each named bounded
// read saw, and whether each bound was reached, one line a name.
#ifndef CHECKLIB_JUDGE_CONSTRAINTS_H_
#define CHECKLIB_JUDGE_CONSTRAINTS_H_

#include <cstddef>
#include <cstdint>

namespace checklib {

namespace checklib_detail {

// The path that --constraints_file named among the judge's arguments, which
// JudgeArgument then leaves out; null when none was given.
const char* ConstraintsPath();
// Records the values of bounded reads from now on, for WriteConstraints;
// without the input's, for an output or answer validator, whose reads of
// the input repeat the input validator's.
void StartConstraints(bool withInput = true);
// Writes what was recorded to ConstraintsPath(), when it names a file and
// recording was started: true when done or not asked.
bool WriteConstraints();
// What was recorded forgotten, as at process start, for a harness's next run.
void ResetConstraints();

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_JUDGE_CONSTRAINTS_H_
