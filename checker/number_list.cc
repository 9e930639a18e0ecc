#include "checker/number_list.h"

#include <cstddef>

#include "checklib/messages.h"

NumberList AnswerNumbers;
NumberList OutputNumbers;

void ReadNumberLine(InputStream& stream, NumberList& list) {
  // Numbers past the capacity are still read and checked, only not kept.
  LongRun run = {list.Items, 0, std::size_t{MaxNumbers}, 0};
  while (!stream.SeekEnd()) {
    run.Add(stream.ReadLong());
    // The numbers after it on its line, read as ReadLong would read them;
    // the one-line rule below then holds for each of them.
    stream.ReadLongRun(run);
    if (stream.SeekLineEnd() && !stream.SeekEnd()) {
      stream.Finish(WrongFormat, text::MoreThanOneLine);
    }
  }
  if (run.Dropped > 0) stream.Finish(WrongAnswer, text::TooManyNumbers);
  list.Count = static_cast<std::int16_t>(run.Count);
}
