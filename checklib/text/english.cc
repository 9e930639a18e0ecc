// The library's own messages in English, for a program built to speak it:
// the system's texts as Finish settled them, turned over in one place, so
// that a program that keeps them links none of this.
#include <cstring>
#include <string_view>

#include "checklib/compose.h"
#include "checklib/finish.h"
#include "checklib/messages.h"
#include "checklib/text/form.h"

namespace checklib {

namespace {

// Where the text starts in the message, or -1.
long Find(const ShortString& message, const ShortString& text, std::size_t from = 0) {
  for (std::size_t at = from; at + text.Length <= message.Length; ++at) {
    if (std::memcmp(message.Data + at, text.Data, text.Length) == 0) return static_cast<long>(at);
  }
  return -1;
}

// A part of the message, as the bytes it holds: a ShortString, so that
// composing it again reads it as no text anew.
ShortString Bytes(const ShortString& s, std::size_t from, std::size_t to) {
  ShortString part{};
  part.Append(s.Data + from, to - from);
  return part;
}

// A system text and its English.
struct Turn {
  const ShortString* System;
  const char* English;
};

// Prefixes that name a file: "Отсутствует файл NAME" and the like.
const Turn Prefixes[] = {
    {&text::MissingFile, "missing file "},
    {&text::ReadError, "cannot read "},
};

// "Вместо \"TOKEN\" ожидалось ...": what was expected, found the token.
const Turn Expectations[] = {
    {&text::LongExpected, "an integer"},
    {&text::Int64Expected, "a 64-bit integer"},
    {&text::RealExpected, "a real number"},
    {&text::DecimalExpected, "an integer in plain decimal"},
};

}  // namespace

void checklib_detail::EnglishText(ShortString& name, ShortString& message) {
  if (name == text::FailName) name = Compose("judge error");
  if (message == text::UsageMessage) {
    message = Compose("usage: INPUT-FILE OUTPUT-FILE ANSWER-FILE [Result_File]");
    return;
  }
  for (const Turn& prefix : Prefixes) {
    const long at = Find(message, *prefix.System);
    if (at < 0) continue;
    const std::size_t after = static_cast<std::size_t>(at) + prefix.System->Length;
    message = Compose(Bytes(message, 0, static_cast<std::size_t>(at)), prefix.English,
                      Bytes(message, after, message.Length));
    return;
  }
  const long start = Find(message, text::InsteadOf);
  if (start < 0) return;
  const std::size_t token = static_cast<std::size_t>(start) + text::InsteadOf.Length;
  // One of the words: the list stays where it stood, after the token.
  const long oneOf = Find(message, text::OneOfExpected, token);
  if (oneOf >= 0) {
    const std::size_t end = static_cast<std::size_t>(oneOf);
    message = Compose(
        Bytes(message, 0, static_cast<std::size_t>(start)), "found \"", Bytes(message, token, end),
        "\", expected one of: ", Bytes(message, end + text::OneOfExpected.Length, message.Length));
    return;
  }
  for (const Turn& expected : Expectations) {
    const long at = Find(message, *expected.System, token);
    if (at < 0) continue;
    const std::size_t end = static_cast<std::size_t>(at);
    message = Compose(Bytes(message, 0, static_cast<std::size_t>(start)), "expected ",
                      expected.English, ", found \"", Bytes(message, token, end), "\"",
                      Bytes(message, end + expected.System->Length, message.Length));
    return;
  }
}

void checklib_detail::UseEnglishMessages() { Hooks.Translate = EnglishText; }

}  // namespace checklib
