#include "checklib/input_stream.h"

#include <algorithm>
#include <climits>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "checklib/finish.h"
#include "checklib/integer_syntax.h"
#include "checklib/messages.h"
#include "checklib/read/place.h"
#include "checklib/syntax/byte_scan.h"
#include "checklib/syntax/plain_decimal.h"
#include "checklib/text/form.h"
#include "checklib/text/utf8.h"
#include "platform/platform.h"

namespace checklib {

InputStream InputFile;
InputStream OutputFile;
InputStream AnswerFile;

namespace {

constexpr CharSet EndMarkerSet = CharSet::Of({EndMarker});

// The first byte in [p, end) that is not in Blanks, or end.
const unsigned char* SkipBlankBytes(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
  const __m128i space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t');
  const __m128i lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
  p = checklib_detail::scan::SkipSet(p, end, [&](const unsigned char* at) {
    const __m128i v = checklib_detail::scan::Load(at);
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, space), _mm_cmpeq_epi8(v, tab)),
                        _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
  });
#endif
  while (p < end && Blanks.Contains(*p)) ++p;
  return p;
}

}  // namespace

void InputStream::Open(const char* fileName, FileRole role) {
  // InputStream::Finish relies on both, so they come before the file.
  State.FileName = checklib_detail::PathName(fileName);
  State.Role = role;
  State.DataFile.IsOpen = false;
  const int fd = platform::OpenRead(fileName);
  // A file that is there but will not open is not a missing one: read as
  // empty, a locked answer would pass an empty output.
  if (fd == platform::CannotOpen) Finish(Fail, text::ReadError + State.FileName);
  if (fd < 0) {
    if (role == Output) Finish(WrongFormat, text::MissingFile + State.FileName);
    State.CurrentChar = EndMarker;
    return;
  }
  Bind(fd);
}

void InputStream::Attach(int fd, const char* fileName, FileRole role) {
  State.FileName = checklib_detail::PathName(fileName);
  State.Role = role;
  Bind(fd);
}

void InputStream::Bind(int fd) {
  State.DataFile.Fd = fd;
  State.DataFile.IsOpen = true;
  State.DataFile.Pos = State.DataFile.End = 0;
  State.DataFile.ReadSize = SmallReadSize();
  State.DataFile.BytesRead = 0;
  State.DataFile.Offset = State.DataFile.LinesBefore = State.DataFile.LineStart = 0;
  State.DataFile.AfterCr = false;
  State.DataFile.CountLines = checklib_detail::LineCounter(State.Rules);
  State.DataFile.TokenStart = State.DataFile.TokenEnd = 0;
  if (State.DataFile.Interactive) {
    State.Pending = true;
    State.CurrentChar = EndMarker;
  } else {
    State.CurrentChar = Refill() ? State.DataFile.Buffer[0] : EndMarker;
  }
}

bool InputStream::SeekEndPending() {
  LoadPending();
  if (IsBlank(State.CurrentChar)) SkipBlanks();
  return State.CurrentChar == EndMarker;
}

void InputStream::StepLazily() {
  const std::uint32_t next = State.DataFile.Pos + 1;
  if (next < State.DataFile.End || !State.DataFile.Interactive) {
    MoveTo(next);
  } else {
    State.DataFile.Pos = next;
    State.Pending = true;
    State.CurrentChar = EndMarker;
  }
}

bool InputStream::Refill() {
  if (!State.DataFile.IsOpen) return false;
  return RefillOpen();
}

// Out of line, so that the readers that inline Refill carry only its test.
[[gnu::noinline]] bool InputStream::RefillOpen() {
  if (State.DataFile.BeforeRead != nullptr && State.DataFile.BeforeRead(*this)) return true;
  checklib_detail::StreamFile& f = State.DataFile;
  // The lines of the bytes read so far are counted before the read
  // overwrites them, and let go only when it brings more: at the end of the
  // file the last bytes stay, so that a message about them still says where
  // they stand.
  const checklib_detail::LineEnds ends =
      f.CountLines != nullptr ? checklib_detail::CountBuffered(f, f.End, f.CountLines)
                              : checklib_detail::LineEnds{0, 0};
  const bool afterCr = f.End > 0 ? f.Buffer[f.End - 1] == '\r' : f.AfterCr;
  const auto got = platform::Read(f.Fd, f.Buffer, f.ReadSize);
  if (got < 0) Finish(Fail, text::ReadError + State.FileName);
  if (got == 0) {
    f.Pos = f.End;
    return false;
  }
  if (f.Heard != nullptr) f.Heard(f.Buffer, static_cast<std::size_t>(got));
  f.LinesBefore += ends.Count;
  if (ends.AfterLast != 0) f.LineStart = f.Offset + ends.AfterLast;
  f.AfterCr = afterCr;
  f.Offset += f.End;
  if (State.DataFile.BytesRead < checklib_detail::SmallFileSize) {
    State.DataFile.BytesRead += static_cast<std::uint32_t>(got);
  } else if (static_cast<std::uint32_t>(got) == State.DataFile.ReadSize &&
             State.DataFile.ReadSize < checklib_detail::StreamBufferSize) {
    State.DataFile.ReadSize =
        std::min(2 * State.DataFile.ReadSize, checklib_detail::StreamBufferSize);
  }
  State.DataFile.Pos = 0;
  State.DataFile.End = static_cast<std::uint32_t>(got);
  return got > 0;
}

// A 0x1A byte in the buffer becomes the current character like any other and
// is never consumed, so it is the end of the data by the same test.
unsigned char InputStream::Advance() {
  Prime();
  const unsigned char left = State.CurrentChar;
  if (left != EndMarker) StepLazily();
  return left;
}

void InputStream::SkipRun(const CharSet& set) {
  Prime();
  while (set.Contains(State.CurrentChar)) {
    std::uint32_t p = State.DataFile.Pos + 1;
    while (p < State.DataFile.End && set.Contains(State.DataFile.Buffer[p])) ++p;
    MoveTo(p);
  }
}

void InputStream::SkipBlanks() {
  while (Blanks.Contains(State.CurrentChar)) {
    const unsigned char* const buffer = State.DataFile.Buffer;
    MoveTo(static_cast<std::uint32_t>(
        SkipBlankBytes(buffer + State.DataFile.Pos + 1, buffer + State.DataFile.End) - buffer));
  }
}

void InputStream::Skip(CharSet set) { SkipRun(set.Without(EndMarker)); }

ShortString InputStream::ReadToken(CharSet skipSet, CharSet stopSet) {
  // A skip set holding EndMarker would spin at the end for ever; the skip
  // stops there instead.
  SkipRun(skipSet.Without(EndMarker));
  if (AtEnd() && !stopSet.Contains(EndMarker)) FinishAt(Here(), WrongFormat, text::UnexpectedEnd);
  const CharSet stops = stopSet | EndMarkerSet;
  const std::uint64_t begin = Here();
  ShortString token{};
  while (!stops.Contains(State.CurrentChar)) {
    const std::uint32_t first = State.DataFile.Pos;
    std::uint32_t p = first + 1;
    while (p < State.DataFile.End && !stops.Contains(State.DataFile.Buffer[p])) ++p;
    const std::uint32_t run = p - first;
    if (token.Length + run > ShortString::Capacity) FinishAt(begin, WrongFormat, text::LineTooLong);
    token.Append(State.DataFile.Buffer + first, run);
    MoveTo(p);
  }
  State.DataFile.TokenStart = begin;
  State.DataFile.TokenEnd = Here();
  return token;
}

void InputStream::LetGo(std::uint32_t count) {
  checklib_detail::StreamFile& f = State.DataFile;
  if (f.CountLines != nullptr) {
    const checklib_detail::LineEnds ends = checklib_detail::CountBuffered(f, count, f.CountLines);
    f.LinesBefore += ends.Count;
    if (ends.AfterLast != 0) f.LineStart = f.Offset + ends.AfterLast;
    if (count > 0) f.AfterCr = f.Buffer[count - 1] == '\r';
  }
  f.Offset += count;
}

std::int32_t InputStream::ReadLong() {
  if (State.Rules != nullptr) {
    return static_cast<std::int32_t>(
        State.Rules->Integer(*this, INT32_MIN, INT32_MAX, false, nullptr));
  }
  SeekEnd();
  if (!AtEnd()) {
    std::int32_t value;
    // The common token straight from the buffer, when it lies whole there.
    const std::uint32_t stop =
        plain_decimal::Parse(State.DataFile.Buffer, State.DataFile.Pos, State.DataFile.End, value);
    if (stop != 0) {
      State.DataFile.Pos = stop;
      State.CurrentChar = State.DataFile.Buffer[stop];
      return value;
    }
  }
  return ReadLongToken();
}

// Right after ReadLong no look-ahead is pending; a pending one reads as
// EndMarker, and the run is then empty.
void InputStream::ReadLongRun(LongRun& run) {
  // Rules other than the classic ones are the readers' to apply: the run
  // is then empty, and ReadLong reads on.
  if (State.Rules != nullptr) return;
  if (State.CurrentChar != ' ' && State.CurrentChar != '\t') return;
  State.DataFile.Pos =
      plain_decimal::BulkRead(State.DataFile.Buffer, State.DataFile.Pos, State.DataFile.End, run);
  State.CurrentChar = State.DataFile.Buffer[State.DataFile.Pos];
}

std::int32_t InputStream::ReadLongToken() {
  const ShortString token = ReadToken(Blanks, TokenStops);
  const auto value = ParseInteger(token.Data, token.Length);
  if (!value) NotExpected(token, text::LongExpected);
  return *value;
}

namespace {

// The run's Finish, which the stream's own hides inside its members.
[[noreturn]] void FinishRun(Verdict verdict, const ShortString& message) {
  Finish(verdict, message);
}

}  // namespace

void InputStream::Finish(Verdict verdict, const ShortString& message) {
  const ShortString said = State.Rules == nullptr ? message : State.Rules->Placed(*this, message);
  FinishSaid(verdict, said);
}

void InputStream::FinishAt(std::uint64_t place, Verdict verdict, const ShortString& message) {
  // The rules name the place of the byte the message is about, through
  // their table, so that a program that never sets rules links none of it.
  if (State.Rules != nullptr) {
    State.Rules->SetPlace(*this, place);
  } else if (checklib_detail::CurrentForm().PlaceClassic != nullptr) {
    FinishSaid(verdict, checklib_detail::CurrentForm().PlaceClassic(*this, place, message));
  }
  Finish(verdict, message);
}

void InputStream::NotExpected(const ShortString& token, const ShortString& expected) {
  // Appended in place: the native form copies no text for its bytes.
  ShortString message = text::InsteadOf;
  if (checklib_detail::CurrentForm().Utf8Text == nullptr) {
    message.Append(token);
  } else {
    message.Append(checklib_detail::FileText(token));
  }
  message.Append(expected);
  FinishAt(checklib_detail::TokenPlace, WrongFormat, message);
}

void InputStream::FinishSaid(Verdict verdict, const ShortString& said) {
  if (State.Role == Output) FinishRun(verdict, said);
  FinishRun(Fail, said + text::OpenParenthesis + State.FileName + text::CloseParenthesis);
}

void InputStream::CloseFile() {
  if (!State.DataFile.IsOpen) return;
  State.DataFile.IsOpen = false;
  (void)platform::Close(State.DataFile.Fd);
}

}  // namespace checklib
