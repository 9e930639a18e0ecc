// Every text the system writes, in code page 866. The texts stand here in
// UTF-8 and are converted at compile time; a character that code page 866
// cannot hold stops the build.
#ifndef CHECKLIB_MESSAGES_H_
#define CHECKLIB_MESSAGES_H_

#include <cstddef>

#include "checklib/short_string.h"

namespace checklib {

namespace cp866 {

// Never defined: reaching a call while a constant is initialised stops the
// build, since a constant cannot call them.
void CharacterNotInCodePage866();
void TextLongerThan255Bytes();

// Only the characters our texts use: printable ASCII and the Russian letters.
constexpr unsigned char FromCodePoint(char32_t point) {
  // Printable ASCII keeps its value in code page 866. Control characters and 0x7F fall through, so
  // a tab or a line feed in a text stops the build.
  if (point >= 0x20 && point <= 0x7E) return static_cast<unsigned char>(point);
  // Capital А to small п, 48 letters in a row in both codes: 0x80 to 0xAF. О, U+041E, becomes
  // 0x8E.
  if (point >= 0x410 && point <= 0x43F) return static_cast<unsigned char>(point - 0x410 + 0x80);
  // Small р to я need a range of their own, because code page 866 puts its box-drawing characters
  // between п at 0xAF and р at 0xE0. т, U+0442, becomes 0xE2.
  if (point >= 0x440 && point <= 0x44F) return static_cast<unsigned char>(point - 0x440 + 0xE0);
  // Ё, and ё below it, stand outside the alphabet's run in Unicode and in code page 866 alike, so
  // each is mapped singly.
  if (point == 0x401) return 0xF0;
  if (point == 0x451) return 0xF1;
  CharacterNotInCodePage866();
  return 0;
}

// A u8 literal is of char8_t from C++20 on and of char before: either works.
// Meant for constexpr constants only, where a bad text stops the build.
template <typename Unit, std::size_t N>
constexpr ShortString Encode(const Unit (&utf8)[N]) {
  ShortString s{};
  // Through unsigned char, so that a unit reads as its byte even where char is signed: 0xD0 stays
  // 0xD0 rather than becoming 0xFFFFFFD0.
  const auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(utf8[i]));
  };
  // N counts the literal's closing zero, which i + 1 < N leaves out; an empty literal gives an
  // empty string. The step is in the branches, since a character takes one to three units.
  for (std::size_t i = 0; i + 1 < N;) {
    const char32_t lead = unit(i);
    char32_t point = 0;
    if (lead < 0x80) {
      point = lead;
      i += 1;
    } else if ((lead & 0xE0) == 0xC0) {
      // Five bits from the lead and six from the next unit. Т is D0 A2: 0x10 << 6 | 0x22 gives
      // 0x422, which FromCodePoint turns into 0x92. The following units are masked, not tested, so
      // the literal must be well-formed UTF-8.
      point = ((lead & 0x1F) << 6) | (unit(i + 1) & 0x3F);
      i += 2;
    } else if ((lead & 0xF0) == 0xE0) {
      // Decoded only to be refused: well-formed three-unit characters start at U+0800, and
      // FromCodePoint takes nothing above U+0451. A dash, E2 80 94, gives 0x2014 and stops the
      // build there.
      point = ((lead & 0x0F) << 12) | ((unit(i + 1) & 0x3F) << 6) | (unit(i + 2) & 0x3F);
      i += 3;
    } else {
      // Reached by four-unit characters, whose lead is 0xF0 or more, and by a continuation unit
      // (0x80 to 0xBF) standing where a lead should.
      CharacterNotInCodePage866();
      return s;
    }
    // Tested before the store, so a text that exactly fills the string passes and one more
    // character stops the build.
    if (s.Length == ShortString::Capacity) TextLongerThan255Bytes();
    // One byte for each character, so Length counts characters, not UTF-8 units: a Russian letter
    // takes two units in the literal and one here.
    s.Data[s.Length++] = FromCodePoint(point);
  }
  return s;
}

}  // namespace cp866

namespace text {

inline constexpr ShortString UsageMessage = cp866::Encode(
    u8"Прорамма должна запускаться с параметрами: <INPUT-FILE> <OUTPUT-FILE> "
    u8"<ANSWER-FILE> [<Result_File>]");
// Counted after conversion, one per character; the UTF-8 literal is longer by one for each Russian
// letter. An edit that changes the length must change this number too.
static_assert(UsageMessage.Length == 99);

// Verdict names.
inline constexpr ShortString OkName = cp866::Encode(u8"ok");
inline constexpr ShortString WrongAnswerName = cp866::Encode(u8"Wrong Answer");
inline constexpr ShortString WrongFormatName = cp866::Encode(u8"Wrong output format");
inline constexpr ShortString FailName = cp866::Encode(u8"OBLOM");

// Result file keys.
inline constexpr ShortString ResultNumberKey = cp866::Encode(u8".Calvore Result Number = ");
inline constexpr ShortString ResultNameKey = cp866::Encode(u8".Result name (optinal) = ");
inline constexpr ShortString CommentsKey = cp866::Encode(u8".Check Comments = ");
// The counts take in the leading dot and the closing blank. Both keys being 25 long, their values
// start in the same column.
static_assert(ResultNumberKey.Length == 25 && ResultNameKey.Length == 25);
static_assert(CommentsKey.Length == 18);

// Raised by Finish itself.
inline constexpr ShortString ResultFileFailure = cp866::Encode(u8"Can not write to Result file");
inline constexpr ShortString UndefinedVerdict = cp866::Encode(u8"What is the code ???");
inline constexpr ShortString NoVerdict = cp866::Encode(u8"RunChecker returned without a verdict");
inline constexpr ShortString PartialScore = cp866::Encode(u8"Partial score ");
inline constexpr ShortString NameSeparator = cp866::Encode(u8": ");
inline constexpr ShortString ScoreOutOfRange =
    cp866::Encode(u8"FinishScore: the score is not in [0, 1]: ");
inline constexpr ShortString PointsOutOfRange =
    cp866::Encode(u8"FinishPoints: the points are not in [0, maximum]: ");
inline constexpr ShortString PointsOf = cp866::Encode(u8" of ");
inline constexpr ShortString PointsOpen = cp866::Encode(u8" (");
inline constexpr ShortString PointsClose = cp866::Encode(u8" points)");
inline constexpr ShortString AcceptWithoutPoints =
    cp866::Encode(u8"score_txt: an accept without points, which FinishPoints gives");
inline constexpr ShortString ShareWithoutMaximum =
    cp866::Encode(u8"score_txt: FinishScore has no maximum to give points of: use FinishPoints");
inline constexpr ShortString NoFurtherPasses =
    cp866::Encode(u8"NextPassInput: this judge runs one pass only");
inline constexpr ShortString NoPassData =
    cp866::Encode(u8"NextPassData: this judge runs one pass only");
inline constexpr ShortString NotAnInteractor =
    cp866::Encode(u8"ContestantInput: this program is not an interactor");
// This piece and the next leave gaps for numbers, hence their blanks: "FinishPass: pass 3 is past
// the judge's limit of 2".
inline constexpr ShortString PassPastLimit = cp866::Encode(u8"FinishPass: pass ");
inline constexpr ShortString PassLimitOf = cp866::Encode(u8" is past the judge's limit of ");
inline constexpr ShortString BadPassLimit = cp866::Encode(u8"SetPassLimit: not a limit: ");
inline constexpr ShortString OnePassOnly =
    cp866::Encode(u8"FinishPass: this judge runs one pass only");
inline constexpr ShortString WroteWithoutReading =
    cp866::Encode(u8"the submission wrote on without reading its input");
inline constexpr ShortString LeftUnread = cp866::Encode(u8"the interactor left ");
inline constexpr ShortString LeftUnreadEnd =
    cp866::Encode(u8" bytes of the submission's output unread, more than can be kept");
inline constexpr ShortString OutOfMemory = cp866::Encode(u8"out of memory");
inline constexpr ShortString ExtraInformation = cp866::Encode(u8"Extra information in output file");

// Raised by the input streams.
inline constexpr ShortString MissingFile = cp866::Encode(u8"Отсутствует файл ");
inline constexpr ShortString ReadError = cp866::Encode(u8"Ошибка чтения ");
inline constexpr ShortString UnexpectedEnd = cp866::Encode(u8"Unexpected end-of-file");
inline constexpr ShortString LineTooLong = cp866::Encode(u8"Line too long");
// Opens a quotation mark that each of the five Expected texts below closes, so the offending word
// goes between two pieces: Вместо "abc" ожидалось дл. целое. Used without one of them, it leaves
// the quotation open.
inline constexpr ShortString InsteadOf = cp866::Encode(u8"Вместо \"");
inline constexpr ShortString LongExpected = cp866::Encode(u8"\" ожидалось дл. целое");
inline constexpr ShortString RealExpected = cp866::Encode(u8"\" ожидалось вещ. число");
inline constexpr ShortString Int64Expected = cp866::Encode(u8"\" ожидалось 64-битное целое");
inline constexpr ShortString DecimalExpected = cp866::Encode(u8"\" ожидалось десятичное целое");
inline constexpr ShortString OneOfExpected = cp866::Encode(u8"\" ожидалось одно из: ");
inline constexpr ShortString Equals = cp866::Encode(u8" = ");
// With Equals, ListSeparator and CloseBracket this spells a range error: "n = 7 is out of [1, 5]".
// The bracket opened here is closed by CloseBracket.
inline constexpr ShortString IsOutOf = cp866::Encode(u8" is out of [");
inline constexpr ShortString ListSeparator = cp866::Encode(u8", ");
inline constexpr ShortString CloseBracket = cp866::Encode(u8"]");
inline constexpr ShortString LineEndExpected = cp866::Encode(u8"Line end expected");
inline constexpr ShortString OpenParenthesis = cp866::Encode(u8" (");
inline constexpr ShortString CloseParenthesis = cp866::Encode(u8")");

// Raised by the checker run.
inline constexpr ShortString MoreThanOneLine = cp866::Encode(u8"More than one line the file");
inline constexpr ShortString TooManyNumbers = cp866::Encode(u8"Too many numbers in file");
inline constexpr ShortString WrongCount = cp866::Encode(u8"Wrong count: ");
inline constexpr ShortString Versus = cp866::Encode(u8" <> ");
// The index goes between this and WrongNumberTail, and Versus parts the two values: "Wrong number
// [3]: 5 <> 7".
inline constexpr ShortString WrongNumber = cp866::Encode(u8"Wrong number [");
inline constexpr ShortString WrongNumberTail = cp866::Encode(u8"]: ");
inline constexpr ShortString OkMessage = cp866::Encode(u8"Ok");
inline constexpr ShortString Blank = cp866::Encode(u8" ");

}  // namespace text

}  // namespace checklib

// The manual's names, for a program that uses the library.
namespace text = checklib::text;
namespace cp866 {
using checklib::cp866::Encode;
using checklib::cp866::FromCodePoint;
}  // namespace cp866

#endif  // CHECKLIB_MESSAGES_H_
