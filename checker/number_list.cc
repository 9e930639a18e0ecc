#include "checker/number_list.h"

#include <cstddef>

#include "checklib/messages.h"

NumberList AnswerNumbers;
NumberList OutputNumbers;

namespace {

// Keeps the first MaxNumbers numbers; past them, notes the overflow. A plain
// value, so that the bulk read can keep it in registers.
struct Keeper {
  std::int32_t* Items;
  std::size_t Count;  // unsigned and wide: the index needs no extension
  bool Overflow;

  void operator()(std::int32_t value) {
    if (Count < std::size_t{MaxNumbers}) {
      Items[Count++] = value;
    } else {
      Overflow = true;
    }
  }
};

}  // namespace

void ReadNumberLine(InputStream& stream, NumberList& list) {
  // Numbers past the capacity are still read and checked, only not kept.
  Keeper keep = {list.Items, 0, false};
  while (!stream.SeekEnd()) {
    keep(stream.ReadLong());
    // The numbers after it on its line, read as ReadLong would read them;
    // the one-line rule below then holds for each of them.
    stream.ReadLongRun(keep);
    if (stream.SeekLineEnd() && !stream.SeekEnd()) {
      stream.Finish(WrongFormat, text::MoreThanOneLine);
    }
  }
  list.Count = static_cast<std::int16_t>(keep.Count);
  if (keep.Overflow) stream.Finish(WrongAnswer, text::TooManyNumbers);
}
