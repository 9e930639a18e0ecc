// Verdicts and termination: the one place where a run ends with a verdict
// (the entries' own usage and judge errors exit through platform::Exit).
#ifndef CHECKLIB_FINISH_H_
#define CHECKLIB_FINISH_H_

#include <cstddef>
#include <string_view>

#include "checklib/compose.h"
#include "checklib/short_string.h"
#include "checklib/types.h"

namespace checklib {

namespace checklib_detail {
// The library's own messages in English from now on (CHECKLIB_ENGLISH).
void UseEnglishMessages();
// The system's own Russian texts in every form (CHECKLIB_RUSSIAN).
void KeepRussianMessages();
}  // namespace checklib_detail

// The fourth argument as shown in messages, to read only; empty when no
// result file is named.
extern const ShortString& ResultFileName;

// Reports the verdict on the console, in the result file and as the exit code,
// closes the streams' files and ends the process. Never returns.
[[noreturn]] void Finish(Verdict verdict, const ShortString& message);
// The same with the message as text (a literal, a std::string), cut at 255
// bytes as every message is.
[[noreturn]] inline void Finish(Verdict verdict, std::string_view message) {
  Finish(verdict, Compose(message));
}

// Unless the condition holds, ends the run as Finish does, with the message
// composed of the pieces (see Compose).
template <typename... Pieces>
void Expect(bool condition, Verdict verdict, const Pieces&... pieces) {
  if (!condition) Finish(verdict, Compose(pieces...));
}

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::Expect;
using checklib::Finish;
using checklib::ResultFileName;

#endif  // CHECKLIB_FINISH_H_
