// The values every part of a run shares: verdicts, file roles, the end
// marker, a run of integers read in bulk.
#ifndef CHECKLIB_TYPES_H_
#define CHECKLIB_TYPES_H_

#include <cstddef>
#include <cstdint>

#include "checklib/standard.h"

namespace checklib {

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

// How a stream's readers take its data:
//   Classic: the checker's lenient reading, the default: blanks (space, tab,
//     CR, LF) skipped before each token, any line end, byte 0x1A the end.
//   Exact: an input validator's: no blank skipped, one space where a space
//     stands (ReadSpace), one LF where a line ends (ReadLineEnd), integers
//     and reals in their one canonical form, byte 0x1A an ordinary byte.
//   Format: the package format's tokens, as its default output validator
//     reads them: space, tab, LF, CR, VT and FF skipped before each token,
//     reals in the format's grammar (".5", "5.", exponents), integers in
//     decimal only, byte 0x1A an ordinary byte.
enum class ReadRules : std::uint8_t {
  Classic = 0,
  Exact = 1,
  Format = 2,
};

// Where InputStream::ReadLongRun puts its integers: Items[Count] onward
// while Count is below Capacity. Past Capacity they are still read, and
// counted in Dropped, so a list that is too long is seen whole.
struct LongRun {
  std::int32_t* Items;
  std::size_t Count;
  std::size_t Capacity;
  std::size_t Dropped;

  void Add(std::int32_t value) {
    if (Count < Capacity) {
      Items[Count++] = value;
    } else {
      ++Dropped;
    }
  }
};

// A stream's data end at the file's end or its first byte of this value;
// from then on it is the stream's current character for good.
inline constexpr unsigned char EndMarker = 0x1A;

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::Answer;
using checklib::EndMarker;
using checklib::ExtraData;
using checklib::Fail;
using checklib::FileRole;
using checklib::Input;
using checklib::LongRun;
using checklib::Ok;
using checklib::Output;
using checklib::ReadRules;
using checklib::Verdict;
using checklib::WrongAnswer;
using checklib::WrongFormat;

#endif  // CHECKLIB_TYPES_H_
