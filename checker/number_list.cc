#include "checker/number_list.h"

#include "checklib/messages.h"

NumberList AnswerNumbers;
NumberList OutputNumbers;

void ReadNumberLine(InputStream& stream, NumberList& list) {
  // The count is kept in a local while reading, so that storing a number
  // does not make the compiler reload it.
  int count = 0;
  bool overflow = false;
  // Numbers past the capacity are still read and checked, only not kept.
  const auto keep = [&](std::int32_t value) {
    if (count < MaxNumbers) {
      list.Items[count++] = value;
    } else {
      overflow = true;
    }
  };
  while (!stream.SeekEnd()) {
    keep(stream.ReadLong());
    // The numbers after it on its line, read as ReadLong would read them;
    // the one-line rule below then holds for each of them.
    stream.ReadLongRun(keep);
    if (stream.SeekLineEnd() && !stream.SeekEnd()) {
      stream.Finish(WrongFormat, text::MoreThanOneLine);
    }
  }
  list.Count = static_cast<std::int16_t>(count);
  if (overflow) stream.Finish(WrongAnswer, text::TooManyNumbers);
}
