// The numbers of one file's single line.
#ifndef CHECKER_NUMBER_LIST_H_
#define CHECKER_NUMBER_LIST_H_

#include <cstdint>

#include "checklib/input_stream.h"

inline constexpr int MaxNumbers = 5000;

struct NumberList {
  std::int16_t Count;
  // Position i (1 to Count) is Items[i - 1].
  std::int32_t Items[MaxNumbers];
};

extern NumberList AnswerNumbers;
extern NumberList OutputNumbers;

// Fills the list from the rest of the stream. Returns only when that rest is
// one line of integers (or blanks alone) with at most MaxNumbers numbers;
// otherwise ends the run through the stream's Finish.
void ReadNumberLine(InputStream& stream, NumberList& list);

#endif  // CHECKER_NUMBER_LIST_H_
