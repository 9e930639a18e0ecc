#include "checker/number_list.h"

#include "checklib/messages.h"

NumberList AnswerNumbers;
NumberList OutputNumbers;

void ReadNumberLine(InputStream& stream, NumberList& list) {
  list.Count = 0;
  bool overflow = false;
  while (!stream.SeekEnd()) {
    const std::int32_t value = stream.ReadLong();
    if (stream.SeekLineEnd() && !stream.SeekEnd()) {
      stream.Finish(WrongFormat, text::MoreThanOneLine);
    }
    // Numbers past the capacity are still read and checked, only not kept.
    if (list.Count < MaxNumbers) {
      list.Items[list.Count++] = value;
    } else {
      overflow = true;
    }
  }
  if (overflow) stream.Finish(WrongAnswer, text::TooManyNumbers);
}
