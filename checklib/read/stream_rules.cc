// The Exact and Format rules' readers, which a stream takes in place of the
// classic ones once SetRules names them, and the readers that only rules
// give a meaning to.
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "checklib/base/int64_set.h"
#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/messages.h"
#include "checklib/read/exact_integer.h"
#include "checklib/read/place.h"
#include "checklib/real_syntax.h"
#include "checklib/syntax/byte_scan.h"
#include "checklib/syntax/format_syntax.h"
#include "checklib/syntax/plain_decimal.h"
#include "checklib/syntax/rules_syntax.h"
#include "numfmt/numfmt.h"

namespace checklib {

namespace checklib_detail::rules {

// The package format's whitespace; the Exact rules' tokens end at it too,
// so that a tab after a number is named as a tab, not as part of it.
constexpr CharSet FormatSpaces = CharSet::Of({' ', '\t', '\n', '\v', '\f', '\r'});
constexpr CharSet FormatLineSpaces = CharSet::Of({' ', '\t', '\v', '\f'});

}  // namespace checklib_detail::rules

namespace checklib_detail {

using namespace rules;

// The bytes of a set's members as at most four ranges, for a scan many
// bytes at a time; Count 0 when the set takes more. The last set asked for
// is kept, since a validator asks for one set line after line.
struct SetRanges {
  CharSet Set;
  int Count;
  unsigned char Low[4], Width[4];
};

const SetRanges& RangesOf(const CharSet& set) {
  static SetRanges last{};
  static bool known = false;
  bool same = known;
  for (int w = 0; w < 4; ++w) same = same && last.Set.Words[w] == set.Words[w];
  if (same) return last;
  last = SetRanges{set, 0, {}, {}};
  known = true;
  for (unsigned c = 0; c < 256;) {
    if (!set.Contains(static_cast<unsigned char>(c))) {
      ++c;
      continue;
    }
    unsigned high = c;
    while (high + 1 < 256 && set.Contains(static_cast<unsigned char>(high + 1))) ++high;
    if (last.Count == 4) {
      last.Count = 0;
      return last;
    }
    last.Low[last.Count] = static_cast<unsigned char>(c);
    last.Width[last.Count] = static_cast<unsigned char>(high - c);
    ++last.Count;
    c = high + 1;
  }
  return last;
}

#if defined(__SSE2__)
// InSet's scan for a set of N ranges.
template <std::size_t N>
[[gnu::noinline]] const unsigned char* InRanges(const unsigned char* q, const unsigned char* end,
                                                const SetRanges& ranges) {
  __m128i low[N], width[N];
  for (std::size_t i = 0; i < N; ++i) {
    low[i] = _mm_set1_epi8(static_cast<char>(ranges.Low[i]));
    width[i] = _mm_set1_epi8(static_cast<char>(ranges.Width[i]));
  }
  return checklib_detail::scan::SkipSet(q, end, [&](const unsigned char* at) {
    const __m128i x = checklib_detail::scan::Load(at);
    __m128i inside = checklib_detail::scan::InRange(x, low[0], width[0]);
    for (std::size_t i = 1; i < N; ++i) {
      inside = _mm_or_si128(inside, checklib_detail::scan::InRange(x, low[i], width[i]));
    }
    return inside;
  });
}
#endif

// How many bytes from p on, before end, are in the set.
std::size_t InSet(const unsigned char* p, const unsigned char* end, const CharSet& set) {
  const unsigned char* q = p;
#if defined(__SSE2__)
  const SetRanges& ranges = RangesOf(set);
  switch (ranges.Count) {
    case 1:
      q = InRanges<1>(q, end, ranges);
      break;
    case 2:
      q = InRanges<2>(q, end, ranges);
      break;
    case 3:
      q = InRanges<3>(q, end, ranges);
      break;
    case 4:
      q = InRanges<4>(q, end, ranges);
      break;
    default:
      break;
  }
#endif
  while (q < end && set.Contains(*q)) ++q;
  return static_cast<std::size_t>(q - p);
}

struct Ruled {
  static StreamFile& File(InputStream& s) { return s.State.DataFile; }
  static bool Exact(const InputStream& s) { return s.State.Rules->Rules == ReadRules::Exact; }
  static void Mark(InputStream& s) {
    s.Prime();
    s.State.Place = s.State.DataFile.Offset + s.State.DataFile.Pos;
  }

  // What stands at the current byte, for "found ...".
  static ShortString Found(InputStream& s) {
    s.Prime();
    if (s.State.CurrentChar == EndMarker && s.AtFileEnd())
      return ShortString::FromC("the end of the file");
    switch (s.State.CurrentChar) {
      case ' ':
        return ShortString::FromC("a space");
      case '\n':
        return ShortString::FromC("a line end");
      case '\r':
        return ShortString::FromC("a CR");
      case '\t':
        return ShortString::FromC("a tab");
      case '\v':
        return ShortString::FromC("a VT");
      case '\f':
        return ShortString::FromC("an FF");
      default: {
        const unsigned char c = s.State.CurrentChar;
        return QuoteText({reinterpret_cast<const char*>(&c), 1});
      }
    }
  }
  // "a[2]: " before a message about a named read's token, so that a token
  // in the wrong form names the value it was meant to be, as a value out of
  // range does.
  static ShortString NameOf(const ValueName* name) {
    return name == nullptr ? ShortString{} : Compose(*name, ": ");
  }
  [[noreturn]] static void Expected(InputStream& s, const char* what,
                                    const ValueName* name = nullptr) {
    Mark(s);
    s.Finish(WrongFormat, Compose(NameOf(name), "expected ", what, ", found ", Found(s)));
  }
  [[noreturn]] static void ExpectedToken(InputStream& s, const char* what, std::string_view token,
                                         const ValueName* name = nullptr) {
    s.FinishAt(s.LastTokenStart(), WrongFormat,
               Compose(NameOf(name), "expected ", what, ", found ", QuoteText(token)));
  }
  // The classic stream's place for a message about the token just read.
  [[noreturn]] static void FinishAt(InputStream& s, std::uint64_t place, Verdict verdict,
                                    const ShortString& message) {
    s.FinishAt(place, verdict, message);
  }

  // The Format rules skip the format's whitespace before a token; the
  // Exact rules skip nothing. Either way the token ends at that whitespace
  // or at the file's end, and may be empty.
  static std::string_view Token(InputStream& s) {
    if (!Exact(s)) s.SkipRun(FormatSpaces);
    Mark(s);
    return s.CollectText(FormatSpaces);
  }
  static std::string_view NonEmptyToken(InputStream& s, const char* what,
                                        const ValueName* name = nullptr) {
    const std::string_view token = Token(s);
    if (token.empty()) Expected(s, what, name);
    return token;
  }

  // The common token straight from the buffer: "-"? then 1 to 19 digits
  // with no leading zero, then a space or a line end; false for any other,
  // which IntegerToken reads.
  static bool FastInteger(InputStream& s, std::int64_t min, std::int64_t max, std::int64_t& value) {
    return ExactFastInteger(s.State, min, max, value);
  }

  static std::int64_t Integer(InputStream& s, std::int64_t min, std::int64_t max, bool strict,
                              const Bounds* bounds) {
    std::int64_t value;
    if (Exact(s) && s.State.CurrentChar != EndMarker && FastInteger(s, min, max, value))
      return value;
    return IntegerToken(s, min, max, strict, bounds);
  }

  [[gnu::noinline]] static std::int64_t IntegerToken(InputStream& s, std::int64_t min,
                                                     std::int64_t max, bool strict,
                                                     const Bounds* bounds) {
    const ValueName* const name = bounds != nullptr ? &bounds->Name : nullptr;
    const std::string_view token = NonEmptyToken(s, "an integer", name);
    const bool canonical = Exact(s) || strict;
    if (!(canonical ? plain_decimal::IsCanonicalInteger(
                          reinterpret_cast<const unsigned char*>(token.data()), token.size())
                    : IsDecimalInteger(token))) {
      ExpectedToken(s,
                    canonical ? "an integer in its one form (no \"+\", leading zero or \"-0\")"
                              : "a decimal integer",
                    token, name);
    }
    std::int64_t value = 0;
    if (!IntegerValue(token, min, max, value)) {
      // An integer all the same: past the read's own bounds too.
      if (bounds != nullptr) {
        s.OutOfRange(bounds->Name, Compose(token), FormatInt64(bounds->Min, 0),
                     FormatInt64(bounds->Max, 0));
      }
      s.Finish(WrongFormat,
               Compose("expected an integer in [", min, ", ", max, "], found ", QuoteText(token)));
    }
    return value;
  }

  static double Real(InputStream& s, const ValueName* name) {
    const std::string_view token = NonEmptyToken(s, "a real number", name);
    int decimals = 0;
    if (Exact(s) ? !IsCanonicalDecimal(token, true, decimals) : !IsFormatFloat(token)) {
      ExpectedToken(
          s,
          Exact(s) ? "a real number in plain decimal (no exponent, \"+\", leading zero or \"-0\")"
                   : "a real number",
          token, name);
    }
    return Value(s, token, name);
  }
  // A package's own file holds no value that a double cannot: under Exact
  // rules one that rounds to 0 is refused as one that rounds to infinity is.
  static double Value(InputStream& s, std::string_view token, const ValueName* name = nullptr) {
    const auto value = FloatOf(token);
    if (!value || (Exact(s) && *value == 0 && HasNonzeroDigit(token))) {
      ExpectedToken(s, "a real number within the double range", token, name);
    }
    return *value;
  }

  static std::string_view Word(InputStream& s) { return NonEmptyToken(s, "a word"); }

  // A line, then its end: under Exact rules an LF alone, which a CR before
  // it makes a CR found; under Format rules any line end, byte 0x1A
  // included in the line.
  static std::string_view Line(InputStream& s) {
    Mark(s);
    if (s.AtEnd()) Expected(s, "a line");
    const std::string_view line = s.CollectText(CharSet::Of({'\n', '\r'}));
    s.ReadLineEnd();
    return line;
  }
  static void ExactLineEnd(InputStream& s) {
    s.Prime();
    if (s.State.CurrentChar != '\n') Expected(s, "a line end");
    s.StepLazily();
  }
  static void FormatLineEnd(InputStream& s) {
    s.Prime();
    if (s.State.CurrentChar == EndMarker && !s.AtFileEnd()) Expected(s, "a line end");
    s.ReadLineEndClassic();
  }

  static void SetPlace(InputStream& s, std::uint64_t place) {
    s.State.Place = place == CurrentPlace ? s.Here()
                    : place == TokenPlace ? s.LastTokenStart()
                                          : place;
  }

  // "line 3, column 5: " before the message, for the token being read.
  static ShortString Placed(const InputStream& s, const ShortString& message) {
    return PlacedAt(s.State.DataFile, s.State.Place, message);
  }

  // A bounded word or line by the Exact rules read straight from the
  // buffer when it stands there whole, every byte allowed, ended by a stop
  // and of a length in bounds: one scan and one copy. False for any other,
  // which the general path then reads and names.
  static bool FastText(InputStream& s, std::size_t minLength, std::size_t maxLength,
                       const CharSet& allowed, const CharSet& stops, ValueName name,
                       std::string_view& text) {
    if (s.State.Rules == nullptr || !Exact(s)) return false;
    s.Prime();
    StreamFile& f = s.State.DataFile;
    std::size_t size = InSet(f.Buffer + f.Pos, f.Buffer + f.End, allowed);
    // A text that goes on past the buffer's end: what is unread moves to
    // the buffer's start and more is read after it, as long as there is
    // room, so that a long line is read whole too.
    while (f.Pos + size == f.End && !f.Interactive && ReadAhead(s) > 0) {
      size += InSet(f.Buffer + f.Pos + size, f.Buffer + f.End, allowed);
    }
    const unsigned char* const p = f.Buffer + f.Pos;
    if (f.Pos + size >= f.End || !stops.Contains(p[size]) || size < minLength || size > maxLength ||
        size > MaxTextLength) {
      return false;
    }
    unsigned char* const out = TextOf(s);
    std::memcpy(out, p, size);
    Mark(s);
    f.TokenStart = s.Here();
    f.TokenEnd = f.TokenStart + size;
    s.MoveTo(f.Pos + static_cast<std::uint32_t>(size));
    if (checklib_detail::Hooks.Constraints != nullptr) {
      checklib_detail::Hooks.Constraints->Integer(
          s.Role(), name.View(), static_cast<std::int64_t>(size),
          static_cast<std::int64_t>(minLength), static_cast<std::int64_t>(maxLength));
    }
    text = {reinterpret_cast<const char*>(out), size};
    return true;
  }

  // A real's token by the stream's rules; the classic one is kept in
  // classic, which the view then shows.
  static std::string_view RealToken(InputStream& s, ShortString& classic,
                                    const ValueName* name = nullptr) {
    if (s.State.Rules != nullptr) return NonEmptyToken(s, "a real number", name);
    classic = s.ReadToken(Blanks, TokenStops);
    return {reinterpret_cast<const char*>(classic.Data), classic.Length};
  }
};

}  // namespace checklib_detail

namespace checklib_detail::rules {

constexpr RuleTable ExactTable = {ReadRules::Exact, Ruled::Integer,  Ruled::Real,
                                  Ruled::Word,      Ruled::Line,     Ruled::ExactLineEnd,
                                  Ruled::Placed,    Ruled::SetPlace, CountLineEnds};
constexpr RuleTable FormatTable = {ReadRules::Format, Ruled::Integer,  Ruled::Real,
                                   Ruled::Word,       Ruled::Line,     Ruled::FormatLineEnd,
                                   Ruled::Placed,     Ruled::SetPlace, CountLineEnds};

}  // namespace checklib_detail::rules

namespace checklib_detail::rules {

// ExactIntegerRun for one sequence, so that its order test is fixed in the
// loop.
template <Sequence Order>
std::size_t IntegerRun(StreamFile& f, bool first, std::int64_t min, std::int64_t max,
                       bool hasBefore, std::int64_t before, std::uint64_t* seen, Int64Set* distinct,
                       std::int64_t* out, std::size_t room, std::uint64_t& place) {
  const unsigned char* const buffer = f.Buffer;
  // Each item is looked at through the window; near the buffer's end the
  // caller reads on.
  const unsigned char* const last = buffer + f.End - plain_decimal::Digits19Window - 2;
  const unsigned char* p = buffer + f.Pos;
  const unsigned char* start = p;
  std::int64_t previous = before;
  bool ordered = hasBefore;
  std::size_t n = 0;
  while (n < room && p < last) {
    const unsigned char* q = p;
    if (!first || n > 0) {
      if (*q != ' ') break;
      ++q;
    }
    std::int64_t value = 0;
    const unsigned char* const stop =
        plain_decimal::Int64Token(q, buffer + f.End, true, false, value);
    if (stop == nullptr || (*stop != ' ' && *stop != '\n') || value < min || value > max) break;
    if constexpr (Order == Sequence::Increasing) {
      if (ordered && !(previous < value)) break;
    } else if constexpr (Order == Sequence::NonDecreasing) {
      if (ordered && !(previous <= value)) break;
    } else if constexpr (Order == Sequence::Decreasing) {
      if (ordered && !(previous > value)) break;
    } else if constexpr (Order == Sequence::NonIncreasing) {
      if (ordered && !(previous >= value)) break;
    } else if constexpr (Order == Sequence::Permutation) {
      const std::uint64_t at = static_cast<std::uint64_t>(value) - static_cast<std::uint64_t>(min);
      const std::uint64_t bit = std::uint64_t{1} << (at & 63);
      if ((seen[at >> 6] & bit) != 0) break;
      seen[at >> 6] |= bit;
    } else if constexpr (Order == Sequence::Distinct) {
      // Last, so that only an item taken is put there.
      if (!distinct->Insert(value)) break;
    }
    previous = value;
    ordered = true;
    out[n++] = value;
    start = q;
    p = stop;
  }
  if (n > 0) {
    place = f.Offset + static_cast<std::uint64_t>(start - buffer);
    f.Pos = static_cast<std::uint32_t>(p - buffer);
  }
  return n;
}

}  // namespace checklib_detail::rules

std::size_t checklib_detail::StreamAccess::ExactIntegerRun(InputStream& stream, bool first,
                                                           std::int64_t min, std::int64_t max,
                                                           Sequence sequence, bool hasBefore,
                                                           std::int64_t before, std::uint64_t* seen,
                                                           Int64Set* distinct, std::int64_t* out,
                                                           std::size_t room) {
  using namespace checklib_detail::rules;
  StreamFile& f = stream.State.DataFile;
  if (stream.State.Rules != &ExactTable || stream.State.Pending) return 0;
  std::uint64_t place = 0;
  std::size_t n = 0;
  switch (sequence) {
    case Sequence::Increasing:
      n = IntegerRun<Sequence::Increasing>(f, first, min, max, hasBefore, before, seen, distinct,
                                           out, room, place);
      break;
    case Sequence::NonDecreasing:
      n = IntegerRun<Sequence::NonDecreasing>(f, first, min, max, hasBefore, before, seen, distinct,
                                              out, room, place);
      break;
    case Sequence::Decreasing:
      n = IntegerRun<Sequence::Decreasing>(f, first, min, max, hasBefore, before, seen, distinct,
                                           out, room, place);
      break;
    case Sequence::NonIncreasing:
      n = IntegerRun<Sequence::NonIncreasing>(f, first, min, max, hasBefore, before, seen, distinct,
                                              out, room, place);
      break;
    case Sequence::Permutation:
      n = IntegerRun<Sequence::Permutation>(f, first, min, max, hasBefore, before, seen, distinct,
                                            out, room, place);
      break;
    case Sequence::Distinct:
      n = IntegerRun<Sequence::Distinct>(f, first, min, max, hasBefore, before, seen, distinct, out,
                                         room, place);
      break;
    default:
      n = IntegerRun<Sequence::Any>(f, first, min, max, hasBefore, before, seen, distinct, out,
                                    room, place);
      break;
  }
  if (n > 0) {
    stream.State.Place = place;
    stream.State.CurrentChar = f.Buffer[f.Pos];
  }
  return n;
}

void InputStream::SetRules(ReadRules rules) {
  State.Rules = rules == ReadRules::Exact    ? &checklib_detail::rules::ExactTable
                : rules == ReadRules::Format ? &checklib_detail::rules::FormatTable
                                             : nullptr;
  State.DataFile.CountLines = checklib_detail::LineCounter(State.Rules);
}

void InputStream::ReadSpace() {
  // The common case first: a space, with the next byte at hand.
  if (State.CurrentChar == ' ' && State.Rules != nullptr &&
      State.DataFile.Pos + 1 < State.DataFile.End && checklib_detail::Ruled::Exact(*this)) {
    State.CurrentChar = State.DataFile.Buffer[++State.DataFile.Pos];
    return;
  }
  if (State.Rules == nullptr) {
    Skip(LineBlanks);
  } else if (checklib_detail::Ruled::Exact(*this)) {
    Prime();
    if (State.CurrentChar != ' ') checklib_detail::Ruled::Expected(*this, "a space");
    StepLazily();
  } else {
    SkipRun(checklib_detail::rules::FormatLineSpaces);
  }
}

void InputStream::ReadEnd() {
  if (State.Rules == nullptr) {
    if (!SeekEnd())
      FinishAt(Here(), WrongFormat, Compose("expected the end of the file, found more"));
    return;
  }
  if (!checklib_detail::Ruled::Exact(*this)) SkipRun(checklib_detail::rules::FormatSpaces);
  Prime();
  if (!AtEnd()) checklib_detail::Ruled::Expected(*this, "the end of the file");
}

double InputStream::ReadFixed(double min, double max, int minDecimals, int maxDecimals,
                              ValueName name) {
  // Decimals that no token can have are the setter's mistake, not the data's.
  if (minDecimals < 0 || minDecimals > maxDecimals) {
    checklib::Finish(Fail, Compose("ReadFixed(", name.View(), "): decimals from ", minDecimals,
                                   " to ", maxDecimals));
  }
  const bool exact = State.Rules != nullptr && checklib_detail::Ruled::Exact(*this);
  ShortString classic;
  const std::string_view token = checklib_detail::Ruled::RealToken(*this, classic, &name);
  int decimals = 0;
  if (!checklib_detail::rules::IsCanonicalDecimal(token, exact, decimals)) {
    checklib_detail::Ruled::ExpectedToken(*this, "a real number in plain decimal", token, &name);
  }
  if (decimals < minDecimals || decimals > maxDecimals) {
    FinishAt(LastTokenStart(), WrongFormat,
             minDecimals == maxDecimals
                 ? Compose(name, ": expected ", minDecimals, " decimals, found ", QuoteText(token))
                 : Compose(name, ": expected ", minDecimals, " to ", maxDecimals,
                           " decimals, found ", QuoteText(token)));
  }
  return BoundedReal(checklib_detail::Ruled::Value(*this, token, &name), min, max, name, token);
}

double InputStream::ReadFloat(double min, double max, ValueName name) {
  const bool exact = State.Rules != nullptr && checklib_detail::Ruled::Exact(*this);
  ShortString classic;
  const std::string_view token = checklib_detail::Ruled::RealToken(*this, classic, &name);
  if (exact ? !checklib_detail::rules::IsCanonicalFloat(token)
            : !checklib_detail::IsFormatFloat(token)) {
    checklib_detail::Ruled::ExpectedToken(
        *this,
        exact ? "a real number in its one form (no \"+\", leading zero, bare point or \"-0\")"
              : "a real number",
        token, &name);
  }
  return BoundedReal(checklib_detail::Ruled::Value(*this, token, &name), min, max, name, token);
}

namespace checklib_detail::rules {

// The text's length in bounds and every byte in the set, or the run ends;
// the text starts at place in the file.
void CheckText(InputStream& s, std::uint64_t place, std::string_view text, std::size_t minLength,
               std::size_t maxLength, const CharSet& allowed, ValueName name) {
  if (text.size() < minLength || text.size() > maxLength) {
    Ruled::FinishAt(s, place, WrongAnswer,
                    Compose("the length of ", name, " = ", QuoteText(text), " is ", text.size(),
                            ", out of [", minLength, ", ", maxLength, "]"));
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!allowed.Contains(c)) {
      Ruled::FinishAt(
          s, place + i, WrongAnswer,
          Compose(name, "[", i, "] = ", QuoteText({reinterpret_cast<const char*>(&c), 1}),
                  " is not an allowed character"));
    }
  }
  if (checklib_detail::Hooks.Constraints != nullptr) {
    checklib_detail::Hooks.Constraints->Integer(
        s.Role(), name.View(), static_cast<std::int64_t>(text.size()),
        static_cast<std::int64_t>(minLength), static_cast<std::int64_t>(maxLength));
  }
}

}  // namespace checklib_detail::rules

std::string_view InputStream::ReadWord(std::size_t minLength, std::size_t maxLength,
                                       const CharSet& allowed, ValueName name) {
  std::string_view fast;
  // A word is never empty, and ends at the format's whitespace.
  if ((allowed.Words[0] & 0x100003E00u) == 0 &&
      checklib_detail::Ruled::FastText(*this, minLength > 0 ? minLength : 1, maxLength, allowed,
                                       checklib_detail::rules::FormatSpaces, name, fast)) {
    return fast;
  }
  const std::string_view word = ReadWord();
  checklib_detail::rules::CheckText(*this, LastTokenStart(), word, minLength, maxLength, allowed,
                                    name);
  return word;
}

std::string_view InputStream::ReadLine(std::size_t minLength, std::size_t maxLength,
                                       const CharSet& allowed, ValueName name) {
  std::string_view fast;
  if (!allowed.Contains('\n') && !allowed.Contains('\r') &&
      checklib_detail::Ruled::FastText(*this, minLength, maxLength, allowed, CharSet::Of({'\n'}),
                                       name, fast)) {
    ReadLineEnd();
    return fast;
  }
  // A classic line starts where the reading stands.
  const std::uint64_t start = Here();
  const std::string_view line = ReadLine();
  checklib_detail::rules::CheckText(*this, start, line, minLength, maxLength, allowed, name);
  return line;
}

}  // namespace checklib
