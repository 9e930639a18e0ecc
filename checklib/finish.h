// Verdicts and termination: the one place where a run ends.
#ifndef CHECKLIB_FINISH_H_
#define CHECKLIB_FINISH_H_

#include <cstddef>

#include "checklib/compose.h"
#include "checklib/short_string.h"
#include "checklib/types.h"

namespace checklib_detail {

// The result file of the run, set by start-up.
struct ResultFileState {
  ShortString Name;  // as shown in messages; empty when none is named
  const char* Path;  // the fourth argument whole: the path that is created
  bool Failed;       // writing it has failed; it is then left alone
};
extern ResultFileState ResultFile;

// Set by a validator's entry, whose verdict is about another stream than
// OutputFile: an Ok then asks that stream for its end by its rules, where a
// checker's Ok asks the output for no data left. Null in a checker.
extern void (*JudgedEnd)();

}  // namespace checklib_detail

// The fourth argument as shown in messages, to read only; empty when no
// result file is named.
extern const ShortString& ResultFileName;

// Reports the verdict on the console, in the result file and as the exit code,
// closes the streams' files and ends the process. Never returns.
[[noreturn]] void Finish(Verdict verdict, const ShortString& message);

// Unless the condition holds, ends the run as Finish does, with the message
// composed of the pieces (see Compose).
template <typename... Pieces>
void Expect(bool condition, Verdict verdict, const Pieces&... pieces) {
  if (!condition) Finish(verdict, Compose(pieces...));
}

// Writes text at the cursor in the colour, then returns to colour 7; does
// nothing at all when a result file is named.
void ConsoleWrite(int colour, const ShortString& text);

// The result file's exact bytes: three CR LF lines, of which the keys take 68
// bytes, the digit one, the line ends six, the name and the message up to 255
// each.
struct ResultText {
  static constexpr std::size_t Capacity = 68 + 1 + 6 + 2 * ShortString::Capacity;
  unsigned char Bytes[Capacity];
  std::size_t Size;
};
ResultText BuildResultText(Verdict verdict, const ShortString& name, const ShortString& message);

#endif  // CHECKLIB_FINISH_H_
