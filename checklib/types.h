// The values every part of a run shares: verdicts, file roles, the end marker.
#ifndef CHECKLIB_TYPES_H_
#define CHECKLIB_TYPES_H_

#include <cstdint>

#include "checklib/standard.h"

// A run's outcome. ExtraData is reported as WrongFormat; any other byte value
// is an undefined code that Finish turns into Fail.
enum Verdict : std::uint8_t {
  Ok = 0,
  WrongAnswer = 1,
  WrongFormat = 2,
  Fail = 3,
  ExtraData = 4,
};

// Decides how a stream's problems become verdicts.
enum FileRole : std::uint8_t {
  Input = 0,
  Output = 1,
  Answer = 2,
};

// A stream's data end at the file's end or its first byte of this value;
// from then on it is the stream's current character for good.
inline constexpr unsigned char EndMarker = 0x1A;

#endif  // CHECKLIB_TYPES_H_
