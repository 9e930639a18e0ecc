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

}  // namespace checklib_detail

// What was recorded. Every name is recorded, however many: the entries grow
// on the heap, found by their text through an open hash table of their
// indices (plus one, 0 for a free slot) at most half full.
namespace checklib_detail::constraints {

struct Entry {
  char* Name;  // the name's own bytes, copied: the setter's buffer may be reused
  std::size_t Size;
  bool Seen, Real;
  bool HasMin, HasMax;
  double Min, Max, Low, High;  // as reals when Real
  std::int64_t IntMin, IntMax, IntLow, IntHigh;
};
extern Entry* Entries;
extern std::size_t Count, Capacity;
extern std::size_t* Slots;
extern std::size_t SlotCount;
extern bool Started;
// Whether the input's values are recorded: only for the input validator.
extern bool WithInput;
// Values whose name could not be recorded, for the file's last line.
extern std::uint64_t Lost;

}  // namespace checklib_detail::constraints

}  // namespace checklib

#endif  // CHECKLIB_JUDGE_CONSTRAINTS_H_
