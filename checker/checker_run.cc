/*
 * Loads the answer's numbers and then the output's into two global lists, and settles the verdict
 * from counts before values. Each Finish ends the process, so every later step may rely on the
 * earlier checks having passed.
 */
#include <cstddef>
#include <cstring>

#include "checker/number_list.h"
#include "checklib/checklib.h"
#include "checklib/finish.h"
#include "checklib/messages.h"
#include "numfmt/numfmt.h"

void RunChecker() {
  ReadNumberLine(AnswerFile, AnswerNumbers);
  ReadNumberLine(OutputFile, OutputNumbers);
  if (OutputNumbers.Count != AnswerNumbers.Count) {
    Finish(WrongAnswer, text::WrongCount + FormatInt(OutputNumbers.Count, 0) + text::Versus +
                            FormatInt(AnswerNumbers.Count, 0));
  }
  // Equal lists, the common case, are told by one memcmp; otherwise the loop
  // finds the first difference.
  const auto bytes = static_cast<std::size_t>(OutputNumbers.Count) * sizeof(std::int32_t);
  // Equal counts make one byte length fit both lists; two empty lists compare zero bytes and pass.
  if (std::memcmp(OutputNumbers.Items, AnswerNumbers.Items, bytes) == 0) {
    Finish(Ok, text::OkMessage);
  }
  // Positions run from 1, as the message shows them.
  for (std::int16_t i = 1; i <= OutputNumbers.Count; ++i) {
    const std::int32_t output = OutputNumbers.Items[i - 1];
    const std::int32_t answer = AnswerNumbers.Items[i - 1];
    if (output != answer) {
      Finish(WrongAnswer, text::WrongNumber + FormatInt(i, 0) + text::WrongNumberTail +
                              FormatInt(output, 0) + text::Versus + FormatInt(answer, 0));
    }
  }
  Finish(Ok, text::OkMessage);
}
