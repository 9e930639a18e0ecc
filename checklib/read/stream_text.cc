// The stream's words and lines of any length up to MaxTextLength, in
// buffers of static storage for the three files: no heap, and no page of
// them touched until a text is read.
#include <cstring>

#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/messages.h"
#include "checklib/text/form.h"

namespace checklib {

namespace {

// One per file, so that a word of the output and one of the answer can be
// held side by side.
unsigned char TextBuffers[3][MaxTextLength];

constexpr CharSet LineStops = CharSet::Of({'\n', '\r', EndMarker});

}  // namespace

unsigned char* checklib_detail::StreamAccess::TextOf(InputStream& stream) {
  unsigned char*& text = stream.State.Text;
  if (text != nullptr) return text;
  if (&stream == &InputFile) {
    text = TextBuffers[0];
  } else if (&stream == &OutputFile) {
    text = TextBuffers[1];
  } else if (&stream == &AnswerFile) {
    text = TextBuffers[2];
  } else {
    // A further process of a task: rare, and each holds its text apart, in
    // memory the talk gives it, so that no other program links the heap.
    text =
        checklib_detail::Hooks.OtherText != nullptr ? checklib_detail::Hooks.OtherText() : nullptr;
    if (text == nullptr) Finish(Fail, text::OutOfMemory);
  }
  return text;
}

std::string_view InputStream::CollectText(const CharSet& stops) {
  Prime();
  unsigned char* const text = checklib_detail::TextOf(*this);
  std::size_t length = 0;
  const std::uint64_t begin = Here();
  // Without EndMarker among the stops a byte 0x1A is read like any other.
  while (!stops.Contains(State.CurrentChar) && !(State.CurrentChar == EndMarker && AtFileEnd())) {
    const std::uint32_t start = State.DataFile.Pos;
    std::uint32_t p = start + 1;
    while (p < State.DataFile.End && !stops.Contains(State.DataFile.Buffer[p])) ++p;
    const std::size_t run = p - start;
    if (run > MaxTextLength - length) FinishAt(begin, WrongFormat, text::LineTooLong);
    std::memcpy(text + length, State.DataFile.Buffer + start, run);
    length += run;
    MoveTo(p);
  }
  State.DataFile.TokenStart = begin;
  State.DataFile.TokenEnd = Here();
  return {reinterpret_cast<const char*>(text), length};
}

std::string_view InputStream::ReadWord() {
  if (State.Rules != nullptr) return State.Rules->Word(*this);
  SeekEnd();
  if (AtEnd()) FinishAt(Here(), WrongFormat, text::UnexpectedEnd);
  return CollectText(TokenStops);
}

std::string_view InputStream::ReadLine() {
  if (State.Rules != nullptr) return State.Rules->Line(*this);
  if (AtEnd()) FinishAt(Here(), WrongFormat, text::UnexpectedEnd);
  const std::string_view line = CollectText(LineStops);
  ReadLineEnd();
  return line;
}

void InputStream::ReadLineEnd() {
  if (State.Rules != nullptr) return State.Rules->LineEnd(*this);
  ReadLineEndClassic();
}

void InputStream::ReadLineEndClassic() {
  Prime();
  // The byte after the line end may not exist yet in a talk with a
  // submission; it is loaded when it is needed, and an LF after a CR then
  // still belongs to this line end.
  if (State.CurrentChar == '\r') {
    StepLazily();
    if (State.Pending) {
      State.DataFile.SkipLf = true;
    } else if (State.CurrentChar == '\n') {
      StepLazily();
    }
  } else if (State.CurrentChar == '\n') {
    StepLazily();
  } else if (!AtEnd()) {
    FinishAt(Here(), WrongFormat, text::LineEndExpected);
  }
}

std::size_t InputStream::ReadOneOf(std::initializer_list<std::string_view> words,
                                   LetterCase match) {
  const std::string_view word = ReadWord();
  std::size_t index = 0;
  for (const std::string_view candidate : words) {
    if (SameText(word, candidate, match)) return index;
    ++index;
  }
  // A long word is shown by its start, so that the words expected still fit.
  constexpr std::size_t Shown = 64;
  ShortString message = word.size() > Shown ? Compose(text::InsteadOf, word.substr(0, Shown), "...",
                                                      text::OneOfExpected)
                                            : Compose(text::InsteadOf, word, text::OneOfExpected);
  index = 0;
  for (const std::string_view candidate : words) {
    message = Compose(message, index++ == 0 ? "" : ", ", candidate);
  }
  FinishAt(checklib_detail::TokenPlace, WrongFormat, message);
}

}  // namespace checklib
