// checklib.h: the checker library in one header, for a problem package's
// output_validator folder beside one source file that includes it once.
// Generated from the library's sources; do not edit. The source file
// defines RunChecker(); the program speaks the ICPC output validator
// protocol (CHECKLIB_ICPC says so, and is the same as none), or another
// when one of these is defined before the include:
//   #define CHECKLIB_NATIVE   checker INPUT-FILE OUTPUT-FILE ANSWER-FILE [Result_File]
//   #define CHECKLIB_CMS      a CMS checker
//   #define CHECKLIB_DMOJ     a DMOJ bridged checker of the coci type
// A validator of the package's data defines RunValidator() instead, and one
// of these:
//   #define CHECKLIB_INPUT_VALIDATOR   validator [arguments] < input
//   #define CHECKLIB_ANSWER_VALIDATOR  validator input [arguments] < answer
// A generator of test data defines RunGenerator() and CHECKLIB_GENERATOR:
//   generator [seed] [arguments] > testcase.in
// An interactor, which talks with the submission through OutputFile and
// ContestantInput, defines CHECKLIB_INTERACTOR too: the native form is then
// interactor INPUT-FILE ANSWER-FILE [Result_File] with the solution on
// standard input and output, the CMS form a Communication manager, the DMOJ
// form DMOJ's interactor; the ICPC form is the same as a checker's.
// Any of the package's validators built with CHECKLIB_SELFTEST defined is
// instead its self-test, which runs it on the package's data and more:
//   selftest data [--found DIR] [--seconds N]
#ifndef CHECKLIB_ONE_HEADER_H_
#define CHECKLIB_ONE_HEADER_H_

#if defined(CHECKLIB_NATIVE) + defined(CHECKLIB_CMS) + defined(CHECKLIB_DMOJ) + \
        defined(CHECKLIB_ICPC) + defined(CHECKLIB_INPUT_VALIDATOR) + \
        defined(CHECKLIB_ANSWER_VALIDATOR) + defined(CHECKLIB_GENERATOR) > 1
#error "checklib.h: define at most one of CHECKLIB_NATIVE, CHECKLIB_CMS, CHECKLIB_DMOJ, CHECKLIB_ICPC, CHECKLIB_INPUT_VALIDATOR, CHECKLIB_ANSWER_VALIDATOR and CHECKLIB_GENERATOR"
#endif
#if defined(CHECKLIB_SELFTEST) && (defined(CHECKLIB_NATIVE) || defined(CHECKLIB_CMS) || \
                                   defined(CHECKLIB_DMOJ) || defined(CHECKLIB_GENERATOR))
#error "checklib.h: CHECKLIB_SELFTEST tests a package's output validator (the ICPC form) or its input or answer validator"
#endif

// The library's functions that a program may leave uncalled are inline
// here, so that a program holds only those it calls.
#define CHECKLIB_ON_USE inline

// ---- checklib/standard.h ----
// The library is C++17: an older standard stops the build here, at once and
// with the reason, before anything else can fail less clearly.
#ifndef CHECKLIB_STANDARD_H_
#define CHECKLIB_STANDARD_H_

#if !defined(__cplusplus) || __cplusplus < 201703L
#error "checklib needs C++17 or later: compile with -std=c++17 (or gnu++17, c++20, ...)"
// A missing header ends the compilation, so no error follows the one above.
#include "checklib: C++17 or later needed"
#endif

#endif  // CHECKLIB_STANDARD_H_

// ---- checklib/types.h ----
// The values every part of a run shares: verdicts, file roles, the end
// marker, a run of integers read in bulk.
#ifndef CHECKLIB_TYPES_H_
#define CHECKLIB_TYPES_H_

#include <cstddef>
#include <cstdint>


namespace checklib {

// A run's outcome. ExtraData is reported as WrongFormat; any other byte value
// is an undefined code that Finish turns into Fail.
enum Verdict : std::uint8_t {
  Ok = 0,
  WrongAnswer = 1,
  WrongFormat = 2,
  Fail = 3,
  ExtraData = 4,
};

// Decides how a stream's problems become verdicts.
enum FileRole : std::uint8_t {
  Input = 0,
  Output = 1,
  Answer = 2,
};

// How a stream's readers take its data:
//   Classic: the checker's lenient reading, the default: blanks (space, tab,
//     CR, LF) skipped before each token, any line end, byte 0x1A the end.
//   Exact: an input validator's: no blank skipped, one space where a space
//     stands (ReadSpace), one LF where a line ends (ReadLineEnd), integers
//     and reals in their one canonical form, byte 0x1A an ordinary byte.
//   Format: the package format's tokens, as its default output validator
//     reads them: space, tab, LF, CR, VT and FF skipped before each token,
//     reals in the format's grammar (".5", "5.", exponents), integers in
//     decimal only, byte 0x1A an ordinary byte.
enum class ReadRules : std::uint8_t {
  Classic = 0,
  Exact = 1,
  Format = 2,
};

// Where InputStream::ReadLongRun puts its integers: Items[Count] onward
// while Count is below Capacity. Past Capacity they are still read, and
// counted in Dropped, so a list that is too long is seen whole.
struct LongRun {
  std::int32_t* Items;
  std::size_t Count;
  std::size_t Capacity;
  std::size_t Dropped;

  void Add(std::int32_t value) {
    if (Count < Capacity) {
      Items[Count++] = value;
    } else {
      ++Dropped;
    }
  }
};

// A stream's data end at the file's end or its first byte of this value;
// from then on it is the stream's current character for good.
inline constexpr unsigned char EndMarker = 0x1A;

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::Answer;
using checklib::EndMarker;
using checklib::ExtraData;
using checklib::Fail;
using checklib::FileRole;
using checklib::Input;
using checklib::LongRun;
using checklib::Ok;
using checklib::Output;
using checklib::ReadRules;
using checklib::Verdict;
using checklib::WrongAnswer;
using checklib::WrongFormat;

#endif  // CHECKLIB_TYPES_H_

// ---- checklib/char_set.h ----
// A set of byte values with a membership test, built at compile time.
#ifndef CHECKLIB_CHAR_SET_H_
#define CHECKLIB_CHAR_SET_H_

#include <cstdint>
#include <initializer_list>


namespace checklib {

struct CharSet {
  std::uint64_t Words[4];

  static constexpr CharSet Of(std::initializer_list<unsigned char> members) {
    CharSet set{};
    for (unsigned char c : members) set.Words[c >> 6] |= std::uint64_t{1} << (c & 63);
    return set;
  }
  // The bytes from first to last, both included: Range('a', 'z').
  static constexpr CharSet Range(unsigned char first, unsigned char last) {
    CharSet set{};
    for (unsigned c = first; c <= last; ++c) set.Words[c >> 6] |= std::uint64_t{1} << (c & 63);
    return set;
  }
  constexpr bool Contains(unsigned char c) const { return ((Words[c >> 6] >> (c & 63)) & 1) != 0; }
  constexpr CharSet operator|(const CharSet& other) const {
    return {{Words[0] | other.Words[0], Words[1] | other.Words[1], Words[2] | other.Words[2],
             Words[3] | other.Words[3]}};
  }
  constexpr CharSet Without(unsigned char c) const {
    CharSet set = *this;
    set.Words[c >> 6] &= ~(std::uint64_t{1} << (c & 63));
    return set;
  }
};

inline constexpr CharSet Blanks = CharSet::Of({0x09, 0x0A, 0x0D, 0x20});
inline constexpr CharSet TokenStops = CharSet::Of({0x09, 0x0A, 0x0D, EndMarker, 0x20});
inline constexpr CharSet LineBlanks = CharSet::Of({0x09, 0x20});
inline constexpr CharSet LineEnds = CharSet::Of({0x0A, 0x0D, EndMarker});

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::Blanks;
using checklib::CharSet;
using checklib::LineBlanks;
using checklib::LineEnds;
using checklib::TokenStops;

#endif  // CHECKLIB_CHAR_SET_H_

// ---- checklib/short_string.h ----
// A length-prefixed byte string of at most 255 bytes: file names, tokens,
// verdict names and messages.
#ifndef CHECKLIB_SHORT_STRING_H_
#define CHECKLIB_SHORT_STRING_H_

#include <cstddef>
#include <cstdint>


namespace checklib {

struct ShortString {
  static constexpr std::size_t Capacity = 255;

  // Starts empty and zeroed, so that a default one is a constant, too.
  std::uint8_t Length = 0;
  unsigned char Data[Capacity] = {};

  // The first 255 bytes of a NUL-terminated text.
  static ShortString FromC(const char* text);

  // Appends as much of the bytes as fits; everything past 255 bytes is lost.
  constexpr void Append(const unsigned char* bytes, std::size_t size) {
    const std::size_t room = Capacity - Length;
    const std::size_t take = size < room ? size : room;
    for (std::size_t i = 0; i < take; ++i) Data[Length + i] = bytes[i];
    Length = static_cast<std::uint8_t>(Length + take);
  }
  constexpr void Append(const ShortString& other) { Append(other.Data, other.Length); }
  constexpr void Append(unsigned char c) { Append(&c, 1); }

  constexpr bool Empty() const { return Length == 0; }
  const char* Chars() const { return reinterpret_cast<const char*>(Data); }
};

namespace checklib_detail {

// A path as messages show it: the first 255 bytes of its text in the code
// page where the system's names are Unicode (Windows), else its bytes.
ShortString PathName(const char* path);
ShortString PathName(const char* path, std::size_t size);

}  // namespace checklib_detail

// Concatenation that keeps the first 255 bytes: all of the left part and as
// much of the right part as fits.
constexpr ShortString operator+(ShortString left, const ShortString& right) {
  left.Append(right);
  return left;
}

constexpr bool operator==(const ShortString& a, const ShortString& b) {
  if (a.Length != b.Length) return false;
  for (std::size_t i = 0; i < a.Length; ++i) {
    if (a.Data[i] != b.Data[i]) return false;
  }
  return true;
}

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::ShortString;

#endif  // CHECKLIB_SHORT_STRING_H_

// ---- checklib/compose.h ----
// Messages composed from text and values, within the 255 bytes of a
// ShortString: Compose("edge ", i, " of ", m, " is ", w).
#ifndef CHECKLIB_COMPOSE_H_
#define CHECKLIB_COMPOSE_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>


namespace checklib {

// The name of a value that a bounded read checks, as its messages and the
// constraints file show it: a text ("n", a std::string, a std::string_view),
// or a text and an index ({"p", i}), shown as "p[3]" and recorded among the
// constraints as "p". The text is read during the call alone, so a name
// built at run time in a buffer that is then reused is recorded as it was.
// Two words, so that it travels in two registers as the bare text did: a
// name without an index keeps its length, when it has one, in the index's
// place.
struct ValueName {
  static constexpr std::int64_t NoIndex = INT64_MIN;
  constexpr ValueName(const char* text) : Text(text), Index(NoIndex) {}
  constexpr ValueName(const char* text, std::int64_t index) : Text(text), Index(index) {}
  ValueName(const std::string& text) : Text(text.c_str()), Index(NoIndex) {}
  ValueName(const std::string& text, std::int64_t index) : Text(text.c_str()), Index(index) {}
  constexpr ValueName(std::string_view text)
      : Text(text.data()),
        Index(NoIndex + 1 +
              static_cast<std::int64_t>(text.size() < MaxSized ? text.size() : MaxSized)) {}
  constexpr bool Indexed() const { return Index > NoIndex + 1 + MaxSized; }
  // The name's text.
  constexpr std::string_view View() const {
    if (Index != NoIndex && !Indexed()) {
      return {Text, static_cast<std::size_t>(Index - NoIndex - 1)};
    }
    return Text == nullptr ? std::string_view() : std::string_view(Text);
  }
  const char* Text;
  std::int64_t Index;  // NoIndex when the name has none

 private:
  // A name's length kept in the index's place, a name being short.
  static constexpr std::int64_t MaxSized = std::int64_t{1} << 32;
};

namespace checklib_detail {

// Text: as much as fits, never cutting a UTF-8 character in two.
void AppendText(ShortString& message, const unsigned char* bytes, std::size_t size);
// Numbers, whole or not at all, so that a cut never shows another value.
void AppendSigned(ShortString& message, std::int64_t value);
void AppendUnsigned(ShortString& message, std::uint64_t value);
// The shortest text that reads back as the same double.
void AppendReal(ShortString& message, double value);

// A ShortString holds code page 866, one byte a character: cut anywhere.
// (Read as UTF-8, "ра" would look like a lead byte and its continuation.)
inline void AppendPiece(ShortString& message, const ShortString& text) { message.Append(text); }
inline void AppendPiece(ShortString& message, std::string_view text) {
  AppendText(message, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}
inline void AppendPiece(ShortString& message, const std::string& text) {
  AppendPiece(message, std::string_view(text));
}
inline void AppendPiece(ShortString& message, const char* text) {
  AppendPiece(message, std::string_view(text));
}
inline void AppendPiece(ShortString& message, char c) {
  AppendText(message, reinterpret_cast<const unsigned char*>(&c), 1);
}
inline void AppendPiece(ShortString& message, const ValueName& name) {
  AppendPiece(message, name.View());
  if (!name.Indexed()) return;
  AppendPiece(message, '[');
  AppendSigned(message, name.Index);
  AppendPiece(message, ']');
}
template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char> &&
                                           !std::is_same_v<T, bool>,
                                       int> = 0>
void AppendPiece(ShortString& message, T value) {
  if constexpr (std::is_signed_v<T>) {
    AppendSigned(message, value);
  } else {
    AppendUnsigned(message, value);
  }
}
template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
void AppendPiece(ShortString& message, T value) {
  AppendReal(message, static_cast<double>(value));
}
// A bool would become the byte 1 as a character: it is refused, so that the
// checker says which word it means.
template <typename T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
void AppendPiece(ShortString&, T) {
  static_assert(!std::is_same_v<T, bool>,
                "a bool is not a piece of a message: write the word, flag ? \"yes\" : \"no\"");
}

}  // namespace checklib_detail

// The pieces one after another: ShortStrings, texts (C strings, string
// views, strings, characters) as their bytes, integers in decimal and reals
// in their shortest exact form. Past 255 bytes the rest is lost; a number is
// never cut, and a text is cut before a UTF-8 character it cannot hold whole.
template <typename... Pieces>
ShortString Compose(const Pieces&... pieces) {
  ShortString message{};
  (checklib_detail::AppendPiece(message, pieces), ...);
  return message;
}

// Up to limit bytes of a text from a file, quoted, as a judge can read them
// in a message: printable ASCII as it is; a UTF-8 character that the
// system's code page holds (the Russian letters, box drawing and the other
// signs of code page 866) as that character; every other byte (NUL and the
// control bytes, a backslash, a broken sequence, a character the code page
// lacks) as \xHH. A longer text is cut before the first character that would
// pass limit and ends in "...": "\"abc...\"".
ShortString QuoteText(std::string_view text, std::size_t limit = 40);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::Compose;
using checklib::QuoteText;
using checklib::ValueName;

#endif  // CHECKLIB_COMPOSE_H_

// ---- checklib/finish.h ----
// Verdicts and termination: the one place where a run ends.
#ifndef CHECKLIB_FINISH_H_
#define CHECKLIB_FINISH_H_

#include <cstddef>
#include <string_view>


namespace checklib {

namespace checklib_detail {
// The library's own messages in English from now on (CHECKLIB_ENGLISH).
void UseEnglishMessages();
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

// ---- checklib/read/stream_state.h ----
// The library's own part of an input stream: its file, its fixed buffer,
// its read policy, and the functions of the library's layers that reach
// into it (InputStream befriends them). Not for checkers; input_stream.h
// includes it for the stream's layout.
#ifndef CHECKLIB_READ_STREAM_STATE_H_
#define CHECKLIB_READ_STREAM_STATE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>


namespace checklib {

enum class Sequence : std::uint8_t;

// The library's own: a stream's file, its buffer and its read policy.
class InputStream;

namespace checklib_detail {

inline constexpr std::uint32_t StreamBufferSize = 1u << 17;
inline constexpr std::uint32_t PageSize = 1u << 12;
// Reads stay small until a stream has read this much.
inline constexpr std::uint32_t SmallFileSize = 1u << 16;

// The line ends among bytes: how many, and the index after the last.
struct LineEnds {
  std::uint64_t Count;
  std::size_t AfterLast;
};
// The stream's file and its fixed read buffer; the zeroed value is no file.
struct StreamFile {
  int Fd;
  bool IsOpen;
  // A stream that talks with a running submission loads its look-ahead only
  // when it is needed: after the line end that ends the submission's
  // message, the next byte does not exist until the checker has answered.
  bool Interactive;
  // A line ended in CR with nothing more at hand: an LF that comes next is
  // that line end's, skipped when it is loaded.
  bool SkipLf;
  // Counts the lines as the buffer moves on, only for a stream whose
  // messages name the line and column: one read by rules, or any in the
  // forms that say where, until the program reads its bytes itself. Null
  // when its lines are not counted.
  LineEnds (*CountLines)(const unsigned char* bytes, std::size_t size);
  std::uint32_t Pos;  // index of the current character in Buffer
  std::uint32_t End;  // bytes in Buffer
  // Reads stay small for a small file, so that it touches only the stream's
  // first two pages (each first touch of a page is a fault, some
  // microseconds on a virtual machine); past SmallFileSize they double up to
  // the buffer.
  std::uint32_t ReadSize;
  std::uint32_t BytesRead;  // up to SmallFileSize
  // Called before each read of the file: what the checker wrote to the
  // submission must reach it before the checker waits for its reply. True
  // when, while it wrote, it read ahead the next data, which stands at the
  // buffer's start.
  bool (*BeforeRead)(InputStream& stream);
  // Loads a pending look-ahead, which only a stream that talks has: set
  // with Interactive, so that a program that talks with none carries none
  // of it.
  void (*LoadPending)(InputStream& stream);
  // Where the last token that ReadToken or the text readers took starts and
  // ends, so that a classic read's message names where its token starts.
  std::uint64_t TokenStart, TokenEnd;
  std::uint64_t Offset;       // where Buffer[0] stands in the file
  std::uint64_t LinesBefore;  // the line ends before Buffer[0]
  std::uint64_t LineStart;    // where the line holding Buffer[0] starts
  unsigned char Buffer[StreamBufferSize];
};

// A bounded read's name and bounds: an integer token past its type's
// range is then said to be out of the read's own bounds, by its name.
struct Bounds {
  ValueName Name;
  std::int64_t Min, Max;
};

// The readers of a stream read by Exact or Format rules, in place of the
// classic ones: a program that never sets rules links none of them.
struct RuleTable {
  ReadRules Rules;
  // A token as an integer in [min, max], the type's range; strict asks for
  // the canonical form under Format rules too. bounds, when not null, are
  // the read's own.
  std::int64_t (*Integer)(InputStream& stream, std::int64_t min, std::int64_t max, bool strict,
                          const Bounds* bounds);
  double (*Real)(InputStream& stream);
  std::string_view (*Word)(InputStream& stream);
  std::string_view (*Line)(InputStream& stream);
  void (*LineEnd)(InputStream& stream);
  // The message with the place of the token it is about before it.
  ShortString (*Placed)(const InputStream& stream, const ShortString& message);
  // Makes place (a byte's, CurrentPlace or TokenPlace) the one the next
  // message names.
  void (*SetPlace)(InputStream& stream, std::uint64_t place);
  // Counts the lines of a ruled stream, whose messages name the place.
  LineEnds (*CountLines)(const unsigned char* bytes, std::size_t size);
};

// Set while the values of bounded reads are recorded for a constraints
// file; null otherwise, so that a run without one pays a test per read.
// The role is the file's that the value came from.
struct ConstraintRecorder {
  void (*Integer)(FileRole role, std::string_view name, std::int64_t value, std::int64_t min,
                  std::int64_t max);
  void (*Real)(FileRole role, std::string_view name, double value, double min, double max);
};
extern const ConstraintRecorder* Constraints;

// The library's entries' hold on a stream's file: opening, attaching and
// closing it are theirs, never a checker's, whose streams stay bound to the
// files of the run.
struct StreamControl;

// The readers' friend for the rules, which live apart from the stream.
struct Ruled;

// Gives another stream's text buffer, null when memory runs out: set by a
// talk with several processes, null in every other program.
extern unsigned char* (*OtherText)();

// The place of a message that is where the reading stands, for the forms
// whose judges are told where a classic read's fault stands ("line 3,
// column 5: "); the native form's messages are the system's own.
inline constexpr std::uint64_t CurrentPlace = UINT64_MAX;
// A place that is where the token just read starts.
inline constexpr std::uint64_t TokenPlace = UINT64_MAX - 1;

// A stream's state, its fields in the system's order but the buffer last.
struct StreamState {
  unsigned char CurrentChar;
  // The look-ahead is still to be loaded (an interactive stream's), and
  // CurrentChar is EndMarker meanwhile.
  bool Pending;
  FileRole Role;
  ShortString FileName;
  // Null for the classic rules.
  const RuleTable* Rules;
  // Where the token being read by rules starts, which its message names.
  std::uint64_t Place;
  // Where ReadWord and ReadLine put their text: the stream's own, so that
  // a text of any stream holds while another's is read. Null until the
  // first text is read.
  unsigned char* Text;
  StreamFile DataFile;
};

// The library's own reach into a stream: each function of its layers that
// needs the stream's state, in the one struct that InputStream befriends.
struct StreamAccess {
  // Makes the stream one that talks with a running submission: each
  // look-ahead is loaded only when it is needed, and beforeRead is called with
  // the stream before each read; it returns true when it has read ahead what
  // the read would have (see ReadAhead), which then stands instead. Meant
  // before Attach or Open, which then load nothing.
  static void MakeInteractive(InputStream& stream, bool (*beforeRead)(InputStream&));

  // Reads what the stream's file holds now into the free end of its buffer,
  // for the reader to come: 1 when it took some, 0 at the file's end, -1 when
  // the buffer has no room. What was read already is let go first, so the
  // bytes not yet read stand at the buffer's start.
  static int ReadAhead(InputStream& stream);

  // Lets go of what was read: the bytes not yet read move to the buffer's
  // start.
  static void LetGoRead(InputStream& stream);

  // Puts up to size of the bytes into the free end of the stream's buffer, as
  // if read ahead from its file, letting go first of what was read; returns
  // how many it took, 0 when the buffer has no room.
  static std::size_t PutAhead(InputStream& stream, const unsigned char* bytes, std::size_t size);

  // Whether the stream's buffer holds bytes not yet read.
  static bool HasUnread(const InputStream& stream);

  // The descriptor the stream reads, -1 when none is open.
  static int DescriptorOf(const InputStream& stream);

  // A sequence's run of common items read by the Exact rules straight from
  // the buffer: each after a space but when first, an integer in its one form
  // in [min, max], after before (when hasBefore) as the sequence asks, and for
  // a permutation one whose bit in seen (from min) is clear, which it sets.
  // Stops before any other item, which the caller then reads one call at a
  // time; returns how many it put into out, at most room.
  static std::size_t ExactIntegerRun(InputStream& stream, bool first, std::int64_t min,
                                     std::int64_t max, Sequence sequence, bool hasBefore,
                                     std::int64_t before, std::uint64_t* seen, std::int64_t* out,
                                     std::size_t room);

  // The stream's text buffer, given on its first text: the three files' and
  // the pass data's are static, any other stream's comes from the heap.
  static unsigned char* TextOf(InputStream& stream);

  // A sequence's item by the stream's rules: an int64 when wide, else an
  // int32; a token past the type's range is said by the bounds.
  static std::int64_t BoundedInteger(InputStream& stream, const Bounds& bounds, bool wide);

  // The harnesses' own: closes the stream's file and returns it to the zeroed
  // state.
  static void ResetStream(InputStream& stream);

  // A validator's streams: judged reads standard input, as the stream whose
  // problems are the verdict (the role Output) by the Exact rules; InputFile,
  // when it is not judged, opens input, which must be there (an answer
  // validator's); every other stream is empty.
  static void OpenJudgedStreams(InputStream& judged, const char* input);

  // The message after "line L, column C: ", place being where the reading
  // stands when it is CurrentPlace, where the token just read starts when it
  // is TokenPlace.
  static ShortString PlacedClassic(const InputStream& stream, std::uint64_t place,
                                   const ShortString& message);
};
// The same by their own names, as the library calls them (and the forms'
// tables name PlacedClassic).
inline constexpr auto MakeInteractive = &StreamAccess::MakeInteractive;
inline constexpr auto ReadAhead = &StreamAccess::ReadAhead;
inline constexpr auto LetGoRead = &StreamAccess::LetGoRead;
inline constexpr auto PutAhead = &StreamAccess::PutAhead;
inline constexpr auto HasUnread = &StreamAccess::HasUnread;
inline constexpr auto DescriptorOf = &StreamAccess::DescriptorOf;
inline constexpr auto ExactIntegerRun = &StreamAccess::ExactIntegerRun;
inline constexpr auto TextOf = &StreamAccess::TextOf;
inline constexpr auto BoundedInteger = &StreamAccess::BoundedInteger;
inline constexpr auto ResetStream = &StreamAccess::ResetStream;
inline constexpr auto OpenJudgedStreams = &StreamAccess::OpenJudgedStreams;
inline constexpr auto PlacedClassic = &StreamAccess::PlacedClassic;

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_READ_STREAM_STATE_H_

// ---- checklib/text_compare.h ----
// Words compared as judges compare them: byte for byte, or with ASCII case
// ignored (A to Z equal a to z, no other folding).
#ifndef CHECKLIB_TEXT_COMPARE_H_
#define CHECKLIB_TEXT_COMPARE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>


namespace checklib {

enum LetterCase : std::uint8_t {
  ExactCase = 0,
  AnyCase = 1,
};

// True when the texts are equal with ASCII case ignored.
constexpr bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    const auto lowerX = static_cast<unsigned char>(x >= 'A' && x <= 'Z' ? x + 32 : x);
    const auto lowerY = static_cast<unsigned char>(y >= 'A' && y <= 'Z' ? y + 32 : y);
    if (lowerX != lowerY) return false;
  }
  return true;
}

// True when the texts are equal by the rule.
constexpr bool SameText(std::string_view a, std::string_view b, LetterCase match) {
  return match == AnyCase ? EqualIgnoringCase(a, b) : a == b;
}

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::AnyCase;
using checklib::EqualIgnoringCase;
using checklib::ExactCase;
using checklib::LetterCase;
using checklib::SameText;

#endif  // CHECKLIB_TEXT_COMPARE_H_

// ---- checklib/input_stream.h ----
// A character stream over one file with one character of look-ahead, and the
// rule that turns every problem met in the file into a verdict by its role.
#ifndef CHECKLIB_INPUT_STREAM_H_
#define CHECKLIB_INPUT_STREAM_H_

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>


namespace checklib {

// What ReadLongs and ReadInt64s ask of the values beyond their bounds, in
// the order read. A permutation's values are min, min + 1, ..., max, each
// once, so its count must be max - min + 1.
enum class Sequence : std::uint8_t {
  Any,
  Distinct,
  Increasing,
  NonDecreasing,
  Decreasing,
  NonIncreasing,
  Permutation,
};

// What ReadEdges asks of the graph that its edges make. Simple: no loop
// and no edge twice (u v and v u are one edge). Connected: simple, and
// every vertex reached from vertex 1. Forest: simple, with no cycle. Tree:
// a forest of n - 1 edges, so connected. Dag: directed, u to v, with no loop,
// no edge twice and no directed cycle.
enum class GraphRule : std::uint8_t {
  Any,
  Simple,
  Connected,
  Forest,
  Tree,
  Dag,
};

// The longest word or line that InputStream::ReadWord and ReadLine take.
inline constexpr std::size_t MaxTextLength = std::size_t{1} << 22;

// Page-aligned, with the buffer last, so that a small file's stream lives
// in two pages: its fields and the buffer's start, then one more.
class alignas(checklib_detail::PageSize) InputStream {
 public:
  constexpr InputStream() : State{} {}
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  // The current character; moves nothing.
  unsigned char Current() const {
    Prime();
    return State.CurrentChar;
  }
  // Consumes the current character and returns it; at the end returns
  // EndMarker and changes nothing.
  unsigned char Advance();
  // At the end of the data: past the file's last byte, or at a byte 0x1A
  // under the classic rules.
  bool AtEnd() const {
    Prime();
    return State.CurrentChar == EndMarker && (State.Rules == nullptr || AtFileEnd());
  }
  // Consumes characters of the set, never past the end.
  void Skip(CharSet set);
  // Consumes Blanks; true when the data has then ended.
  bool SeekEnd() {
    if (IsBlank(State.CurrentChar)) {
      SkipBlanks();
    } else if (State.CurrentChar == EndMarker && State.Pending) {
      return SeekEndPending();
    }
    return AtEnd();
  }
  // True when the current character is LF, CR or EndMarker.
  bool AtLineEnd() const {
    Prime();
    return State.CurrentChar == '\n' || State.CurrentChar == '\r' || State.CurrentChar == EndMarker;
  }
  // Consumes LineBlanks, then AtLineEnd; the line end stays current.
  bool SeekLineEnd() {
    Prime();
    while (State.CurrentChar == ' ' || State.CurrentChar == '\t') Step();
    return AtLineEnd();
  }
  // Skips the skip set, then collects up to a stop character or the end,
  // which stays current. Ends the run at the end when the stop set lacks
  // EndMarker, and for a token longer than 255 characters.
  ShortString ReadToken(CharSet skipSet, CharSet stopSet);
  // Reads one blank-separated token as an integer; a token that is not one
  // ends the run.
  std::int32_t ReadLong();
  // Reads one blank-separated token as a real number (see ParseReal); a
  // token that is not one ends the run.
  double ReadReal();
  // Reads one blank-separated token as a 64-bit integer: an optional sign,
  // then decimal digits within the int64 range or "$" and hexadecimal digits
  // below 2^64 (taken as two's complement). Any other token ends the run.
  std::int64_t ReadInt64();
  // ReadLong, ReadInt64 and ReadReal with bounds: a value outside [min, max]
  // ends the run by the role as WrongAnswer, "name = value is out of [min,
  // max]". A real is within its bounds by its decimal text, not by the
  // double it rounds to. maxDecimals, when not -1, is the most digits a
  // real may have after its point ("1.50000000000" refused at 6), else
  // WrongFormat.
  std::int32_t ReadLong(std::int32_t min, std::int32_t max, ValueName name);
  std::int64_t ReadInt64(std::int64_t min, std::int64_t max, ValueName name);
  double ReadReal(double min, double max, ValueName name, int maxDecimals = -1);
  // Strict decimal integers, then the bounds as above: an optional "-" and
  // digits with no leading zero, no "+", no "-0" and no "$"; any other token
  // ends the run as WrongFormat.
  std::int32_t ReadStrictLong(std::int32_t min, std::int32_t max, ValueName name);
  std::int64_t ReadStrictInt64(std::int64_t min, std::int64_t max, ValueName name);
  // Skips Blanks, then reads a word up to TokenStops, which stays current.
  // Ends the run at the end of the data ("Unexpected end-of-file") and for a
  // word longer than MaxTextLength ("Line too long"). The view holds until
  // the next ReadWord or ReadLine of the same stream.
  std::string_view ReadWord();
  // Reads the rest of the current line and consumes its end (CR LF, LF or
  // CR; none at the end of the data); returns the line without its end.
  // Ends the run when the data has already ended and for a line longer than
  // MaxTextLength. The view holds as ReadWord's does.
  std::string_view ReadLine();
  // Consumes exactly one line end: CR LF, LF or CR; at the end of the data,
  // nothing. Any other current character ends the run as WrongFormat, "Line
  // end expected".
  void ReadLineEnd();
  // Reads a word and returns the index of the first of the words it equals
  // by the rule; any other ends the run as WrongFormat, naming the words.
  std::size_t ReadOneOf(std::initializer_list<std::string_view> words,
                        LetterCase match = ExactCase);
  // The rules by which the readers take the stream's data (see ReadRules);
  // Classic until set. A stream read by Exact or Format rules names the
  // place of each problem in its message, "line 3, column 5: ...", counting
  // lines from where the rules were set. Skip, SeekEnd, SeekLineEnd,
  // ReadToken, PeekBytes and SkipBytes keep their classic meaning whatever
  // the rules.
  void SetRules(ReadRules rules);
  ReadRules Rules() const {
    return State.Rules == nullptr ? ReadRules::Classic : State.Rules->Rules;
  }
  // Exact: consumes one space, and anything else ends the run as
  // WrongFormat, "expected a space, found ...". Classic and Format: skips
  // the blanks that stand within a line (none needed).
  void ReadSpace();
  // Exact: the data must end here, with no byte left ("expected the end of
  // the file, found ..."). Classic and Format: blanks, then the end.
  void ReadEnd();
  // A real in plain decimal, with minDecimals to maxDecimals digits after
  // the point ("3", "3.25", "-0.5"; no exponent, no bare point), in [min,
  // max]. Under Exact rules also no "+", no leading zero and no "-0".
  double ReadFixed(double min, double max, int minDecimals, int maxDecimals, ValueName name);
  // A real with an exponent allowed ("1e-3", "1.5e9"), in [min, max]. Under
  // Exact rules in its one form: "-"? then "0" or digits with no leading
  // zero, "." and digits or nothing, then "e", "-"? and digits with no
  // leading zero or nothing; no "+", no bare point, no "-0", and no value a
  // double cannot hold (1e-400, 1e400). Under Classic and Format rules the
  // package format's grammar (".5", "5.", "+2" too).
  double ReadFloat(double min, double max, ValueName name);
  // ReadWord and ReadLine with bounds: a length in [minLength, maxLength]
  // bytes and every byte in allowed (CharSet::Range builds the usual sets),
  // else WrongAnswer naming the name.
  std::string_view ReadWord(std::size_t minLength, std::size_t maxLength, const CharSet& allowed,
                            ValueName name);
  std::string_view ReadLine(std::size_t minLength, std::size_t maxLength, const CharSet& allowed,
                            ValueName name);
  // Reads count integers into items, each in [min, max] and all of them as
  // the sequence asks; under Exact rules they stand on one line, one space
  // between each two. The messages name the index: "p[3] = 7 repeats",
  // "p[2] = 0 is out of [1, 4]".
  void ReadLongs(std::int32_t* items, std::size_t count, std::int32_t min, std::int32_t max,
                 const char* name, Sequence sequence = Sequence::Any);
  void ReadInt64s(std::int64_t* items, std::size_t count, std::int64_t min, std::int64_t max,
                  const char* name, Sequence sequence = Sequence::Any);
  // Reads m edges "u v", one a line (ReadSpace between, ReadLineEnd after),
  // each vertex in [1, n] and named name, and checks the graph they make by
  // the rule; a fault is WrongAnswer naming the first edge at fault where
  // it stands: "e[4] = 2 2 is a loop", "e[5] = 1 3 repeats e[2]", "e[6] =
  // 4 5 closes a cycle", "e[3] = 2 1 closes a directed cycle" (indices from
  // 0), "vertex 6 is not reached from vertex 1", "a tree on 5 vertices has
  // 4 edges, not 6". The edges in the order read.
  std::vector<std::pair<std::int32_t, std::int32_t>> ReadEdges(std::size_t m, std::int32_t n,
                                                               const char* name,
                                                               GraphRule rule = GraphRule::Any);

  // The bytes from the current one to the end of the stream's buffer, 0x1A
  // included, for a program that reads its files as plain bytes; empty only
  // at the end of the file. Moves nothing; a read failure ends the run.
  std::string_view PeekBytes() const {
    Prime();
    return {reinterpret_cast<const char*>(State.DataFile.Buffer + State.DataFile.Pos),
            State.DataFile.End - State.DataFile.Pos};
  }
  // Consumes count of the bytes PeekBytes shows, at most all of them, and
  // loads the next buffer when they are used up. A program that reads
  // bytes so keeps its own count of lines: the stream's classic messages
  // name no place from then on, and its lines are no longer counted.
  void SkipBytes(std::size_t count) {
    State.DataFile.CountLines = State.Rules != nullptr ? State.Rules->CountLines : nullptr;
    Prime();
    const std::size_t left = State.DataFile.End - State.DataFile.Pos;
    MoveTo(State.DataFile.Pos + static_cast<std::uint32_t>(count < left ? count : left));
  }
  // Meant right after ReadLong: reads the integers that follow on the same
  // line while they are plain decimal tokens with no line end near, adds each
  // to run, and leaves the stream as the last of those ReadLong calls would.
  // Many numbers on one line then cost a fraction of one call each. Under
  // other rules than the classic ones it reads nothing.
  void ReadLongRun(LongRun& run);
  // Ends the run: the verdict as given for the output file, Fail with the
  // file name appended for the others.
  [[noreturn]] void Finish(Verdict verdict, const ShortString& message);
  [[noreturn]] void Finish(Verdict verdict, std::string_view message) {
    Finish(verdict, Compose(message));
  }
  // Unless the condition holds, ends the run by the role as Finish does,
  // with the message composed of the pieces (see Compose).
  template <typename... Pieces>
  void Expect(bool condition, Verdict verdict, const Pieces&... pieces) {
    if (!condition) Finish(verdict, Compose(pieces...));
  }

  // The look-ahead, the role and the name shown in messages, to read only.
  unsigned char CurrentChar() const {
    Prime();
    return State.CurrentChar;
  }
  FileRole Role() const { return State.Role; }
  const ShortString& FileName() const { return State.FileName; }

 private:
  // Binds the stream to the file and role and loads the first character. A
  // missing output file ends the run; a missing input or answer file reads as
  // empty. The entries' alone, through StreamControl, as the two below are.
  void Open(const char* fileName, FileRole role);
  // Binds the stream to a descriptor that is already open (standard input),
  // shown in messages as fileName, and loads the first character.
  void Attach(int fd, const char* fileName, FileRole role);
  // Closes the file if it is open; errors are ignored.
  void CloseFile();

  friend struct checklib_detail::StreamControl;
  friend struct checklib_detail::StreamAccess;
  friend struct checklib_detail::Ruled;
  friend InputStream& PassData();
  friend void OpenValidatorStreams(const char* input, const char* output, const char* answer);

  checklib_detail::StreamState State;

  // Where the reading stands in the file.
  std::uint64_t Here() const { return State.DataFile.Offset + State.DataFile.Pos; }
  // Where the token just read starts: ReadToken's, or one read whole in the
  // buffer, whose start the blank before it marks.
  std::uint64_t LastTokenStart() const;
  // Finish for a reading error about the byte at place, which the forms
  // that say where name.
  [[noreturn]] void FinishAt(std::uint64_t place, Verdict verdict, const ShortString& message);
  // The classic readers' "Вместо \"token\" ожидалось ...", where the token
  // just read starts.
  [[noreturn]] void NotExpected(const ShortString& token, const ShortString& expected);
  // Finish's end, with the message as it is said.
  [[noreturn]] void FinishSaid(Verdict verdict, const ShortString& said);

  // Past the file's last byte; a byte 0x1A in it is not.
  bool AtFileEnd() const { return State.DataFile.Pos >= State.DataFile.End; }
  // Counts the line ends of the buffer's first count bytes, which are let go.
  void LetGo(std::uint32_t count);

  // Fills the buffer from the file; false at the end of the file. A read
  // failure ends the run.
  bool Refill();
  // Refill once the file is known to be open.
  bool RefillOpen();
  // Loads the look-ahead that an interactive stream left pending. The
  // streams are never const objects, so the const readers may load it.
  // A pending look-ahead reads as EndMarker until it is loaded, so that a
  // stream that is not at its end pays one comparison it makes anyway.
  void Prime() const {
    if (State.CurrentChar == EndMarker && State.Pending) {
      const_cast<InputStream*>(this)->LoadPending();
    }
  }
  void LoadPending() { State.DataFile.LoadPending(*this); }
  // LoadPending's work, in the part of the stream that talks.
  static void LoadInteractive(InputStream& stream);
  // SeekEnd for a pending look-ahead: loads it, then skips on.
  bool SeekEndPending();
  // Consumes the current character as Step does, but leaves the next one
  // pending when an interactive stream has no more bytes at hand.
  void StepLazily();
  // The small read: up to the end of the page after the buffer's first.
  std::uint32_t SmallReadSize() const {
    return 2 * checklib_detail::PageSize -
           static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(State.DataFile.Buffer) %
                                      checklib_detail::PageSize);
  }
  // Consumes characters while they are in the set, which must lack EndMarker.
  void SkipRun(const CharSet& set);
  // SkipRun(Blanks), many bytes at a time.
  void SkipBlanks();
  static bool IsBlank(unsigned char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
  // Consumes the current character, which is not EndMarker.
  void Step() { MoveTo(State.DataFile.Pos + 1); }
  // Binds the open descriptor and loads the first character.
  void Bind(int fd);
  // ReadLong for every other token, exactly by the rules.
  std::int32_t ReadLongToken();
  // ReadLineEnd by the classic rules.
  void ReadLineEndClassic();
  // Collects characters up to a stop of the set, or the file's end, into the
  // stream's own text buffer; ends the run past MaxTextLength.
  std::string_view CollectText(const CharSet& stops);
  // The value of a bounded real read, of the token: out of [min, max] by
  // the token's exact value ends the run as OutOfRange does; recorded when
  // constraints are.
  double BoundedReal(double value, double min, double max, ValueName name, std::string_view token);
  // Ends the run by the role: "name = value is out of [min, max]".
  [[noreturn]] void OutOfRange(ValueName name, const ShortString& value, const ShortString& min,
                               const ShortString& max);
  // Moves to the buffer index p, refilling when it is the buffer's end.
  void MoveTo(std::uint32_t p) {
    State.DataFile.Pos = p;
    if (p < State.DataFile.End) {
      State.CurrentChar = State.DataFile.Buffer[p];
    } else {
      State.CurrentChar = Refill() ? State.DataFile.Buffer[0] : EndMarker;
    }
  }
};

extern InputStream InputFile;
extern InputStream OutputFile;
extern InputStream AnswerFile;

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::AnswerFile;
using checklib::GraphRule;
using checklib::InputFile;
using checklib::InputStream;
using checklib::MaxTextLength;
using checklib::OutputFile;
using checklib::Sequence;

#endif  // CHECKLIB_INPUT_STREAM_H_

// ---- checklib/integer_syntax.h ----
// The integer syntax of the number files: an optional sign, then decimal
// digits within the int32 range or "$" and hexadecimal digits below 2^32;
// and the same at 64 bits.
#ifndef CHECKLIB_INTEGER_SYNTAX_H_
#define CHECKLIB_INTEGER_SYNTAX_H_

#include <cstddef>
#include <cstdint>
#include <optional>

namespace checklib {

// The token's value, or nothing when the token is not an integer.
std::optional<std::int32_t> ParseInteger(const unsigned char* token, std::size_t size);

// The same syntax at 64 bits: decimal digits within the int64 range, or "$"
// and hexadecimal digits below 2^64, taken as two's complement.
std::optional<std::int64_t> ParseInt64(const unsigned char* token, std::size_t size);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::ParseInt64;
using checklib::ParseInteger;

#endif  // CHECKLIB_INTEGER_SYNTAX_H_

// ---- checklib/judge_arguments.h ----
// What a judge passes after the usual arguments, and what a checker tells a
// judge beyond its verdict.
#ifndef CHECKLIB_JUDGE_ARGUMENTS_H_
#define CHECKLIB_JUDGE_ARGUMENTS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>


namespace checklib {

class InputStream;

// The arguments after the usual ones: an ICPC validator's flags after the
// feedback folder, the task type that CMS may add (batch, outputonly); none
// in the native and DMOJ forms. JudgeArgument(1) to
// JudgeArgument(JudgeArgumentCount()); "" out of range.
int JudgeArgumentCount();
const char* JudgeArgument(int n);

// The byte offsets of the first difference, in the answer and in the output,
// for a judge that shows them: the ICPC form writes them to
// diffposition.txt with its verdict; the other forms ignore them.
void SetDiffPosition(std::uint64_t answerOffset, std::uint64_t outputOffset);

// A message for the team beside the verdict's message, which is the jury's:
// the ICPC form writes it to teammessage.txt, the CMS form makes it the line
// the contestant sees (the jury's then follows as an ADMIN_MESSAGE line), the
// DMOJ form shows it as the feedback in place of the jury's; the native form
// has no such reader and leaves it out. A judge error never shows it. The
// last one set is the one reported.
void SetTeamMessage(const ShortString& message);
inline void SetTeamMessage(std::string_view message) { SetTeamMessage(Compose(message)); }

// A line for the jury alone, beside the verdict's message, as many as the
// run needs: in the ICPC form before the verdict's line in judgemessage.txt,
// in the CMS form after the verdict's line on standard error, where the
// contestant does not see it; the native and DMOJ forms have no place for
// it. Each is cut at 255 bytes; past 64 KiB of them the rest are counted,
// and the count is the last line.
void AddJudgeMessage(const ShortString& line);
inline void AddJudgeMessage(std::string_view line) { AddJudgeMessage(Compose(line)); }

// Ends the run with a score, the fraction of the test's points in [0, 1]
// that the output earns, and the message. 1 is Finish(Ok, message) and 0 is
// Finish(WrongAnswer, message). Between them: ICPC accepts and writes the
// score to score_multiplier.txt; CMS writes it as the outcome; DMOJ exits
// 7 with "partial X/Y"; the native form,
// which knows only whole verdicts, reports WrongAnswer with "Partial score
// S: message". A score outside [0, 1] is the checker's fault: Fail. As with
// Ok, data left in the output after a score above 0 is ExtraData.
[[noreturn]] void FinishScore(double score, const ShortString& message);
[[noreturn]] inline void FinishScore(double score, std::string_view message) {
  FinishScore(score, Compose(message));
}
// Ends the run with points out of a maximum, for a judge that reads points
// rather than a share: the ICPC form accepts and writes the points to
// score.txt (at every number of points above 0, the maximum included); the
// other forms report the share points / maximum as FinishScore does. 0
// points is Finish(WrongAnswer, message). Points outside [0, maximum], or a
// maximum that is not above 0, are the checker's fault: Fail.
[[noreturn]] void FinishPoints(double points, double maximum, const ShortString& message);
[[noreturn]] inline void FinishPoints(double points, double maximum, std::string_view message) {
  FinishPoints(points, maximum, Compose(message));
}

// Several passes (ICPC's multi-pass problems): FinishPass ends this pass
// accepted, with the message, and asks the judge for another, whose input is
// what was written to NextPassInput (feedback_dir/nextpass.in, empty when
// nothing was). Data left in the output makes it ExtraData instead, with no
// next pass. The messages of all passes are kept, one after another. In the
// other forms, whose judges run one pass, it is Fail.
[[noreturn]] void FinishPass(const ShortString& message);
[[noreturn]] inline void FinishPass(std::string_view message) { FinishPass(Compose(message)); }
// The pass being judged: 1 for the first, and always 1 in the forms without
// passes.
int PassNumber();
// The judge's limit on passes (the package's limits.validation_passes, 2
// when it says none), said once before FinishPass: a FinishPass in the
// last pass the judge allows is then the checker's own fault, Fail, which
// the package's own tests see before a judge calls it a judge error. A
// limit below 1 is Fail. Without it the library knows no limit.
void SetPassLimit(int passes);

namespace checklib_detail {

// FeedbackFile's folder: its path without trailing separators, its length
// and the separator that joins a name to it; null in the forms with no such
// folder. Ends the run as Fail unless the name is a file of the
// folder's own that the library does not write: no separator, no "." or
// "..", none of the judge's files (judgemessage.txt, score.txt,
// nextpass.in, ...) nor the library's records.
struct FolderPath {
  const char* Path;
  std::size_t Length;
  char Separator;
};
const FolderPath* FeedbackFolderFor(std::string_view name);

}  // namespace checklib_detail

// The path of the named file in the ICPC form's feedback folder, for a
// checker that writes feedback files of its own (judgeimage.png, ...) or
// keeps files from pass to pass; "" in the other forms, which have no such
// folder. A name with a separator, "." or "..", or one of the files the
// library writes itself (the messages, the score files, nextpass.in, its
// records) ends the run as Fail. Inline, so that a program that never asks
// builds no string.
inline std::string FeedbackFile(std::string_view name) {
  const checklib_detail::FolderPath* const found = checklib_detail::FeedbackFolderFor(name);
  if (found == nullptr) return {};
  const checklib_detail::FolderPath& folder = *found;
  std::string path(folder.Path, folder.Length);
  path += folder.Separator;
  path += name;
  return path;
}

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::AddJudgeMessage;
using checklib::FeedbackFile;
using checklib::FinishPass;
using checklib::FinishPoints;
using checklib::FinishScore;
using checklib::JudgeArgument;
using checklib::JudgeArgumentCount;
using checklib::PassNumber;
using checklib::SetDiffPosition;
using checklib::SetPassLimit;
using checklib::SetTeamMessage;

#endif  // CHECKLIB_JUDGE_ARGUMENTS_H_

// ---- checklib/judge_flags.h ----
// The standard flags of an ICPC validator (those the judges' default output
// validator takes), parsed for any checker by that validator's rules.
#ifndef CHECKLIB_JUDGE_FLAGS_H_
#define CHECKLIB_JUDGE_FLAGS_H_

#include <string_view>

namespace checklib {

struct JudgeFlags {
  bool CaseSensitive = false;         // case_sensitive
  bool SpaceChangeSensitive = false;  // space_change_sensitive
  // float_absolute_tolerance ε, float_relative_tolerance ε, or both at once
  // by float_tolerance ε.
  bool HasAbsoluteTolerance = false, HasRelativeTolerance = false;
  double AbsoluteTolerance = 0, RelativeTolerance = 0;
};

// A checker's own arguments: how many of the judge's arguments, from the nth
// on, it takes (a word and its values); 0 when the nth is not its own.
using ArgumentReader = int (*)(int n);

// Reads the judge's arguments (JudgeArgument) in the ICPC form, where they
// are the validator's flags: the standard flags, the checker's own through
// own, and nothing else (the other forms' judges pass no flags). Anything else, a tolerance
// given twice, float_tolerance beside another tolerance, and a missing or
// malformed ε (a plain non-negative finite number) end the run as Fail
// naming it, for a validator must never judge with flags it cannot honour.
// builtIn, blank-separated words read before the judge's, fixes flags for
// the forms whose judges pass none.
JudgeFlags ReadJudgeFlags(ArgumentReader own = nullptr, std::string_view builtIn = {});

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::ArgumentReader;
using checklib::JudgeFlags;
using checklib::ReadJudgeFlags;

#endif  // CHECKLIB_JUDGE_FLAGS_H_

// ---- checklib/messages.h ----
// Every text the system writes, in code page 866. The texts stand here in
// UTF-8 and are converted at compile time; a character that code page 866
// cannot hold stops the build.
#ifndef CHECKLIB_MESSAGES_H_
#define CHECKLIB_MESSAGES_H_

#include <cstddef>


namespace checklib {

namespace cp866 {

// Never defined: reaching a call while a constant is initialised stops the
// build, since a constant cannot call them.
void CharacterNotInCodePage866();
void TextLongerThan255Bytes();

// Only the characters our texts use: printable ASCII and the Russian letters.
constexpr unsigned char FromCodePoint(char32_t point) {
  if (point >= 0x20 && point <= 0x7E) return static_cast<unsigned char>(point);
  if (point >= 0x410 && point <= 0x43F) return static_cast<unsigned char>(point - 0x410 + 0x80);
  if (point >= 0x440 && point <= 0x44F) return static_cast<unsigned char>(point - 0x440 + 0xE0);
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
  const auto unit = [&](std::size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(utf8[i]));
  };
  for (std::size_t i = 0; i + 1 < N;) {
    const char32_t lead = unit(i);
    char32_t point = 0;
    if (lead < 0x80) {
      point = lead;
      i += 1;
    } else if ((lead & 0xE0) == 0xC0) {
      point = ((lead & 0x1F) << 6) | (unit(i + 1) & 0x3F);
      i += 2;
    } else if ((lead & 0xF0) == 0xE0) {
      point = ((lead & 0x0F) << 12) | ((unit(i + 1) & 0x3F) << 6) | (unit(i + 2) & 0x3F);
      i += 3;
    } else {
      CharacterNotInCodePage866();
      return s;
    }
    if (s.Length == ShortString::Capacity) TextLongerThan255Bytes();
    s.Data[s.Length++] = FromCodePoint(point);
  }
  return s;
}

}  // namespace cp866

namespace text {

inline constexpr ShortString UsageMessage = cp866::Encode(
    u8"Прорамма должна запускаться с параметрами: <INPUT-FILE> <OUTPUT-FILE> "
    u8"<ANSWER-FILE> [<Result_File>]");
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
inline constexpr ShortString PassPastLimit = cp866::Encode(u8"FinishPass: pass ");
inline constexpr ShortString PassLimitOf = cp866::Encode(u8" is past the judge's limit of ");
inline constexpr ShortString BadPassLimit = cp866::Encode(u8"SetPassLimit: not a limit: ");
inline constexpr ShortString OnePassOnly =
    cp866::Encode(u8"FinishPass: this judge runs one pass only");
inline constexpr ShortString WroteWithoutReading =
    cp866::Encode(u8"the submission wrote on without reading its input");
inline constexpr ShortString OutOfMemory = cp866::Encode(u8"out of memory");
inline constexpr ShortString ExtraInformation = cp866::Encode(u8"Extra information in output file");

// Raised by the input streams.
inline constexpr ShortString MissingFile = cp866::Encode(u8"Отсутствует файл ");
inline constexpr ShortString ReadError = cp866::Encode(u8"Ошибка чтения ");
inline constexpr ShortString UnexpectedEnd = cp866::Encode(u8"Unexpected end-of-file");
inline constexpr ShortString LineTooLong = cp866::Encode(u8"Line too long");
inline constexpr ShortString InsteadOf = cp866::Encode(u8"Вместо \"");
inline constexpr ShortString LongExpected = cp866::Encode(u8"\" ожидалось дл. целое");
inline constexpr ShortString RealExpected = cp866::Encode(u8"\" ожидалось вещ. число");
inline constexpr ShortString Int64Expected = cp866::Encode(u8"\" ожидалось 64-битное целое");
inline constexpr ShortString DecimalExpected = cp866::Encode(u8"\" ожидалось десятичное целое");
inline constexpr ShortString OneOfExpected = cp866::Encode(u8"\" ожидалось одно из: ");
inline constexpr ShortString Equals = cp866::Encode(u8" = ");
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

// ---- checklib/write/output_state.h ----
// The library's own part of an output stream: where its bytes go and its
// buffer. Not for checkers; output_stream.h includes it for the stream's
// layout.
#ifndef CHECKLIB_WRITE_OUTPUT_STATE_H_
#define CHECKLIB_WRITE_OUTPUT_STATE_H_

#include <cstddef>
#include <cstdint>

namespace checklib {

class InputStream;

namespace checklib_detail {

// Where a stream's bytes go: the form's binding of the stream (see
// OutputBinding) opens it at the first write, unless a talk bound it
// already. Failed, when set by the talk, stands for the binding's. A
// failure with neither ends the run. FlushLines sends each line as it ends.
// All zero at start, so that the stream costs no start-up.
struct OutputState {
  int Fd;
  bool Opened;
  bool Dropping;
  bool FlushLines;
  std::uint32_t Size;
  void (*Failed)();
  // Writes the bytes whole, false on failure; the descriptor's plain write
  // when null. Replies is the stream of the process written to.
  bool (*Send)(const OutputState& state, const unsigned char* data, std::size_t size);
  InputStream* Replies;
  unsigned char Buffer[1 << 16];
};

}  // namespace checklib_detail

class OutputStream;

namespace checklib_detail {
// The stream's state, for the entries that bind it.
OutputState& StateOf(OutputStream& stream);
}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_WRITE_OUTPUT_STATE_H_

// ---- checklib/output_stream.h ----
// A stream that a checker writes: NextPassInput, the input of the next pass
// of a problem judged in several passes, and ContestantInput, what an
// interactor says to the submission.
#ifndef CHECKLIB_OUTPUT_STREAM_H_
#define CHECKLIB_OUTPUT_STREAM_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>


namespace checklib {

class OutputStream {
 public:
  // The pieces one after another, as Compose joins them but with no limit on
  // length: texts as their bytes, integers in decimal, reals in their
  // shortest exact form. Write(n, ' ', m, '\n').
  template <typename... Pieces>
  void Write(const Pieces&... pieces) {
    (WritePiece(pieces), ...);
  }
  void WriteBytes(const void* data, std::size_t size);
  // Hands what is buffered to the file; Finish does it too.
  void Flush();
  // Whether anything was ever written (the file was opened).
  bool Opened() const { return State.Opened; }

 private:
  friend checklib_detail::OutputState& checklib_detail::StateOf(OutputStream& stream);
  checklib_detail::OutputState State;

  void WritePiece(std::string_view text) { WriteBytes(text.data(), text.size()); }
  void WritePiece(const char* text) { WritePiece(std::string_view(text)); }
  void WritePiece(const ShortString& text) { WriteBytes(text.Data, text.Length); }
  void WritePiece(char c) { WriteBytes(&c, 1); }
  // A bool would be written as the byte 1: refused, as in Compose.
  template <typename T, std::enable_if_t<std::is_same_v<T, bool>, int> = 0>
  void WritePiece(T) {
    static_assert(!std::is_same_v<T, bool>,
                  "a bool is not a piece to write: write the word, flag ? \"yes\" : \"no\"");
  }
  // Integers straight into the buffer, since a generator writes millions;
  // reals as Compose spells them.
  template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, char> &&
                                             !std::is_same_v<T, bool>,
                                         int> = 0>
  void WritePiece(T value) {
    if constexpr (std::is_signed_v<T>) {
      WriteSigned(static_cast<std::int64_t>(value));
    } else {
      WriteUnsigned(static_cast<std::uint64_t>(value));
    }
  }
  template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
  void WritePiece(T value) {
    WritePiece(Compose(value));
  }
  void WriteSigned(std::int64_t value);
  void WriteUnsigned(std::uint64_t value);
};

// The next pass's input, in a problem judged in several passes (the ICPC
// form's feedback_dir/nextpass.in): written before FinishPass. In the other
// forms, whose judges run one pass, the first write ends the run as Fail.
extern OutputStream NextPassInput;

// What a pass keeps for the checker's next pass, in a problem judged in
// several passes: the judge gives that pass nextpass.in as its input, so
// whatever of the test it still needs must be kept here. Written before
// FinishPass; the submission never sees it (the ICPC form keeps it in the
// feedback folder, which persists between passes). Only the next pass reads
// it: a pass that needs it again keeps it again. In the other forms, the
// first write ends the run as Fail.
extern OutputStream NextPassData;
// What the pass before kept in NextPassData, read as the answer file is (a
// problem in it is Fail); empty in the first pass, when the pass before kept
// nothing, and in the forms with one pass. Opened at the first call.
InputStream& PassData();

// What an interactor writes to the submission it talks with: its standard
// input. Each line goes as it ends, and whatever is left goes before the
// interactor waits for the submission's reply on OutputFile, so neither
// side waits for what the other has not sent. A submission that stops
// reading or exits early is its own fault: what cannot reach it is dropped,
// and the verdict comes from what it wrote (its output's end, read as
// usual). The run's end sends the rest and closes the stream, so that a
// submission still reading sees the end of its input.
extern OutputStream ContestantInput;

// A CMS Communication task runs several processes of the submission, each
// with its own output and input; every other judge, one.
inline constexpr int MaxContestants = 16;
struct ContestantStreams {
  InputStream& Output;  // what the process writes
  OutputStream& Input;  // what it reads
};
// How many processes the interactor talks with: 1 but in such a task.
int ContestantCount();
// Process n, from 0 to ContestantCount() - 1: process 0 is OutputFile and
// ContestantInput. Another n ends the run as Fail. The interactor's writes
// to every process go before it waits for any of them.
ContestantStreams Contestant(int n);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::Contestant;
using checklib::ContestantCount;
using checklib::ContestantInput;
using checklib::ContestantStreams;
using checklib::MaxContestants;
using checklib::NextPassData;
using checklib::NextPassInput;
using checklib::OutputStream;
using checklib::PassData;

#endif  // CHECKLIB_OUTPUT_STREAM_H_

// ---- checklib/random.h ----
// Random numbers that are the same from the same seed on every compiler,
// standard library and machine: one engine whose algorithm and output are
// fixed, and frozen algorithms for everything drawn from it, for a
// package's generators (and any checker or interactor that needs chance).
#ifndef CHECKLIB_RANDOM_H_
#define CHECKLIB_RANDOM_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace checklib {

// xoshiro256** (Blackman and Vigna, 2018), its 256-bit state filled from
// the seed by SplitMix64: Bits() gives the engine's 64-bit outputs in turn.
// Every draw below is defined by these outputs alone, so a seed gives the
// same data everywhere. A range that is empty or reversed (low > high) is
// the caller's fault: the run ends as Fail.
class RandomSource {
 public:
  // An edge between two vertices, numbered from 1.
  using Edge = std::pair<std::int32_t, std::int32_t>;

  explicit RandomSource(std::uint64_t seed = 0) { Seed(seed); }
  // Starts over from the seed.
  void Seed(std::uint64_t seed);
  // The engine's next 64 bits.
  std::uint64_t Bits();
  // Whether anything was drawn since the seed was set.
  bool Drawn() const { return Used; }
  // An integer of [low, high], each value as likely (Lemire's multiply and
  // reject: 64 bits times the range's size, drawn again while the low half
  // falls in the biased part).
  std::int64_t Integer(std::int64_t low, std::int64_t high);
  // A real of [low, high) (low itself when they are equal): low + (high -
  // low) * u, u the top 53 bits of one output times 2^-53, the product
  // rounded before the sum on every machine (never one fused multiply-add);
  // drawn again when rounding reaches high. A range wider than the largest
  // double is drawn as 2 * (low / 2 + (high / 2 - low / 2) * u). A bound
  // that is not finite is the caller's fault.
  double Real(double low, double high);
  // True with probability p: a Real(0, 1) below p.
  bool Chance(double p);
  // An index of [0, weights.size()) drawn by the weights (finite,
  // non-negative, not all 0): a Real(0, total) found among the running sums;
  // weights whose total passes the largest double are all scaled by 2^-64
  // first.
  std::size_t Weighted(const std::vector<double>& weights);
  // Fisher-Yates from the back: for i from size - 1 down to 1, items i and
  // Integer(0, i) swap. Any container with size() and [] (a std::vector, a
  // std::string).
  template <typename Container>
  void Shuffle(Container& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      std::swap(items[i - 1],
                items[static_cast<std::size_t>(Integer(0, static_cast<std::int64_t>(i - 1)))]);
    }
  }
  // One of the items, Integer(0, size - 1)'s.
  template <typename T>
  const T& Choice(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Integer(0, static_cast<std::int64_t>(items.size()) - 1))];
  }
  // 1, ..., n in an order drawn by Shuffle.
  std::vector<std::int32_t> Permutation(std::int32_t n);
  // count distinct integers of [low, high], in increasing order, every such
  // set as likely (Floyd's algorithm); any range, the whole of 64 bits
  // included.
  std::vector<std::int64_t> Distinct(std::size_t count, std::int64_t low, std::int64_t high);
  // n as the sum of parts integers, each at least least, in order; every such
  // sequence as likely (the cuts between them a Distinct draw). parts * least,
  // and n less it, must fit 64 bits.
  std::vector<std::int64_t> Partition(std::int64_t n, std::size_t parts, std::int64_t least = 1);
  // count integers of [low, high] in non-decreasing order, every such
  // sequence as likely: a Distinct draw of count from [0, high - low +
  // count - 1], the ith less i, plus low. The wider range must fit 64 bits.
  std::vector<std::int64_t> NonDecreasing(std::size_t count, std::int64_t low, std::int64_t high);
  // length characters, each one of the alphabet's bytes, as likely.
  std::string String(std::size_t length, std::string_view alphabet);
  // A balanced string of pairs "(" and pairs ")", every one as likely: pairs
  // "(" and pairs + 1 ")" in an order drawn by Shuffle, turned to start after
  // the first place where the count of "(" less ")" is lowest, the last ")"
  // dropped (the cycle lemma).
  std::string Parentheses(std::size_t pairs);

  // Trees on the vertices 1..n (n >= 1), as n - 1 edges, their vertices
  // relabelled by RelabelUndirected, each edge's ends in either order:
  //   Tree: every labelled tree as likely (a random Pruefer sequence).
  //   PathLikeTree: vertex i's parent drawn from the spread vertices before
  //     it (spread 1: a path; n: a random recursive tree).
  //   StarLikeTree: the centres hang on the first of them, every other
  //     vertex on one of the centres (centres 1: a star).
  //   Caterpillar: a path of spine vertices, every other hangs on one of
  //     them.
  //   TreeOfDepth: a root, a path of depth below it, every other vertex
  //     hangs on one of depth below depth, so the depth is exactly depth.
  std::vector<Edge> Tree(std::int32_t n);
  std::vector<Edge> PathLikeTree(std::int32_t n, std::int32_t spread);
  std::vector<Edge> StarLikeTree(std::int32_t n, std::int32_t centres);
  std::vector<Edge> Caterpillar(std::int32_t n, std::int32_t spine);
  std::vector<Edge> TreeOfDepth(std::int32_t n, std::int32_t depth);
  // A connected simple graph on 1..n with m edges, n - 1 <= m <= n(n - 1)/2:
  // a Tree, then m - n + 1 more edges drawn as likely among those not there,
  // in an order drawn by Shuffle.
  std::vector<Edge> ConnectedGraph(std::int32_t n, std::int64_t m);
  // A simple graph on 1..n with m edges, 0 <= m <= n(n - 1)/2, connected or
  // not: every such graph as likely (m of the pairs drawn by Distinct), its
  // edges then through RelabelUndirected.
  std::vector<Edge> SimpleGraph(std::int32_t n, std::int64_t m);
  // A bipartite graph of m edges between the left vertices 1..left and the
  // right ones left + 1..left + right, each edge (a left vertex, a right
  // one), every such graph as likely (m of the left * right pairs drawn by
  // Distinct), the edges in an order drawn by Shuffle; no vertex renamed.
  std::vector<Edge> BipartiteGraph(std::int32_t left, std::int32_t right, std::int64_t m);
  // A directed acyclic graph on 1..n with m edges (u, v), m <= n(n - 1)/2:
  // the vertices in an order drawn by Permutation, m edges drawn as likely
  // among the pairs from an earlier vertex to a later one.
  std::vector<Edge> Dag(std::int32_t n, std::int64_t m);
  // The edges with their vertices 1..n renamed by a Permutation, each edge
  // from its first vertex to its second as before (a Dag stays one), then
  // in an order drawn by Shuffle. An edge with a vertex outside [1, n] is
  // the caller's fault.
  std::vector<Edge> Relabel(std::vector<Edge> edges, std::int32_t n);
  // Relabel for an undirected graph: each edge's ends also swap when an
  // Integer(0, 1) drawn after its renaming is 1.
  std::vector<Edge> RelabelUndirected(std::vector<Edge> edges, std::int32_t n);

 private:
  // An offset of [0, span], each as likely: Integer's draw.
  std::uint64_t Offset(std::uint64_t span);
  std::vector<Edge> Renamed(std::vector<Edge> edges, std::int32_t n, bool swapEnds,
                            const char* what);
  std::uint64_t State[4];
  bool Used;
};

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::RandomSource;

#endif  // CHECKLIB_RANDOM_H_

// ---- checklib/real_compare.h ----
// Real numbers compared within an error bound, as judges define it.
#ifndef CHECKLIB_REAL_COMPARE_H_
#define CHECKLIB_REAL_COMPARE_H_

#include <cstdint>


namespace checklib {

// True when output is within epsilon of answer: |output - answer| <= epsilon
// (absolute error) or |output - answer| <= epsilon * |answer| (relative
// error). Both bounds are inclusive and allow for the rounding of decimal
// values to doubles, so that a difference of exactly epsilon as the numbers
// were written passes (and so does one below the doubles' resolution). With
// epsilon 0 or below, or a NaN, only equal values pass; 0 and -0 are equal.
// An infinity equals only itself.
bool RealsWithin(double output, double answer, double epsilon);

// "Wrong number [position]: output <> answer", the values in their shortest
// exact form, the output's first.
ShortString RealMismatch(std::int32_t position, double output, double answer);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::RealMismatch;
using checklib::RealsWithin;

#endif  // CHECKLIB_REAL_COMPARE_H_

// ---- checklib/real_syntax.h ----
// The real-number syntax: an optional sign, decimal digits, an optional
// fraction ("." and digits) and an optional exponent ("e" or "E", an optional
// sign and digits). No "inf", "nan", hexadecimal form, bare dot or digits
// missing on either side of the dot.
#ifndef CHECKLIB_REAL_SYNTAX_H_
#define CHECKLIB_REAL_SYNTAX_H_

#include <cstddef>
#include <optional>

namespace checklib {

// The longest token ParseReal reads; a longer one is refused.
inline constexpr std::size_t MaxRealLength = 100000;

// The token's value correctly rounded to a double, or nothing when the token
// is not a real number, is longer than MaxRealLength, or its magnitude is
// beyond the largest double. A value below the smallest double becomes 0
// with the token's sign.
std::optional<double> ParseReal(const unsigned char* token, std::size_t size);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::MaxRealLength;
using checklib::ParseReal;

#endif  // CHECKLIB_REAL_SYNTAX_H_

// ---- numfmt/numfmt.h ----
// Numbers as text for messages: signed 32-bit integers with a width, a base
// and a fill character, 64-bit integers, and real numbers with a precision.
#ifndef NUMFMT_NUMFMT_H_
#define NUMFMT_NUMFMT_H_

#include <cstdint>


namespace checklib {

// Width 0 gives all digits and no fill; a width above the digit count pads
// with fill in front of the sign; a smaller width keeps only the lowest
// digits. Base 2 to 16 with upper-case digits (others are taken as 10). The
// text is cut at 255 bytes.
ShortString FormatNumber(std::int32_t value, std::int16_t width, std::int16_t base, char fill);

// FormatNumber in base 10 with blanks as fill.
ShortString FormatInt(std::int32_t value, std::int16_t width);

// A signed 64-bit integer in base 10, padded with blanks in front up to the
// width; a smaller width keeps all digits.
ShortString FormatInt64(std::int64_t value, std::int16_t width);

// Precision for FormatReal: the shortest text that reads back as the same
// double.
inline constexpr std::int16_t ShortestReal = -1;
// The most digits FormatReal writes after the point; more are taken as this.
inline constexpr std::int16_t MaxRealPrecision = 150;

// The value with precision digits after the point, correctly rounded; or,
// with ShortestReal, the fewest digits that read back as the same double, in
// plain notation for magnitudes from 1e-5 up to 1e16 ("1000000", "0.25") and
// in exponent notation beyond ("1e+16", "2.5e-07"). "-" before a negative
// value, "-0" for minus zero; an infinity is "inf" and a NaN "nan", each
// with "-" when its sign is set. The text is cut at 255 bytes.
ShortString FormatReal(double value, std::int16_t precision);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::FormatInt;
using checklib::FormatInt64;
using checklib::FormatNumber;
using checklib::FormatReal;
using checklib::MaxRealPrecision;
using checklib::ShortestReal;

#endif  // NUMFMT_NUMFMT_H_

// ---- checklib/checklib.h ----
// Everything a checker is written with: the three streams and their readers,
// Finish and the verdicts, the messages and their code page, numbers as text.
//
// A checker is one function, RunChecker, that its author writes once. The
// program's entry (native, ICPC, CMS or DMOJ: chosen when it is linked) opens
// InputFile, OutputFile and AnswerFile and calls it; it reads them and ends
// the run in Finish or in a stream's Finish. A RunChecker that returns ends
// the run as Fail, "RunChecker returned without a verdict".
#ifndef CHECKLIB_CHECKLIB_H_
#define CHECKLIB_CHECKLIB_H_


// The checker itself, defined by its author; called once the streams are
// open. Meant to end the run; if it returns, the run ends as Fail.
void RunChecker();

// An input or answer validator, defined by its author instead of
// RunChecker: called once the streams are open, with the data to judge on
// standard input (InputFile for an input validator, AnswerFile for an answer
// validator). It ends the run in Finish, or returns when it found nothing
// wrong, which is Finish(Ok): valid once the data has ended.
void RunValidator();

namespace checklib {

// With CHECKLIB_ENGLISH defined before the include, the library's own
// messages are English ("expected an integer, found \"x\"", "judge error")
// in every form; chosen as the program starts, so that start-up's are too.
#if defined(CHECKLIB_ENGLISH)
namespace checklib_detail {
inline const bool EnglishMessages = (UseEnglishMessages(), true);
}  // namespace checklib_detail
#endif

}  // namespace checklib

#endif  // CHECKLIB_CHECKLIB_H_

// ---- checklib/text/form.h ----
// What a program's form (native, a judge's checker, interactor, validator or
// generator) does differently, as one constant table that its entry
// installs before anything else. The library reads the installed table and
// nothing else to learn its form; a slot left null is the native behaviour,
// and a program links only what its table names.
#ifndef CHECKLIB_TEXT_FORM_H_
#define CHECKLIB_TEXT_FORM_H_

#include <cstddef>
#include <cstdint>


namespace checklib {

class InputStream;
class OutputStream;

namespace checklib_detail {

struct LineEnds;
struct Report;

// A stream the program writes for its judge: opening it gives the
// descriptor at the first write (-1 when it cannot), and a failure to open
// or write it ends the run or returns, the stream then dropping the rest.
struct OutputBinding {
  OutputStream* Stream;
  int (*Open)();
  void (*Failed)();
};

struct Form {
  // The verdict, in the order Finish takes its steps. A step before any
  // verdict (an interactor ends its talk); called by every Finish, a
  // start-over's too, so it does its work once.
  void (*BeforeVerdict)();
  // What "the judged file has ended" means at Ok, for a program whose
  // verdict is about another file than the team's output (a validator's
  // data); null: the output has nothing left but blanks.
  void (*JudgedEnd)();
  // Reports the settled outcome in the judge's protocol and ends the
  // process; null: the console, the result file and the exit code.
  void (*Reporter)(const Report& report);

  // The messages. Keeps a text as a judge that reads UTF-8 shows it; null:
  // bytes as the system's own console shows them.
  std::size_t (*Utf8Text)(ShortString& message, const unsigned char* bytes, std::size_t size);
  // Puts the line and column of a classic read's fault before its message,
  // with LineCount counting each stream's lines to know them; both null:
  // the message as it is, and no count.
  ShortString (*PlaceClassic)(const InputStream& stream, std::uint64_t place,
                              const ShortString& message);
  LineEnds (*LineCount)(const unsigned char* bytes, std::size_t size);

  // The passes of a problem judged in several: the pass being judged, read
  // only when asked (null: one pass only), and how to open what the pass
  // before kept.
  int (*ReadPass)();
  void (*OpenPassData)(InputStream& stream);

  // The streams the program writes for its judge beside the verdict.
  OutputBinding Outputs[2];
};

// The program's language, the one choice of the setter's own source
// (CHECKLIB_ENGLISH, made before main, whatever the form): turns the
// verdict's name and message, as Finish settled them, into English. Null
// otherwise, so that the system's own texts go out byte for byte.
extern void (*Translate)(ShortString& name, ShortString& message);

// The native form: every slot null.
inline constexpr Form NativeForm{};

// The form of the run: NativeForm (all zero) until an entry installs its
// own. A copy, so that asking a slot costs what a global's load does.
extern Form RunForm;
inline const Form& CurrentForm() { return RunForm; }
// Out of line: a copy of the table is many moves, and a program makes one.
void InstallForm(const Form& form);

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_TEXT_FORM_H_

// ---- checklib/text/utf8.h ----
// Text in the forms whose judges read UTF-8 (ICPC, CMS, DMOJ, the
// validators and generators): a ShortString stays code page 866, a byte a
// character, but a character the code page lacks is kept as its UTF-8
// between the bytes Utf8Open and Utf8Close, which are not shown.
#ifndef CHECKLIB_TEXT_UTF8_H_
#define CHECKLIB_TEXT_UTF8_H_

#include <cstddef>


namespace checklib {

namespace checklib_detail {

inline constexpr unsigned char Utf8Open = 0x0E;
inline constexpr unsigned char Utf8Close = 0x0F;

// The length of the whole, shortest-form UTF-8 character (not a surrogate)
// that starts at text[at], or 0 when none starts there.
std::size_t Utf8Length(const unsigned char* text, std::size_t size, std::size_t at);
// The code point of a whole character of that length.
unsigned Utf8Point(const unsigned char* sequence, std::size_t length);

// Characters that show nothing, or turn the text around them, in a judge's
// UTF-8: the C1 controls and the invisible format characters. They stay
// bytes, each shown by its glyph, so that a token never reads as another.
bool Utf8Invisible(unsigned point);

// Appends a text as those forms keep it, as much as fits with no character
// cut: each character the code page holds as its byte, every other whole
// character but an invisible one in a run, and a byte that starts none as it
// is. Returns how many of the bytes it took.
std::size_t AppendUtf8Text(ShortString& message, const unsigned char* bytes, std::size_t size);

// Bytes from a file, as a message shows them: as they are in the native
// form, as a text where the judge reads UTF-8.
inline ShortString FileText(const ShortString& bytes) {
  if (CurrentForm().Utf8Text == nullptr) return bytes;
  ShortString s{};
  (void)CurrentForm().Utf8Text(s, bytes.Data, bytes.Length);
  return s;
}

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_TEXT_UTF8_H_

// ---- platform/platform.h ----
// The only code that makes system calls: console, tone, files, arguments, exit.
// Calls return a status and never print or end the process on their own.
#ifndef PLATFORM_PLATFORM_H_
#define PLATFORM_PLATFORM_H_

#include <sys/types.h>

#include <cstddef>
#include <ctime>

namespace checklib {

namespace platform {

// The system calls behind files, the console and the tone's wait, swappable so
// tests can inject EINTR, short writes and failures, and fuzzers can run
// whole checks in memory.
struct SysCalls {
  int (*Open)(const char* path, int flags, mode_t mode);
  ssize_t (*Read)(int fd, void* buffer, size_t size);
  ssize_t (*Write)(int fd, const void* buffer, size_t size);
  int (*Close)(int fd);
  int (*IsTerminal)(int fd);
  int (*Sleep)(const timespec* duration, timespec* left);
};
extern SysCalls Sys;
// The real calls, for restoring Sys after a test.
extern const SysCalls RealSysCalls;

#if defined(_WIN32)
// The console API behind a console on standard error, swappable so that a
// test can watch what no pipe shows: the attribute changes and the tone.
struct ConsoleCalls {
  // The screen buffer's attribute; false when standard error is no console.
  bool (*GetAttribute)(unsigned short* attribute);
  bool (*SetAttribute)(unsigned short attribute);
  bool (*WriteText)(const wchar_t* text, size_t size);
  bool (*Beep)(unsigned hertz, unsigned milliseconds);
};
extern ConsoleCalls Console;
extern const ConsoleCalls RealConsoleCalls;
#endif

// Prepares the process: descriptors 0 to 2 occupied, SIGPIPE ignored, the
// console's terminal state detected, the arguments recorded. On Windows the
// arguments come from the wide command line, split by the Windows rules, as
// UTF-8; argc and argv are not used there.
void Start(int argc, char** argv);

// Arguments after the program's name: Argument(1) to Argument(ArgumentCount()).
int ArgumentCount();
const char* Argument(int n);
// The program's name as it was called, without its folder; empty when the
// system gave none.
const char* ProgramName();

// Console on standard error. Text is code page 866, rendered as UTF-8 with the
// screen glyphs for control bytes. A line goes out whole at its end, before a
// tone and at the exit. Write errors are ignored.
void SetColour(int colour);
void ConsoleText(const unsigned char* text, size_t size);
// Bytes that are already UTF-8, in line with the text around them.
void ConsoleBytes(const char* data, size_t size);
void ConsoleLineEnd();
// True when standard error is a terminal (a console on Windows), where a
// person reads what is written.
bool ConsoleOnTerminal();
// Renders code page 866 bytes as UTF-8 into out (room for 3 bytes per input
// byte); returns the bytes written.
size_t RenderCp866(const unsigned char* text, size_t size, char* out);
// The code page 866 byte from 0x80 up whose glyph is the code point, or 0
// when there is none.
unsigned char Cp866ByteOf(unsigned point);

// A path of size bytes as the system's texts show it, into out: at most
// room bytes, and returns how many. On POSIX, where a name is bytes, its
// bytes; on Windows, where a name is Unicode, code page 866 when every
// character has a form there, else its UTF-8 bytes, whole.
size_t PathText(const char* path, size_t size, unsigned char* out, size_t room);

// Speaker: a tone on a virtual console, a BEL on another terminal, else nothing.
void ToneOn(int hertz);
void ToneOff();
void Delay(int milliseconds);

// The separator that joins a folder and a file name; either '/' or '\\' ends
// a folder on Windows.
#if defined(_WIN32)
inline constexpr char PathSeparator = '\\';
constexpr bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }
#else
inline constexpr char PathSeparator = '/';
constexpr bool IsPathSeparator(char c) { return c == '/'; }
#endif

inline constexpr int StandardInput = 0;
inline constexpr int StandardOutput = 1;
inline constexpr int StandardError = 2;

// Files. OpenRead returns a descriptor, NoSuchFile when the file is not
// there (nor the folder it would be in, or its name is one that no file can
// have, too long for instance), or CannotOpen when it is there but
// will not open (no access, held by another program): a file that exists is
// never taken for a missing one. CreateWrite returns a descriptor or -1.
inline constexpr int NoSuchFile = -1;
inline constexpr int CannotOpen = -2;
int OpenRead(const char* path);
int CreateWrite(const char* path);
// Opens a file for writing at its end, creating it when missing; a
// descriptor or -1.
int OpenAppend(const char* path);
// Opens the two FIFOs of a talk with another process, from it for reading
// and to it for writing, in whichever order that process opens its ends;
// false when either cannot be opened. Until AwaitWriter, the reading end
// may not have its writer yet, and would read as ended.
bool OpenTalk(const char* fromPath, const char* toPath, int& readFd, int& writeFd);
// Waits until the FIFO read by readFd has data, or its writer has come and
// gone: meant once, before the first read.
void AwaitWriter(int readFd);
// For a talk with another process: waits until writeFd takes a write of
// TalkChunk bytes without blocking, or readFd (when not -1) has data or its
// end. Returns TalkWritable, TalkReadable or both.
inline constexpr size_t TalkChunk = 4096;
inline constexpr int TalkWritable = 1;
inline constexpr int TalkReadable = 2;
int AwaitTalk(int writeFd, int readFd);
// One write of up to size bytes: how many were taken, or -1 on failure.
// On Windows the write may still be on its way (TalkWriting) when it
// returns; a failure of it is that of the next WriteSome.
ssize_t WriteSome(int fd, const void* data, size_t size);
// True while bytes that WriteSome took wait for room in the pipe, until an
// AwaitTalk says the end is writable: only on Windows, where a full pipe
// cannot be waited on beside another, so a thread of its own writes them.
bool TalkWriting(int fd);
// Removes the file; true when it is gone, also when it was never there.
bool RemoveFile(const char* path);
// Bytes read (0 at the end of the file), or -1 on failure; retries EINTR.
ssize_t Read(int fd, unsigned char* buffer, size_t size);
// Writes all bytes, continuing short writes; false on failure.
bool WriteAll(int fd, const void* data, size_t size);
// False when the close reported a failure.
bool Close(int fd);

// Ends the process with the code, leaving a terminal in its default colour.
// A harness may install a handler that is called first and does not return
// (a fuzzer jumps back to its loop).
using ExitHandler = void (*)(int code);
void SetExitHandler(ExitHandler handler);
[[noreturn]] void Exit(int code);

}  // namespace platform

}  // namespace checklib

#endif  // PLATFORM_PLATFORM_H_

// ---- platform/console_buffer.h ----
// The console's line buffer, the same on every platform: a console line
// goes out in one write, with fewer system calls, and stays whole when the
// console is shared. Only the way bytes leave differs, in WriteConsoleOut.
#ifndef PLATFORM_CONSOLE_BUFFER_H_
#define PLATFORM_CONSOLE_BUFFER_H_

#include <cstddef>

namespace checklib {

namespace platform {

inline constexpr size_t ConsoleBufferSize = 1024;

// Writes the bytes to the console at once, ignoring errors: a closed or
// full console never fails the run. Each platform's own.
void WriteConsoleOut(const char* data, size_t size);
// Writes out what is buffered.
void FlushConsole();
// Drops what is buffered, for a process that starts over.
void ClearConsole();

}  // namespace platform

}  // namespace checklib

#endif  // PLATFORM_CONSOLE_BUFFER_H_

// ---- checklib/text/on_use.h ----
// What a program does not call of the library it does not hold: a static
// library leaves such functions out by their sections, and the one-file
// header, which a program compiles whole, by defining them inline there.
#ifndef CHECKLIB_TEXT_ON_USE_H_
#define CHECKLIB_TEXT_ON_USE_H_

#ifndef CHECKLIB_ON_USE
#define CHECKLIB_ON_USE
#endif

#endif  // CHECKLIB_TEXT_ON_USE_H_

// ---- checklib/judge/constraints.h ----
// The constraints file that BAPCtools asks a validator for with
// --constraints_file PATH: the smallest and largest value each named bounded
// read saw, and whether each bound was reached, one line a name.
#ifndef CHECKLIB_CONSTRAINTS_H_
#define CHECKLIB_CONSTRAINTS_H_

#include <cstddef>
#include <cstdint>

namespace checklib {

namespace checklib_detail {

// The path that --constraints_file named among the judge's arguments, which
// JudgeArgument then leaves out; null when none was given.
const char* ConstraintsPath();
// Records the values of bounded reads from now on, for WriteConstraints;
// without the input's, for an output validator, whose reads of the input
// repeat the input validator's.
void StartConstraints(bool withInput = true);
// Writes what was recorded to ConstraintsPath(), when it names a file and
// recording was started: true when done or not asked.
bool WriteConstraints();

}  // namespace checklib_detail

// What was recorded. Every name is recorded, however many: the entries grow
// on the heap, found by their text through an open hash table of their
// indices (plus one, 0 for a free slot) at most half full.
namespace checklib_detail::constraints {

struct Entry {
  char* Name;  // the name's own bytes, copied: the setter's buffer may be reused
  std::size_t Size;
  bool Seen, Real;
  bool HasMin, HasMax;
  double Min, Max, Low, High;  // as reals when Real
  std::int64_t IntMin, IntMax, IntLow, IntHigh;
};
extern Entry* Entries;
extern std::size_t Count, Capacity;
extern std::size_t* Slots;
extern std::size_t SlotCount;
extern bool Started;
// Whether the input's values are recorded: not for an output validator.
extern bool WithInput;
// Values whose name could not be recorded, for the file's last line.
extern std::uint64_t Lost;

}  // namespace checklib_detail::constraints

}  // namespace checklib

#endif  // CHECKLIB_CONSTRAINTS_H_

// ---- checklib/read/stream_control.h ----
// The library's entries' hold on a stream's file: opening, attaching and
// closing it are theirs, never a checker's, whose streams stay bound to the
// files of the run.
#ifndef CHECKLIB_READ_STREAM_CONTROL_H_
#define CHECKLIB_READ_STREAM_CONTROL_H_

#include <cstdint>


namespace checklib {

struct checklib_detail::StreamControl {
  static void Open(InputStream& stream, const char* fileName, FileRole role) {
    stream.Open(fileName, role);
  }
  static void Attach(InputStream& stream, int fd, const char* fileName, FileRole role) {
    stream.Attach(fd, fileName, role);
  }
  static void CloseFile(InputStream& stream) { stream.CloseFile(); }
  // Where the token last read starts, as a read's message names it.
  static std::uint64_t TokenStart(const InputStream& stream) { return stream.LastTokenStart(); }
};

}  // namespace checklib

#endif  // CHECKLIB_READ_STREAM_CONTROL_H_

// ---- checklib/verdict/judge_state.h ----
// What a run keeps for its judge's report beyond the verdict: the judge's
// arguments, the team's message, the score, the passes, the jury's lines.
// The library's own; a checker sets them through judge_arguments.h alone.
#ifndef CHECKLIB_JUDGE_STATE_H_
#define CHECKLIB_JUDGE_STATE_H_

#include <cstddef>
#include <cstdint>


namespace checklib {

class InputStream;

namespace checklib_detail {

// Set by the entry before RunChecker: the first judge argument's number
// among the program's arguments, how many there are, and whether they are
// validator flags (ICPC) rather than the judge's own words (CMS).
void SetJudgeArguments(int first, int count, bool flags);
bool JudgeArgumentsAreFlags();

// The result file of the run, set by start-up.
struct ResultFileState {
  ShortString Name;  // as shown in messages; empty when none is named
  const char* Path;  // the fourth argument whole: the path that is created
  bool Failed;       // writing it has failed; it is then left alone
};
extern ResultFileState ResultFile;

// The ICPC form's feedback folder, set by its entry: see FolderPath.
extern FolderPath FeedbackFolder;

struct DiffPositionState {
  bool Set;
  std::uint64_t Answer;
  std::uint64_t Output;
};
extern DiffPositionState DiffPosition;

// Set by the first AddJudgeMessage: writes the jury's lines to the
// descriptor as UTF-8, the count of those left out as the last; false when a
// write failed. Null until then, so that a report of a program that adds
// none links neither the lines nor their writing.
extern bool (*WriteJudgeLines)(int fd);

struct TeamMessageState {
  bool Set;
  ShortString Text;
};
extern TeamMessageState TeamMessage;

// The partial score that FinishScore hands to Finish with its Ok (Pending),
// and its name as the reports show it ("Partial score 0.5"); with
// FinishPoints, the points too, which a reporter reads here for an Ok, and
// all of them are no partial score.
struct ScoreState {
  bool Pending;
  double Value;
  ShortString Name;
  bool HasPoints;
  double Points;
};
extern ScoreState Score;

// The passes of the run, in a form that speaks them (its ReadPass): the
// pass being judged once read (0 before), whether this run asks for
// another, and the judge's limit that the checker said (0 for none).
struct PassState {
  int Number;
  bool Requested;
  int Limit;
};
extern PassState Passes;

// What the pass before kept, as PassData reads it, and whether it was
// opened.
namespace pass_data {
extern InputStream Kept;
extern bool Opened;
}  // namespace pass_data

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_JUDGE_STATE_H_

// ---- checklib/verdict/protocol.h ----
// What a program that speaks another judge's protocol is told: Finish hands
// the settled outcome to its form's Reporter instead of the console, the
// result file and the exit codes, and the reporter renders it.
#ifndef CHECKLIB_PROTOCOL_H_
#define CHECKLIB_PROTOCOL_H_

#include <cstddef>
#include <cstring>


namespace checklib {

// In the library's own namespace, so that lookup by a setter's arguments
// of the library's types never meets these.
namespace checklib_detail {

// A run's outcome once Finish has settled it: Ok, WrongAnswer, WrongFormat
// (ExtraData included) or Fail, with the verdict's name and the message (the
// jury's). An Ok may be Partial, with the Score in (0, 1) that FinishScore
// gave and the Name "Partial score S"; the team's message, when the checker set one, is never shown
// on Fail.
struct Report {
  Verdict Code;
  ShortString Name;
  ShortString Message;
  bool Partial;
  double Score;
  const ShortString* TeamMessage;  // null when none was set
  bool NextPass;                   // an Ok that asks for another pass
};

// "name: message" and a line end as UTF-8, each byte shown as on the console.
struct ReportLine {
  char Text[3 * (2 * ShortString::Capacity + 2) + 1];
  std::size_t Size;
};
ReportLine RenderReport(const Report& report);
// One character of a text as a judge's UTF-8 shows it, from text[at]: a
// byte of the code page as on the console, but NUL, which the console shows
// as a blank, as U+2400 (a token "1", NUL, "2" must not read as "1 2"); a
// character of a run as it is; a run's mark as nothing.
struct ShownCharacter {
  std::size_t Size;  // the bytes it takes in the text
  char Bytes[4];     // its UTF-8
  std::size_t Length;
  bool FromCodePage;  // a byte of the code page, not a run's character
};
ShownCharacter ShowCharacter(const unsigned char* text, std::size_t size, std::size_t at,
                             bool& run);
// The text as UTF-8 for a judge's files and lines, a character after
// another. At most 3 bytes a byte.
std::size_t RenderShown(const unsigned char* text, std::size_t size, char* out);
// The text and a line end as UTF-8, as RenderReport shows a message.
ReportLine RenderText(const ShortString& text);

// The native form's own: writes text at the cursor in the colour, then
// returns to colour 7; does nothing at all when a result file is named.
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

// What the forms say beside their report (usage, their own faults), each
// written whole or not at all. Inline, so that a form holds those it says.
// The bytes of a text that is already what the judge reads.
inline void Say(int fd, const char* text) { (void)platform::WriteAll(fd, text, std::strlen(text)); }
// A text and a line end, as UTF-8.
inline void Say(int fd, const ShortString& text) {
  const ReportLine line = RenderText(text);
  (void)platform::WriteAll(fd, line.Text, line.Size);
}
// Bytes on the console (standard error), in line with its text.
inline void SayOnConsole(const char* text, std::size_t size) {
  platform::ConsoleText(reinterpret_cast<const unsigned char*>(text), size);
}
inline void SayOnConsole(const char* text) { SayOnConsole(text, std::strlen(text)); }

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_PROTOCOL_H_

// ---- checklib/read/place.h ----
// Where a reading error stands: the line and column that the messages of
// ruled streams, and of every stream in the forms that say where, name.
#ifndef CHECKLIB_READ_PLACE_H_
#define CHECKLIB_READ_PLACE_H_

#include <cstddef>
#include <cstdint>


namespace checklib {

namespace checklib_detail {

// The line ends among bytes, many bytes at a time.
LineEnds CountLineEnds(const unsigned char* bytes, std::size_t size);

// How a stream's lines are counted as its buffer moves on: by its rules,
// or by the form when it says where a classic read's fault stands (it then
// counts them); null when they are not, so that such a program links no
// count.
using LineCounting = LineEnds (*)(const unsigned char* bytes, std::size_t size);
inline LineCounting LineCounter(const RuleTable* rules) {
  return rules != nullptr ? rules->CountLines : CurrentForm().LineCount;
}

// "line L, column C: " before the message, for a place in the file that is
// in the buffer or on the line that holds the buffer's first byte.
ShortString PlacedAt(const StreamFile& file, std::uint64_t place, const ShortString& message);

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_READ_PLACE_H_

// ---- checklib/syntax/byte_scan.h ----
// The library's SSE2 scans over bytes, in one place: 16 bytes at a time, a
// lane each, the lane set when the byte is in the scan's set. Without SSE2
// the callers take their bytes one at a time.
#ifndef CHECKLIB_SYNTAX_BYTE_SCAN_H_
#define CHECKLIB_SYNTAX_BYTE_SCAN_H_

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace checklib {

#if defined(__SSE2__)
namespace checklib_detail::scan {

inline __m128i Load(const unsigned char* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The lanes whose byte is in [low, low + width]: its distance above low,
// saturated past width, is 0.
inline __m128i InRange(__m128i bytes, __m128i low, __m128i width) {
  return _mm_cmpeq_epi8(_mm_subs_epu8(_mm_sub_epi8(bytes, low), width), _mm_setzero_si128());
}

// The first byte from p on whose lane in(at) leaves clear: 64 bytes a step
// while every lane is set, then 16. Stops short of end by up to 15 bytes
// when all are in the set, for the caller to take one at a time.
template <typename Lanes>
[[gnu::always_inline]] inline const unsigned char* SkipSet(const unsigned char* p,
                                                           const unsigned char* end, Lanes in) {
  while (end - p >= 64) {
    const __m128i all =
        _mm_and_si128(_mm_and_si128(in(p), in(p + 16)), _mm_and_si128(in(p + 32), in(p + 48)));
    if (_mm_movemask_epi8(all) != 0xFFFF) break;
    p += 64;
  }
  while (end - p >= 16) {
    const unsigned others = ~static_cast<unsigned>(_mm_movemask_epi8(in(p))) & 0xFFFFu;
    if (others != 0) return p + __builtin_ctz(others);
    p += 16;
  }
  return p;
}

}  // namespace checklib_detail::scan

#endif  // __SSE2__

}  // namespace checklib

#endif  // CHECKLIB_SYNTAX_BYTE_SCAN_H_

// ---- checklib/syntax/plain_decimal.h ----
// The fast paths of the integer syntax: the common plain decimal token read
// straight from a stream's buffer, one at a time or many on a line in bulk.
// Each accepts only what the integer syntax accepts and leaves everything
// else to the general path. Internal to the library: the vector loops and the
// processor query stay in its source file.
#ifndef CHECKLIB_PLAIN_DECIMAL_H_
#define CHECKLIB_PLAIN_DECIMAL_H_

#include <cstdint>
#include <cstring>


namespace checklib {

struct LongRun;

namespace plain_decimal {

// The index of the lowest set bit; bits is not 0.
constexpr int LowestBit(std::uint64_t bits) { return __builtin_ctzll(bits); }

// Eight decimal digits, the first in the lowest byte, each as 0 to 9: the
// value they spell, by three multiplications instead of eight.
constexpr std::uint64_t EightDigits(std::uint64_t digits) {
  digits = digits * 10 + (digits >> 8);
  return (((digits & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
          (((digits >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >>
         32;
}

// TokenStops as one word, for the hot paths.
constexpr bool IsTokenStop(unsigned char c) {
  constexpr std::uint64_t Stops =
      (1ull << 0x09) | (1ull << 0x0A) | (1ull << 0x0D) | (1ull << EndMarker) | (1ull << 0x20);
  return c <= 0x20 && ((Stops >> c) & 1) != 0;
}

// The bytes a Digits19 call looks at.
inline constexpr std::uint32_t Digits19Window = 24;

// The decimal digits that start at p, which has Digits19Window bytes to read:
// how many there are in a row (up to 24), and, when that is 1 to 19, their
// value, which 64 bits hold.
inline int Digits19(const unsigned char* p, std::uint64_t& magnitude) {
  // Each word loaded on its own: a wide copy read back in halves can stall.
  const auto word = [p](int at) {
    std::uint64_t w;
    std::memcpy(&w, p + at, sizeof w);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    return w ^ 0x3030303030303030u;
  };
  const auto stops = [](std::uint64_t digits) {
    return ((digits + 0x7676767676767676u) | digits) & 0x8080808080808080u;
  };
  static constexpr std::uint64_t Scale[9] = {1,      10,      100,      1000,     10000,
                                             100000, 1000000, 10000000, 100000000};
  // Shifted up, a part's digits stand behind leading zeros.
  const std::uint64_t first = word(0);
  if (const std::uint64_t s0 = stops(first); s0 != 0) {
    const int count = LowestBit(s0) >> 3;
    if (count != 0) magnitude = EightDigits(first << (64 - 8 * count));
    return count;
  }
  const std::uint64_t second = word(8);
  if (const std::uint64_t s1 = stops(second); s1 != 0) {
    const int rest = LowestBit(s1) >> 3;
    magnitude =
        EightDigits(first) * Scale[rest] + (rest != 0 ? EightDigits(second << (64 - 8 * rest)) : 0);
    return 8 + rest;
  }
  const std::uint64_t third = word(16);
  const int rest = LowestBit(stops(third) | (std::uint64_t{1} << 63)) >> 3;
  if (rest > 3) return 16 + rest;
  magnitude = (EightDigits(first) * Scale[8] + EightDigits(second)) * Scale[rest] +
              EightDigits((third << (63 - 8 * rest)) << 1);
  return 16 + rest;
}

// The signed value of a sign and a magnitude, false past the int64 range.
// Random numbers are as often negative as not, so the sign takes no branch.
inline bool SignedValue(bool negative, std::uint64_t magnitude, std::int64_t& value) {
  const std::uint64_t sign = negative ? 1 : 0;
  if (magnitude > (std::uint64_t{1} << 63) - 1 + sign) return false;
  value = static_cast<std::int64_t>((magnitude ^ (0 - sign)) + sign);
  return true;
}

// The 64-bit integer token that starts at p, with end the buffer's end: a
// "-" (and with plus a "+"), 1 to 19 digits, and when canonical no leading
// zero and no "-0". Returns where its digits end, the stop the caller
// judges, and sets value; null for any other token, or when the window
// does not fit before end, which the general path then reads.
inline const unsigned char* Int64Token(const unsigned char* p, const unsigned char* end,
                                       bool canonical, bool plus, std::int64_t& value) {
  const bool negative = *p == '-';
  p += negative || (plus && *p == '+') ? 1 : 0;
  if (end - p <= static_cast<std::ptrdiff_t>(Digits19Window)) return nullptr;
  std::uint64_t magnitude = 0;
  const int count = Digits19(p, magnitude);
  if (count == 0 || count > 19) return nullptr;
  if (canonical && p[0] == '0' && (count > 1 || negative)) return nullptr;
  if (!SignedValue(negative, magnitude, value)) return nullptr;
  return p + count;
}

// "-"? then digits with no leading zero, and not "-0": the one way to write
// each integer.
inline bool IsCanonicalInteger(const unsigned char* t, std::size_t size) {
  const std::size_t sign = size > 0 && t[0] == '-' ? 1 : 0;
  if (size == sign) return false;
  if (t[sign] == '0' && (size > sign + 1 || sign == 1)) return false;
  for (std::size_t i = sign; i < size; ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
  }
  return true;
}

// The common token, whole in buffer from pos with sixteen bytes to spare
// before end: an optional sign, 1 to 10 decimal digits with a value in range,
// then a character of TokenStops. Returns the stop's index and sets value,
// or 0 for any other token, which the general path then reads.
inline std::uint32_t Parse(const unsigned char* buffer, std::uint32_t pos, std::uint32_t end,
                           std::int32_t& value) {
  const unsigned char* p = buffer + pos;
  const std::uint32_t negative = *p == '-';
  p += negative | (*p == '+');
  // Sixteen bytes past the sign are looked at; near the buffer's end the
  // general path reads the token.
  if (buffer + end - p < 16) return 0;
  std::uint64_t chunks[2];
  std::memcpy(chunks, p, sizeof chunks);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  chunks[0] = __builtin_bswap64(chunks[0]);
  chunks[1] = __builtin_bswap64(chunks[1]);
#endif
  // Each byte as its digit value; a byte is a digit when that is 0 to 9. A
  // carry out of a non-digit byte can spoil only the bytes after it.
  const std::uint64_t high = chunks[0] ^ 0x3030303030303030u;
  const std::uint64_t low = chunks[1] ^ 0x3030303030303030u;
  constexpr std::uint64_t Bias = 0x7676767676767676u, Tops = 0x8080808080808080u;
  const std::uint64_t highStops = ((high + Bias) | high) & Tops;
  const std::uint64_t lowStops = ((low + Bias) | low) & Tops;
  // Random numbers vary in sign and length, so nothing below branches on them.
  const int count =
      highStops != 0 ? LowestBit(highStops) >> 3 : 8 + (LowestBit(lowStops | (1ull << 63)) >> 3);
  if (static_cast<unsigned>(count - 1) > 9 || !IsTokenStop(p[count])) return 0;
  const int highCount = count < 8 ? count : 8;
  const int lowCount = count - highCount;
  // Up to two digits after the first eight, picked by a mask: nothing, the
  // ninth digit, or the ninth times ten plus the tenth.
  static constexpr std::uint64_t LowMask[3] = {0, 0xFF, 0xFFFF};
  static constexpr std::uint64_t LowScale[3] = {0, 1, 10};
  static constexpr std::uint64_t HighScale[3] = {1, 10, 100};
  const std::uint64_t lowDigits = low & LowMask[lowCount];
  // Shifted up, the digits stand behind leading zeros.
  const std::uint64_t magnitude = EightDigits(high << (64 - 8 * highCount)) * HighScale[lowCount] +
                                  (lowDigits & 0xFF) * LowScale[lowCount] + (lowDigits >> 8);
  const std::uint64_t limit = 2147483647u + negative;
  if (magnitude > limit) return 0;
  value = static_cast<std::int32_t>((static_cast<std::uint32_t>(magnitude) ^ (0u - negative)) +
                                    negative);
  return static_cast<std::uint32_t>(p + count - buffer);
}

// Which bulk loop runs: -1 until the processor is asked, then 2 for AVX2,
// 1 for SSSE3 and 0 for the portable parser. Tests and fuzzers set it to run each of them.
extern int BulkParser;

// The fastest bulk loop this processor can run, asked of the processor only
// when it is first needed.
int BestBulkParser();

// Parse by SSSE3, as the bulk loop runs it: on bytes that hold no control
// byte but tab and none from 0x80 up. Only where BestBulkParser() >= 1.
std::uint32_t ParseSsse3(const unsigned char* buffer, std::uint32_t pos, std::uint32_t end,
                         std::int32_t& value);

// The bulk read over 64-byte blocks from block, which holds a blank, with the
// chosen loop: adds each number to run and returns where the last one ended,
// or block when none was read.
std::uint32_t BulkRead(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                       LongRun& run);

}  // namespace plain_decimal

}  // namespace checklib

#endif  // CHECKLIB_PLAIN_DECIMAL_H_

// ---- checklib/syntax/integer_split.h ----
// The integer syntax's common part, for the parsers of each width. Internal
// to the library.
#ifndef CHECKLIB_INTEGER_SPLIT_H_
#define CHECKLIB_INTEGER_SPLIT_H_

#include <cstddef>
#include <cstdint>
#include <optional>

namespace checklib {

namespace checklib_detail {

// An integer token split into its sign, its form and its magnitude, for any
// width: Over is set once the magnitude would pass the form's limit, so that
// leading zeros of any count never overflow and a long token stays out of
// range.
struct IntegerToken {
  bool Negative;
  bool Hex;
  bool Over;
  std::uint64_t Magnitude;
};

// Nothing when the token is not an integer by the syntax.
std::optional<IntegerToken> SplitInteger(const unsigned char* token, std::size_t size,
                                         std::uint64_t hexLimit, std::uint64_t decimalLimit);

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_INTEGER_SPLIT_H_

// ---- checklib/judge/start_up.h ----
// Start-up from the command line.
#ifndef CHECKLIB_START_UP_H_
#define CHECKLIB_START_UP_H_

namespace checklib {

class InputStream;

// Checks the argument count, records the result file and opens InputFile,
// OutputFile and AnswerFile in that order. Returns, or ends the run on a
// wrong argument count or a missing output file.
void StartUp();

// Records the result file's path; "" names none.
void SetResultFile(const char* path);

// Opens InputFile, OutputFile and AnswerFile in that order, for programs that
// take their file names another way; a null output name reads the output
// from standard input. Returns, or ends the run on a missing output file.
void OpenStreams(const char* input, const char* output, const char* answer);

// OpenStreams for a judge's validator, where a missing answer file is a
// broken problem package: the answer is opened before the output, and one
// that cannot be opened ends the run as Fail with its name.
void OpenValidatorStreams(const char* input, const char* output, const char* answer);

// A validator's streams: checklib_detail::OpenJudgedStreams, declared
// beside the stream, whose friend it is.

// The program's name as it was called, for usage and judge-error lines, or
// fallback when the system gave none.
const char* ProgramNameOr(const char* fallback);

// After a RunChecker that returned: a checker that forgot its verdict must
// never pass, so the run ends as Fail saying so. Never returns.
[[noreturn]] void FinishWithoutVerdict();

}  // namespace checklib

#endif  // CHECKLIB_START_UP_H_

// ---- checklib/judge/interaction.h ----
// The talk with a running submission, for the entries of interactors: the
// submission's output is OutputFile, its input ContestantInput.
#ifndef CHECKLIB_INTERACTION_H_
#define CHECKLIB_INTERACTION_H_

#include <cstddef>


namespace checklib {

namespace checklib_detail {

// Before the streams are opened: OutputFile loads each byte only when it is
// needed and sends what ContestantInput holds before it waits, and
// ContestantInput writes to the descriptor, line by line; the run's end
// sends the rest and closes it. OutputFile is then opened as usual.
void StartInteraction(int toContestant);

// A talk with count processes over FIFOs, already open (platform::OpenTalk):
// process n's output, fromFds[n] named fromNames[n], becomes Contestant(n)'s
// Output, attached here, and toFds[n] its Input. A FIFO's first read waits
// for its writer (platform::AwaitWriter).
void StartTalks(int count, const int* fromFds, const char* const* fromNames, const int* toFds);

// The step before the verdict in the forms that talk: each process gets the
// rest and the end of its input. Does its work once, and nothing before a
// talk has started.
void EndTalkOnce();

}  // namespace checklib_detail

// The talk's state. Process 0 is OutputFile and ContestantInput; the
// others, only in a CMS task of several processes, are here: static,
// untouched unless used.
namespace checklib_detail::talk {

extern int Processes;
extern InputStream MoreOutputs[MaxContestants - 1];
extern OutputStream MoreInputs[MaxContestants - 1];
// The FIFOs whose writer may not have come yet.
extern bool AwaitFirst[MaxContestants];
// Between the talk's start and its end, which every Finish asks for, a
// start-over's too.
extern bool Talking;

// What a process wrote while its output stream's buffer was full and the
// interactor was still writing, kept in order until the interactor reads
// it: a protocol may send many queries before it reads the first reply.
inline constexpr std::size_t SpillChunkSize = std::size_t{1} << 20;
struct SpillChunk {
  SpillChunk* Next;
  std::size_t Used;
  unsigned char Bytes[SpillChunkSize];
};
struct Spill {
  SpillChunk* First;
  SpillChunk* Last;
  std::size_t Head;  // the first byte not yet handed on, in First
  std::size_t Size;
};
extern Spill Spills[MaxContestants];

}  // namespace checklib_detail::talk

}  // namespace checklib

#endif  // CHECKLIB_INTERACTION_H_

// ---- checklib/syntax/exact_decimal.h ----
// A decimal token against a double, exactly: for a value that rounds onto a
// bound, whether its text stands past it. Internal to the library.
#ifndef CHECKLIB_SYNTAX_EXACT_DECIMAL_H_
#define CHECKLIB_SYNTAX_EXACT_DECIMAL_H_

#include <string_view>

namespace checklib {

namespace checklib_detail {

// The sign of the token's exact value less the bound's: -1, 0 or 1. The
// token is a real of the format's grammar (an exponent, a sign, a bare point
// allowed) of at most MaxRealLength bytes; the bound is finite.
int CompareExactly(std::string_view token, double bound);

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_SYNTAX_EXACT_DECIMAL_H_

// ---- checklib/syntax/format_syntax.h ----
// The package format's number grammar, as its default output validator
// reads tokens, for the Format rules and the judges' token comparison alike.
#ifndef CHECKLIB_SYNTAX_FORMAT_SYNTAX_H_
#define CHECKLIB_SYNTAX_FORMAT_SYNTAX_H_

#include <string_view>

namespace checklib {

namespace checklib_detail {

// A float: an optional sign, digits with a point anywhere among or beside
// them (at least one digit: "1", "1.", ".5", "1.5"), then an optional
// exponent ("e" or "E", an optional sign, digits).
bool IsFormatFloat(std::string_view t);

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_SYNTAX_FORMAT_SYNTAX_H_

// ---- checklib/syntax/rules_syntax.h ----
// The Exact and Format rules' grammars of a token, apart from the
// readers: which tokens are integers, decimals and floats in each, and their
// values.
#ifndef CHECKLIB_SYNTAX_RULES_SYNTAX_H_
#define CHECKLIB_SYNTAX_RULES_SYNTAX_H_

#include <cstdint>
#include <optional>
#include <string_view>

namespace checklib {

namespace checklib_detail::rules {

// "+" or "-"? then digits.
bool IsDecimalInteger(std::string_view t);

// The value of a decimal integer token (its grammar checked), false past
// [min, max], the type's range.
bool IntegerValue(std::string_view t, std::int64_t min, std::int64_t max, std::int64_t& value);

// "-"? then "0" or digits without a leading zero, then "." and digits or
// nothing; a value of zero takes no "-". The decimals are counted.
bool IsCanonicalDecimal(std::string_view t, bool canonical, int& decimals);

// A float in the one form a package's own file gives it: "-"? then "0" or
// digits with no leading zero, then "." and digits or nothing, then "e",
// "-"? and digits with no leading zero or nothing; no "+", no bare point, and
// a value of zero takes no "-".
bool IsCanonicalFloat(std::string_view t);

// Whether a decimal token has a digit other than 0 before its exponent.
bool HasNonzeroDigit(std::string_view t);

// A float of the format's grammar, as ParseReal reads it: a digit put on
// each side of a bare point.
std::optional<double> FloatOf(std::string_view t);

}  // namespace checklib_detail::rules

}  // namespace checklib

#endif  // CHECKLIB_SYNTAX_RULES_SYNTAX_H_

// ---- checklib/read/exact_integer.h ----
// The Exact rules' common integer read straight from a stream's buffer,
// for the rules and for the bounded readers, which try it before they call
// the rules. Internal to the library.
#ifndef CHECKLIB_READ_EXACT_INTEGER_H_
#define CHECKLIB_READ_EXACT_INTEGER_H_

#include <cstdint>


namespace checklib {

namespace checklib_detail {

// The token at the reading's place in its one form, a space or a line end
// after it, and within [min, max]: the state moves past it, the token's
// place kept for its messages, and the value is set. False for any other
// token, which the rules then read and name.
inline bool ExactFastInteger(StreamState& state, std::int64_t min, std::int64_t max,
                             std::int64_t& value) {
  StreamFile& f = state.DataFile;
  std::int64_t read = 0;
  const unsigned char* const stop =
      plain_decimal::Int64Token(f.Buffer + f.Pos, f.Buffer + f.End, true, false, read);
  if (stop == nullptr || (*stop != ' ' && *stop != '\n') || read < min || read > max) return false;
  value = read;
  state.Place = f.Offset + f.Pos;
  f.Pos = static_cast<std::uint32_t>(stop - f.Buffer);
  state.CurrentChar = *stop;
  return true;
}

// ExactFastInteger for a bounded reader under Exact rules, the value
// recorded when constraints are: false when the stream is read otherwise or
// the token is not the common one.
inline bool BoundedFastInteger(StreamState& state, std::int64_t min, std::int64_t max,
                               ValueName name, std::int64_t& value) {
  if (state.Rules == nullptr || state.Rules->Rules != ReadRules::Exact ||
      state.CurrentChar == EndMarker || !ExactFastInteger(state, min, max, value)) {
    return false;
  }
  if (Constraints != nullptr) Constraints->Integer(state.Role, name.View(), value, min, max);
  return true;
}

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_READ_EXACT_INTEGER_H_

#if defined(CHECKLIB_GENERATOR)

// ---- checklib/generator.h ----
// A generator of a package's test data, as BAPCtools' generators.yaml runs
// one: the program writes the test's input to standard output (and, where
// asked, its answer). Written as RunGenerator; the library brings main.
#ifndef CHECKLIB_GENERATOR_H_
#define CHECKLIB_GENERATOR_H_

#include <cstdint>
#include <string_view>


// The generator itself, defined by its author; called once the arguments
// are read and Random is seeded. It ends by returning; Finish(Fail, ...)
// (or any verdict but Ok) is its own fault, exit 1.
void RunGenerator();

namespace checklib {

// Seeded from the seed argument: the first argument that is no named one's,
// or seed=S, -seed S or --seed S (0 when none is given, which the generator
// then says on standard error once it has drawn from it).
extern RandomSource Random;

// The test's input, on standard output.
extern OutputStream GeneratedInput;
// The test's answer, testcase.ans in the working folder (where BAPCtools
// runs a generator and looks for it), created at the first write.
extern OutputStream GeneratedAnswer;

// The arguments after the seed that are no named one's, from 1; "" past
// the last.
int GeneratorArgumentCount();
const char* GeneratorArgument(int n);
// A named argument: name=value, -name value, --name value or --name=value
// (as BAPCtools' generators.yaml writes them: "gen {seed} -n 10"), the last
// one given, or the fallback when none is; a value that is no integer (no real) is
// the generator's fault.
std::int64_t IntegerArgument(std::string_view name, std::int64_t fallback);
double RealArgument(std::string_view name, double fallback);
std::string_view TextArgument(std::string_view name, std::string_view fallback);

}  // namespace checklib

// A generator's own names of the manual.
using checklib::GeneratedAnswer;
using checklib::GeneratedInput;
using checklib::GeneratorArgument;
using checklib::GeneratorArgumentCount;
using checklib::IntegerArgument;
using checklib::Random;
using checklib::RealArgument;
using checklib::TextArgument;

#endif  // CHECKLIB_GENERATOR_H_

#endif

// ---- the sources ----

// ---- checklib/text/short_string.cc ----

#include <cstring>


namespace checklib {

ShortString ShortString::FromC(const char* text) {
  ShortString s{};
  while (s.Length < Capacity && text[s.Length] != '\0') {
    s.Data[s.Length] = static_cast<unsigned char>(text[s.Length]);
    ++s.Length;
  }
  return s;
}

ShortString checklib_detail::PathName(const char* path) {
  return PathName(path, std::strlen(path));
}

ShortString checklib_detail::PathName(const char* path, std::size_t size) {
  ShortString s{};
  // Where the judge reads UTF-8, a name is text like any other.
  if (CurrentForm().Utf8Text != nullptr) {
    (void)CurrentForm().Utf8Text(s, reinterpret_cast<const unsigned char*>(path), size);
    return s;
  }
  s.Length =
      static_cast<std::uint8_t>(platform::PathText(path, size, s.Data, ShortString::Capacity));
  return s;
}

// In the smallest library, since every layer above asks it.
checklib_detail::Form checklib_detail::RunForm = {};

}  // namespace checklib

// ---- numfmt/numfmt.cc ----

namespace checklib {

namespace {

constexpr char DigitChars[] = "0123456789ABCDEF";

}  // namespace

ShortString FormatNumber(std::int32_t value, std::int16_t width, std::int16_t base, char fill) {
  // Outside 2 to 16 a base would divide by zero or never end.
  const unsigned radix = base >= 2 && base <= 16 ? static_cast<unsigned>(base) : 10;
  const bool negative = value < 0;
  // The magnitude is taken as unsigned, so -2147483648 has one too.
  std::uint32_t magnitude =
      negative ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);

  // Digits come out lowest first; the counter stops them at the width.
  char digits[32];
  int digitCount = 0;
  int counter = width;
  do {
    digits[digitCount++] = DigitChars[magnitude % radix];
    magnitude /= radix;
    --counter;
  } while (magnitude != 0 && counter != 0);

  // Putting characters in front and keeping the first 255 each time leaves
  // the first 255 characters of the whole padded text.
  ShortString text{};
  for (int fillCount = counter - (negative ? 1 : 0);
       fillCount > 0 && text.Length < ShortString::Capacity; --fillCount) {
    text.Append(static_cast<unsigned char>(fill));
  }
  if (negative) text.Append('-');
  while (digitCount > 0) text.Append(static_cast<unsigned char>(digits[--digitCount]));
  return text;
}

ShortString FormatInt(std::int32_t value, std::int16_t width) {
  return FormatNumber(value, width, 10, ' ');
}

}  // namespace checklib

// ---- numfmt/numfmt_int64.cc ----
// Apart from the 32-bit integers, so that a program that shows no 64-bit
// integer links none of this.

namespace checklib {

ShortString FormatInt64(std::int64_t value, std::int16_t width) {
  const bool negative = value < 0;
  // As unsigned, so that the smallest value has a magnitude too.
  std::uint64_t magnitude =
      negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char digits[20];
  int digitCount = 0;
  do {
    digits[digitCount++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  ShortString text{};
  for (int fill = width - digitCount - (negative ? 1 : 0);
       fill > 0 && text.Length < ShortString::Capacity; --fill) {
    text.Append(' ');
  }
  if (negative) text.Append('-');
  while (digitCount > 0) text.Append(static_cast<unsigned char>(digits[--digitCount]));
  return text;
}

}  // namespace checklib

// ---- numfmt/numfmt_real.cc ----
// Apart from the integers, so that a program that shows no real number links
// none of the real-number conversion. Built on the C library's correctly
// rounded printf and strtod, which every program links anyway, rather than
// on the C++ library's to_chars, whose tables would double a checker's size.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>


namespace checklib {

namespace {

// A decimal m * 10^e with m of Digits digits (no more than 17).
struct Decimal {
  std::uint64_t M;
  int E;
  int Digits;
};

int CountDigits(std::uint64_t m) {
  int digits = 1;
  while (m >= 10) m /= 10, ++digits;
  return digits;
}

// The decimal's value, read as strtod reads it: the nearest double.
double ValueOf(const Decimal& d) {
  char text[48];
  std::snprintf(text, sizeof text, "%llue%d", static_cast<unsigned long long>(d.M), d.E);
  return std::strtod(text, nullptr);
}

// The fewest significant digits that read back as the value (finite, not
// zero, positive), and among those the nearest: printf's correctly rounded
// digits, or, where the value's neighbours lie nearer on one side (at a
// power of two), the decimal one step beside them.
Decimal Shortest(double value) {
  for (int precision = 0;; ++precision) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    // "d.ddde±x": the digits without the point, and the exponent.
    std::uint64_t m = 0;
    const char* p = text;
    for (; *p != 'e'; ++p) {
      if (*p != '.') m = m * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    const Decimal rounded = {m, std::atoi(p + 1) - precision, precision + 1};
    if (precision == 16 || ValueOf(rounded) == value) return rounded;
    Decimal best{};
    double bestDistance = INFINITY;
    for (const std::uint64_t step : {m - 1, m + 1}) {
      Decimal candidate = {step, rounded.E, CountDigits(step)};
      if (candidate.Digits > precision + 1) {
        candidate = {step / 10, rounded.E + 1, precision + 1};  // 99..9 + 1
      }
      if (ValueOf(candidate) != value) continue;
      const double distance =
          std::fabs(static_cast<double>(candidate.M) * std::pow(10.0, candidate.E) - value);
      if (distance < bestDistance) best = candidate, bestDistance = distance;
    }
    if (bestDistance != INFINITY) return best;
  }
}

// The decimal in plain notation: digits, with the point where the exponent
// puts it.
std::size_t Plain(const Decimal& d, char* out) {
  char digits[24];
  const int n = std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(d.M));
  std::size_t size = 0;
  const int point = n + d.E;  // digits before the point
  if (point <= 0) {
    out[size++] = '0';
    out[size++] = '.';
    for (int i = 0; i < -point; ++i) out[size++] = '0';
    std::memcpy(out + size, digits, static_cast<std::size_t>(n));
    size += static_cast<std::size_t>(n);
  } else if (point >= n) {
    std::memcpy(out + size, digits, static_cast<std::size_t>(n));
    size += static_cast<std::size_t>(n);
    for (int i = n; i < point; ++i) out[size++] = '0';
  } else {
    std::memcpy(out + size, digits, static_cast<std::size_t>(point));
    size += static_cast<std::size_t>(point);
    out[size++] = '.';
    std::memcpy(out + size, digits + point, static_cast<std::size_t>(n - point));
    size += static_cast<std::size_t>(n - point);
  }
  return size;
}

// The decimal in exponent notation as printf writes it: "d.ddde-07".
std::size_t Exponent(const Decimal& d, char* out) {
  char digits[24];
  const int n = std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(d.M));
  std::size_t size = 0;
  out[size++] = digits[0];
  if (n > 1) {
    out[size++] = '.';
    std::memcpy(out + size, digits + 1, static_cast<std::size_t>(n - 1));
    size += static_cast<std::size_t>(n - 1);
  }
  const int exponent = d.E + n - 1;
  return size +
         static_cast<std::size_t>(std::snprintf(out + size, 16, "e%c%02d", exponent < 0 ? '-' : '+',
                                                exponent < 0 ? -exponent : exponent));
}

}  // namespace

ShortString FormatReal(double value, std::int16_t precision) {
  // Room for the widest plain form: a sign, 309 digits, the point and 150.
  char text[512];
  std::size_t size = 0;
  if (precision >= 0 || !std::isfinite(value)) {
    const int digits = precision < 0                  ? 0
                       : precision < MaxRealPrecision ? precision
                                                      : MaxRealPrecision;
    size = static_cast<std::size_t>(std::snprintf(text, sizeof text, "%.*f", digits, value));
  } else {
    if (std::signbit(value)) text[size++] = '-';
    const double magnitude = std::fabs(value);
    if (magnitude == 0) {
      text[size++] = '0';
    } else {
      // Plain where a reader takes it in at a glance, as 1000000 rather than 1e+06.
      const Decimal d = Shortest(magnitude);
      size +=
          magnitude >= 1e-5 && magnitude < 1e16 ? Plain(d, text + size) : Exponent(d, text + size);
    }
  }
  ShortString out{};
  out.Append(reinterpret_cast<const unsigned char*>(text), size);
  return out;
}

}  // namespace checklib

// ---- platform/console.cc ----
// What both platforms share: the console's line buffer and the DOS screen's
// glyphs for code page 866 text.
#include <cstring>


namespace checklib {

namespace platform {

namespace {

// What a DOS screen shows for each code page 866 byte: the screen glyphs for
// the control bytes, ASCII, then the Cyrillic letters, box drawing and signs.
// clang-format off
constexpr char16_t ScreenGlyph[256] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,
};
// clang-format on

char Pending[ConsoleBufferSize];
size_t PendingSize = 0;

}  // namespace

void FlushConsole() {
  if (PendingSize > 0) WriteConsoleOut(Pending, PendingSize);
  PendingSize = 0;
}

void ClearConsole() { PendingSize = 0; }

void ConsoleBytes(const char* data, size_t size) {
  if (size > sizeof Pending - PendingSize) {
    FlushConsole();
    if (size > sizeof Pending) {
      WriteConsoleOut(data, size);
      return;
    }
  }
  std::memcpy(Pending + PendingSize, data, size);
  PendingSize += size;
}

unsigned char Cp866ByteOf(unsigned point) {
  for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
    if (ScreenGlyph[byte] == point) return static_cast<unsigned char>(byte);
  }
  return 0;
}

size_t RenderCp866(const unsigned char* text, size_t size, char* out) {
  size_t n = 0;
  for (size_t i = 0; i < size; ++i) {
    const unsigned point = ScreenGlyph[text[i]];
    if (point < 0x80) {
      out[n++] = static_cast<char>(point);
    } else if (point < 0x800) {
      out[n++] = static_cast<char>(0xC0 | (point >> 6));
      out[n++] = static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out[n++] = static_cast<char>(0xE0 | (point >> 12));
      out[n++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out[n++] = static_cast<char>(0x80 | (point & 0x3F));
    }
  }
  return n;
}

void ConsoleText(const unsigned char* text, size_t size) {
  char rendered[3 * 256];
  while (size > 0) {
    const size_t chunk = size < 256 ? size : 256;
    ConsoleBytes(rendered, RenderCp866(text, chunk, rendered));
    text += chunk;
    size -= chunk;
  }
}

}  // namespace platform

}  // namespace checklib

#if defined(_WIN32)

// ---- platform/windows.cc ----
// The platform layer on Windows: the same contract as on POSIX, over the
// Win32 API. Descriptors are small integers into a table of handles, 0 to 2
// being the standard handles, so that the rest of the system is unchanged.
#include <fcntl.h>
#include <windows.h>

#include <cerrno>
#include <cstring>
#include <cwchar>


namespace checklib {

namespace platform {

namespace {

constexpr int DefaultColour = 7;
constexpr int ConsoleFd = StandardError;
constexpr int MaxDescriptors = 16;

HANDLE Handles[MaxDescriptors];
// Whether each descriptor is a pipe, asked of the system at its first read:
// -1 not yet known.
signed char IsPipe[MaxDescriptors];

HANDLE HandleOf(int fd) {
  if (fd < 0 || fd >= MaxDescriptors) return nullptr;
  return Handles[fd];
}

// --- Text conversion. Paths and arguments travel as UTF-8 inside the
// system; a lone surrogate in a wide name is kept as its three-byte form
// (WTF-8), so that any name Windows hands over opens again unchanged.

// The longest command line, and the longest path, in UTF-16 units.
constexpr size_t MaxWide = 32768;

size_t WideToUtf8(const wchar_t* text, size_t size, char* out, size_t room) {
  size_t n = 0;
  for (size_t i = 0; i < size; ++i) {
    unsigned point = static_cast<unsigned>(text[i]);
    if (point >= 0xD800 && point < 0xDC00 && i + 1 < size) {
      const unsigned low = static_cast<unsigned>(text[i + 1]);
      if (low >= 0xDC00 && low < 0xE000) {
        point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    if (n + 4 > room) break;
    if (point < 0x80) {
      out[n++] = static_cast<char>(point);
    } else if (point < 0x800) {
      out[n++] = static_cast<char>(0xC0 | (point >> 6));
      out[n++] = static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
      out[n++] = static_cast<char>(0xE0 | (point >> 12));
      out[n++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out[n++] = static_cast<char>(0x80 | (point & 0x3F));
    } else {
      out[n++] = static_cast<char>(0xF0 | (point >> 18));
      out[n++] = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
      out[n++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
      out[n++] = static_cast<char>(0x80 | (point & 0x3F));
    }
  }
  return n;
}

// UTF-8 (and WTF-8) back to UTF-16; a byte that starts no whole sequence
// becomes the code point of its value. Returns the units written, without a
// terminator; at most room units.
size_t Utf8ToWide(const unsigned char* text, size_t size, wchar_t* out, size_t room) {
  size_t n = 0;
  for (size_t i = 0; i < size && n + 2 <= room;) {
    const unsigned lead = text[i];
    unsigned point = lead;
    size_t length = 1;
    if (lead >= 0xC0 && lead < 0xE0) {
      length = 2;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
    } else if (lead >= 0xF0 && lead < 0xF8) {
      length = 4;
    }
    if (length > 1) {
      bool whole = i + length <= size;
      for (size_t k = 1; whole && k < length; ++k) whole = (text[i + k] & 0xC0) == 0x80;
      if (whole) {
        point = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) point = (point << 6) | (text[i + k] & 0x3F);
      } else {
        length = 1;
      }
    }
    i += length;
    if (point >= 0x10000) {
      point -= 0x10000;
      out[n++] = static_cast<wchar_t>(0xD800 + (point >> 10));
      out[n++] = static_cast<wchar_t>(0xDC00 + (point & 0x3FF));
    } else {
      out[n++] = static_cast<wchar_t>(point);
    }
  }
  return n;
}

// Past this length a plain path fails on a default Windows (MAX_PATH, less
// the room a folder keeps for a file name); such a path is made whole and
// given the \\?\ prefix, which lifts the limit.
constexpr size_t ShortPathLimit = 248;

bool StartsWith(const wchar_t* text, const wchar_t* start) {
  for (; *start != L'\0'; ++text, ++start) {
    if (*text != *start) return false;
  }
  return true;
}

// The path as a terminated wide string in a static buffer; false when it
// does not fit.
wchar_t WidePath[MaxWide + 1];
bool ToWidePath(const char* path) {
  const size_t size = std::strlen(path);
  if (size > MaxWide) return false;
  const size_t n =
      Utf8ToWide(reinterpret_cast<const unsigned char*>(path), size, WidePath, MaxWide);
  WidePath[n] = L'\0';
  if (n < ShortPathLimit || StartsWith(WidePath, L"\\\\?\\") || StartsWith(WidePath, L"\\\\.\\")) {
    return true;
  }
  // The whole path (which also turns / into \ and resolves . and ..), then
  // \\?\C:\... or, for a share, \\?\UNC\server\share\....
  static wchar_t full[MaxWide + 1];
  const DWORD length = ::GetFullPathNameW(WidePath, MaxWide + 1, full, nullptr);
  if (length == 0 || length > MaxWide - 8) return false;
  const bool share = StartsWith(full, L"\\\\");
  const wchar_t* prefix = share ? L"\\\\?\\UNC" : L"\\\\?\\";
  const size_t prefixLength = share ? 7 : 4;
  std::memcpy(WidePath, prefix, prefixLength * sizeof(wchar_t));
  const wchar_t* rest = share ? full + 1 : full;
  std::memcpy(WidePath + prefixLength, rest, (std::wcslen(rest) + 1) * sizeof(wchar_t));
  return true;
}

// --- The system calls behind the seam.

int FreeDescriptor() {
  for (int fd = 3; fd < MaxDescriptors; ++fd) {
    if (Handles[fd] == nullptr) return fd;
  }
  return -1;
}

// Sharing that lets the judge read, write or remove the files while the
// checker runs.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool NameCannotExist(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
         error == ERROR_INVALID_NAME || error == ERROR_BAD_PATHNAME ||
         error == ERROR_FILENAME_EXCED_RANGE;
}

int OpenCall(const char* path, int flags, mode_t) {
  const int fd = FreeDescriptor();
  if (fd < 0 || !ToWidePath(path)) {
    errno = fd < 0 ? EMFILE : ENAMETOOLONG;
    return -1;
  }
  HANDLE handle;
  DWORD error = ERROR_SUCCESS;
  if ((flags & O_WRONLY) != 0) {
    // CREATE_ALWAYS creates the file or truncates the one that is there; over
    // a hidden or system file it refuses unless those attributes are given
    // again, so the file keeps them.
    const DWORD existing = ::GetFileAttributesW(WidePath);
    const DWORD kept = existing == INVALID_FILE_ATTRIBUTES
                           ? 0
                           : existing & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    // Appending opens the file that is there, or creates one, and writes
    // only at its end.
    const bool append = (flags & O_APPEND) != 0;
    handle = ::CreateFileW(WidePath, append ? FILE_APPEND_DATA : GENERIC_WRITE, ShareAll, nullptr,
                           append ? OPEN_ALWAYS : CREATE_ALWAYS,
                           kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL, nullptr);
  } else {
    handle = ::CreateFileW(WidePath, GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    // The first open's reason, before the calls below can change it.
    if (handle == INVALID_HANDLE_VALUE) error = ::GetLastError();
    // A folder opens only with backup semantics; opened so, its first read
    // fails, which makes it the same read failure as on POSIX rather than a
    // missing file.
    if (handle == INVALID_HANDLE_VALUE) {
      const DWORD attributes = ::GetFileAttributesW(WidePath);
      if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        handle = ::CreateFileW(WidePath, GENERIC_READ, ShareAll, nullptr, OPEN_EXISTING,
                               FILE_FLAG_BACKUP_SEMANTICS, nullptr);
      }
    }
  }
  if (handle == INVALID_HANDLE_VALUE) {
    // Only a file or folder that is not there is a missing file; a file held
    // by another program or out of reach is there and cannot be read.
    // So is a name that no file can have ("a|b", a path past the system's
    // limits).
    if (error == ERROR_SUCCESS) error = ::GetLastError();
    errno = NameCannotExist(error) ? ENOENT : EACCES;
    return -1;
  }
  Handles[fd] = handle;
  IsPipe[fd] = -1;
  return fd;
}

ssize_t ReadCall(int fd, void* buffer, size_t size) {
  const HANDLE handle = HandleOf(fd);
  DWORD got = 0;
  const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    errno = EBADF;
    return -1;
  }
  // On a pipe a read of no bytes that succeeds is a writer's empty write,
  // however many come, not the end, while the pipe is still connected: the
  // end comes as an error, and each such read waited for its write. A POSIX
  // FIFO under Wine says its end only by such reads, and answers no peek.
  if (IsPipe[fd] < 0) IsPipe[fd] = ::GetFileType(handle) == FILE_TYPE_PIPE ? 1 : 0;
  const bool pipe = IsPipe[fd] == 1;
  for (;;) {
    if (!::ReadFile(handle, buffer, want, &got, nullptr)) break;
    if (got > 0 || !pipe || want == 0) return static_cast<ssize_t>(got);
    DWORD waiting = 0;
    if (!::PeekNamedPipe(handle, nullptr, 0, nullptr, &waiting, nullptr)) return 0;
  }
  // The writer of a pipe has gone, or a named pipe's server has disconnected
  // after flushing: that is the pipe's end, not a failure.
  const DWORD error = ::GetLastError();
  if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ||
      error == ERROR_PIPE_NOT_CONNECTED) {
    return 0;
  }
  errno = EIO;
  return -1;
}

ssize_t WriteCall(int fd, const void* buffer, size_t size) {
  const HANDLE handle = HandleOf(fd);
  DWORD done = 0;
  const DWORD want = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
      !::WriteFile(handle, buffer, want, &done, nullptr)) {
    errno = EIO;
    return -1;
  }
  return static_cast<ssize_t>(done);
}

int CloseCall(int fd) {
  const HANDLE handle = HandleOf(fd);
  // A standard handle closes as any other: an interactor's standard output
  // must end, so that a submission reading to its input's end sees it. The
  // console is never closed, so that the verdict line can still be written.
  if (fd == ConsoleFd || handle == nullptr) {
    errno = EBADF;
    return -1;
  }
  Handles[fd] = nullptr;
  // A judge may give two standard handles one handle (output and error to
  // one pipe): then it stays open for the other.
  for (int other = 0; other <= 2; ++other) {
    if (Handles[other] == handle) return 0;
  }
  return ::CloseHandle(handle) ? 0 : (errno = EIO, -1);
}

int IsConsoleCall(int fd) {
  DWORD mode = 0;
  const HANDLE handle = HandleOf(fd);
  return handle != nullptr && ::GetConsoleMode(handle, &mode) ? 1 : 0;
}

int SleepCall(const timespec* duration, timespec* left) {
  ::Sleep(static_cast<DWORD>(duration->tv_sec * 1000 + duration->tv_nsec / 1000000));
  if (left != nullptr) *left = timespec{};
  return 0;
}

bool GetAttributeCall(unsigned short* attribute) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  const HANDLE handle = HandleOf(ConsoleFd);
  if (handle == nullptr || !::GetConsoleScreenBufferInfo(handle, &info)) return false;
  *attribute = info.wAttributes;
  return true;
}

bool SetAttributeCall(unsigned short attribute) {
  return ::SetConsoleTextAttribute(HandleOf(ConsoleFd), attribute) != 0;
}

bool WriteTextCall(const wchar_t* text, size_t size) {
  DWORD done = 0;
  return ::WriteConsoleW(HandleOf(ConsoleFd), text, static_cast<DWORD>(size), &done, nullptr) != 0;
}

bool BeepCall(unsigned hertz, unsigned milliseconds) { return ::Beep(hertz, milliseconds) != 0; }

// --- The command line.

int ArgCount = 0;
// The arguments after the program's name as UTF-8, each terminated.
char ArgText[4 * MaxWide + MaxWide];
const char* ArgPointers[MaxWide / 2 + 2];
// The program's name as called, as UTF-8.
char ProgramText[4 * 260 + 1];

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Splits the command line by the C runtime's rules, which are what a C
// program on the judge sees, since Windows judges quote paths that hold
// blanks: 2n backslashes and a quote give n backslashes and toggle quoting,
// 2n+1 give n and a literal quote, backslashes before anything else are
// literal, and "" inside quotes is a literal quote that keeps the quoting.
void SplitCommandLine(const wchar_t* line) {
  static wchar_t arg[MaxWide + 1];
  size_t at = 0;
  ArgCount = 0;
  const wchar_t* p = line;
  // The program's name as the C runtime takes it: quotes toggle and are
  // dropped, and a blank outside them ends it, so "prog"in is one word.
  static wchar_t name[261];
  size_t nameLength = 0;
  for (bool quoted = false; *p != L'\0' && (quoted || !IsBlank(*p)); ++p) {
    if (*p == L'"') {
      quoted = !quoted;
    } else if (nameLength < 260) {
      name[nameLength++] = *p;
    }
  }
  const size_t nameBytes = WideToUtf8(name, nameLength, ProgramText, sizeof ProgramText - 1);
  ProgramText[nameBytes] = '\0';
  for (;;) {
    while (IsBlank(*p)) ++p;
    if (*p == L'\0') break;
    size_t length = 0;
    bool quoted = false;
    while (*p != L'\0' && (quoted || !IsBlank(*p))) {
      if (*p == L'\\') {
        size_t slashes = 0;
        while (*p == L'\\') {
          ++slashes;
          ++p;
        }
        if (*p == L'"') {
          for (size_t k = 0; k < slashes / 2 && length < MaxWide; ++k) arg[length++] = L'\\';
          if (slashes % 2 == 1) {
            if (length < MaxWide) arg[length++] = L'"';
            ++p;
          }
        } else {
          for (size_t k = 0; k < slashes && length < MaxWide; ++k) arg[length++] = L'\\';
        }
      } else if (*p == L'"') {
        if (quoted && p[1] == L'"') {
          if (length < MaxWide) arg[length++] = L'"';
          p += 2;
        } else {
          quoted = !quoted;
          ++p;
        }
      } else {
        if (length < MaxWide) arg[length++] = *p;
        ++p;
      }
    }
    const size_t room = sizeof ArgText - at;
    if (room < 1 || static_cast<size_t>(ArgCount) + 1 >= sizeof ArgPointers / sizeof *ArgPointers) {
      break;
    }
    const size_t n = WideToUtf8(arg, length, ArgText + at, room - 1);
    ArgText[at + n] = '\0';
    ArgPointers[++ArgCount] = ArgText + at;
    at += n + 1;
  }
}

// --- The console.

bool ConsoleIsTerminal = false;
unsigned short StartAttribute = 0x07;
int CurrentColour = DefaultColour;
bool ToneIsSounding = false;
int ToneHertz = 0;
ExitHandler OnExit = nullptr;

}  // namespace

void WriteConsoleOut(const char* data, size_t size) {
  if (!ConsoleIsTerminal) {
    (void)WriteAll(ConsoleFd, data, size);
    return;
  }
  // A console takes text in UTF-16 through the console API; the bytes
  // would go through its code page otherwise.
  static wchar_t wide[ConsoleBufferSize + 2];
  while (size > 0) {
    size_t chunk = size < ConsoleBufferSize ? size : ConsoleBufferSize;
    // A chunk ends before a continuation byte, never inside a character.
    while (chunk < size && chunk > 1 && (static_cast<unsigned char>(data[chunk]) & 0xC0) == 0x80) {
      --chunk;
    }
    const size_t n = Utf8ToWide(reinterpret_cast<const unsigned char*>(data), chunk, wide,
                                sizeof wide / sizeof *wide);
    (void)Console.WriteText(wide, n);
    data += chunk;
    size -= chunk;
  }
}

namespace {

// Colour 7 is the attribute found at start, the user's own normal text;
// any other keeps its background and sets the foreground.
unsigned short AttributeOf(int colour) {
  if (colour == DefaultColour) return StartAttribute;
  return static_cast<unsigned short>((StartAttribute & ~0x0F) | colour);
}

}  // namespace

const SysCalls RealSysCalls = {OpenCall, ReadCall, WriteCall, CloseCall, IsConsoleCall, SleepCall};
SysCalls Sys = RealSysCalls;
const ConsoleCalls RealConsoleCalls = {GetAttributeCall, SetAttributeCall, WriteTextCall, BeepCall};
ConsoleCalls Console = RealConsoleCalls;

void Start(int argc, char** argv) {
  (void)argc;
  (void)argv;
  const DWORD standard[3] = {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE};
  for (int fd = 0; fd < MaxDescriptors; ++fd) {
    Handles[fd] = nullptr;
    IsPipe[fd] = -1;
  }
  for (int fd = 0; fd <= 2; ++fd) {
    const HANDLE handle = ::GetStdHandle(standard[fd]);
    Handles[fd] = handle == INVALID_HANDLE_VALUE ? nullptr : handle;
  }
  // A missing standard handle is the NUL device, as a missing descriptor is
  // /dev/null on POSIX: input reads as empty, output goes nowhere and is
  // written all the same.
  for (int fd = 0; fd <= 2; ++fd) {
    if (Handles[fd] != nullptr) continue;
    const DWORD access = fd == StandardInput ? GENERIC_READ : GENERIC_WRITE;
    Handles[fd] = ::CreateFileW(L"NUL", access, ShareAll, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Handles[fd] == INVALID_HANDLE_VALUE) Handles[fd] = nullptr;
  }
  // Windows hands the command line over whole; argv would have passed it
  // through the ANSI code page.
  SplitCommandLine(::GetCommandLineW());

  ClearConsole();
  unsigned short attribute = 0;
  ConsoleIsTerminal = Sys.IsTerminal(ConsoleFd) == 1 && Console.GetAttribute(&attribute);
  StartAttribute = ConsoleIsTerminal ? attribute : 0x07;
  CurrentColour = DefaultColour;
  ToneIsSounding = false;
}

int ArgumentCount() { return ArgCount; }

bool ConsoleOnTerminal() { return ConsoleIsTerminal; }

const char* Argument(int n) { return n >= 1 && n <= ArgCount ? ArgPointers[n] : ""; }

const char* ProgramName() {
  const char* name = ProgramText;
  for (const char* p = name; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\' || *p == ':') name = p + 1;
  }
  // The program as a judge names it: "sp-icpc" for sp-icpc.exe.
  static char bare[sizeof ProgramText];
  size_t length = std::strlen(name);
  std::memcpy(bare, name, length + 1);
  if (length > 4 && bare[length - 4] == '.' && (bare[length - 3] | 0x20) == 'e' &&
      (bare[length - 2] | 0x20) == 'x' && (bare[length - 1] | 0x20) == 'e') {
    bare[length - 4] = '\0';
  }
  return bare;
}

void SetColour(int colour) {
  colour &= 15;
  if (!ConsoleIsTerminal || colour == CurrentColour) return;
  // The attribute applies to what is written after it.
  FlushConsole();
  (void)Console.SetAttribute(AttributeOf(colour));
  CurrentColour = colour;
}

void ConsoleLineEnd() {
  // Windows text ends its lines in CR LF, on the console and in a file.
  ConsoleBytes("\r\n", 2);
  FlushConsole();
}

void ToneOn(int hertz) {
  FlushConsole();
  ToneHertz = hertz;
  ToneIsSounding = ConsoleIsTerminal;
}

void ToneOff() { ToneIsSounding = false; }

void Delay(int milliseconds) {
  LARGE_INTEGER frequency, start, now;
  ::QueryPerformanceFrequency(&frequency);
  ::QueryPerformanceCounter(&start);
  // Beep sounds for the wait's length and returns after it, where a tone
  // can sound; where none can it may return at once, so the rest is slept.
  if (ToneIsSounding) {
    (void)Console.Beep(static_cast<unsigned>(ToneHertz), static_cast<unsigned>(milliseconds));
  }
  ::QueryPerformanceCounter(&now);
  const long long elapsed = (now.QuadPart - start.QuadPart) * 1000 / frequency.QuadPart;
  if (elapsed < milliseconds) {
    const long long rest = milliseconds - elapsed;
    timespec wait = {static_cast<time_t>(rest / 1000), static_cast<long>(rest % 1000) * 1000000L};
    (void)Sys.Sleep(&wait, &wait);
  }
}

int OpenRead(const char* path) {
  const int fd = Sys.Open(path, O_RDONLY, 0);
  if (fd >= 0) return fd;
  return errno == ENOENT || errno == ENAMETOOLONG ? NoSuchFile : CannotOpen;
}

int CreateWrite(const char* path) { return Sys.Open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666); }

int OpenAppend(const char* path) { return Sys.Open(path, O_WRONLY | O_CREAT | O_APPEND, 0666); }

bool OpenTalk(const char* fromPath, const char* toPath, int& readFd, int& writeFd) {
  // No FIFOs here: two files or named pipes, the writing end first.
  writeFd = OpenAppend(toPath);
  readFd = writeFd >= 0 ? OpenRead(fromPath) : -1;
  return writeFd >= 0 && readFd >= 0;
}

void AwaitWriter(int) {}

namespace {

// A talk's helpers. A write to a full pipe waits until the other side reads,
// and no wait takes an anonymous pipe beside another; so in a talk each
// write is made by a thread of the descriptor's own, and while it waits
// another thread reads ahead what the other side writes, and the interactor
// waits for whichever is done first. Each does one task at a time, handed
// over and taken back by the main thread alone.
struct Helper {
  HANDLE Thread;
  HANDLE Go;    // a task is handed over
  HANDLE Done;  // it is done
  int Fd;
  bool Busy;    // handed over, and Done not yet taken
  bool Held;    // a reader's result, not yet all given to Read
  bool Failed;  // the last task failed
  DWORD Size;   // the bytes to write, or those read
  DWORD Taken;  // of those read, given to Read
  unsigned char Buffer[TalkChunk];
};
Helper Writers[MaxDescriptors];
Helper Readers[MaxDescriptors];

DWORD WINAPI WriteLoop(void* helper) {
  Helper& h = *static_cast<Helper*>(helper);
  for (;;) {
    ::WaitForSingleObject(h.Go, INFINITE);
    const unsigned char* p = h.Buffer;
    DWORD left = h.Size;
    bool ok = true;
    while (ok && left > 0) {
      const ssize_t done = Sys.Write(h.Fd, p, left);
      ok = done > 0;
      if (ok) {
        p += done;
        left -= static_cast<DWORD>(done);
      }
    }
    h.Failed = !ok;
    ::SetEvent(h.Done);
  }
}

DWORD WINAPI ReadLoop(void* helper) {
  Helper& h = *static_cast<Helper*>(helper);
  for (;;) {
    ::WaitForSingleObject(h.Go, INFINITE);
    const ssize_t got = Sys.Read(h.Fd, h.Buffer, sizeof h.Buffer);
    h.Failed = got < 0;
    h.Size = got > 0 ? static_cast<DWORD>(got) : 0;
    ::SetEvent(h.Done);
  }
}

// The descriptor's helper, its thread started at the first need; null when
// the descriptor has none or the thread cannot start, where the task is done
// in place as it always was.
Helper* HelperOf(Helper (&helpers)[MaxDescriptors], int fd, LPTHREAD_START_ROUTINE loop) {
  if (HandleOf(fd) == nullptr) return nullptr;
  Helper& h = helpers[fd];
  if (h.Thread != nullptr) return &h;
  h.Fd = fd;
  h.Go = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
  h.Done = ::CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (h.Go == nullptr || h.Done == nullptr) return nullptr;
  h.Thread =
      ::CreateThread(nullptr, 64 * 1024, loop, &h, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  return h.Thread != nullptr ? &h : nullptr;
}

// Takes back a writer's task, waiting for it.
void AwaitWritten(Helper& w) {
  if (!w.Busy) return;
  ::WaitForSingleObject(w.Done, INFINITE);
  w.Busy = false;
}

void TakeRead(Helper& r) {
  r.Busy = false;
  r.Held = true;
  r.Taken = 0;
}

}  // namespace

int AwaitTalk(int writeFd, int readFd) {
  if (writeFd < 0 || writeFd >= MaxDescriptors || !Writers[writeFd].Busy) return TalkWritable;
  Helper& w = Writers[writeFd];
  Helper* r = readFd >= 0 ? HelperOf(Readers, readFd, ReadLoop) : nullptr;
  if (r != nullptr && r->Held) return TalkReadable;
  if (r != nullptr && !r->Busy) {
    r->Busy = true;
    ::SetEvent(r->Go);
  }
  const HANDLE events[2] = {w.Done, r != nullptr ? r->Done : nullptr};
  const DWORD which = ::WaitForMultipleObjects(r != nullptr ? 2 : 1, events, FALSE, INFINITE);
  if (which == WAIT_OBJECT_0 + 1) {
    TakeRead(*r);
    return TalkReadable;
  }
  // The write is done, or the wait failed: then the write is waited for.
  if (which == WAIT_OBJECT_0) {
    w.Busy = false;
  } else {
    AwaitWritten(w);
  }
  return TalkWritable;
}

ssize_t WriteSome(int fd, const void* data, size_t size) {
  Helper* w = HelperOf(Writers, fd, WriteLoop);
  if (w == nullptr) return WriteAll(fd, data, size) ? static_cast<ssize_t>(size) : -1;
  AwaitWritten(*w);
  if (w->Failed) return -1;
  const size_t n = size < sizeof w->Buffer ? size : sizeof w->Buffer;
  std::memcpy(w->Buffer, data, n);
  w->Size = static_cast<DWORD>(n);
  w->Busy = true;
  ::SetEvent(w->Go);
  return static_cast<ssize_t>(n);
}

bool TalkWriting(int fd) { return fd >= 0 && fd < MaxDescriptors && Writers[fd].Busy; }

size_t PathText(const char* path, size_t size, unsigned char* out, size_t room) {
  // Through UTF-16, so that a character outside the BMP is one, and one
  // that the code page lacks keeps the whole name in UTF-8.
  static wchar_t wide[MaxWide];
  if (size > MaxWide / 2) size = MaxWide / 2;
  const size_t units =
      Utf8ToWide(reinterpret_cast<const unsigned char*>(path), size, wide, MaxWide);
  size_t n = 0;
  for (size_t i = 0; i < units; ++i) {
    const unsigned point = static_cast<unsigned>(wide[i]);
    const unsigned char b = point < 0x80 ? static_cast<unsigned char>(point) : Cp866ByteOf(point);
    if (b == 0) {
      n = size < room ? size : room;
      std::memcpy(out, path, n);
      return n;
    }
    if (n < room) out[n++] = b;
  }
  return n;
}

bool RemoveFile(const char* path) {
  if (!ToWidePath(path)) return false;
  if (::DeleteFileW(WidePath)) return true;
  return NameCannotExist(::GetLastError());
}

ssize_t Read(int fd, unsigned char* buffer, size_t size) {
  // What a talk's reader took ahead comes first, in its order.
  if (fd >= 0 && fd < MaxDescriptors && (Readers[fd].Busy || Readers[fd].Held)) {
    Helper& r = Readers[fd];
    if (r.Busy) {
      ::WaitForSingleObject(r.Done, INFINITE);
      TakeRead(r);
    }
    if (r.Failed) {
      r.Held = false;
      return -1;
    }
    const size_t left = r.Size - r.Taken;
    const size_t n = size < left ? size : left;
    std::memcpy(buffer, r.Buffer + r.Taken, n);
    r.Taken += static_cast<DWORD>(n);
    if (r.Taken == r.Size) r.Held = false;
    return static_cast<ssize_t>(n);
  }
  const ssize_t got = Sys.Read(fd, buffer, size);
  return got < 0 ? -1 : got;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t done = Sys.Write(fd, p, size);
    // A write that takes nothing would loop for ever; treat it as a failure.
    if (done <= 0) return false;
    p += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

bool Close(int fd) {
  // A helper still at its task holds the handle, and closing it under a
  // waiting read or write may wait as long: it is left to the exit, which
  // comes with the verdict.
  if (fd >= 0 && fd < MaxDescriptors && (Writers[fd].Busy || Readers[fd].Busy)) return true;
  return Sys.Close(fd) == 0;
}

void SetExitHandler(ExitHandler handler) { OnExit = handler; }

void Exit(int code) {
  // The console is left with the attribute it had at start.
  SetColour(DefaultColour);
  FlushConsole();
  if (OnExit != nullptr) OnExit(code);
  ::ExitProcess(static_cast<UINT>(code));
}

}  // namespace platform

}  // namespace checklib

#else

// ---- platform/posix.cc ----
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#if defined(__linux__)
#include <linux/kd.h>
#endif


namespace checklib {

namespace platform {

namespace {

int OpenCall(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

int ArgCount = 0;
char** Args = nullptr;

bool ConsoleIsTerminal = false;
bool ToneIsSounding = false;
// The palette colour the terminal shows now; it starts in its default colour.
int CurrentColour = 7;
ExitHandler OnExit = nullptr;

constexpr int DefaultColour = 7;
constexpr int ConsoleFd = StandardError;

// Palette number to the SGR foreground code; 7 is the terminal's own default.
constexpr int SgrCode[16] = {30, 34, 32, 36, 31, 35, 33, 39, 90, 94, 92, 96, 91, 95, 93, 97};

void SendSgr(int colour) {
  const int code = SgrCode[colour & 15];
  const char sequence[5] = {'\x1b', '[', static_cast<char>('0' + code / 10),
                            static_cast<char>('0' + code % 10), 'm'};
  ConsoleBytes(sequence, sizeof sequence);
}

bool IsVirtualConsole() {
#if defined(__linux__)
  char type = 0;
  return ::ioctl(ConsoleFd, KDGKBTYPE, &type) == 0;
#else
  return false;
#endif
}

bool SetVirtualConsoleTone(int hertz) {
#if defined(__linux__)
  // The tone ioctl takes the timer divisor of the PC's 1.19318 MHz clock.
  const unsigned long divisor = hertz > 0 ? 1193180UL / static_cast<unsigned long>(hertz) : 0;
  return ::ioctl(ConsoleFd, KIOCSOUND, divisor) == 0;
#else
  (void)hertz;
  return false;
#endif
}

}  // namespace

void WriteConsoleOut(const char* data, size_t size) { (void)WriteAll(ConsoleFd, data, size); }

const SysCalls RealSysCalls = {OpenCall, ::read, ::write, ::close, ::isatty, ::nanosleep};
SysCalls Sys = RealSysCalls;

void Start(int argc, char** argv) {
  // A file opened later must never land on 0, 1 or 2 and become the console.
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      (void)::open("/dev/null", O_RDWR);
    }
  }
  // A console pipe whose reader has gone must not kill the run.
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  (void)::sigaction(SIGPIPE, &ignore, nullptr);

  ClearConsole();
  ArgCount = argc > 0 ? argc - 1 : 0;
  Args = argv;
  ConsoleIsTerminal = Sys.IsTerminal(ConsoleFd) == 1;
  ToneIsSounding = false;
  CurrentColour = DefaultColour;
}

int ArgumentCount() { return ArgCount; }

bool ConsoleOnTerminal() { return ConsoleIsTerminal; }

const char* Argument(int n) { return n >= 1 && n <= ArgCount ? Args[n] : ""; }

const char* ProgramName() {
  const char* name = Args != nullptr && Args[0] != nullptr ? Args[0] : "";
  for (const char* p = name; *p != '\0'; ++p) {
    if (*p == '/') name = p + 1;
  }
  return name;
}

void SetColour(int colour) {
  colour &= 15;
  if (!ConsoleIsTerminal || colour == CurrentColour) return;
  SendSgr(colour);
  CurrentColour = colour;
}

void ConsoleLineEnd() {
  ConsoleBytes("\n", 1);
  FlushConsole();
}

void ToneOn(int hertz) {
  FlushConsole();
  if (!ConsoleIsTerminal) return;
  if (IsVirtualConsole() && SetVirtualConsoleTone(hertz)) {
    ToneIsSounding = true;
  } else {
    ConsoleBytes("\a", 1);
    FlushConsole();
  }
}

void ToneOff() {
  if (ToneIsSounding) (void)SetVirtualConsoleTone(0);
  ToneIsSounding = false;
}

void Delay(int milliseconds) {
  timespec left = {milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  while (Sys.Sleep(&left, &left) == -1 && errno == EINTR) {
  }
}

int OpenRead(const char* path) {
  int fd;
  do {
    fd = Sys.Open(path, O_RDONLY | O_NOCTTY | O_CLOEXEC, 0);
  } while (fd == -1 && errno == EINTR);
  if (fd >= 0) return fd;
  // A name too long for the system names no file that can be there.
  return errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG ? NoSuchFile : CannotOpen;
}

int CreateWrite(const char* path) {
  int fd;
  do {
    fd = Sys.Open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  } while (fd == -1 && errno == EINTR);
  return fd;
}

int OpenAppend(const char* path) {
  int fd;
  do {
    fd = Sys.Open(path, O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_CLOEXEC, 0666);
  } while (fd == -1 && errno == EINTR);
  return fd;
}

bool OpenTalk(const char* fromPath, const char* toPath, int& readFd, int& writeFd) {
  // The reading end opens at once, so that the other process may open its
  // writing end first; the writing end waits for the other's reader, in
  // either order. The reading end then blocks as usual.
  do {
    readFd = Sys.Open(fromPath, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
  } while (readFd == -1 && errno == EINTR);
  if (readFd < 0) return false;
  do {
    writeFd = Sys.Open(toPath, O_WRONLY | O_CLOEXEC, 0);
  } while (writeFd == -1 && errno == EINTR);
  const int flags = ::fcntl(readFd, F_GETFL);
  return writeFd >= 0 && flags != -1 && ::fcntl(readFd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

void AwaitWriter(int readFd) {
  // A FIFO that never had a writer reads as ended at once; poll reports it
  // only once a writer has come, with data or gone.
  pollfd wait = {readFd, POLLIN, 0};
  while (::poll(&wait, 1, -1) == -1 && errno == EINTR) {
  }
}

int AwaitTalk(int writeFd, int readFd) {
  pollfd wait[2] = {{writeFd, POLLOUT, 0}, {readFd, POLLIN, 0}};
  for (;;) {
    const int ready = ::poll(wait, readFd >= 0 ? 2 : 1, -1);
    if (ready == -1 && errno == EINTR) continue;
    // A failed wait, an error or a hang-up on the writing end: the write
    // that follows tells which.
    if (ready == -1 || wait[0].revents != 0)
      return TalkWritable | (wait[1].revents != 0 ? TalkReadable : 0);
    if (wait[1].revents != 0) return TalkReadable;
  }
}

ssize_t WriteSome(int fd, const void* data, size_t size) {
  for (;;) {
    const ssize_t done = Sys.Write(fd, data, size);
    if (done >= 0 || errno != EINTR) return done < 0 ? -1 : done;
  }
}

bool TalkWriting(int) { return false; }

size_t PathText(const char* path, size_t size, unsigned char* out, size_t room) {
  const size_t n = size < room ? size : room;
  std::memcpy(out, path, n);
  return n;
}

bool RemoveFile(const char* path) { return ::unlink(path) == 0 || errno == ENOENT; }

ssize_t Read(int fd, unsigned char* buffer, size_t size) {
  for (;;) {
    const ssize_t got = Sys.Read(fd, buffer, size);
    if (got >= 0 || errno != EINTR) return got < 0 ? -1 : got;
  }
}

bool WriteAll(int fd, const void* data, size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t done = Sys.Write(fd, p, size);
    if (done < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write that takes nothing would loop for ever; treat it as a failure.
    if (done == 0) return false;
    p += done;
    size -= static_cast<size_t>(done);
  }
  return true;
}

bool Close(int fd) {
  // On Linux the descriptor is gone even when close reports EINTR.
  return Sys.Close(fd) == 0 || errno == EINTR;
}

void SetExitHandler(ExitHandler handler) { OnExit = handler; }

void Exit(int code) {
  SetColour(DefaultColour);
  FlushConsole();
  if (OnExit != nullptr) OnExit(code);
  ::_exit(code);
}

}  // namespace platform

}  // namespace checklib

#endif

// ---- checklib/text/form.cc ----
// Apart from the form's slots, so that the native program, which installs
// no form, links no copy.


namespace checklib {

CHECKLIB_ON_USE void checklib_detail::InstallForm(const Form& form) { RunForm = form; }

}  // namespace checklib

// ---- checklib/text/compose.cc ----


namespace checklib {

namespace checklib_detail {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the UTF-8 character that starts with lead, or 0 for a byte
// that starts none.
std::size_t CharacterLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

void AppendText(ShortString& message, const unsigned char* bytes, std::size_t size) {
  if (CurrentForm().Utf8Text != nullptr) {
    (void)CurrentForm().Utf8Text(message, bytes, size);
    return;
  }
  std::size_t room = ShortString::Capacity - message.Length;
  if (size > room) {
    // Back to the start of the character at the cut, when the bytes there
    // are one whole UTF-8 character that would not fit.
    std::size_t start = room;
    while (start > 0 && room - start < 3 && IsContinuation(bytes[start])) --start;
    const std::size_t length = CharacterLength(bytes[start]);
    if (length > room - start && start + length <= size) {
      bool whole = true;
      for (std::size_t i = start + 1; i < start + length; ++i)
        whole = whole && IsContinuation(bytes[i]);
      if (whole) room = start;
    }
    size = room;
  }
  message.Append(bytes, size);
}

void AppendSigned(ShortString& message, std::int64_t value) {
  const ShortString digits = FormatInt64(value, 0);
  if (digits.Length <= ShortString::Capacity - message.Length) message.Append(digits);
}

void AppendUnsigned(ShortString& message, std::uint64_t value) {
  char digits[20];
  std::size_t count = 0;
  do {
    digits[19 - count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  if (count <= ShortString::Capacity - message.Length) {
    message.Append(reinterpret_cast<const unsigned char*>(digits + 20 - count), count);
  }
}

}  // namespace checklib_detail

}  // namespace checklib

// ---- checklib/text/compose_real.cc ----
// Apart from the rest of Compose, so that a checker that writes no real
// links no real-number formatting.

namespace checklib {

namespace checklib_detail {

void AppendReal(ShortString& message, double value) {
  const ShortString text = FormatReal(value, ShortestReal);
  if (text.Length <= ShortString::Capacity - message.Length) message.Append(text);
}

}  // namespace checklib_detail

}  // namespace checklib

// ---- checklib/judge/constraints.cc ----
// The values of bounded reads, for BAPCtools' `bt constraints`, in its file
// format: "LOCATION NAME HAS_MIN HAS_MAX MIN MAX LOW HIGH".

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>


namespace checklib {

namespace checklib_detail::constraints {

// Every name is recorded, however many: the entries grow on the heap, found
// by their text through an open hash table of their indices (plus one, 0
// for a free slot) at most half full.
Entry* Entries = nullptr;
std::size_t Count = 0, Capacity = 0;
std::size_t* Slots = nullptr;
std::size_t SlotCount = 0;
bool Started = false;
// Whether the input's values are recorded: not for an output validator.
bool WithInput = true;

std::size_t Hash(std::string_view name) {
  std::uint64_t h = 1469598103934665603u;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

void Place(std::size_t index) {
  std::size_t slot = Hash({Entries[index].Name, Entries[index].Size}) & (SlotCount - 1);
  while (Slots[slot] != 0) slot = (slot + 1) & (SlotCount - 1);
  Slots[slot] = index + 1;
}

// Null only when memory runs out, which the file then says.
Entry* Find(std::string_view name) {
  if (SlotCount != 0) {
    for (std::size_t slot = Hash(name) & (SlotCount - 1); Slots[slot] != 0;
         slot = (slot + 1) & (SlotCount - 1)) {
      Entry& e = Entries[Slots[slot] - 1];
      if (std::string_view(e.Name, e.Size) == name) return &e;
    }
  }
  if (Count == Capacity) {
    const std::size_t capacity = Capacity == 0 ? 16 : 2 * Capacity;
    // The C library's memory, which ties no exception handling into every
    // program of the ICPC form.
    auto* const entries = static_cast<Entry*>(std::malloc(capacity * sizeof(Entry)));
    auto* const slots = static_cast<std::size_t*>(std::calloc(2 * capacity, sizeof(std::size_t)));
    if (entries == nullptr || slots == nullptr) {
      std::free(entries);
      std::free(slots);
      return nullptr;
    }
    if (Count != 0) std::memcpy(entries, Entries, Count * sizeof(Entry));
    std::free(Entries);
    std::free(Slots);
    Entries = entries;
    Slots = slots;
    Capacity = capacity;
    SlotCount = 2 * capacity;
    for (std::size_t i = 0; i < Count; ++i) Place(i);
  }
  char* const copy = static_cast<char*>(std::malloc(name.size() + 1));
  if (copy == nullptr) return nullptr;
  if (!name.empty()) std::memcpy(copy, name.data(), name.size());
  Entry& entry = Entries[Count];
  entry = Entry{};
  entry.Name = copy;
  entry.Size = name.size();
  Place(Count++);
  return &entry;
}

// Values whose name could not be recorded, for the file's last line.
std::uint64_t Lost = 0;

template <typename T>
void Widen(T value, T min, T max, T& low, T& high, T& least, T& most, bool seen) {
  least = !seen || value < least ? value : least;
  most = !seen || value > most ? value : most;
  low = !seen || min < low ? min : low;
  high = !seen || max > high ? max : high;
}

void Integer(FileRole role, std::string_view name, std::int64_t value, std::int64_t min,
             std::int64_t max) {
  if (role == Input && !WithInput) return;
  Entry* const e = Find(name);
  if (e == nullptr) {
    ++Lost;
    return;
  }
  if (e->Real) {
    Widen(static_cast<double>(value), static_cast<double>(min), static_cast<double>(max), e->Low,
          e->High, e->Min, e->Max, true);
  } else {
    Widen(value, min, max, e->IntLow, e->IntHigh, e->IntMin, e->IntMax, e->Seen);
  }
  e->Seen = true;
  e->HasMin |= value == min;
  e->HasMax |= value == max;
}

void Real(FileRole role, std::string_view name, double value, double min, double max) {
  if (role == Input && !WithInput) return;
  Entry* const e = Find(name);
  if (e == nullptr) {
    ++Lost;
    return;
  }
  if (!e->Real) {
    // Its first real: what it held as integers, if anything, as reals.
    e->Real = true;
    e->Min = static_cast<double>(e->IntMin);
    e->Max = static_cast<double>(e->IntMax);
    e->Low = static_cast<double>(e->IntLow);
    e->High = static_cast<double>(e->IntHigh);
  }
  Widen(value, min, max, e->Low, e->High, e->Min, e->Max, e->Seen);
  e->Seen = true;
  e->HasMin |= value == min;
  e->HasMax |= value == max;
}

constexpr ConstraintRecorder Recorder = {Integer, Real};

}  // namespace checklib_detail::constraints

namespace checklib_detail {

void StartConstraints(bool withInput) {
  constraints::Started = true;
  constraints::WithInput = withInput;
  Constraints = &constraints::Recorder;
}

bool WriteConstraints() {
  const char* const path = ConstraintsPath();
  if (path == nullptr || !constraints::Started) return true;
  const int fd = platform::CreateWrite(path);
  if (fd < 0) return false;
  bool written = true;
  for (std::size_t i = 0; i < constraints::Count; ++i) {
    const constraints::Entry& e = constraints::Entries[i];
    const ShortString flags = Compose(' ', e.HasMin ? 1 : 0, ' ', e.HasMax ? 1 : 0, ' ');
    const ShortString values =
        e.Real ? Compose(FormatReal(e.Min, ShortestReal), ' ', FormatReal(e.Max, ShortestReal), ' ',
                         FormatReal(e.Low, ShortestReal), ' ', FormatReal(e.High, ShortestReal))
               : Compose(e.IntMin, ' ', e.IntMax, ' ', e.IntLow, ' ', e.IntHigh);
    // The name's bytes as the setter wrote them, whatever the messages'
    // text: a file for a tool, not a line for a person. A blank would split
    // the line's fields, so it is "_" there.
    char name[256];
    const std::size_t size = e.Size < sizeof name ? e.Size : sizeof name;
    for (std::size_t n = 0; n < size; ++n) {
      const unsigned char c = static_cast<unsigned char>(e.Name[n]);
      name[n] = c <= ' ' || c == 0x7F ? '_' : e.Name[n];
    }
    const std::string_view shown(name, size);
    const ShortString tail = Compose(flags, values, '\n');
    written = written && platform::WriteAll(fd, "checklib:", 9) &&
              platform::WriteAll(fd, shown.data(), shown.size()) &&
              platform::WriteAll(fd, " ", 1) &&
              platform::WriteAll(fd, shown.data(), shown.size()) &&
              platform::WriteAll(fd, tail.Data, tail.Length);
  }
  const bool closed = platform::Close(fd) && written;
  if (constraints::Lost != 0) {
    // Said where the validator's own run says things, never in silence.
    const ShortString said =
        Compose("constraints file: out of memory, ", constraints::Lost, " values not recorded\n");
    (void)platform::WriteAll(platform::StandardError, said.Data, said.Length);
  }
  return closed;
}

}  // namespace checklib_detail

}  // namespace checklib

#if defined(CHECKLIB_ENGLISH)

// ---- checklib/text/english.cc ----
// The library's own messages in English, for a program built to speak it:
// the system's texts as Finish settled them, turned over in one place, so
// that a program that keeps them links none of this.
#include <cstring>
#include <string_view>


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

void English(ShortString& name, ShortString& message) {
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

}  // namespace

void checklib_detail::UseEnglishMessages() { Translate = English; }

}  // namespace checklib

#endif

// ---- checklib/verdict/finish.cc ----


namespace checklib {

namespace checklib_detail {
ResultFileState ResultFile = {{}, "", false};
// What a checker may tell a judge beyond the verdict, here beside the one
// reader of it, so that a checker that tells nothing more links nothing more.
TeamMessageState TeamMessage = {false, {}};
ScoreState Score = {false, 0, {}, false, 0};
PassState Passes = {0, false, 0};
void (*Translate)(ShortString& name, ShortString& message) = nullptr;
}  // namespace checklib_detail

const ShortString& ResultFileName = checklib_detail::ResultFile.Name;

namespace {

using checklib_detail::BuildResultText;
using checklib_detail::ConsoleWrite;
using checklib_detail::Report;
using checklib_detail::ResultText;

constexpr int NormalColour = 7;
constexpr int ToneHertz = 100;
constexpr int ToneMilliseconds = 30;

struct VerdictEntry {
  ShortString Name;
  int Colour;
};

// Indexed by verdict code; ExtraData shows the WrongFormat name in its own colour.
constexpr VerdictEntry VerdictTable[] = {
    {text::OkName, 10},   {text::WrongAnswerName, 12}, {text::WrongFormatName, 12},
    {text::FailName, 12}, {text::WrongFormatName, 11},
};

static_assert(text::ResultNumberKey.Length + text::ResultNameKey.Length +
                  text::CommentsKey.Length ==
              68);

bool ResultFileNamed() { return !ResultFileName.Empty(); }

void Put(ResultText& out, const ShortString& s) {
  for (std::size_t i = 0; i < s.Length; ++i) out.Bytes[out.Size++] = s.Data[i];
}

void PutLineEnd(ResultText& out) {
  out.Bytes[out.Size++] = '\r';
  out.Bytes[out.Size++] = '\n';
}

// False when creating, writing or closing the file failed; what was written
// before a failure stays in the file.
bool WriteResultFile(const ResultText& text) {
  const int fd = platform::CreateWrite(checklib_detail::ResultFile.Path);
  if (fd < 0) return false;
  const bool written = platform::WriteAll(fd, text.Bytes, text.Size);
  const bool closed = platform::Close(fd);
  return written && closed;
}

}  // namespace

ResultText checklib_detail::BuildResultText(Verdict verdict, const ShortString& name,
                                            const ShortString& message) {
  ResultText out{};
  Put(out, text::ResultNumberKey);
  out.Bytes[out.Size++] = static_cast<unsigned char>('0' + verdict);
  PutLineEnd(out);
  Put(out, text::ResultNameKey);
  Put(out, name);
  PutLineEnd(out);
  Put(out, text::CommentsKey);
  Put(out, message);
  PutLineEnd(out);
  return out;
}

void checklib_detail::ConsoleWrite(int colour, const ShortString& text) {
  if (ResultFileNamed()) return;
  platform::SetColour(colour);
  platform::ConsoleText(text.Data, text.Length);
  platform::SetColour(NormalColour);
}

// One function, its steps in order: split into helpers, the same steps took
// a quarter kilobyte more of every program.
void Finish(Verdict verdict, const ShortString& message) {
  const checklib_detail::Form& form = checklib_detail::CurrentForm();
  // 1. The form's step before any verdict (an interactor ends its talk).
  if (form.BeforeVerdict != nullptr) form.BeforeVerdict();

  // 2. At Ok the judged file must have ended: the form says how, or the
  // output has nothing left but blanks.
  ShortString comment = message;
  if (verdict == Ok && form.JudgedEnd != nullptr) {
    form.JudgedEnd();
  } else if (verdict == Ok) {
    OutputFile.Skip(Blanks);
    // Leftover data: this call is abandoned for the ExtraData report.
    if (!OutputFile.AtEnd()) Finish(ExtraData, comment);
  }
  // An undefined code: this call is abandoned before anything is shown.
  if (verdict > ExtraData) Finish(Fail, text::UndefinedVerdict);

  // 3. The name and message as every report shows them: a pending score
  // names an Ok, leftover data has its own message and, in the forms that
  // say where, its place; then the language's.
  const checklib_detail::ScoreState& score = checklib_detail::Score;
  const bool partial = verdict == Ok && score.Pending;
  if (verdict == ExtraData) {
    comment = text::ExtraInformation;
    if (form.PlaceClassic != nullptr) {
      comment = form.PlaceClassic(OutputFile, checklib_detail::CurrentPlace, comment);
    }
  }
  ShortString name = partial ? score.Name : VerdictTable[verdict].Name;
  if (checklib_detail::Translate != nullptr) checklib_detail::Translate(name, comment);

  // 4. A judge's form: the outcome to its reporter, with what the judge is
  // told beyond it; the reporter ends the process.
  if (form.Reporter != nullptr) {
    const ShortString* team =
        checklib_detail::TeamMessage.Set ? &checklib_detail::TeamMessage.Text : nullptr;
    const double value = partial ? score.Value : verdict == Ok ? 1.0 : 0.0;
    const bool nextPass = verdict == Ok && checklib_detail::Passes.Requested;
    form.Reporter({verdict == ExtraData ? WrongFormat : verdict, name, comment, partial, value,
                   team, nextPass});
    platform::Exit(Fail);
  }

  // 5. The native report: the tone, the console, the result file, the exit
  // code. A judge that knows only whole verdicts must not give full points
  // for part of them: a partial score is a wrong answer here.
  if (partial) {
    verdict = WrongAnswer;
    comment = name + text::NameSeparator + comment;
    name = VerdictTable[WrongAnswer].Name;
  }
  const VerdictEntry& entry = VerdictTable[verdict];
  if (verdict == Fail) {
    platform::ToneOn(ToneHertz);
    platform::Delay(ToneMilliseconds);
    platform::ToneOff();
  }
  if (verdict == WrongAnswer) platform::SetColour(entry.Colour);
  ConsoleWrite(entry.Colour, name);
  if (verdict == ExtraData) verdict = WrongFormat;

  if (ResultFileNamed() && !checklib_detail::ResultFile.Failed) {
    if (!WriteResultFile(BuildResultText(verdict, name, comment))) {
      checklib_detail::ResultFile.Failed = true;
      // The report starts over as a failure; this call is abandoned.
      Finish(Fail, text::ResultFileFailure);
    }
  }

  ConsoleWrite(NormalColour, comment + text::Blank);
  platform::ConsoleLineEnd();
  if (verdict == Fail) platform::Exit(Fail);

  checklib_detail::StreamControl::CloseFile(InputFile);
  checklib_detail::StreamControl::CloseFile(OutputFile);
  checklib_detail::StreamControl::CloseFile(AnswerFile);
  platform::SetColour(NormalColour);
  platform::Exit(verdict == Ok || ResultFileNamed() ? 0 : verdict);
}

}  // namespace checklib

// ---- checklib/read/input_stream.cc ----

#include <algorithm>
#include <climits>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif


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
      f.CountLines != nullptr ? f.CountLines(f.Buffer, f.End) : checklib_detail::LineEnds{0, 0};
  const auto got = platform::Read(f.Fd, f.Buffer, f.ReadSize);
  if (got < 0) Finish(Fail, text::ReadError + State.FileName);
  if (got == 0) {
    f.Pos = f.End;
    return false;
  }
  f.LinesBefore += ends.Count;
  if (ends.Count != 0) f.LineStart = f.Offset + ends.AfterLast;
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
    const checklib_detail::LineEnds ends = f.CountLines(f.Buffer, count);
    f.LinesBefore += ends.Count;
    if (ends.Count != 0) f.LineStart = f.Offset + ends.AfterLast;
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

// ---- checklib/syntax/integer_int64.cc ----
// Apart from the 32-bit syntax, so that a checker that reads no 64-bit
// integer links none of this.

namespace checklib {

std::optional<std::int64_t> ParseInt64(const unsigned char* token, std::size_t size) {
  constexpr std::uint64_t Top = std::uint64_t{1} << 63;
  const auto parts = checklib_detail::SplitInteger(token, size, ~std::uint64_t{0}, Top);
  if (!parts || parts->Over) return std::nullopt;
  if (!parts->Hex && parts->Magnitude > (parts->Negative ? Top : Top - 1)) return std::nullopt;
  const std::uint64_t bits = parts->Magnitude;
  return static_cast<std::int64_t>(parts->Negative ? 0u - bits : bits);
}

}  // namespace checklib

// ---- checklib/syntax/integer_syntax.cc ----


namespace checklib {

namespace {

int HexDigit(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

namespace checklib_detail {

std::optional<IntegerToken> SplitInteger(const unsigned char* token, std::size_t size,
                                         std::uint64_t hexLimit, std::uint64_t decimalLimit) {
  IntegerToken parts = {false, false, false, 0};
  std::size_t i = 0;
  if (i < size && (token[i] == '+' || token[i] == '-')) {
    parts.Negative = token[i] == '-';
    ++i;
  }
  if (i < size && token[i] == '$') {
    parts.Hex = true;
    ++i;
  }
  if (i == size) return std::nullopt;
  const unsigned base = parts.Hex ? 16 : 10;
  const std::uint64_t limit = parts.Hex ? hexLimit : decimalLimit;
  for (; i < size; ++i) {
    const int digit =
        parts.Hex ? HexDigit(token[i]) : (token[i] >= '0' && token[i] <= '9' ? token[i] - '0' : -1);
    if (digit < 0) return std::nullopt;
    const auto d = static_cast<unsigned>(digit);
    if (parts.Magnitude > (limit - d) / base) parts.Over = true;
    if (!parts.Over) parts.Magnitude = parts.Magnitude * base + d;
  }
  return parts;
}

}  // namespace checklib_detail

std::optional<std::int32_t> ParseInteger(const unsigned char* token, std::size_t size) {
  const auto parts = checklib_detail::SplitInteger(token, size, 0xFFFFFFFFu, 2147483648u);
  if (!parts || parts->Over) return std::nullopt;
  const auto bits = static_cast<std::uint32_t>(parts->Magnitude);
  // Hexadecimal is 32 bits of two's complement, and a minus negates them
  // modulo 2^32; decimal must lie within the int32 range.
  if (!parts->Hex && parts->Magnitude > (parts->Negative ? 2147483648u : 2147483647u)) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(parts->Negative ? 0u - bits : bits);
}

}  // namespace checklib

// ---- checklib/judge/judge_arguments.cc ----

#include <cstring>


namespace checklib {

namespace checklib_detail::arguments {

int FirstJudgeArgument = 0;
int JudgeArguments = 0;
bool ArgumentsAreFlags = false;
// Where "--constraints_file PATH" stands among the program's arguments, 0
// when it is not there; JudgeArgument skips the pair.
int ConstraintsAt = 0;

}  // namespace checklib_detail::arguments

namespace checklib_detail {

DiffPositionState DiffPosition = {false, 0, 0};
FolderPath FeedbackFolder = {nullptr, 0, '/'};

void SetJudgeArguments(int first, int count, bool flags) {
  using namespace arguments;
  FirstJudgeArgument = first;
  JudgeArguments = count > 0 ? count : 0;
  ArgumentsAreFlags = flags;
  ConstraintsAt = 0;
  // BAPCtools asks a validator for its constraints among its flags; the
  // last request counts, and the pair is the library's, not the checker's.
  for (int i = first; flags && i + 1 < first + JudgeArguments; ++i) {
    if (std::strcmp(platform::Argument(i), "--constraints_file") == 0) ConstraintsAt = i;
  }
  if (ConstraintsAt != 0) JudgeArguments -= 2;
}

bool JudgeArgumentsAreFlags() { return arguments::ArgumentsAreFlags; }

const FolderPath* FeedbackFolderFor(std::string_view name) {
  if (FeedbackFolder.Path == nullptr) return nullptr;
  // What the library writes there itself: a checker's own file of that name
  // would be overwritten, or would stand for the library's word.
  static constexpr std::string_view Own[] = {
      "judgemessage.txt",     "teammessage.txt",  "judgeerror.txt", "score.txt",
      "score_multiplier.txt", "diffposition.txt", "nextpass.in"};
  bool refused = name.empty() || name == "." || name == ".." ||
                 name.find_first_of(std::string_view("/\\:\0", 4)) != std::string_view::npos ||
                 std::string_view(name.data(), name.size() < 10 ? name.size() : 10) == ".checklib-";
  for (const std::string_view own : Own) refused = refused || name == own;
  if (refused) {
    Finish(Fail,
           Compose("FeedbackFile: not a name for a file of the checker's own: \"", name, '"'));
  }
  return &FeedbackFolder;
}

const char* ConstraintsPath() {
  return arguments::ConstraintsAt != 0 ? platform::Argument(arguments::ConstraintsAt + 1) : nullptr;
}

}  // namespace checklib_detail

int JudgeArgumentCount() { return checklib_detail::arguments::JudgeArguments; }

const char* JudgeArgument(int n) {
  using namespace checklib_detail::arguments;
  if (n < 1 || n > JudgeArguments) return "";
  const int at = FirstJudgeArgument + n - 1;
  return platform::Argument(ConstraintsAt != 0 && at >= ConstraintsAt ? at + 2 : at);
}

void SetDiffPosition(std::uint64_t answerOffset, std::uint64_t outputOffset) {
  checklib_detail::DiffPosition = {true, answerOffset, outputOffset};
}

void SetTeamMessage(const ShortString& message) { checklib_detail::TeamMessage = {true, message}; }

int PassNumber() {
  checklib_detail::PassState& passes = checklib_detail::Passes;
  if (passes.Number == 0) {
    int (*const read)() = checklib_detail::CurrentForm().ReadPass;
    passes.Number = read != nullptr ? read() : 1;
  }
  return passes.Number;
}

}  // namespace checklib

// ---- checklib/judge/judged_streams.cc ----
// A validator's streams, apart from the start-up of the others, so that a
// checker links none of the rules they are read by.

namespace checklib {

void checklib_detail::StreamAccess::OpenJudgedStreams(InputStream& judged, const char* input) {
  for (InputStream* stream : {&InputFile, &OutputFile, &AnswerFile}) {
    if (stream == &judged) continue;
    stream->State.Role = Input;
    stream->State.DataFile.IsOpen = false;
    stream->State.CurrentChar = EndMarker;
  }
  if (&judged != &InputFile) {
    checklib_detail::StreamControl::Open(InputFile, input, Input);
    if (!InputFile.State.DataFile.IsOpen) Finish(Fail, text::MissingFile + InputFile.FileName());
  }
  checklib_detail::StreamControl::Attach(judged, platform::StandardInput, "standard input", Output);
  judged.SetRules(ReadRules::Exact);
}

}  // namespace checklib

// ---- checklib/verdict/judge_lines.cc ----
// The jury's own lines, kept apart so that a program that adds none links
// neither them nor their room.
#include <cstring>


namespace checklib {

namespace {

using checklib_detail::RenderText;
using checklib_detail::ReportLine;

constexpr std::size_t Room = 64 * 1024;
unsigned char Lines[Room];
std::size_t Size = 0;
std::size_t Dropped = 0;

bool Write(int fd) {
  // Line by line, each rendered whole: at most 255 bytes of the code page.
  for (std::size_t at = 0; at < Size;) {
    std::size_t size = 0;
    while (Lines[at + size] != '\n') ++size;
    ShortString line{};
    line.Append(Lines + at, size);
    const ReportLine rendered = RenderText(line);
    if (!platform::WriteAll(fd, rendered.Text, rendered.Size)) return false;
    at += size + 1;
  }
  if (Dropped == 0) return true;
  const ReportLine more = RenderText(Compose("and ", Dropped, " more lines, past 64 KiB"));
  return platform::WriteAll(fd, more.Text, more.Size);
}

}  // namespace

void AddJudgeMessage(const ShortString& line) {
  // A run starts with none, a harness's next run too.
  if (checklib_detail::WriteJudgeLines == nullptr) {
    Size = Dropped = 0;
    checklib_detail::WriteJudgeLines = Write;
  }
  if (Size + line.Length + 1 > Room) {
    ++Dropped;
    return;
  }
  std::memcpy(Lines + Size, line.Data, line.Length);
  Size += line.Length;
  Lines[Size++] = '\n';
}

}  // namespace checklib

// ---- checklib/judge/judge_flags.cc ----

#include <cmath>
#include <cstdlib>
#include <cstring>


namespace checklib {

namespace {

[[noreturn]] void BadFlag(const char* what, std::string_view flag) {
  Finish(Fail, Compose("judge argument: ", what, ": ", flag));
}

// A tolerance's value: a plain non-negative decimal number, as the
// format's grammar writes it (1e-6 too), nothing else: no hexadecimal, which
// strtod would also take.
double Tolerance(std::string_view flag, std::string_view text) {
  char copy[64];
  if (text.empty() || text.size() >= sizeof copy ||
      text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
    BadFlag("a missing or malformed tolerance for", flag);
  }
  std::memcpy(copy, text.data(), text.size());
  copy[text.size()] = '\0';
  char* end = nullptr;
  const double value = std::strtod(copy, &end);
  if (end != copy + text.size() || !(value >= 0) || !std::isfinite(value) ||
      (copy[0] != '.' && (copy[0] < '0' || copy[0] > '9'))) {
    BadFlag("a missing or malformed tolerance for", flag);
  }
  return value;
}

// The built-in words first, split at blanks, then the judge's arguments.
struct Words {
  std::string_view BuiltIn;
  int At = 1;  // the next judge argument
  bool Next(std::string_view& word, bool& judges) {
    while (!BuiltIn.empty() && BuiltIn.front() == ' ') BuiltIn.remove_prefix(1);
    judges = BuiltIn.empty();
    if (!judges) {
      const std::size_t end = BuiltIn.find(' ');
      word = BuiltIn.substr(0, end);
      BuiltIn.remove_prefix(end == std::string_view::npos ? BuiltIn.size() : end);
      return true;
    }
    // Only an ICPC validator's arguments are flags.
    if (!checklib_detail::JudgeArgumentsAreFlags() || At > JudgeArgumentCount()) return false;
    word = JudgeArgument(At++);
    return true;
  }
};

}  // namespace

JudgeFlags ReadJudgeFlags(ArgumentReader own, std::string_view builtIn) {
  JudgeFlags flags;
  Words words{builtIn};
  std::string_view flag;
  bool judges = false;
  while (words.Next(flag, judges)) {
    if (flag == "score_txt") {
      // The ICPC form's own, which its report reads.
    } else if (flag == "case_sensitive") {
      flags.CaseSensitive = true;
    } else if (flag == "space_change_sensitive") {
      flags.SpaceChangeSensitive = true;
    } else if (flag == "float_relative_tolerance" || flag == "float_absolute_tolerance" ||
               flag == "float_tolerance") {
      std::string_view value;
      bool valueJudges = false;
      if (!words.Next(value, valueJudges)) BadFlag("a missing tolerance for", flag);
      const double tolerance = Tolerance(flag, value);
      const bool both = flag == "float_tolerance";
      const bool relative = flag == "float_relative_tolerance" || both;
      const bool absolute = flag == "float_absolute_tolerance" || both;
      if ((relative && flags.HasRelativeTolerance) || (absolute && flags.HasAbsoluteTolerance)) {
        BadFlag("a tolerance given twice", flag);
      }
      if (relative) flags.HasRelativeTolerance = true, flags.RelativeTolerance = tolerance;
      if (absolute) flags.HasAbsoluteTolerance = true, flags.AbsoluteTolerance = tolerance;
    } else {
      const int taken = judges && own != nullptr ? own(words.At - 1) : 0;
      if (taken <= 0) BadFlag("an unknown argument", flag);
      words.At += taken - 1;
    }
  }
  return flags;
}

}  // namespace checklib

// ---- checklib/write/output_stream.cc ----

#include <cstring>


namespace checklib {

namespace {

// The form's binding of the stream; null when it names none.
const checklib_detail::OutputBinding* BindingOf(const OutputStream& stream) {
  for (const checklib_detail::OutputBinding& b : checklib_detail::CurrentForm().Outputs) {
    if (b.Stream == &stream) return &b;
  }
  return nullptr;
}

// Ends the run unless the stream's owner lets it go on dropping. Out of
// line: the writers' common path carries only its call.
[[gnu::noinline]] void Failed(OutputStream& stream) {
  checklib_detail::OutputState& s = checklib_detail::StateOf(stream);
  const checklib_detail::OutputBinding* binding = BindingOf(stream);
  void (*const failed)() = s.Failed != nullptr  ? s.Failed
                           : binding != nullptr ? binding->Failed
                                                : nullptr;
  if (failed == nullptr) {
    Finish(Fail, &stream == &NextPassInput  ? text::NoFurtherPasses
                 : &stream == &NextPassData ? text::NoPassData
                                            : text::NotAnInteractor);
  }
  s.Dropping = true;
  s.Size = 0;
  failed();
}

bool Send(const checklib_detail::OutputState& s, const unsigned char* data, std::size_t size) {
  return s.Send != nullptr ? s.Send(s, data, size) : platform::WriteAll(s.Fd, data, size);
}

}  // namespace

OutputStream NextPassInput;
OutputStream NextPassData;

checklib_detail::OutputState& checklib_detail::StateOf(OutputStream& stream) {
  return stream.State;
}

void OutputStream::WriteBytes(const void* data, std::size_t size) {
  checklib_detail::OutputState& s = State;
  if (!s.Opened) {
    s.Opened = true;
    const checklib_detail::OutputBinding* binding = BindingOf(*this);
    s.Fd = binding != nullptr ? binding->Open() : -1;
    if (s.Fd < 0) Failed(*this);
  }
  if (s.Dropping) return;
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (s.Size + size > sizeof s.Buffer) {
    Flush();
    if (s.Dropping) return;
    // What cannot share the buffer goes whole.
    if (size >= sizeof s.Buffer) {
      if (!Send(s, bytes, size)) Failed(*this);
      return;
    }
  }
  std::memcpy(s.Buffer + s.Size, bytes, size);
  s.Size += static_cast<std::uint32_t>(size);
  if (s.FlushLines && std::memchr(bytes, '\n', size) != nullptr) Flush();
}

namespace checklib_detail::output {

// The decimal digits of value, written backwards from end; returns where
// they start.
char* Digits(std::uint64_t value, char* end) {
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return end;
}

}  // namespace checklib_detail::output

void OutputStream::WriteSigned(std::int64_t value) {
  char text[24];
  char* const end = text + sizeof text;
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char* start = checklib_detail::output::Digits(magnitude, end);
  if (value < 0) *--start = '-';
  WriteBytes(start, static_cast<std::size_t>(end - start));
}

void OutputStream::WriteUnsigned(std::uint64_t value) {
  char text[24];
  char* const end = text + sizeof text;
  const char* const start = checklib_detail::output::Digits(value, end);
  WriteBytes(start, static_cast<std::size_t>(end - start));
}

void OutputStream::Flush() {
  checklib_detail::OutputState& s = State;
  if (s.Size == 0 || s.Dropping) return;
  const std::uint32_t size = s.Size;
  s.Size = 0;
  if (!Send(s, s.Buffer, size)) Failed(*this);
}

}  // namespace checklib

// ---- checklib/judge/pass_data.cc ----
// What the pass before kept, apart from the rest so that a checker that
// never reads it links none of it.

namespace checklib {

namespace checklib_detail::pass_data {
// Constant-initialized: nothing of it is touched before the first call.
CHECKLIB_ON_USE InputStream Kept;
CHECKLIB_ON_USE bool Opened = false;
}  // namespace checklib_detail::pass_data

namespace {
// Its own text, so that a kept word holds beside the answer's.
unsigned char KeptText[MaxTextLength];
}  // namespace

InputStream& PassData() {
  InputStream& stream = checklib_detail::pass_data::Kept;
  unsigned char* const text = KeptText;
  bool& opened = checklib_detail::pass_data::Opened;
  if (!opened) {
    opened = true;
    stream.State.Text = text;
    void (*const open)(InputStream&) = checklib_detail::CurrentForm().OpenPassData;
    if (open != nullptr && PassNumber() > 1) {
      open(stream);
    } else {
      stream.State.Role = Answer;
      stream.State.CurrentChar = EndMarker;
    }
  }
  return stream;
}

}  // namespace checklib

// ---- checklib/judge/interaction.cc ----

#include <cstdlib>


namespace checklib {

OutputStream ContestantInput;

namespace checklib_detail::talk {
CHECKLIB_ON_USE int Processes = 1;
CHECKLIB_ON_USE InputStream MoreOutputs[MaxContestants - 1];
CHECKLIB_ON_USE OutputStream MoreInputs[MaxContestants - 1];
CHECKLIB_ON_USE bool AwaitFirst[MaxContestants];
CHECKLIB_ON_USE bool Talking = false;
CHECKLIB_ON_USE Spill Spills[MaxContestants];
}  // namespace checklib_detail::talk

namespace {

using namespace checklib_detail::talk;

InputStream& OutputOf(int n) { return n == 0 ? OutputFile : MoreOutputs[n - 1]; }
OutputStream& InputOf(int n) { return n == 0 ? ContestantInput : MoreInputs[n - 1]; }

// A submission that stopped reading: the rest is dropped, and its output
// decides the verdict.
void ContestantGone() {}

// Past MaxUnread bytes kept unread the process has stopped reading for
// good.
constexpr std::size_t MaxUnread = std::size_t{256} << 20;

Spill& SpillOf(const InputStream& stream) {
  for (int n = 1; n < Processes; ++n) {
    if (&OutputOf(n) == &stream) return Spills[n];
  }
  return Spills[0];
}

// Hands on what the buffer has room for.
void Drain(Spill& spill, InputStream& stream) {
  while (spill.Size > 0) {
    SpillChunk* const first = spill.First;
    const std::size_t taken =
        checklib_detail::PutAhead(stream, first->Bytes + spill.Head, first->Used - spill.Head);
    if (taken == 0) return;
    spill.Head += taken;
    spill.Size -= taken;
    if (spill.Head < first->Used) return;
    spill.Head = 0;
    if (first == spill.Last) {
      first->Used = 0;
    } else {
      spill.First = first->Next;
      std::free(first);
    }
  }
}

[[noreturn]] void Flooded(InputStream& replies) {
  for (int n = 0; n < Processes; ++n) checklib_detail::StateOf(InputOf(n)).Dropping = true;
  replies.Finish(WrongAnswer, text::WroteWithoutReading);
}

// Takes what the process has written into its stream's buffer, and what
// does not fit into its spill: 1 when it took some, 0 at its end.
int TakeWhileWriting(InputStream& replies) {
  Spill& spill = SpillOf(replies);
  Drain(spill, replies);
  if (spill.Size == 0) {
    const int taken = checklib_detail::ReadAhead(replies);
    if (taken >= 0) return taken;
  }
  if (spill.Size >= MaxUnread) Flooded(replies);
  if (spill.Last == nullptr || spill.Last->Used == SpillChunkSize) {
    // The C library's, which ties no exception handling into the program.
    auto* const chunk = static_cast<SpillChunk*>(std::malloc(sizeof(SpillChunk)));
    if (chunk == nullptr) Flooded(replies);
    chunk->Next = nullptr;
    chunk->Used = 0;
    (spill.Last == nullptr ? spill.First : spill.Last->Next) = chunk;
    spill.Last = chunk;
  }
  SpillChunk& last = *spill.Last;
  const auto got = platform::Read(checklib_detail::DescriptorOf(replies), last.Bytes + last.Used,
                                  SpillChunkSize - last.Used);
  if (got < 0) replies.Finish(Fail, text::ReadError + replies.FileName());
  last.Used += static_cast<std::size_t>(got);
  spill.Size += static_cast<std::size_t>(got);
  return got > 0 ? 1 : 0;
}

// Writes to the process, and while its input is full, takes what it writes
// meanwhile, so that a process that writes instead of reading never leaves
// both sides waiting. A write still on its way (on Windows) is waited for
// so, too.
bool SendWhileReading(const checklib_detail::OutputState& s, const unsigned char* data,
                      std::size_t size) {
  InputStream& replies = *s.Replies;
  bool reading = true;
  while (size > 0 || platform::TalkWriting(s.Fd)) {
    const int from = reading ? checklib_detail::DescriptorOf(replies) : -1;
    if ((platform::AwaitTalk(s.Fd, from) & platform::TalkWritable) != 0) {
      if (size == 0) continue;
      const ssize_t done =
          platform::WriteSome(s.Fd, data, size < platform::TalkChunk ? size : platform::TalkChunk);
      if (done < 0) return false;
      data += done;
      size -= static_cast<std::size_t>(done);
      continue;
    }
    // Its output has ended: only the write is left to wait for.
    if (TakeWhileWriting(replies) == 0) reading = false;
  }
  return true;
}

// Waits, once, for process n to open its output's FIFO.
void AwaitFirstWriter(int n) {
  if (!AwaitFirst[n]) return;
  AwaitFirst[n] = false;
  platform::AwaitWriter(checklib_detail::DescriptorOf(OutputOf(n)));
}

// Before the interactor waits for any process, each one has all that was
// written to it. What the process wrote meanwhile, read ahead, is what the
// read would have brought.
bool BeforeReading(InputStream& from) {
  for (int n = 0; n < Processes; ++n) InputOf(n).Flush();
  if (checklib_detail::HasUnread(from)) return true;
  Drain(SpillOf(from), from);
  if (checklib_detail::HasUnread(from)) return true;
  for (int n = 0; n < Processes; ++n) {
    if (&OutputOf(n) == &from) AwaitFirstWriter(n);
  }
  return false;
}

// At the verdict each process gets the rest and the end of its input, so
// that one still reading ends rather than waits. A process that has not yet
// opened its output's FIFO would wait in that open for ever once the
// manager is gone: the manager waits for it first (its stub opens both
// FIFOs as it starts).
void EndTalk() {
  for (int n = 0; n < Processes; ++n) {
    OutputStream& input = InputOf(n);
    input.Flush();
    checklib_detail::OutputState& s = checklib_detail::StateOf(input);
    s.Dropping = true;
    (void)platform::Close(s.Fd);
  }
  for (int n = 0; n < Processes; ++n) AwaitFirstWriter(n);
}

void Bind(int n, int toContestant) {
  checklib_detail::OutputState& s = checklib_detail::StateOf(InputOf(n));
  s.Fd = toContestant;
  s.Opened = true;
  s.FlushLines = true;
  s.Failed = ContestantGone;
  s.Send = SendWhileReading;
  s.Replies = &OutputOf(n);
  checklib_detail::MakeInteractive(OutputOf(n), BeforeReading);
}

}  // namespace

int ContestantCount() { return Processes; }

ContestantStreams Contestant(int n) {
  if (n < 0 || n >= Processes) {
    Finish(Fail, Compose("Contestant(", n, "): the submission runs ", Processes,
                         Processes == 1 ? " process" : " processes"));
  }
  return {OutputOf(n), InputOf(n)};
}

namespace checklib_detail {

void EndTalkOnce() {
  if (!Talking) return;
  // First: a failure on the way ends the run, whose Finish comes here again.
  Talking = false;
  EndTalk();
}

void StartInteraction(int toContestant) {
  Bind(0, toContestant);
  Talking = true;
}

void StartTalks(int count, const int* fromFds, const char* const* fromNames, const int* toFds) {
  Processes = count;
  OtherText = [] { return static_cast<unsigned char*>(std::malloc(MaxTextLength)); };
  for (int n = 0; n < count; ++n) {
    Bind(n, toFds[n]);
    AwaitFirst[n] = true;
    checklib_detail::StreamControl::Attach(OutputOf(n), fromFds[n], fromNames[n], Output);
  }
  Talking = true;
}

}  // namespace checklib_detail

}  // namespace checklib

// ---- checklib/syntax/plain_decimal.cc ----

#if defined(__SSE2__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace checklib {

namespace plain_decimal {

// Which bulk loop runs; see the header.
int BulkParser = -1;

#if defined(__SSE2__)

namespace {

// Bit i tells whether byte i of the 64 at p is a tab or space; Stops tells
// whether any byte there could end a line or a plain token otherwise: a
// control byte other than tab, or one from 0x80 up.
struct ByteClasses {
  std::uint64_t LineBlanks;
  bool Stops;
};

inline ByteClasses Classify64(const unsigned char* p) {
  const __m128i space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t');
  const __m128i control = _mm_set1_epi8(0x20);
  ByteClasses classes = {0, false};
  __m128i stops = _mm_setzero_si128();
  for (int i = 0; i < 4; ++i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    const __m128i tabs = _mm_cmpeq_epi8(v, tab);
    // Signed: the bytes from 0x80 up count as below 0x20.
    stops = _mm_or_si128(stops, _mm_andnot_si128(tabs, _mm_cmpgt_epi8(control, v)));
    const auto blanks =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, space), tabs)));
    classes.LineBlanks |= std::uint64_t{blanks} << (16 * i);
  }
  classes.Stops = _mm_movemask_epi8(stops) != 0;
  return classes;
}

// For each digit count, the shuffle that moves that many digits to the
// right end of a vector.
struct RightAlignTable {
  alignas(16) unsigned char Shuffle[17][16];
};
constexpr RightAlignTable MakeRightAlignTable() {
  RightAlignTable table{};
  for (int count = 0; count <= 16; ++count) {
    for (int j = 0; j < 16; ++j) {
      // 0x80 makes the shuffle write a zero: the leading zeros.
      table.Shuffle[count][j] =
          static_cast<unsigned char>(j >= 16 - count ? j - (16 - count) : 0x80);
    }
  }
  return table;
}
inline constexpr RightAlignTable RightAlign = MakeRightAlignTable();

// Parse by SSSE3, for the bulk loop: the digits shifted to the right end of
// a vector, then multiplied and added pairwise up to two eight-digit halves.
// The loop has checked that its bytes hold no control byte but tab and none
// from 0x80 up, so a stop there is any byte up to the blank.
}  // namespace

__attribute__((target("ssse3"))) std::uint32_t ParseSsse3(const unsigned char* buffer,
                                                          std::uint32_t pos, std::uint32_t,
                                                          std::int32_t& value) {
  const unsigned char* p = buffer + pos;
  const std::uint32_t negative = *p == '-';
  p += negative | (*p == '+');
  const __m128i digits =
      _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_set1_epi8('0'));
  const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digits, _mm_set1_epi8(9)), digits);
  const auto count =
      static_cast<std::size_t>(LowestBit(~static_cast<unsigned>(_mm_movemask_epi8(isDigit))));
  if (count - 1u > 9u || p[count] > ' ') return 0;
  const __m128i aligned = _mm_shuffle_epi8(
      digits, _mm_load_si128(reinterpret_cast<const __m128i*>(RightAlign.Shuffle[count])));
  const __m128i pairs = _mm_maddubs_epi16(aligned, _mm_set1_epi16(0x010A));  // d*10 + d
  const __m128i quads = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));   // p*100 + p
  const __m128i packed = _mm_packs_epi32(quads, quads);
  const __m128i halves = _mm_madd_epi16(packed, _mm_set1_epi32(0x00012710));  // q*10000 + q
  // The low 64 bits: one move on x86-64, two 32-bit ones where 32-bit x86
  // has no 64-bit move.
#if defined(__x86_64__)
  const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(halves));
#else
  const auto both =
      static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_cvtsi128_si32(halves))) |
      static_cast<std::uint64_t>(
          static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(halves, 4))))
          << 32;
#endif
  const std::uint64_t magnitude = (both & 0xFFFFFFFFu) * 100000000u + (both >> 32);
  if (magnitude > 2147483647u + negative) return 0;
  value = static_cast<std::int32_t>((static_cast<std::uint32_t>(magnitude) ^ (0u - negative)) +
                                    negative);
  const auto stop = static_cast<std::uint32_t>(p + count - buffer);
  // A token is read from pos on, so this is never 0; the loop can then skip
  // its test for a refusal on this path.
  if (stop == 0) __builtin_unreachable();
  return stop;
}

namespace {

// A LongRun as the bulk loop holds it: a compare of two pointers per number
// leaves one more register to the loop than a count and a capacity would.
struct LoopRun {
  std::int32_t* Next;
  std::int32_t* End;
  std::size_t Dropped;

  void Add(std::int32_t value) {
    if (Next != End) {
      *Next++ = value;
    } else {
      ++Dropped;
    }
  }
};

using PlainParser = std::uint32_t (*)(const unsigned char*, std::uint32_t, std::uint32_t,
                                      std::int32_t&);
using Classifier = ByteClasses (*)(const unsigned char*);

// The bulk loop over 64-byte blocks from block, which holds a blank: every
// token that starts in a block ends within the next, so both must be free of
// stops. Adds each number to run; returns where the last one ended, or
// block when none was read.
template <PlainParser Parser, Classifier Classify>
inline std::uint32_t BulkLoop(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                              LoopRun& run) {
  std::uint32_t lastStop = block;
  if (end - block < 128) return lastStop;
  ByteClasses current = Classify(buffer + block);
  std::uint64_t previousOthers = 0;
  while (end - block >= 128) {
    const ByteClasses next = Classify(buffer + block + 64);
    if (current.Stops || next.Stops) break;
    const std::uint64_t others = ~current.LineBlanks;
    for (std::uint64_t starts = others & ~((others << 1) | previousOthers); starts != 0;
         starts &= starts - 1) {
      std::int32_t value;
      const std::uint32_t stop =
          Parser(buffer, block + static_cast<std::uint32_t>(LowestBit(starts)), end, value);
      // The general path reads this token, from where the last one ended.
      if (stop == 0) return lastStop;
      run.Add(value);
      lastStop = stop;
    }
    previousOthers = others >> 63;
    current = next;
    block += 64;
  }
  return lastStop;
}

// BulkLoop on a copy of the run in pointer form, which the loop keeps in
// registers instead of reloading it through a reference each time.
template <PlainParser Parser, Classifier Classify>
inline std::uint32_t BulkRun(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                             LongRun& run) {
  // A run already past its capacity stores nothing more.
  std::int32_t* const start = run.Items + (run.Count < run.Capacity ? run.Count : run.Capacity);
  LoopRun local = {start, run.Items + run.Capacity, run.Dropped};
  const std::uint32_t stop = BulkLoop<Parser, Classify>(buffer, block, end, local);
  run.Count += static_cast<std::size_t>(local.Next - start);
  run.Dropped = local.Dropped;
  return stop;
}

__attribute__((target("ssse3"), flatten)) std::uint32_t BulkRunSsse3(const unsigned char* buffer,
                                                                     std::uint32_t block,
                                                                     std::uint32_t end,
                                                                     LongRun& run) {
  return BulkRun<ParseSsse3, Classify64>(buffer, block, end, run);
}

// Classify64 in two 32-byte halves.
__attribute__((target("avx2"))) inline ByteClasses Classify64Avx2(const unsigned char* p) {
  const __m256i space = _mm256_set1_epi8(' '), tab = _mm256_set1_epi8('\t');
  const __m256i control = _mm256_set1_epi8(0x20);
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  const __m256i lowTabs = _mm256_cmpeq_epi8(low, tab), highTabs = _mm256_cmpeq_epi8(high, tab);
  // Signed: the bytes from 0x80 up count as below 0x20.
  const __m256i stops =
      _mm256_or_si256(_mm256_andnot_si256(lowTabs, _mm256_cmpgt_epi8(control, low)),
                      _mm256_andnot_si256(highTabs, _mm256_cmpgt_epi8(control, high)));
  const auto lowBlanks = static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(low, space), lowTabs)));
  const auto highBlanks = static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(high, space), highTabs)));
  return {lowBlanks | (std::uint64_t{highBlanks} << 32), _mm256_testz_si256(stops, stops) == 0};
}

// The SSSE3 parser, with blocks classified 32 bytes at a time.
__attribute__((target("avx2,bmi"), flatten)) std::uint32_t BulkRunAvx2(const unsigned char* buffer,
                                                                       std::uint32_t block,
                                                                       std::uint32_t end,
                                                                       LongRun& run) {
  return BulkRun<ParseSsse3, Classify64Avx2>(buffer, block, end, run);
}

std::uint32_t BulkRunPortable(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                              LongRun& run) {
  return BulkRun<Parse, Classify64>(buffer, block, end, run);
}

// The fastest bulk loop this processor can run, asked of the processor only
// when it is first needed: the compiler's own detection would run at every
// start, with a dozen queries that each trap on a virtual machine.
int AskProcessorForBulkParser() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  const auto top = static_cast<unsigned>(__get_cpuid_max(0, nullptr));
  if (top < 1) return 0;
  __cpuid(1, a, b, c, d);
  const bool ssse3 = (c & bit_SSSE3) != 0;
  // AVX needs the system to save the vector registers too.
  bool avx = (c & bit_OSXSAVE) != 0 && (c & bit_AVX) != 0;
  if (avx) {
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    avx = (low & 6) == 6;
  }
  if (avx && top >= 7) {
    __cpuid_count(7, 0, a, b, c, d);
    if ((b & bit_AVX2) != 0 && (b & bit_BMI) != 0) return 2;
  }
  return ssse3 ? 1 : 0;
}

// The answer, asked once per process. A plain variable, not a local static,
// whose guard would bring the C++ runtime's start-up work into the program.
int KnownBestBulkParser = -1;

}  // namespace

int BestBulkParser() {
  if (KnownBestBulkParser < 0) KnownBestBulkParser = AskProcessorForBulkParser();
  return KnownBestBulkParser;
}

std::uint32_t BulkRead(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                       LongRun& run) {
  if (BulkParser < 0) BulkParser = BestBulkParser();
  switch (BulkParser) {
    case 2:
      return BulkRunAvx2(buffer, block, end, run);
    case 1:
      return BulkRunSsse3(buffer, block, end, run);
    default:
      return BulkRunPortable(buffer, block, end, run);
  }
}

#else

int BestBulkParser() { return 0; }

std::uint32_t ParseSsse3(const unsigned char*, std::uint32_t, std::uint32_t, std::int32_t&) {
  return 0;
}

// Without SSE2 there is no bulk loop: the numbers are read one by one.
std::uint32_t BulkRead(const unsigned char*, std::uint32_t block, std::uint32_t, LongRun&) {
  return block;
}

#endif  // __SSE2__

}  // namespace plain_decimal

}  // namespace checklib

// ---- checklib/verdict/protocol.cc ----

#include <cstring>


namespace checklib {

bool (*checklib_detail::WriteJudgeLines)(int fd) = nullptr;

namespace checklib_detail {

ShownCharacter ShowCharacter(const unsigned char* text, std::size_t size, std::size_t at,
                             bool& run) {
  ShownCharacter c{};
  c.Size = 1;
  const unsigned char byte = text[at];
  if (byte == checklib_detail::Utf8Open || byte == checklib_detail::Utf8Close) {
    run = byte == checklib_detail::Utf8Open;
    return c;
  }
  // A run holds whole characters; any other byte in it is the code page's,
  // so that what goes out is UTF-8 whatever the bytes.
  const std::size_t length = run ? checklib_detail::Utf8Length(text, size, at) : 0;
  if (length != 0) {
    c.Size = length;
    c.Length = length;
    std::memcpy(c.Bytes, text + at, length);
    return c;
  }
  c.FromCodePage = true;
  if (byte == 0) {
    std::memcpy(c.Bytes, "\xE2\x90\x80", 3);
    c.Length = 3;
  } else {
    c.Length = platform::RenderCp866(&byte, 1, c.Bytes);
  }
  return c;
}

std::size_t RenderShown(const unsigned char* text, std::size_t size, char* out) {
  std::size_t written = 0;
  bool run = false;
  for (std::size_t at = 0; at < size;) {
    const ShownCharacter c = ShowCharacter(text, size, at, run);
    std::memcpy(out + written, c.Bytes, c.Length);
    written += c.Length;
    at += c.Size;
  }
  return written;
}

ReportLine RenderReport(const Report& report) {
  ReportLine line{};
  line.Size = RenderShown(report.Name.Data, report.Name.Length, line.Text);
  line.Text[line.Size++] = ':';
  line.Text[line.Size++] = ' ';
  line.Size += RenderShown(report.Message.Data, report.Message.Length, line.Text + line.Size);
  line.Text[line.Size++] = '\n';
  return line;
}

ReportLine RenderText(const ShortString& text) {
  ReportLine line{};
  line.Size = RenderShown(text.Data, text.Length, line.Text);
  line.Text[line.Size++] = '\n';
  return line;
}

}  // namespace checklib_detail

}  // namespace checklib

// ---- checklib/verdict/score.cc ----

namespace checklib {

void FinishScore(double score, const ShortString& message) {
  if (!(score >= 0 && score <= 1)) Finish(Fail, Compose(text::ScoreOutOfRange, score));
  if (score == 0) Finish(WrongAnswer, message);
  if (score == 1) Finish(Ok, message);
  // Finish settles it, as an Ok with data left or a partial verdict.
  checklib_detail::Score = {true, score, Compose(text::PartialScore, score), false, 0};
  Finish(Ok, message);
}

void FinishPoints(double points, double maximum, const ShortString& message) {
  // maximum - maximum is NaN for an infinity, and a NaN fails every test.
  if (!(maximum > 0 && maximum - maximum == 0 && points >= 0 && points <= maximum)) {
    Finish(Fail, Compose(text::PointsOutOfRange, points, text::PointsOf, maximum));
  }
  if (points == 0) Finish(WrongAnswer, message);
  // All the points are a whole Ok, which still tells them. The name says
  // the points beside the share, which alone would read as points.
  const double share = points / maximum;
  checklib_detail::Score = {share < 1, share,
                            Compose(text::PartialScore, share, text::PointsOpen, points,
                                    text::PointsOf, maximum, text::PointsClose),
                            true, points};
  Finish(Ok, message);
}

// Beside FinishPass, its one reader: a program of one pass links neither.
void SetPassLimit(int passes) {
  if (passes < 1) Finish(Fail, Compose(text::BadPassLimit, passes));
  checklib_detail::Passes.Limit = passes;
}

void FinishPass(const ShortString& message) {
  checklib_detail::PassState& passes = checklib_detail::Passes;
  if (checklib_detail::CurrentForm().ReadPass == nullptr) Finish(Fail, text::OnePassOnly);
  if (passes.Limit > 0 && PassNumber() >= passes.Limit) {
    Finish(Fail, Compose(text::PassPastLimit, PassNumber() + 1, text::PassLimitOf, passes.Limit));
  }
  passes.Requested = true;
  Finish(Ok, message);
}

}  // namespace checklib

// ---- checklib/text/quote_text.cc ----

namespace checklib {

namespace {

// How the character at the text's index is shown: its byte in the code
// page, its own UTF-8 in a run (in the forms that keep them), or its first
// byte as an escape.
enum class Kind { Glyph, Run, Escape };
struct Shown {
  std::size_t Size;  // in the text
  Kind How;
  unsigned char Glyph;
};
Shown CharacterAt(std::string_view text, std::size_t at) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char c = bytes[at];
  if (c >= 0x20 && c < 0x7F && c != '\\') return {1, Kind::Glyph, c};
  const std::size_t size = c < 0x80 ? 0 : checklib_detail::Utf8Length(bytes, text.size(), at);
  if (size == 0) return {1, Kind::Escape, 0};
  const unsigned point = checklib_detail::Utf8Point(bytes + at, size);
  const unsigned char glyph = platform::Cp866ByteOf(point);
  if (glyph != 0) return {size, Kind::Glyph, glyph};
  if (checklib_detail::CurrentForm().Utf8Text != nullptr && !checklib_detail::Utf8Invisible(point))
    return {size, Kind::Run, 0};
  return {1, Kind::Escape, 0};
}

// The message bytes that the character adds after the previous one, a
// run's open and close counted with its first character.
std::size_t Cost(const Shown& c, bool run) {
  if (c.How == Kind::Run) return c.Size + (run ? 0 : 2);
  return c.How == Kind::Glyph ? 1 : 4;
}

}  // namespace

ShortString QuoteText(std::string_view text, std::size_t limit) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  // Whole when the text is within the limit and its escapes within the
  // message; else cut so that each piece is whole and "...\"" still fits,
  // an escape taking four bytes of the message for one of the text.
  bool whole = text.size() <= limit;
  bool run = false;
  for (std::size_t at = 0, bytes = 2; whole && at < text.size();) {
    const Shown c = CharacterAt(text, at);
    bytes += Cost(c, run);
    run = c.How == Kind::Run;
    whole = bytes <= ShortString::Capacity;
    at += c.Size;
  }
  ShortString shown = Compose("\"");
  std::size_t at = 0;
  run = false;
  while (at < text.size()) {
    const Shown c = CharacterAt(text, at);
    // What it adds, and the close that a run open before it still needs.
    const std::size_t need = Cost(c, run) + (run ? 1u : 0u);
    if (!whole && (at + c.Size > limit || shown.Length + need + 4 > ShortString::Capacity)) break;
    if (run && c.How != Kind::Run) shown.Append(checklib_detail::Utf8Close);
    if (!run && c.How == Kind::Run) shown.Append(checklib_detail::Utf8Open);
    run = c.How == Kind::Run;
    if (c.How == Kind::Glyph) {
      shown.Append(c.Glyph);
    } else if (c.How == Kind::Run) {
      shown.Append(reinterpret_cast<const unsigned char*>(text.data()) + at, c.Size);
    } else {
      const auto b = static_cast<unsigned char>(text[at]);
      const char escape[4] = {'\\', 'x', Hex[b >> 4], Hex[b & 15]};
      shown = Compose(shown, std::string_view(escape, 4));
    }
    at += c.Size;
  }
  if (run) shown.Append(checklib_detail::Utf8Close);
  return Compose(shown, at < text.size() ? "...\"" : "\"");
}

}  // namespace checklib

// ---- checklib/text/utf8_char.cc ----
// UTF-8 characters one at a time, for the quoting of tokens and for the
// forms whose judges read UTF-8: a file of its own, linked by those alone.

namespace checklib {

std::size_t checklib_detail::Utf8Length(const unsigned char* text, std::size_t size,
                                        std::size_t at) {
  const unsigned lead = text[at];
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || length > size - at) return 0;
  // The second byte's range rules out the overlong forms, the surrogates
  // and what lies past U+10FFFF.
  const unsigned second = text[at + 1];
  const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  if (second < low || second > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if ((text[at + i] & 0xC0) != 0x80) return 0;
  }
  return length;
}

unsigned checklib_detail::Utf8Point(const unsigned char* sequence, std::size_t length) {
  unsigned point = sequence[0] & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (sequence[i] & 0x3Fu);
  return point;
}

bool checklib_detail::Utf8Invisible(unsigned point) {
  return point < 0xA0 || point == 0xAD || (point >= 0x200B && point <= 0x200F) ||
         (point >= 0x2028 && point <= 0x202E) || (point >= 0x2060 && point <= 0x206F) ||
         point == 0xFEFF || (point >= 0xFFF9 && point <= 0xFFFB);
}

}  // namespace checklib

// ---- checklib/text/utf8_text.cc ----
// A text as the forms whose judges read UTF-8 keep it, in a file of its own
// that only those forms link.

namespace checklib {

std::size_t checklib_detail::AppendUtf8Text(ShortString& message, const unsigned char* bytes,
                                            std::size_t size) {
  // While a run is open, one byte of room stays kept for its close.
  bool run = false;
  std::size_t at = 0;
  while (at < size) {
    const std::size_t room = ShortString::Capacity - message.Length;
    std::size_t length = Utf8Length(bytes, size, at);
    if (length != 0 && Utf8Invisible(Utf8Point(bytes + at, length))) length = 0;
    unsigned char byte =
        length == 0 ? bytes[at] : platform::Cp866ByteOf(Utf8Point(bytes + at, length));
    // The markers' own bytes keep their glyphs (the notes, the sun) in a run.
    char glyph[3];
    const unsigned char* kept = bytes + at;
    std::size_t keptSize = length;
    if (length == 0 && (byte == Utf8Open || byte == Utf8Close)) {
      keptSize = platform::RenderCp866(&byte, 1, glyph);
      kept = reinterpret_cast<const unsigned char*>(glyph);
      length = 1;
      byte = 0;
    }
    if (byte != 0 || length == 0) {
      if (room < (run ? 2u : 1u)) break;
      if (run) message.Append(Utf8Close);
      run = false;
      message.Append(byte);
      at += length == 0 ? 1 : length;
    } else {
      if (room < keptSize + (run ? 1u : 2u)) break;
      if (!run) message.Append(Utf8Open);
      run = true;
      message.Append(kept, keptSize);
      at += length;
    }
  }
  if (run) message.Append(Utf8Close);
  return at;
}

}  // namespace checklib

// ---- checklib/write/random.cc ----

#include <algorithm>
#include <cmath>
#include <set>


namespace checklib {

namespace checklib_detail::random {

CHECKLIB_ON_USE std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// The 128-bit product of two 64-bit values, as its high and low halves, in
// portable arithmetic.
CHECKLIB_ON_USE void Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high,
                              std::uint64_t& low) {
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
  low = (middle << 32) | (p00 & 0xFFFFFFFFu);
  high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

[[noreturn]] void Refuse(const char* what) { Finish(Fail, Compose("RandomSource: ", what)); }

// a * b rounded, then added to c and rounded again, on every machine: each
// step passes through memory, so that no compiler fuses the two into one
// multiply-add, which rounds once and gives other values, and x87
// arithmetic keeps no excess precision between them.
CHECKLIB_ON_USE double MultiplyThenAdd(double a, double b, double c) {
  volatile double product = a * b;
  volatile double sum = product + c;
  return sum;
}

// a - b rounded to a double, as MultiplyThenAdd's steps are.
CHECKLIB_ON_USE double Subtract(double a, double b) {
  volatile double difference = a - b;
  return difference;
}

// The set of distinct offsets that Floyd's algorithm draws, in an open
// hash table a quarter larger than the count, whose memory then holds the
// values: a large draw costs little more than its values. Free marks an
// empty slot; whether the offset of the same bits was drawn is kept beside.
class OffsetSet {
 public:
  explicit OffsetSet(std::size_t count) : Slots(count + count / 4 + 16, Free) {}
  // False when it was there already.
  bool Insert(std::uint64_t t) {
    const auto key = static_cast<std::int64_t>(t);
    if (key == Free) {
      const bool fresh = !HasFree;
      HasFree = true;
      return fresh;
    }
    // The slot of the hash's share of the table, then on.
    std::uint64_t high = 0, low = 0;
    Multiply(Hash(t), Slots.size(), high, low);
    for (std::size_t i = static_cast<std::size_t>(high);; i = i + 1 == Slots.size() ? 0 : i + 1) {
      if (Slots[i] == key) return false;
      if (Slots[i] == Free) {
        Slots[i] = key;
        return true;
      }
    }
  }
  // The count offsets with low added, in increasing order, in the table's
  // own memory.
  std::vector<std::int64_t> Values(std::size_t count, std::int64_t low) && {
    std::size_t n = 0;
    for (const std::int64_t key : Slots) {
      if (key != Free) Slots[n++] = key;
    }
    if (HasFree) Slots[n++] = Free;
    Slots.resize(count);
    for (std::int64_t& key : Slots) {
      key = static_cast<std::int64_t>(static_cast<std::uint64_t>(low) +
                                      static_cast<std::uint64_t>(key));
    }
    // low + t keeps the order of the offsets t, each of [0, high - low].
    std::sort(Slots.begin(), Slots.end());
    return std::move(Slots);
  }

 private:
  static constexpr std::int64_t Free = -1;
  static std::uint64_t Hash(std::uint64_t t) {
    t ^= t >> 33;
    t *= 0xFF51AFD7ED558CCDu;
    t ^= t >> 33;
    return t;
  }
  std::vector<std::int64_t> Slots;
  bool HasFree = false;
};

// The tree that a parent array spells, vertex i's parent parent[i] for i
// from 2 (1 is the root), relabelled and shuffled.
CHECKLIB_ON_USE std::vector<RandomSource::Edge> FromParents(RandomSource& random,
                                                            const std::vector<std::int32_t>& parent,
                                                            std::int32_t n) {
  std::vector<RandomSource::Edge> edges;
  edges.reserve(static_cast<std::size_t>(n > 0 ? n - 1 : 0));
  for (std::int32_t v = 2; v <= n; ++v) edges.emplace_back(parent[static_cast<std::size_t>(v)], v);
  return random.RelabelUndirected(std::move(edges), n);
}

}  // namespace checklib_detail::random

CHECKLIB_ON_USE void RandomSource::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  for (std::uint64_t& word : State) word = checklib_detail::random::SplitMix64(x);
  Used = false;
}

CHECKLIB_ON_USE std::uint64_t RandomSource::Bits() {
  using checklib_detail::random::Rotate;
  Used = true;
  const std::uint64_t result = Rotate(State[1] * 5, 7) * 9;
  const std::uint64_t t = State[1] << 17;
  State[2] ^= State[0];
  State[3] ^= State[1];
  State[1] ^= State[2];
  State[0] ^= State[3];
  State[2] ^= t;
  State[3] = Rotate(State[3], 45);
  return result;
}

CHECKLIB_ON_USE std::uint64_t RandomSource::Offset(std::uint64_t span) {
  // The whole range takes any bits.
  if (span == UINT64_MAX) return Bits();
  const std::uint64_t size = span + 1;
  std::uint64_t offset = 0, fraction = 0;
  checklib_detail::random::Multiply(Bits(), size, offset, fraction);
  if (fraction < size) {
    const std::uint64_t threshold = (0 - size) % size;
    while (fraction < threshold) checklib_detail::random::Multiply(Bits(), size, offset, fraction);
  }
  return offset;
}

CHECKLIB_ON_USE std::int64_t RandomSource::Integer(std::int64_t low, std::int64_t high) {
  if (low > high) checklib_detail::random::Refuse("Integer: low > high");
  // The range's size less one, as 64 bits.
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  // The whole range is the bits themselves, as it always was.
  if (span == UINT64_MAX) return static_cast<std::int64_t>(Bits());
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + Offset(span));
}

CHECKLIB_ON_USE double RandomSource::Real(double low, double high) {
  if (!(low <= high)) checklib_detail::random::Refuse("Real: low > high");
  if (!std::isfinite(low) || !std::isfinite(high)) {
    checklib_detail::random::Refuse("Real: a bound that is not finite");
  }
  using checklib_detail::random::MultiplyThenAdd;
  using checklib_detail::random::Subtract;
  // A range wider than the largest double is drawn in halves, each finite,
  // and doubled, which is exact.
  const bool wide = !std::isfinite(Subtract(high, low));
  for (;;) {
    const double unit = static_cast<double>(Bits() >> 11) * 0x1.0p-53;
    const double value = wide ? 2 * MultiplyThenAdd(Subtract(high / 2, low / 2), unit, low / 2)
                              : MultiplyThenAdd(Subtract(high, low), unit, low);
    // Rounding may reach high itself, which the range leaves out: drawn
    // again, so that every value below it keeps its chance.
    if (value < high || low == high) return value;
  }
}

CHECKLIB_ON_USE bool RandomSource::Chance(double p) { return Real(0, 1) < p; }

CHECKLIB_ON_USE std::size_t RandomSource::Weighted(const std::vector<double>& weights) {
  double total = 0;
  for (const double w : weights) {
    if (!(w >= 0) || !std::isfinite(w)) {
      checklib_detail::random::Refuse("Weighted: a weight below 0 or not finite");
    }
    total += w;
  }
  if (!(total > 0)) checklib_detail::random::Refuse("Weighted: no weight above 0");
  // Weights whose sum passes the largest double are all scaled by 2^-64,
  // which is exact and keeps their ratios; no sum of them can pass it then.
  const double scale = std::isfinite(total) ? 1 : 0x1.0p-64;
  if (scale != 1) {
    total = 0;
    for (const double w : weights) total += w * scale;
  }
  const double point = Real(0, total);
  double sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i] * scale;
    if (point < sum && weights[i] > 0) return i;
  }
  // Rounding left the point past the last sum: the last item with weight.
  std::size_t last = weights.size() - 1;
  while (weights[last] == 0) --last;
  return last;
}

CHECKLIB_ON_USE std::vector<std::int32_t> RandomSource::Permutation(std::int32_t n) {
  if (n < 0) checklib_detail::random::Refuse("Permutation: n < 0");
  std::vector<std::int32_t> p(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) p[static_cast<std::size_t>(i)] = i + 1;
  Shuffle(p);
  return p;
}

CHECKLIB_ON_USE std::vector<std::int64_t> RandomSource::Distinct(std::size_t count,
                                                                 std::int64_t low,
                                                                 std::int64_t high) {
  if (low > high) checklib_detail::random::Refuse("Distinct: low > high");
  if (count == 0) return {};
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  if (span != UINT64_MAX && count > span + 1) {
    checklib_detail::random::Refuse("Distinct: more values asked than the range holds");
  }
  // Floyd: for j from size - count to size - 1, t drawn from [0, j], taken
  // unless taken already, when j is; then in order.
  checklib_detail::random::OffsetSet taken(count);
  const std::uint64_t first = span - (count - 1);
  for (std::uint64_t j = first, k = 0; k < count; ++j, ++k) {
    if (!taken.Insert(Offset(j))) taken.Insert(j);
  }
  return std::move(taken).Values(count, low);
}

CHECKLIB_ON_USE std::vector<std::int64_t> RandomSource::Partition(std::int64_t n, std::size_t parts,
                                                                  std::int64_t least) {
  using checklib_detail::random::Refuse;
  if (parts == 0) {
    if (n != 0) Refuse("Partition: no parts for n > 0");
    return {};
  }
  // parts * least and n less it, each within 64 bits, or refused.
  if (parts > static_cast<std::size_t>(INT64_MAX)) Refuse("Partition: parts * least overflows");
  const auto count = static_cast<std::int64_t>(parts);
  if ((least > 0 && least > INT64_MAX / count) || (least < 0 && least < INT64_MIN / count)) {
    Refuse("Partition: parts * least overflows");
  }
  const std::int64_t floor = count * least;
  if (n < floor) Refuse("Partition: n is below parts * least");
  if (floor < 0 && n > INT64_MAX + floor) Refuse("Partition: n - parts * least overflows");
  const std::int64_t spare = n - floor;
  // Stars and bars: parts - 1 cuts among spare + parts - 1 places, which
  // may pass INT64_MAX; each part is least and a gap of at most spare.
  const auto places = static_cast<std::uint64_t>(spare) + static_cast<std::uint64_t>(count - 1);
  std::vector<std::int64_t> result;
  result.reserve(parts);
  std::uint64_t before = 0;
  const auto put = [&](std::uint64_t cut) {
    result.push_back(static_cast<std::int64_t>(cut - before - 1) + least);
    before = cut;
  };
  if (parts > 1) {
    // The cuts are 1 + the offsets of a Distinct draw from [0, places - 1].
    checklib_detail::random::OffsetSet taken(parts - 1);
    const std::uint64_t span = places - 1, first = span - (parts - 2);
    for (std::uint64_t j = first, k = 0; k < parts - 1; ++j, ++k) {
      if (!taken.Insert(Offset(j))) taken.Insert(j);
    }
    for (const std::int64_t offset : std::move(taken).Values(parts - 1, 0)) {
      put(static_cast<std::uint64_t>(offset) + 1);
    }
  }
  put(places + 1);
  return result;
}

CHECKLIB_ON_USE std::vector<std::int64_t> RandomSource::NonDecreasing(std::size_t count,
                                                                      std::int64_t low,
                                                                      std::int64_t high) {
  using checklib_detail::random::Refuse;
  if (low > high) Refuse("NonDecreasing: low > high");
  if (count == 0) return {};
  const std::uint64_t span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
  // Stars and bars: the ith of count distinct values of [0, span + count -
  // 1], less i, is the ith value's offset.
  if (count - 1 > UINT64_MAX - span || span + (count - 1) > static_cast<std::uint64_t>(INT64_MAX)) {
    Refuse("NonDecreasing: the range and the count do not fit 64 bits");
  }
  std::vector<std::int64_t> values =
      Distinct(count, 0, static_cast<std::int64_t>(span + (count - 1)));
  for (std::size_t i = 0; i < count; ++i) {
    values[i] = static_cast<std::int64_t>(static_cast<std::uint64_t>(low) +
                                          (static_cast<std::uint64_t>(values[i]) - i));
  }
  return values;
}

CHECKLIB_ON_USE std::string RandomSource::Parentheses(std::size_t pairs) {
  std::string all(pairs, '(');
  all.append(pairs + 1, ')');
  Shuffle(all);
  // The turn that starts after the first lowest count has every count of
  // its prefixes above the lowest, so it is balanced up to its last ")".
  std::int64_t balance = 0, lowest = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    balance += all[i] == '(' ? 1 : -1;
    if (balance < lowest) {
      lowest = balance;
      start = i + 1;
    }
  }
  std::string text = all.substr(start) + all.substr(0, start);
  text.pop_back();
  return text;
}

CHECKLIB_ON_USE std::string RandomSource::String(std::size_t length, std::string_view alphabet) {
  if (alphabet.empty()) checklib_detail::random::Refuse("String: an empty alphabet");
  std::string text(length, ' ');
  for (char& c : text) {
    c = alphabet[static_cast<std::size_t>(
        Integer(0, static_cast<std::int64_t>(alphabet.size()) - 1))];
  }
  return text;
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::Renamed(std::vector<Edge> edges,
                                                                      std::int32_t n, bool swapEnds,
                                                                      const char* what) {
  for (const Edge& e : edges) {
    if (e.first < 1 || e.first > n || e.second < 1 || e.second > n) {
      Finish(Fail, Compose("RandomSource: ", what, ": the edge ", e.first, " ", e.second,
                           " has a vertex outside [1, ", n, "]"));
    }
  }
  const std::vector<std::int32_t> name = Permutation(n);
  for (Edge& e : edges) {
    e.first = name[static_cast<std::size_t>(e.first - 1)];
    e.second = name[static_cast<std::size_t>(e.second - 1)];
    if (swapEnds && Integer(0, 1) == 1) std::swap(e.first, e.second);
  }
  Shuffle(edges);
  return edges;
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::Relabel(std::vector<Edge> edges,
                                                                      std::int32_t n) {
  return Renamed(std::move(edges), n, false, "Relabel");
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::RelabelUndirected(
    std::vector<Edge> edges, std::int32_t n) {
  return Renamed(std::move(edges), n, true, "RelabelUndirected");
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::Tree(std::int32_t n) {
  if (n < 1) checklib_detail::random::Refuse("Tree: n < 1");
  std::vector<Edge> edges;
  if (n == 1) return edges;
  // A Pruefer sequence of n - 2 vertices, decoded in linear time.
  std::vector<std::int32_t> code(static_cast<std::size_t>(n - 2));
  for (std::int32_t& v : code) v = static_cast<std::int32_t>(Integer(1, n));
  std::vector<std::int32_t> degree(static_cast<std::size_t>(n) + 1, 1);
  for (const std::int32_t v : code) ++degree[static_cast<std::size_t>(v)];
  std::int32_t pointer = 1;
  while (degree[static_cast<std::size_t>(pointer)] != 1) ++pointer;
  std::int32_t leaf = pointer;
  for (const std::int32_t v : code) {
    edges.emplace_back(leaf, v);
    if (--degree[static_cast<std::size_t>(v)] == 1 && v < pointer) {
      leaf = v;
    } else {
      ++pointer;
      while (degree[static_cast<std::size_t>(pointer)] != 1) ++pointer;
      leaf = pointer;
    }
  }
  edges.emplace_back(leaf, n);
  // Each labelled tree is as likely already; the order of the edges and of
  // their ends is drawn as for the other trees.
  for (Edge& e : edges) {
    if (Integer(0, 1) == 1) std::swap(e.first, e.second);
  }
  Shuffle(edges);
  return edges;
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::PathLikeTree(std::int32_t n,
                                                                           std::int32_t spread) {
  if (n < 1 || spread < 1) checklib_detail::random::Refuse("PathLikeTree: n or spread below 1");
  std::vector<std::int32_t> parent(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t v = 2; v <= n; ++v) {
    parent[static_cast<std::size_t>(v)] =
        static_cast<std::int32_t>(Integer(std::max(1, v - spread), v - 1));
  }
  return checklib_detail::random::FromParents(*this, parent, n);
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::StarLikeTree(std::int32_t n,
                                                                           std::int32_t centres) {
  if (n < 1 || centres < 1 || centres > n) {
    checklib_detail::random::Refuse("StarLikeTree: centres not in [1, n]");
  }
  std::vector<std::int32_t> parent(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t v = 2; v <= n; ++v) {
    parent[static_cast<std::size_t>(v)] =
        v <= centres ? 1 : static_cast<std::int32_t>(Integer(1, centres));
  }
  return checklib_detail::random::FromParents(*this, parent, n);
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::Caterpillar(std::int32_t n,
                                                                          std::int32_t spine) {
  if (n < 1 || spine < 1 || spine > n)
    checklib_detail::random::Refuse("Caterpillar: spine not in [1, n]");
  std::vector<std::int32_t> parent(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t v = 2; v <= n; ++v) {
    parent[static_cast<std::size_t>(v)] =
        v <= spine ? v - 1 : static_cast<std::int32_t>(Integer(1, spine));
  }
  return checklib_detail::random::FromParents(*this, parent, n);
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::TreeOfDepth(std::int32_t n,
                                                                          std::int32_t depth) {
  if (n < 1 || depth < 0 || depth > n - 1 || (depth == 0 && n > 1)) {
    checklib_detail::random::Refuse("TreeOfDepth: no tree of n vertices has that depth");
  }
  std::vector<std::int32_t> parent(static_cast<std::size_t>(n) + 1, 0);
  // Vertices 1..depth+1 are the path from the root; any other hangs on one
  // of the vertices of depth below depth, which those are the first of.
  std::vector<std::int32_t> shallow;
  for (std::int32_t v = 1; v <= depth; ++v) shallow.push_back(v);
  std::vector<std::int32_t> level(static_cast<std::size_t>(n) + 1, 0);
  for (std::int32_t v = 2; v <= n; ++v) {
    const std::int32_t p = v <= depth + 1 ? v - 1 : Choice(shallow);
    parent[static_cast<std::size_t>(v)] = p;
    level[static_cast<std::size_t>(v)] = level[static_cast<std::size_t>(p)] + 1;
    if (v > depth + 1 && level[static_cast<std::size_t>(v)] < depth) shallow.push_back(v);
  }
  return checklib_detail::random::FromParents(*this, parent, n);
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::ConnectedGraph(std::int32_t n,
                                                                             std::int64_t m) {
  const std::int64_t most = static_cast<std::int64_t>(n) * (n - 1) / 2;
  if (n < 1 || m < n - 1 || m > most) {
    checklib_detail::random::Refuse("ConnectedGraph: m not in [n - 1, n(n - 1)/2]");
  }
  std::vector<Edge> edges = Tree(n);
  std::set<std::pair<std::int32_t, std::int32_t>> present;
  for (const Edge& e : edges) present.insert(std::minmax(e.first, e.second));
  std::vector<Edge> extra;
  if (2 * m > most) {
    // Dense: every missing pair, then the first of them in a drawn order.
    for (std::int32_t u = 1; u <= n; ++u) {
      for (std::int32_t v = u + 1; v <= n; ++v) {
        if (present.count({u, v}) == 0) extra.emplace_back(u, v);
      }
    }
    Shuffle(extra);
    extra.resize(static_cast<std::size_t>(m - (n - 1)));
  } else {
    while (static_cast<std::int64_t>(present.size()) < m) {
      const auto u = static_cast<std::int32_t>(Integer(1, n));
      const auto v = static_cast<std::int32_t>(Integer(1, n));
      if (u != v && present.insert(std::minmax(u, v)).second) extra.emplace_back(u, v);
    }
  }
  edges.insert(edges.end(), extra.begin(), extra.end());
  Shuffle(edges);
  return edges;
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::SimpleGraph(std::int32_t n,
                                                                          std::int64_t m) {
  const std::int64_t most = static_cast<std::int64_t>(n) * (n - 1) / 2;
  if (n < 1 || m < 0 || m > most) {
    checklib_detail::random::Refuse("SimpleGraph: m not in [0, n(n - 1)/2]");
  }
  // The pairs (i, j), i < j, numbered from 0 row by row; m of them drawn.
  std::vector<Edge> edges;
  edges.reserve(static_cast<std::size_t>(m));
  std::int64_t i = 1, rowStart = 0;
  const std::vector<std::int64_t> ks =
      m == 0 ? std::vector<std::int64_t>() : Distinct(static_cast<std::size_t>(m), 0, most - 1);
  for (const std::int64_t k : ks) {
    while (k >= rowStart + (n - i)) rowStart += n - i++;
    edges.emplace_back(static_cast<std::int32_t>(i),
                       static_cast<std::int32_t>(i + 1 + (k - rowStart)));
  }
  return RelabelUndirected(std::move(edges), n);
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::BipartiteGraph(std::int32_t left,
                                                                             std::int32_t right,
                                                                             std::int64_t m) {
  const std::int64_t most = static_cast<std::int64_t>(left) * right;
  if (left < 0 || right < 0 || m < 0 || m > most) {
    checklib_detail::random::Refuse("BipartiteGraph: m not in [0, left * right]");
  }
  // The pairs numbered from 0, left vertex by left vertex.
  std::vector<Edge> edges;
  edges.reserve(static_cast<std::size_t>(m));
  const std::vector<std::int64_t> ks =
      m == 0 ? std::vector<std::int64_t>() : Distinct(static_cast<std::size_t>(m), 0, most - 1);
  for (const std::int64_t k : ks) {
    edges.emplace_back(static_cast<std::int32_t>(1 + k / right),
                       static_cast<std::int32_t>(left + 1 + k % right));
  }
  Shuffle(edges);
  return edges;
}

CHECKLIB_ON_USE std::vector<RandomSource::Edge> RandomSource::Dag(std::int32_t n, std::int64_t m) {
  const std::int64_t most = static_cast<std::int64_t>(n) * (n - 1) / 2;
  if (n < 1 || m < 0 || m > most) checklib_detail::random::Refuse("Dag: m not in [0, n(n - 1)/2]");
  const std::vector<std::int32_t> order = Permutation(n);
  // The pairs (i, j), i < j, of the order, numbered from 0; m of them drawn.
  std::vector<Edge> edges;
  edges.reserve(static_cast<std::size_t>(m));
  // The ks come in increasing order, so the row of each is found from the
  // row of the one before.
  std::int64_t i = 0, rowStart = 0;
  // No pair to draw from when there is no edge (a single vertex has none).
  const std::vector<std::int64_t> ks =
      m == 0 ? std::vector<std::int64_t>() : Distinct(static_cast<std::size_t>(m), 0, most - 1);
  for (const std::int64_t k : ks) {
    while (k >= rowStart + (n - 1 - i)) rowStart += n - 1 - i++;
    const std::int64_t j = i + 1 + (k - rowStart);
    edges.emplace_back(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }
  Shuffle(edges);
  return edges;
}

}  // namespace checklib

// ---- checklib/syntax/real_compare.cc ----

#include <cmath>
#include <limits>


namespace checklib {

bool RealsWithin(double output, double answer, double epsilon) {
  if (output == answer) return true;
  if (!std::isfinite(output) || !std::isfinite(answer)) return false;
  // No error allowed is no error at all, however small the difference.
  if (!(epsilon > 0)) return false;
  // Near the largest doubles the difference and the bound would overflow to
  // infinity, so both sides are taken at a sixteenth there; below, the
  // scale is 1 and changes nothing.
  constexpr double Large = 0x1p1000;
  const double scale = std::fmax(std::fabs(output), std::fabs(answer)) > Large ? 0x1p-4 : 1.0;
  output *= scale;
  answer *= scale;
  const double difference = std::fabs(output - answer);
  // Each value is its decimal text rounded to half a unit in the last place,
  // and the subtraction and the product round once more: a margin of a few
  // units of the larger value covers all of them and nothing a judge would
  // call an error.
  constexpr double Unit = std::numeric_limits<double>::epsilon();
  const double margin = 2 * Unit * std::fmax(std::fabs(output), std::fabs(answer));
  const double allowed = std::fmax(epsilon * scale, epsilon * std::fabs(answer)) * (1 + 4 * Unit);
  return difference <= allowed + margin;
}

ShortString RealMismatch(std::int32_t position, double output, double answer) {
  return text::WrongNumber + FormatInt(position, 0) + text::WrongNumberTail +
         FormatReal(output, ShortestReal) + text::Versus + FormatReal(answer, ShortestReal);
}

}  // namespace checklib

// ---- checklib/syntax/real_syntax.cc ----

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace checklib {

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// Far beyond any exponent a double can show, yet far from overflowing, and
// more than a token of MaxRealLength can move the order by.
constexpr long DecimalOrderLimit = 1000000;
static_assert(MaxRealLength < DecimalOrderLimit / 2);

}  // namespace

std::optional<double> ParseReal(const unsigned char* token, std::size_t size) {
  // Past the bound the decimal order below would no longer be exact.
  if (size == 0 || size > MaxRealLength) return std::nullopt;
  std::size_t i = 0;
  const bool negative = token[0] == '-';
  if (token[0] == '+' || token[0] == '-') ++i;
  // from_chars takes a minus sign but no plus.
  const std::size_t number = token[0] == '+' ? 1 : 0;

  // The decimal order of the first significant digit, to tell an underflow
  // from an overflow when from_chars reports either as out of range.
  long order = -1;
  bool significant = false;
  const std::size_t wholeStart = i;
  for (; i < size && IsDigit(token[i]); ++i) {
    if (significant) {
      if (order < DecimalOrderLimit) ++order;
    } else if (token[i] != '0') {
      significant = true;
      order = 0;
    }
  }
  if (i == wholeStart) return std::nullopt;
  if (i < size && token[i] == '.') {
    const std::size_t fractionStart = ++i;
    for (; i < size && IsDigit(token[i]); ++i) {
      if (significant) continue;
      if (token[i] != '0') {
        significant = true;
      } else if (order > -DecimalOrderLimit) {
        --order;
      }
    }
    if (i == fractionStart) return std::nullopt;
  }
  if (i < size && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < size && (token[i] == '+' || token[i] == '-')) negativeExponent = token[i++] == '-';
    const std::size_t exponentStart = i;
    long exponent = 0;
    for (; i < size && IsDigit(token[i]); ++i) {
      if (exponent < DecimalOrderLimit) exponent = exponent * 10 + (token[i] - '0');
    }
    if (i == exponentStart) return std::nullopt;
    order += negativeExponent ? -exponent : exponent;
  }
  if (i != size) return std::nullopt;

  const char* const first = reinterpret_cast<const char*>(token) + number;
  const char* const last = reinterpret_cast<const char*>(token) + size;
  double value = 0;
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    if (order >= 0) return std::nullopt;
    return negative ? -0.0 : 0.0;
  }
  if (error != std::errc() || end != last) return std::nullopt;
#else
  // A standard library without from_chars for doubles (libc++ before 17):
  // strtod, correctly rounded as well, on the token checked above, in the C
  // locale's form that a program keeps unless it calls setlocale.
  char copy[MaxRealLength + 1];
  std::memcpy(copy, first, static_cast<std::size_t>(last - first));
  copy[last - first] = '\0';
  char* end = nullptr;
  errno = 0;
  value = std::strtod(copy, &end);
  if (end != copy + (last - first)) return std::nullopt;
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  if (errno == ERANGE && value == 0) return negative ? -0.0 : 0.0;
#endif
  return value;
}

}  // namespace checklib

// ---- checklib/syntax/exact_decimal.cc ----
// Exact comparison of a decimal text with a double, apart from the rest so
// that only a program with bounded reals links it.

#include <cmath>
#include <cstddef>
#include <cstdint>


namespace checklib {

// The sign of the token's exact decimal value less the double's exact
// value, both finite: for a value that rounds onto a bound, whether the
// text itself stands past it.
int checklib_detail::CompareExactly(std::string_view t, double bound) {
  // The token as digits and the power of ten of the last one.
  const bool negative = !t.empty() && t[0] == '-';
  std::string_view digitsAt = t;
  long exponent = 0;
  const std::size_t e = t.find_first_of("eE");
  if (e != std::string_view::npos) {
    std::size_t i = e + 1;
    const bool down = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    for (; i < t.size(); ++i) {
      if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
    }
    if (down) exponent = -exponent;
    digitsAt = std::string_view(t.data(), e);
  }
  static unsigned char text[MaxRealLength + 1];
  if (t.size() > MaxRealLength) return 0;
  std::size_t n = 0;
  bool point = false;
  for (const char c : digitsAt) {
    if (c == '.') {
      point = true;
    } else if ((c >= '0' && c <= '9')) {
      if (n == 0 && c == '0') {
        if (point) --exponent;
        continue;
      }
      text[n++] = static_cast<unsigned char>(c - '0');
      if (point) --exponent;
    }
  }
  while (n > 0 && text[n - 1] == 0) {
    --n;
    ++exponent;
  }
  // The bound as m * 2^k, then as digits times a power of ten: m * 2^k
  // for k >= 0, m * 5^-k over 10^-k below.
  const bool boundNegative = bound < 0;
  const double magnitude = boundNegative ? -bound : bound;
  static unsigned char exact[800];  // lowest digit first, at most 767
  std::size_t size = 0;
  long exactExponent = 0;
  if (magnitude != 0) {
    int k = 0;
    const double fraction = std::frexp(magnitude, &k);
    std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    k -= 53;
    // An odd m, so that -k is at most 1074 and the digits at most 767.
    while ((m & 1) == 0 && k < 0) {
      m >>= 1;
      ++k;
    }
    for (; m != 0; m /= 10) exact[size++] = static_cast<unsigned char>(m % 10);
    const unsigned factor = k >= 0 ? 2 : 5;
    for (int step = 0; step < (k >= 0 ? k : -k); ++step) {
      unsigned carry = 0;
      for (std::size_t d = 0; d < size; ++d) {
        const unsigned product = exact[d] * factor + carry;
        exact[d] = static_cast<unsigned char>(product % 10);
        carry = product / 10;
      }
      for (; carry != 0; carry /= 10) exact[size++] = static_cast<unsigned char>(carry % 10);
    }
    exactExponent = k >= 0 ? 0 : k;
    std::size_t low = 0;
    while (exact[low] == 0) ++low;
    exactExponent += static_cast<long>(low);
    for (std::size_t d = low; d < size; ++d) exact[d - low] = exact[d];
    size -= low;
  }
  // Signs first; then the magnitudes, by their orders, then digit by digit.
  const int tokenSign = n == 0 ? 0 : negative ? -1 : 1;
  const int boundSign = size == 0 ? 0 : boundNegative ? -1 : 1;
  if (tokenSign != boundSign) return tokenSign < boundSign ? -1 : 1;
  if (tokenSign == 0) return 0;
  int order = 0;
  const long tokenTop = exponent + static_cast<long>(n);
  const long boundTop = exactExponent + static_cast<long>(size);
  if (tokenTop != boundTop) {
    order = tokenTop < boundTop ? -1 : 1;
  } else {
    for (std::size_t i = 0; order == 0 && (i < n || i < size); ++i) {
      const int a = i < n ? text[i] : 0, b = i < size ? exact[size - 1 - i] : 0;
      order = a < b ? -1 : a > b ? 1 : 0;
    }
  }
  return tokenSign * order;
}

}  // namespace checklib

// ---- checklib/syntax/format_syntax.cc ----

#include <cstddef>

namespace checklib {

namespace checklib_detail {

bool IsFormatFloat(std::string_view t) {
  std::size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
  std::size_t digits = 0;
  while (i < t.size() && (t[i] >= '0' && t[i] <= '9')) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && (t[i] >= '0' && t[i] <= '9'); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < t.size() && (t[i] >= '0' && t[i] <= '9')) ++i;
    if (i == start) return false;
  }
  return i == t.size();
}

}  // namespace checklib_detail

}  // namespace checklib

// ---- checklib/syntax/rules_syntax.cc ----

#include <cstddef>


namespace checklib {

namespace checklib_detail::rules {

namespace {
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
}  // namespace

// "+" or "-"? then digits.
bool IsDecimalInteger(std::string_view t) {
  const std::size_t sign = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  if (t.size() == sign) return false;
  for (std::size_t i = sign; i < t.size(); ++i) {
    if (!IsDigit(static_cast<unsigned char>(t[i]))) return false;
  }
  return true;
}

// The value of a decimal integer token (its grammar checked), false past
// [min, max], the type's range.
bool IntegerValue(std::string_view t, std::int64_t min, std::int64_t max, std::int64_t& value) {
  const std::uint64_t top = std::uint64_t{1} << 63;
  const auto parts =
      SplitInteger(reinterpret_cast<const unsigned char*>(t.data()), t.size(), 0, top);
  if (!parts || parts->Over) return false;
  const std::uint64_t limit = parts->Negative ? std::uint64_t{0} - static_cast<std::uint64_t>(min)
                                              : static_cast<std::uint64_t>(max);
  if (parts->Magnitude > limit) return false;
  value = parts->Negative ? static_cast<std::int64_t>(std::uint64_t{0} - parts->Magnitude)
                          : static_cast<std::int64_t>(parts->Magnitude);
  return true;
}

// "-"? then "0" or digits without a leading zero, then "." and digits or
// nothing; a value of zero takes no "-". The decimals are counted.
bool IsCanonicalDecimal(std::string_view t, bool canonical, int& decimals) {
  std::size_t i = !t.empty() && (t[0] == '-' || (!canonical && t[0] == '+')) ? 1 : 0;
  const std::size_t whole = i;
  while (i < t.size() && IsDigit(static_cast<unsigned char>(t[i]))) ++i;
  if (i == whole) return false;
  if (canonical && t[whole] == '0' && i > whole + 1) return false;
  decimals = 0;
  bool nonzero = false;
  for (std::size_t k = whole; k < i; ++k) nonzero |= t[k] != '0';
  if (i < t.size()) {
    if (t[i] != '.' || i + 1 == t.size()) return false;
    for (++i; i < t.size(); ++i, ++decimals) {
      if (!IsDigit(static_cast<unsigned char>(t[i]))) return false;
      nonzero |= t[i] != '0';
    }
  }
  return !(canonical && t[0] == '-' && !nonzero);
}

// A float in the one form a package's own file gives it: "-"? then "0" or
// digits with no leading zero, then "." and digits or nothing, then "e",
// "-"? and digits with no leading zero or nothing; no "+", no bare point, and
// a value of zero takes no "-".
bool IsCanonicalFloat(std::string_view t) {
  // Views cut by hand: substr's check of its place would tie a throw in.
  const std::size_t e = t.find('e');
  int decimals = 0;
  if (!IsCanonicalDecimal({t.data(), e == std::string_view::npos ? t.size() : e}, true, decimals)) {
    return false;
  }
  if (e == std::string_view::npos) return true;
  const std::string_view exponent(t.data() + e + 1, t.size() - e - 1);
  return IsCanonicalDecimal(exponent, true, decimals) && decimals == 0 &&
         exponent.find('.') == std::string_view::npos;
}

// Whether a decimal token has a digit other than 0 before its exponent.
bool HasNonzeroDigit(std::string_view t) {
  for (const char c : t) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// A float of the format's grammar, as ParseReal reads it: a digit put on
// each side of a bare point.
std::optional<double> FloatOf(std::string_view t) {
  if (t.size() > MaxRealLength) return std::nullopt;
  static unsigned char spelled[MaxRealLength + 2];
  std::size_t n = 0, i = 0;
  if (t[0] == '+' || t[0] == '-') spelled[n++] = static_cast<unsigned char>(t[i++]);
  if (t[i] == '.') spelled[n++] = '0';
  for (; i < t.size(); ++i) {
    spelled[n++] = static_cast<unsigned char>(t[i]);
    if (t[i] == '.' && (i + 1 == t.size() || !IsDigit(static_cast<unsigned char>(t[i + 1])))) {
      spelled[n++] = '0';
    }
  }
  return ParseReal(spelled, n);
}

}  // namespace checklib_detail::rules

}  // namespace checklib

// ---- checklib/judge/start_up.cc ----


namespace checklib {

void StartUp() {
  const int count = platform::ArgumentCount();
  // Tested before the result file is recorded, so the usage failure always
  // goes to the console.
  if (count != 3 && count != 4) Finish(Fail, text::UsageMessage);
  SetResultFile(count == 4 ? platform::Argument(4) : "");
  OpenStreams(platform::Argument(1), platform::Argument(2), platform::Argument(3));
}

void SetResultFile(const char* path) {
  checklib_detail::ResultFileState& result = checklib_detail::ResultFile;
  result.Path = path;
  result.Name = checklib_detail::PathName(path);
}

namespace {

void OpenOutput(const char* output) {
  if (output != nullptr) {
    checklib_detail::StreamControl::Open(OutputFile, output, Output);
  } else {
    checklib_detail::StreamControl::Attach(OutputFile, platform::StandardInput, "standard input",
                                           Output);
  }
}

}  // namespace

void OpenStreams(const char* input, const char* output, const char* answer) {
  checklib_detail::StreamControl::Open(InputFile, input, Input);
  OpenOutput(output);
  checklib_detail::StreamControl::Open(AnswerFile, answer, Answer);
}

void OpenValidatorStreams(const char* input, const char* output, const char* answer) {
  checklib_detail::StreamControl::Open(InputFile, input, Input);
  checklib_detail::StreamControl::Open(AnswerFile, answer, Answer);
  if (!AnswerFile.State.DataFile.IsOpen) Finish(Fail, text::MissingFile + AnswerFile.FileName());
  OpenOutput(output);
}

void FinishWithoutVerdict() { Finish(Fail, text::NoVerdict); }

const char* ProgramNameOr(const char* fallback) {
  const char* name = platform::ProgramName();
  return *name != '\0' ? name : fallback;
}

}  // namespace checklib

// ---- checklib/read/stream_int64.cc ----
// The stream's 64-bit integers, with bounds and in strict decimal.
#include <climits>


namespace checklib {

namespace checklib_detail::int64_reads {

// The common token straight from the buffer (see Int64Token), a stop of
// TokenStops after it: with strict in its one form, without it with a "+"
// allowed. Returns the stop's index, or 0 for any other token.
std::uint32_t Fast(const unsigned char* buffer, std::uint32_t pos, std::uint32_t end, bool strict,
                   std::int64_t& value) {
  const unsigned char* const stop =
      plain_decimal::Int64Token(buffer + pos, buffer + end, strict, !strict, value);
  return stop != nullptr && plain_decimal::IsTokenStop(*stop)
             ? static_cast<std::uint32_t>(stop - buffer)
             : 0;
}

}  // namespace checklib_detail::int64_reads

std::int64_t InputStream::ReadInt64() {
  if (State.Rules != nullptr) {
    return State.Rules->Integer(*this, INT64_MIN, INT64_MAX, false, nullptr);
  }
  SeekEnd();
  std::int64_t fast;
  if (!AtEnd()) {
    const std::uint32_t stop = checklib_detail::int64_reads::Fast(
        State.DataFile.Buffer, State.DataFile.Pos, State.DataFile.End, false, fast);
    if (stop != 0) {
      State.DataFile.Pos = stop;
      State.CurrentChar = State.DataFile.Buffer[stop];
      return fast;
    }
  }
  const ShortString token = ReadToken(Blanks, TokenStops);
  const auto value = ParseInt64(token.Data, token.Length);
  if (!value) NotExpected(token, text::Int64Expected);
  return *value;
}

std::int64_t InputStream::ReadInt64(std::int64_t min, std::int64_t max, ValueName name) {
  std::int64_t fast;
  // The common token of a package's own file, without a call to the rules.
  if (checklib_detail::BoundedFastInteger(State, min, max, name, fast)) return fast;
  const checklib_detail::Bounds bounds = {name, min, max};
  const std::int64_t value = State.Rules != nullptr
                                 ? State.Rules->Integer(*this, INT64_MIN, INT64_MAX, false, &bounds)
                                 : ReadInt64();
  if (value < min || value > max) {
    OutOfRange(name, FormatInt64(value, 0), FormatInt64(min, 0), FormatInt64(max, 0));
  }
  if (checklib_detail::Constraints != nullptr) {
    checklib_detail::Constraints->Integer(State.Role, name.View(), value, min, max);
  }
  return value;
}

std::int64_t InputStream::ReadStrictInt64(std::int64_t min, std::int64_t max, ValueName name) {
  std::int64_t value;
  if (State.Rules != nullptr) {
    const checklib_detail::Bounds bounds = {name, min, max};
    value = State.Rules->Integer(*this, INT64_MIN, INT64_MAX, true, &bounds);
  } else {
    SeekEnd();
    const std::uint32_t stop =
        AtEnd() ? 0
                : checklib_detail::int64_reads::Fast(State.DataFile.Buffer, State.DataFile.Pos,
                                                     State.DataFile.End, true, value);
    if (stop != 0) {
      State.DataFile.Pos = stop;
      State.CurrentChar = State.DataFile.Buffer[stop];
    } else {
      const ShortString token = ReadToken(Blanks, TokenStops);
      const auto parsed = plain_decimal::IsCanonicalInteger(token.Data, token.Length)
                              ? ParseInt64(token.Data, token.Length)
                              : std::nullopt;
      if (!parsed) NotExpected(token, text::DecimalExpected);
      value = *parsed;
    }
  }
  if (value < min || value > max) {
    OutOfRange(name, FormatInt64(value, 0), FormatInt64(min, 0), FormatInt64(max, 0));
  }
  if (checklib_detail::Constraints != nullptr) {
    checklib_detail::Constraints->Integer(State.Role, name.View(), value, min, max);
  }
  return value;
}

std::int32_t InputStream::ReadStrictLong(std::int32_t min, std::int32_t max, ValueName name) {
  return static_cast<std::int32_t>(ReadStrictInt64(min, max, name));
}

std::int64_t checklib_detail::StreamAccess::BoundedInteger(InputStream& stream,
                                                           const Bounds& bounds, bool wide) {
  if (stream.State.Rules != nullptr) {
    return wide ? stream.State.Rules->Integer(stream, INT64_MIN, INT64_MAX, false, &bounds)
                : stream.State.Rules->Integer(stream, INT32_MIN, INT32_MAX, false, &bounds);
  }
  return wide ? stream.ReadInt64() : stream.ReadLong();
}

}  // namespace checklib

// ---- checklib/read/stream_interactive.cc ----
// What only a talk with a running submission uses of the stream, apart from
// the rest so that a checker that talks with none links none of it.
#include <cstring>


namespace checklib {

using checklib_detail::StreamBufferSize;
using checklib_detail::StreamFile;

void checklib_detail::StreamAccess::MakeInteractive(InputStream& stream,
                                                    bool (*beforeRead)(InputStream&)) {
  stream.State.DataFile.Interactive = true;
  stream.State.DataFile.BeforeRead = beforeRead;
  stream.State.DataFile.LoadPending = InputStream::LoadInteractive;
}

void InputStream::LoadInteractive(InputStream& stream) {
  StreamFile& f = stream.State.DataFile;
  stream.State.Pending = false;
  // What was read ahead while the checker wrote is there already.
  if (f.Pos < f.End) {
    stream.State.CurrentChar = f.Buffer[f.Pos];
  } else {
    stream.State.CurrentChar = stream.Refill() ? f.Buffer[0] : EndMarker;
  }
  if (f.SkipLf) {
    f.SkipLf = false;
    if (stream.State.CurrentChar == '\n') {
      stream.StepLazily();
      if (stream.State.Pending) LoadInteractive(stream);
    }
  }
}

bool checklib_detail::StreamAccess::HasUnread(const InputStream& stream) {
  return stream.State.DataFile.Pos < stream.State.DataFile.End;
}

int checklib_detail::StreamAccess::DescriptorOf(const InputStream& stream) {
  return stream.State.DataFile.IsOpen ? stream.State.DataFile.Fd : -1;
}

std::size_t checklib_detail::StreamAccess::PutAhead(InputStream& stream, const unsigned char* bytes,
                                                    std::size_t size) {
  StreamFile& f = stream.State.DataFile;
  LetGoRead(stream);
  const std::size_t room = StreamBufferSize - f.End;
  const std::size_t taken = size < room ? size : room;
  std::memcpy(f.Buffer + f.End, bytes, taken);
  f.End += static_cast<std::uint32_t>(taken);
  return taken;
}

}  // namespace checklib

// ---- checklib/read/stream_ahead.cc ----
// Reading ahead into the free end of a stream's buffer, for a talk with a
// running submission and for a long text read whole: apart from the rest,
// so that a program that does neither links none of it.
#include <cstring>


namespace checklib {

using checklib_detail::StreamBufferSize;
using checklib_detail::StreamFile;

void checklib_detail::StreamAccess::LetGoRead(InputStream& stream) {
  StreamFile& f = stream.State.DataFile;
  if (f.Pos > 0) {
    stream.LetGo(f.Pos);
    std::memmove(f.Buffer, f.Buffer + f.Pos, f.End - f.Pos);
    f.End -= f.Pos;
    f.Pos = 0;
  }
}

int checklib_detail::StreamAccess::ReadAhead(InputStream& stream) {
  StreamFile& f = stream.State.DataFile;
  // Past the end, or nothing to read from: there is nothing more to take.
  if (!f.IsOpen || (!stream.State.Pending && stream.State.CurrentChar == EndMarker)) return 0;
  LetGoRead(stream);
  if (f.End >= StreamBufferSize) return -1;
  const auto got = platform::Read(f.Fd, f.Buffer + f.End, StreamBufferSize - f.End);
  if (got < 0) stream.Finish(Fail, text::ReadError + stream.State.FileName);
  if (got == 0) return 0;
  f.End += static_cast<std::uint32_t>(got);
  return 1;
}

}  // namespace checklib

// ---- checklib/read/stream_place.cc ----
// The place in a reading error's message, and the count of lines it comes
// from: linked by the programs whose streams say where, the ruled ones and
// those of the forms that say it.
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif


namespace checklib {

checklib_detail::LineEnds checklib_detail::CountLineEnds(const unsigned char* bytes,
                                                         std::size_t size) {
  LineEnds ends{0, 0};
  // The C library's search first, which passes a line of numbers at many
  // bytes a cycle; the count starts at the first line end it finds.
  const void* const first = std::memchr(bytes, '\n', size);
  if (first == nullptr) return ends;
  std::size_t i = static_cast<std::size_t>(static_cast<const unsigned char*>(first) - bytes);
#if defined(__SSE2__)
  // 64 bytes a step, each of 16 lanes counting its own line ends up to 252:
  // a stream that says where counts every line it lets go, and a file of
  // short lines has many. The last step that met one is searched at the end.
  const __m128i lf = _mm_set1_epi8('\n'), zero = _mm_setzero_si128();
  const auto total = [&](__m128i lanes) {
    const __m128i sums = _mm_sad_epu8(lanes, zero);
    return static_cast<std::uint64_t>(_mm_cvtsi128_si32(sums)) +
           static_cast<std::uint64_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  };
  const auto at = [&](std::size_t k) {
    return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k)), lf);
  };
  __m128i lanes = zero;
  unsigned steps = 0;
  std::size_t lastStep = size;
  for (; i + 64 <= size; i += 64) {
    const __m128i a = at(i), b = at(i + 16), c = at(i + 32), d = at(i + 48);
    // A line end is -1 in its lane: four of them are at least -4.
    lanes = _mm_sub_epi8(lanes, _mm_add_epi8(_mm_add_epi8(a, b), _mm_add_epi8(c, d)));
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) != 0) lastStep = i;
    if (++steps == 63) {
      ends.Count += total(lanes);
      lanes = zero;
      steps = 0;
    }
  }
  ends.Count += total(lanes);
  if (lastStep != size) {
    std::size_t k = lastStep + 64;
    while (bytes[k - 1] != '\n') --k;
    ends.AfterLast = k;
  }
#endif
  for (; i < size; ++i) {
    if (bytes[i] != '\n') continue;
    ++ends.Count;
    ends.AfterLast = i + 1;
  }
  return ends;
}

ShortString checklib_detail::PlacedAt(const StreamFile& f, std::uint64_t place,
                                      const ShortString& message) {
  std::uint64_t line = f.LinesBefore + 1, start = f.LineStart;
  // A place among the bytes let go is known only on the line that goes on
  // into the buffer; before it, no place rather than a wrong one.
  if (place < start) return message;
  if (place >= f.Offset) {
    const std::uint64_t upTo = place - f.Offset < f.End ? place - f.Offset : f.End;
    const LineEnds ends = CountLineEnds(f.Buffer, static_cast<std::size_t>(upTo));
    line += ends.Count;
    if (ends.Count != 0) start = f.Offset + ends.AfterLast;
  }
  return Compose("line ", line, ", column ", place - start + 1, ": ", message);
}

ShortString checklib_detail::StreamAccess::PlacedClassic(const InputStream& stream,
                                                         std::uint64_t place,
                                                         const ShortString& message) {
  // Lines no longer counted (the program reads bytes): no place, rather
  // than a wrong one.
  if (stream.State.DataFile.CountLines == nullptr) return message;
  const std::uint64_t at = place == CurrentPlace ? stream.Here()
                           : place == TokenPlace ? stream.LastTokenStart()
                                                 : place;
  return PlacedAt(stream.State.DataFile, at, message);
}

std::uint64_t InputStream::LastTokenStart() const {
  if (State.DataFile.TokenEnd == Here()) return State.DataFile.TokenStart;
  // Read whole in the buffer, so that the blank before it is there too, or
  // it starts the buffer's bytes.
  std::uint32_t p = State.DataFile.Pos;
  while (p > 0 && !TokenStops.Contains(State.DataFile.Buffer[p - 1])) --p;
  return State.DataFile.Offset + p;
}

}  // namespace checklib

// ---- checklib/read/stream_long_range.cc ----
// ReadLong with bounds.
#include <climits>


namespace checklib {

std::int32_t InputStream::ReadLong(std::int32_t min, std::int32_t max, ValueName name) {
  std::int64_t fast;
  // The common token of a package's own file, without a call to the rules.
  if (checklib_detail::BoundedFastInteger(State, min, max, name, fast))
    return static_cast<std::int32_t>(fast);
  const checklib_detail::Bounds bounds = {name, min, max};
  const std::int32_t value = State.Rules != nullptr
                                 ? static_cast<std::int32_t>(State.Rules->Integer(
                                       *this, INT32_MIN, INT32_MAX, false, &bounds))
                                 : ReadLong();
  if (value < min || value > max) {
    OutOfRange(name, FormatInt(value, 0), FormatInt(min, 0), FormatInt(max, 0));
  }
  if (checklib_detail::Constraints != nullptr) {
    checklib_detail::Constraints->Integer(State.Role, name.View(), value, min, max);
  }
  return value;
}

}  // namespace checklib

// ---- checklib/read/stream_range.cc ----
// What every bounded read ends the run with, in a file of its own: each
// bounded read is in its own file too, so that a program links only those it
// calls.

namespace checklib {

// Null but while a validator records its values for a constraints file.
const checklib_detail::ConstraintRecorder* checklib_detail::Constraints = nullptr;

void InputStream::OutOfRange(ValueName name, const ShortString& value, const ShortString& min,
                             const ShortString& max) {
  FinishAt(checklib_detail::TokenPlace, WrongAnswer,
           Compose(name, text::Equals, value, text::IsOutOf, min, text::ListSeparator, max,
                   text::CloseBracket));
}

}  // namespace checklib

// ---- checklib/read/stream_real_range.cc ----
// ReadReal with bounds, apart from ReadReal so that a checker that reads
// reals without bounds links no real-number formatting.

namespace checklib {

namespace {

// The digits after the token's point, before any exponent.
int DecimalsOf(std::string_view token) {
  const std::size_t point = token.find('.');
  if (point == std::string_view::npos) return 0;
  const std::size_t exponent = token.find_first_of("eE", point);
  const std::size_t end = exponent == std::string_view::npos ? token.size() : exponent;
  return static_cast<int>(end - point - 1);
}

}  // namespace

double InputStream::ReadReal(double min, double max, ValueName name, int maxDecimals) {
  double value;
  std::string_view token;
  ShortString classic;
  if (State.Rules != nullptr) {
    value = State.Rules->Real(*this);
    // The rules' token is the stream's text, just collected.
    token = {reinterpret_cast<const char*>(State.Text),
             static_cast<std::size_t>(State.DataFile.TokenEnd - State.DataFile.TokenStart)};
  } else {
    classic = ReadToken(Blanks, TokenStops);
    const auto parsed = ParseReal(classic.Data, classic.Length);
    if (!parsed) NotExpected(classic, text::RealExpected);
    value = *parsed;
    token = {classic.Chars(), classic.Length};
  }
  if (maxDecimals >= 0 && DecimalsOf(token) > maxDecimals) {
    FinishAt(checklib_detail::TokenPlace, WrongFormat,
             Compose("expected at most ", maxDecimals, " decimals, found ", QuoteText(token)));
  }
  return BoundedReal(value, min, max, name, token);
}

double InputStream::BoundedReal(double value, double min, double max, ValueName name,
                                std::string_view token) {
  bool within = value >= min && value <= max;
  // A text just past a bound can round onto it: its own digits decide.
  if (within && !token.empty() && (value == min || value == max)) {
    within = !(value == min && checklib_detail::CompareExactly(token, min) < 0) &&
             !(value == max && checklib_detail::CompareExactly(token, max) > 0);
  }
  if (!within) {
    // The text as it stands where the double would show the bound itself.
    OutOfRange(name,
               value == min || value == max ? Compose(token) : FormatReal(value, ShortestReal),
               FormatReal(min, ShortestReal), FormatReal(max, ShortestReal));
  }
  if (checklib_detail::Constraints != nullptr) {
    checklib_detail::Constraints->Real(State.Role, name.View(), value, min, max);
  }
  return value;
}

}  // namespace checklib

// ---- checklib/read/stream_reals.cc ----
// The stream's real-number reads, apart from the rest of the stream so that
// a checker that reads no real links no real-number code.

namespace checklib {

double InputStream::ReadReal() {
  if (State.Rules != nullptr) return State.Rules->Real(*this);
  const ShortString token = ReadToken(Blanks, TokenStops);
  const auto value = ParseReal(token.Data, token.Length);
  if (!value) NotExpected(token, text::RealExpected);
  return *value;
}

}  // namespace checklib

// ---- checklib/read/stream_rules.cc ----
// The Exact and Format rules' readers, which a stream takes in place of the
// classic ones once SetRules names them, and the readers that only rules
// give a meaning to.
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif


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
  [[noreturn]] static void Expected(InputStream& s, const char* what) {
    Mark(s);
    s.Finish(WrongFormat, Compose("expected ", what, ", found ", Found(s)));
  }
  [[noreturn]] static void ExpectedToken(InputStream& s, const char* what, std::string_view token) {
    s.FinishAt(s.LastTokenStart(), WrongFormat,
               Compose("expected ", what, ", found ", QuoteText(token)));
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
  static std::string_view NonEmptyToken(InputStream& s, const char* what) {
    const std::string_view token = Token(s);
    if (token.empty()) Expected(s, what);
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
    const std::string_view token = NonEmptyToken(s, "an integer");
    const bool canonical = Exact(s) || strict;
    if (!(canonical ? plain_decimal::IsCanonicalInteger(
                          reinterpret_cast<const unsigned char*>(token.data()), token.size())
                    : IsDecimalInteger(token))) {
      ExpectedToken(s,
                    canonical ? "an integer in its one form (no \"+\", leading zero or \"-0\")"
                              : "a decimal integer",
                    token);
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

  static double Real(InputStream& s) {
    const std::string_view token = NonEmptyToken(s, "a real number");
    int decimals = 0;
    if (Exact(s) ? !IsCanonicalDecimal(token, true, decimals) : !IsFormatFloat(token)) {
      ExpectedToken(
          s,
          Exact(s) ? "a real number in plain decimal (no exponent, \"+\", leading zero or \"-0\")"
                   : "a real number",
          token);
    }
    return Value(s, token);
  }
  // A package's own file holds no value that a double cannot: under Exact
  // rules one that rounds to 0 is refused as one that rounds to infinity is.
  static double Value(InputStream& s, std::string_view token) {
    const auto value = FloatOf(token);
    if (!value || (Exact(s) && *value == 0 && HasNonzeroDigit(token))) {
      ExpectedToken(s, "a real number within the double range", token);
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
    if (checklib_detail::Constraints != nullptr) {
      checklib_detail::Constraints->Integer(s.Role(), name.View(), static_cast<std::int64_t>(size),
                                            static_cast<std::int64_t>(minLength),
                                            static_cast<std::int64_t>(maxLength));
    }
    text = {reinterpret_cast<const char*>(out), size};
    return true;
  }

  // A real's token by the stream's rules; the classic one is kept in
  // classic, which the view then shows.
  static std::string_view RealToken(InputStream& s, ShortString& classic) {
    if (s.State.Rules != nullptr) return NonEmptyToken(s, "a real number");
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
                       bool hasBefore, std::int64_t before, std::uint64_t* seen, std::int64_t* out,
                       std::size_t room, std::uint64_t& place) {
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
                                                           std::int64_t* out, std::size_t room) {
  using namespace checklib_detail::rules;
  StreamFile& f = stream.State.DataFile;
  if (stream.State.Rules != &ExactTable || stream.State.Pending) return 0;
  std::uint64_t place = 0;
  std::size_t n = 0;
  switch (sequence) {
    case Sequence::Increasing:
      n = IntegerRun<Sequence::Increasing>(f, first, min, max, hasBefore, before, seen, out, room,
                                           place);
      break;
    case Sequence::NonDecreasing:
      n = IntegerRun<Sequence::NonDecreasing>(f, first, min, max, hasBefore, before, seen, out,
                                              room, place);
      break;
    case Sequence::Decreasing:
      n = IntegerRun<Sequence::Decreasing>(f, first, min, max, hasBefore, before, seen, out, room,
                                           place);
      break;
    case Sequence::NonIncreasing:
      n = IntegerRun<Sequence::NonIncreasing>(f, first, min, max, hasBefore, before, seen, out,
                                              room, place);
      break;
    case Sequence::Permutation:
      n = IntegerRun<Sequence::Permutation>(f, first, min, max, hasBefore, before, seen, out, room,
                                            place);
      break;
    default:
      n = IntegerRun<Sequence::Any>(f, first, min, max, hasBefore, before, seen, out, room, place);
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
  const bool exact = State.Rules != nullptr && checklib_detail::Ruled::Exact(*this);
  ShortString classic;
  const std::string_view token = checklib_detail::Ruled::RealToken(*this, classic);
  int decimals = 0;
  if (!checklib_detail::rules::IsCanonicalDecimal(token, exact, decimals)) {
    checklib_detail::Ruled::ExpectedToken(*this, "a real number in plain decimal", token);
  }
  if (decimals < minDecimals || decimals > maxDecimals) {
    FinishAt(LastTokenStart(), WrongFormat,
             minDecimals == maxDecimals
                 ? Compose("expected ", minDecimals, " decimals, found ", QuoteText(token))
                 : Compose("expected ", minDecimals, " to ", maxDecimals, " decimals, found ",
                           QuoteText(token)));
  }
  return BoundedReal(checklib_detail::Ruled::Value(*this, token), min, max, name, token);
}

double InputStream::ReadFloat(double min, double max, ValueName name) {
  const bool exact = State.Rules != nullptr && checklib_detail::Ruled::Exact(*this);
  ShortString classic;
  const std::string_view token = checklib_detail::Ruled::RealToken(*this, classic);
  if (exact ? !checklib_detail::rules::IsCanonicalFloat(token)
            : !checklib_detail::IsFormatFloat(token)) {
    checklib_detail::Ruled::ExpectedToken(
        *this,
        exact ? "a real number in its one form (no \"+\", leading zero, bare point or \"-0\")"
              : "a real number",
        token);
  }
  return BoundedReal(checklib_detail::Ruled::Value(*this, token), min, max, name, token);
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
  if (checklib_detail::Constraints != nullptr) {
    checklib_detail::Constraints->Integer(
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

// ---- checklib/read/stream_edges.cc ----
// A graph's edges read and checked, with the first edge at fault named
// where it stands; apart from the rest, so that only a validator that reads
// edges links it.
#include <algorithm>
#include <numeric>
#include <vector>


namespace checklib {

namespace checklib_detail::edges {

using Edge = std::pair<std::int32_t, std::int32_t>;

// "e[3] = 2 5" for the edge the message is about.
CHECKLIB_ON_USE ShortString Named(const char* name, std::size_t i, const Edge& e) {
  return Compose(name, '[', i, "] = ", e.first, ' ', e.second);
}

constexpr const char* FromZero = " (indices from 0)";

// Union-find with path halving, on 1..n.
struct Components {
  explicit Components(std::int32_t n) : Root(static_cast<std::size_t>(n) + 1) {
    std::iota(Root.begin(), Root.end(), 0);
  }
  std::int32_t Find(std::int32_t v) {
    while (Root[static_cast<std::size_t>(v)] != v) {
      Root[static_cast<std::size_t>(v)] =
          Root[static_cast<std::size_t>(Root[static_cast<std::size_t>(v)])];
      v = Root[static_cast<std::size_t>(v)];
    }
    return v;
  }
  // False when u and v were joined already.
  bool Join(std::int32_t u, std::int32_t v) {
    u = Find(u);
    v = Find(v);
    if (u == v) return false;
    Root[static_cast<std::size_t>(u)] = v;
    return true;
  }
  std::vector<std::int32_t> Root;
};

// For each edge, the index of the first earlier one that it repeats, or
// m: undirected edges match either way round.
CHECKLIB_ON_USE std::vector<std::size_t> Repeats(const std::vector<Edge>& edges, bool directed) {
  const std::size_t m = edges.size();
  const auto key = [&](std::size_t i) {
    const Edge& e = edges[i];
    return directed || e.first <= e.second ? e : Edge(e.second, e.first);
  };
  std::vector<std::size_t> order(m);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  std::vector<std::size_t> first(m, m);
  for (std::size_t k = 1; k < m; ++k) {
    if (key(order[k]) == key(order[k - 1])) {
      first[order[k]] = first[order[k - 1]] == m ? order[k - 1] : first[order[k - 1]];
    }
  }
  return first;
}

// Whether the first count edges, directed, hold a cycle (Kahn's algorithm).
CHECKLIB_ON_USE bool HasCycle(const std::vector<Edge>& edges, std::size_t count, std::int32_t n) {
  const auto size = static_cast<std::size_t>(n) + 1;
  std::vector<std::size_t> start(size + 1, 0), indegree(size, 0);
  for (std::size_t i = 0; i < count; ++i) {
    ++start[static_cast<std::size_t>(edges[i].first) + 1];
    ++indegree[static_cast<std::size_t>(edges[i].second)];
  }
  for (std::size_t v = 1; v <= size; ++v) start[v] += start[v - 1];
  std::vector<std::int32_t> next(count);
  std::vector<std::size_t> fill(start.begin(), start.end() - 1);
  for (std::size_t i = 0; i < count; ++i) {
    next[fill[static_cast<std::size_t>(edges[i].first)]++] = edges[i].second;
  }
  std::vector<std::int32_t> ready;
  for (std::int32_t v = 1; v <= n; ++v) {
    if (indegree[static_cast<std::size_t>(v)] == 0) ready.push_back(v);
  }
  std::size_t sorted = 0;
  while (!ready.empty()) {
    const auto v = static_cast<std::size_t>(ready.back());
    ready.pop_back();
    ++sorted;
    for (std::size_t k = start[v]; k < start[v + 1]; ++k) {
      if (--indegree[static_cast<std::size_t>(next[k])] == 0) ready.push_back(next[k]);
    }
  }
  return sorted != static_cast<std::size_t>(n);
}

}  // namespace checklib_detail::edges

CHECKLIB_ON_USE std::vector<std::pair<std::int32_t, std::int32_t>> InputStream::ReadEdges(
    std::size_t m, std::int32_t n, const char* name, GraphRule rule) {
  using namespace checklib_detail::edges;
  if (rule == GraphRule::Tree && (n < 1 || m != static_cast<std::size_t>(n) - 1)) {
    Finish(WrongAnswer,
           Compose("a tree on ", n, " vertices has ", n < 1 ? 0 : n - 1, " edges, not ", m));
  }
  std::vector<Edge> edges;
  edges.reserve(m);
  std::vector<std::uint64_t> places;
  places.reserve(m);
  for (std::size_t i = 0; i < m; ++i) {
    const std::int32_t u = ReadLong(1, n, name);
    places.push_back(LastTokenStart());
    ReadSpace();
    const std::int32_t v = ReadLong(1, n, name);
    ReadLineEnd();
    edges.emplace_back(u, v);
  }
  if (rule == GraphRule::Any) return edges;
  // The first edge at fault ends the shortest run of edges from the first
  // that breaks the rule: a loop, a repeat, or the one that closes a cycle.
  const bool directed = rule == GraphRule::Dag;
  const std::vector<std::size_t> repeats = Repeats(edges, directed);
  std::size_t fault = m;
  for (std::size_t i = 0; i < m && fault == m; ++i) {
    if (edges[i].first == edges[i].second || repeats[i] != m) fault = i;
  }
  if (rule == GraphRule::Forest || rule == GraphRule::Tree) {
    Components joined(n);
    for (std::size_t i = 0; i < fault; ++i) {
      if (!joined.Join(edges[i].first, edges[i].second)) fault = i;
    }
  } else if (directed && HasCycle(edges, fault, n)) {
    std::size_t low = 1, high = fault;
    while (low < high) {
      const std::size_t mid = low + (high - low) / 2;
      if (HasCycle(edges, mid, n)) {
        high = mid;
      } else {
        low = mid + 1;
      }
    }
    fault = low - 1;
  }
  if (fault != m) {
    const Edge& e = edges[fault];
    const ShortString what =
        e.first == e.second   ? Compose(" is a loop")
        : repeats[fault] != m ? Compose(" repeats ", name, '[', repeats[fault], ']')
                              : Compose(directed ? " closes a directed cycle" : " closes a cycle");
    FinishAt(places[fault], WrongAnswer, Compose(Named(name, fault, e), what, FromZero));
  }
  if (rule == GraphRule::Connected) {
    Components joined(n);
    for (const Edge& e : edges) joined.Join(e.first, e.second);
    for (std::int32_t v = 2; v <= n; ++v) {
      if (joined.Find(v) != joined.Find(1)) {
        Finish(WrongAnswer, Compose("vertex ", v, " is not reached from vertex 1"));
      }
    }
  }
  return edges;
}

}  // namespace checklib

// ---- checklib/read/stream_sequence.cc ----
// Many integers in one call, with what the sequence asks of them; apart
// from the rest, so that only a program that reads sequences links it.
#include <algorithm>
#include <vector>


namespace checklib {

namespace checklib_detail::sequence {

// "p[3] = 7 ..." for the item the message is about.
template <typename T>
ShortString Item(const char* name, std::size_t i, T value) {
  return Compose(name, '[', i, "] = ", value);
}

// The library numbers the items, not the setter's loop: said, so that p[3]
// is never read as the statement's p with 3 below it.
constexpr const char* FromZero = " (indices from 0)";

bool InOrder(Sequence sequence, std::int64_t before, std::int64_t value) {
  switch (sequence) {
    case Sequence::Increasing:
      return before < value;
    case Sequence::NonDecreasing:
      return before <= value;
    case Sequence::Decreasing:
      return before > value;
    case Sequence::NonIncreasing:
      return before >= value;
    default:
      return true;
  }
}

const char* OrderWord(Sequence sequence) {
  switch (sequence) {
    case Sequence::Increasing:
      return " is not above ";
    case Sequence::NonDecreasing:
      return " is below ";
    case Sequence::Decreasing:
      return " is not below ";
    default:
      return " is above ";
  }
}

template <typename T>
void ReadSequence(InputStream& stream, T* items, std::size_t count, T min, T max, const char* name,
                  Sequence sequence) {
  if (sequence == Sequence::Permutation) {
    // The range's size, measured unsigned: the whole int64 range holds 2^64
    // values, which no count can be.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max)) -
                               static_cast<std::uint64_t>(static_cast<std::int64_t>(min));
    const bool empty = max < min, whole = !empty && span == UINT64_MAX;
    if (empty ? count != 0 : whole || span + 1 != count) {
      const ShortString values = empty   ? Compose(0)
                                 : whole ? Compose("18446744073709551616")
                                         : Compose(span + 1);
      Finish(Fail, Compose("a permutation of [", min, ", ", max, "] has ", values, " values, not ",
                           count, " (", name, ")"));
    }
  }
  const bool exact = stream.Rules() == ReadRules::Exact;
  // A permutation's repeat is found where it stands, so that its message
  // names its place.
  std::vector<std::uint64_t> seen(sequence == Sequence::Permutation ? count / 64 + 1 : 0);
  const auto take = [&](std::size_t i, T value) {
    if (sequence == Sequence::Permutation) {
      const std::uint64_t at = static_cast<std::uint64_t>(static_cast<std::int64_t>(value)) -
                               static_cast<std::uint64_t>(static_cast<std::int64_t>(min));
      const std::uint64_t bit = std::uint64_t{1} << (at & 63);
      if ((seen[at >> 6] & bit) != 0) {
        stream.Finish(WrongAnswer, Compose(Item(name, i, value), " repeats", FromZero));
      }
      seen[at >> 6] |= bit;
    }
    items[i] = value;
    if (checklib_detail::Constraints != nullptr) {
      checklib_detail::Constraints->Integer(stream.Role(), name, value, min, max);
    }
  };
  constexpr std::size_t Batch = 64;
  std::int64_t batch[Batch];
  for (std::size_t i = 0; i < count;) {
    // The common items many at a time; the run stops before any it does
    // not take, which is then read, and its fault named, one at a time.
    if (exact && checklib_detail::Constraints == nullptr) {
      const std::size_t room = count - i < Batch ? count - i : Batch;
      const std::size_t got = checklib_detail::ExactIntegerRun(
          stream, i == 0, min, max, sequence, i > 0, i > 0 ? items[i - 1] : 0,
          sequence == Sequence::Permutation ? seen.data() : nullptr, batch, room);
      for (std::size_t k = 0; k < got; ++k) items[i + k] = static_cast<T>(batch[k]);
      i += got;
      if (got == room) continue;
      if (i == count) break;
    }
    if (exact && i > 0) stream.ReadSpace();
    const checklib_detail::Bounds bounds = {{name, static_cast<std::int64_t>(i)}, min, max};
    const T value = static_cast<T>(checklib_detail::BoundedInteger(stream, bounds, sizeof(T) == 8));
    if (value < min || value > max) {
      stream.Finish(WrongAnswer,
                    Compose(Item(name, i, value), " is out of [", min, ", ", max, "]", FromZero));
    }
    if (i > 0 && !InOrder(sequence, items[i - 1], value)) {
      stream.Finish(WrongAnswer, Compose(Item(name, i, value), OrderWord(sequence),
                                         Item(name, i - 1, items[i - 1]), FromZero));
    }
    take(i, value);
    ++i;
  }
  if (sequence == Sequence::Distinct) {
    // The first item, in the order read, that an earlier one equals.
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [items](std::size_t a, std::size_t b) {
      return items[a] < items[b] || (items[a] == items[b] && a < b);
    });
    std::size_t repeat = count;
    for (std::size_t k = 1; k < count; ++k) {
      if (items[order[k]] == items[order[k - 1]] && order[k] < repeat) repeat = order[k];
    }
    if (repeat < count)
      stream.Finish(WrongAnswer, Compose(Item(name, repeat, items[repeat]), " repeats", FromZero));
  }
}

}  // namespace checklib_detail::sequence

using checklib_detail::sequence::ReadSequence;

void InputStream::ReadLongs(std::int32_t* items, std::size_t count, std::int32_t min,
                            std::int32_t max, const char* name, Sequence sequence) {
  ReadSequence(*this, items, count, min, max, name, sequence);
}

void InputStream::ReadInt64s(std::int64_t* items, std::size_t count, std::int64_t min,
                             std::int64_t max, const char* name, Sequence sequence) {
  ReadSequence(*this, items, count, min, max, name, sequence);
}

}  // namespace checklib

// ---- checklib/read/stream_text.cc ----
// The stream's words and lines of any length up to MaxTextLength, in
// buffers of static storage for the three files: no heap, and no page of
// them touched until a text is read.
#include <cstring>


namespace checklib {

namespace {

// One per file, so that a word of the output and one of the answer can be
// held side by side.
unsigned char TextBuffers[3][MaxTextLength];

constexpr CharSet LineStops = CharSet::Of({'\n', '\r', EndMarker});

}  // namespace

unsigned char* (*checklib_detail::OtherText)() = nullptr;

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
    text = checklib_detail::OtherText != nullptr ? checklib_detail::OtherText() : nullptr;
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

#if defined(CHECKLIB_INPUT_VALIDATOR) || defined(CHECKLIB_ANSWER_VALIDATOR)

// ---- entry/validator.cc ----
// The validators' entry, as the package format's judges run them:
//   input-validator [arguments] < input
//   answer-validator input [arguments] < answer     (CHECKLIB_ANSWER_VALIDATOR)
// The data on standard input is read by the Exact rules unless RunValidator
// sets others. Exit 42 when it is valid: RunValidator called Finish(Ok) or
// returned, and the data has ended. Exit 43 when it is not, with the reason
// on standard error. A fault of the validator's own (Fail: a bad argument, a
// missing input file) exits 1, saying so on standard error.

namespace checklib {

// The protocol's plumbing, which lives in the library's own namespace.
namespace {
using checklib_detail::OpenJudgedStreams;
using checklib_detail::RenderText;
using checklib_detail::Report;
using checklib_detail::ReportLine;
using checklib_detail::Say;
}  // namespace

namespace checklib_detail::validator {

constexpr int Valid = 42;
constexpr int Invalid = 43;
constexpr int OwnFault = 1;

#if defined(CHECKLIB_ANSWER_VALIDATOR)
constexpr bool ForAnswer = true;
InputStream& Judged = AnswerFile;
#else
constexpr bool ForAnswer = false;
InputStream& Judged = InputFile;
#endif

const char* Name() { return ProgramNameOr(ForAnswer ? "answer-validator" : "input-validator"); }

[[noreturn]] void OwnFaultLine(const ShortString& text) {
  Say(platform::StandardError, Compose(Name(), ": validator error: ", text));
  platform::Exit(OwnFault);
}

void ReportValidator(const Report& report) {
  if (report.Code == Fail) OwnFaultLine(report.Message);
  // What was recorded is the judge's even for data found invalid: the
  // values seen up to the fault are seen.
  if (!WriteConstraints()) {
    OwnFaultLine(Compose("cannot write the constraints file ", PathName(ConstraintsPath())));
  }
  if (report.Code == Ok) platform::Exit(Valid);
  Say(platform::StandardError, Compose("invalid: ", report.Message));
  platform::Exit(Invalid);
}

void JudgedEnd() { Judged.ReadEnd(); }

// The form: the judged data must end by its rules, the verdict is an exit
// code with the reason on standard error, in UTF-8 that says where a
// classic read's fault stands.
constexpr Form ValidatorForm = {
    nullptr, JudgedEnd, ReportValidator, AppendUtf8Text, PlacedClassic, CountLineEnds, nullptr,
    nullptr, {},
};

}  // namespace checklib_detail::validator

int EntryMain(int argc, char** argv) {
  namespace v = checklib_detail::validator;
  platform::Start(argc, argv);
  checklib_detail::InstallForm(v::ValidatorForm);
  if (v::ForAnswer && platform::ArgumentCount() < 1) {
    Say(platform::StandardError, Compose("usage: ", v::Name(), " input [arguments] < answer"));
    platform::Exit(v::OwnFault);
  }
  const int first = v::ForAnswer ? 2 : 1;
  checklib_detail::SetJudgeArguments(first, platform::ArgumentCount() - first + 1, true);
  if (checklib_detail::ConstraintsPath() != nullptr) checklib_detail::StartConstraints();
  OpenJudgedStreams(v::Judged, v::ForAnswer ? platform::Argument(1) : nullptr);
  RunValidator();
  // A validator that returns has found nothing wrong; the data must still
  // have ended.
  Finish(Ok, ShortString{});
}

}  // namespace checklib


#elif defined(CHECKLIB_GENERATOR)

// ---- entry/generator.cc ----
// The generators' entry, as BAPCtools' generators.yaml runs a generator:
//   generator [seed] [arguments ...] > testcase.in
// A generator that finishes writes its streams and exits 0; one that ends in
// any verdict but Ok (its own fault) exits 1 with the message on standard
// error. A seed given but never drawn from, or drawing with none given, is
// said on standard error: a generator that ignores its seed gives every
// test case the same data.

#include <cerrno>
#include <cstdlib>
#include <cstring>


namespace checklib {

// The protocol's plumbing, which lives in the library's own namespace.
namespace {
using checklib_detail::RenderText;
using checklib_detail::Report;
using checklib_detail::ReportLine;
}  // namespace

RandomSource Random;
OutputStream GeneratedInput;
OutputStream GeneratedAnswer;

namespace checklib_detail::generator {

constexpr int OwnFault = 1;

// The seed's argument, 0 when none; the positional arguments after it.
int SeedAt = 0;
bool SeedGiven = false;
std::uint64_t SeedValue = 0;
int Positional[256];
int PositionalCount = 0;

const char* Name() { return ProgramNameOr("generator"); }

[[noreturn]] void Fault(const ShortString& text) {
  Say(platform::StandardError, Compose(Name(), ": generator error: ", text));
  platform::Exit(OwnFault);
}

// A name's argument: name=value, --name=value, or --name or -name (a letter
// after the dash, so that -5 stays a number, and not a number such as -inf)
// with the value after it, which is never a name of its own.
bool IsDashed(std::string_view a) {
  const std::size_t dashes = a.substr(0, 2) == "--" ? 2 : a.substr(0, 1) == "-" ? 1 : 0;
  if (dashes == 0 || a.size() == dashes) return false;
  const char c = a[dashes];
  if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) return false;
  if (dashes == 2) return true;
  // -inf, -infinity and -nan, in any case, are numbers.
  std::string_view word = a.substr(1);
  char lower[9] = {};
  if (word.size() > 8) return true;
  for (std::size_t i = 0; i < word.size(); ++i) {
    lower[i] = static_cast<char>(word[i] >= 'A' && word[i] <= 'Z' ? word[i] - 'A' + 'a' : word[i]);
  }
  word = std::string_view(lower, word.size());
  return word != "inf" && word != "infinity" && word != "nan";
}

// The arguments as read once at the start: each named one with its value
// (null for a last -name with none), and whether the generator asked for
// each, so that one it never read, a misspelling in generators.yaml, is said.
struct NamedArgument {
  std::string_view Name;
  const char* Value;
  int At;
  bool Read;
};
NamedArgument NamedArguments[256];
int NamedCount = 0;
bool PositionalRead[256];

// The value of the named argument, or null; the last one given counts.
const char* Named(std::string_view name) {
  const char* found = nullptr;
  for (int i = 0; i < NamedCount; ++i) {
    NamedArgument& a = NamedArguments[i];
    if (a.Name != name) continue;
    a.Read = true;
    if (a.Value == nullptr) Fault(Compose(platform::Argument(a.At), " has no value"));
    found = a.Value;
  }
  return found;
}

bool ParseSeed(const char* text, std::uint64_t& seed) {
  if (*text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  seed = std::strtoull(text, &end, 10);
  return errno == 0 && *end == '\0';
}

void ReadArguments() {
  const int count = platform::ArgumentCount();
  for (int i = 1; i <= count; ++i) {
    const char* a = platform::Argument(i);
    const std::string_view text = a;
    const char* equals = std::strchr(a, '=');
    const bool dashed = IsDashed(text);
    if (equals == nullptr && !dashed) {
      if (PositionalCount == 256) Fault(Compose("more than 256 arguments"));
      Positional[PositionalCount++] = i;
      continue;
    }
    if (NamedCount == 256) Fault(Compose("more than 256 named arguments"));
    const std::size_t dashes = !dashed ? 0 : text.substr(0, 2) == "--" ? 2 : 1;
    NamedArgument& named = NamedArguments[NamedCount++];
    named.At = i;
    named.Read = false;
    if (equals != nullptr) {
      named.Name = text.substr(dashes, static_cast<std::size_t>(equals - a) - dashes);
      named.Value = equals + 1;
    } else {
      // The value after -name is the name's, not a positional one nor a name.
      named.Name = text.substr(dashes);
      named.Value = i < count ? platform::Argument(++i) : nullptr;
    }
  }
  const char* seedText = Named("seed");
  // Without seed=, the first positional argument is the seed.
  if (seedText == nullptr && PositionalCount > 0) {
    SeedAt = Positional[0];
    seedText = platform::Argument(SeedAt);
    for (int i = 1; i < PositionalCount; ++i) Positional[i - 1] = Positional[i];
    --PositionalCount;
  }
  if (seedText != nullptr) {
    if (!ParseSeed(seedText, SeedValue)) {
      Fault(Compose("the seed must be a non-negative integer, not \"", seedText, "\""));
    }
    SeedGiven = true;
  }
}

// Every argument the generator never read, one line each.
void SayUnread() {
  for (int i = 0; i < NamedCount; ++i) {
    if (!NamedArguments[i].Read) {
      Say(platform::StandardError,
          Compose(Name(), ": the argument ", platform::Argument(NamedArguments[i].At),
                  " was never read: is its name misspelled?"));
    }
  }
  for (int i = 0; i < PositionalCount; ++i) {
    if (!PositionalRead[i]) {
      Say(platform::StandardError,
          Compose(Name(), ": the argument ", platform::Argument(Positional[i]), " was never read"));
    }
  }
}

int OpenStandardOutput() { return platform::StandardOutput; }
int OpenAnswer() { return platform::CreateWrite("testcase.ans"); }
[[noreturn]] void InputFailed() { Fault(Compose("cannot write the input to standard output")); }
[[noreturn]] void AnswerFailed() { Fault(Compose("cannot write testcase.ans")); }

void Flush(OutputStream& stream) {
  stream.Flush();
  const checklib_detail::OutputState& state = checklib_detail::StateOf(stream);
  if (state.Opened && state.Fd != platform::StandardOutput && state.Fd >= 0) {
    (void)platform::Close(state.Fd);
  }
}

void ReportGenerator(const Report& report) {
  if (report.Code != Ok) Fault(report.Message);
  Flush(GeneratedInput);
  Flush(GeneratedAnswer);
  SayUnread();
  if (SeedGiven && !Random.Drawn()) {
    Say(platform::StandardError,
        Compose(Name(), ": the seed ", SeedValue,
                " was given but never drawn from: every seed gives the same data"));
  } else if (!SeedGiven && Random.Drawn()) {
    Say(platform::StandardError,
        Compose(Name(), ": no seed was given: the data are those of seed 0"));
  }
  platform::Exit(0);
}

void NoEnd() {}

// The form: no judged file to end, the verdict an exit code with the fault
// on standard error in UTF-8, the input to standard output and the answer
// to testcase.ans.
constexpr Form GeneratorForm = {
    nullptr,
    NoEnd,
    ReportGenerator,
    AppendUtf8Text,
    PlacedClassic,
    CountLineEnds,
    nullptr,
    nullptr,
    {{&GeneratedInput, OpenStandardOutput, InputFailed},
     {&GeneratedAnswer, OpenAnswer, AnswerFailed}},
};

}  // namespace checklib_detail::generator

int GeneratorArgumentCount() { return checklib_detail::generator::PositionalCount; }

const char* GeneratorArgument(int n) {
  using namespace checklib_detail::generator;
  if (n < 1 || n > PositionalCount) return "";
  PositionalRead[n - 1] = true;
  return platform::Argument(Positional[n - 1]);
}

std::int64_t IntegerArgument(std::string_view name, std::int64_t fallback) {
  const char* text = checklib_detail::generator::Named(name);
  if (text == nullptr) return fallback;
  const auto value = ParseInt64(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
  if (!value || *text == '$') {
    checklib_detail::generator::Fault(Compose(name, " must be an integer, not \"", text, "\""));
  }
  return *value;
}

double RealArgument(std::string_view name, double fallback) {
  const char* text = checklib_detail::generator::Named(name);
  if (text == nullptr) return fallback;
  const auto value = ParseReal(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
  if (!value)
    checklib_detail::generator::Fault(Compose(name, " must be a real number, not \"", text, "\""));
  return *value;
}

std::string_view TextArgument(std::string_view name, std::string_view fallback) {
  const char* text = checklib_detail::generator::Named(name);
  return text == nullptr ? fallback : std::string_view(text);
}

int EntryMain(int argc, char** argv) {
  namespace g = checklib_detail::generator;
  platform::Start(argc, argv);
  checklib_detail::InstallForm(g::GeneratorForm);
  g::ReadArguments();
  Random.Seed(g::SeedValue);
  RunGenerator();
  Finish(Ok, ShortString{});
}

}  // namespace checklib


#elif defined(CHECKLIB_NATIVE)

// ---- entry/native.cc ----
// The native program: checker INPUT-FILE OUTPUT-FILE ANSWER-FILE [Result_File],
// the verdict on the console, in the result file and as the exit code.
//
// Built as an interactor (CHECKLIB_INTERACTOR): interactor INPUT-FILE
// ANSWER-FILE [Result_File], the solution's output on standard input and its
// input on standard output, the verdict reported as the checker's.

namespace checklib {

namespace {

// The form: the system's own, and for an interactor the talk's end before
// any verdict.
#if defined(CHECKLIB_INTERACTOR)
constexpr checklib_detail::Form NativeInteractorForm = {
    checklib_detail::EndTalkOnce, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, {},
};
#endif

}  // namespace

int EntryMain(int argc, char** argv) {
  platform::Start(argc, argv);
#if defined(CHECKLIB_INTERACTOR)
  checklib_detail::InstallForm(NativeInteractorForm);
  const int count = platform::ArgumentCount();
  if (count != 2 && count != 3) {
    Finish(Fail, Compose("usage: ", ProgramNameOr("interactor"),
                         " INPUT-FILE ANSWER-FILE [Result_File] < solution's output > "
                         "solution's input"));
  }
  SetResultFile(count == 3 ? platform::Argument(3) : "");
  checklib_detail::StartInteraction(platform::StandardOutput);
  OpenStreams(platform::Argument(1), nullptr, platform::Argument(2));
#else
  // The native form is the state at process start.
  StartUp();
#endif
  RunChecker();
  FinishWithoutVerdict();
}

}  // namespace checklib


#elif defined(CHECKLIB_CMS)

// ---- entry/cms.cc ----
// The CMS entry: any checker in the checker protocol of CMS.
//   checker-cms input correct_output contestant_output [batch|outputonly]
// Built as an interactor (CHECKLIB_INTERACTOR), a Communication task's
// manager: manager from_user to_user < input, reporting the same way.
// The outcome goes to standard output (1.0 accepted, 0.0 otherwise) and the
// message to standard error; a failure of the check itself exits 1, so that
// the judge reports the evaluation as failed.
#include <cstring>


namespace checklib {

// The protocol's plumbing, which lives in the library's own namespace.
namespace {
using checklib_detail::Report;
using checklib_detail::Say;
using checklib_detail::ShowCharacter;
using checklib_detail::ShownCharacter;

constexpr int Evaluated = 0;
constexpr int EvaluationFailed = 1;

// CMS refuses the whole evaluation when its first line of standard error holds
// a code point in U+0000-U+0008, U+000A-U+001F or U+007F-U+00BF. Six bytes
// have a screen glyph there (0x14 ¶, 0x15 §, 0xF8 °, 0xFA ·, 0xFD ¤, 0xFF
// no-break space), and a text's own UTF-8 can hold one (« ©); on this line
// they are written as \xHH instead, a byte of the text each.
bool CmsRefuses(const char* glyph, std::size_t size) {
  const auto lead = static_cast<unsigned char>(glyph[0]);
  if (size == 1) return (lead < 0x20 && lead != 0x09) || lead == 0x7F;
  return size == 2 && lead == 0xC2;  // U+0080 to U+00BF
}

// The contestant's line and, after it, the jury's for the admins alone.
struct CmsLines {
  char Text[4 * (3 * ShortString::Capacity + 64)];
  std::size_t Size;
};

void PutSafe(CmsLines& lines, const ShortString& text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  bool run = false;
  for (std::size_t at = 0; at < text.Length;) {
    const ShownCharacter c = ShowCharacter(text.Data, text.Length, at, run);
    if (c.Length != 0 && CmsRefuses(c.Bytes, c.Length)) {
      for (std::size_t i = 0; i < c.Size; ++i) {
        const unsigned char b = text.Data[at + i];
        const char escape[4] = {'\\', 'x', Hex[b >> 4], Hex[b & 15]};
        std::memcpy(lines.Text + lines.Size, escape, sizeof escape);
        lines.Size += sizeof escape;
      }
    } else {
      std::memcpy(lines.Text + lines.Size, c.Bytes, c.Length);
      lines.Size += c.Length;
    }
    at += c.Size;
  }
}

void PutAscii(CmsLines& lines, const char* text) {
  const std::size_t size = std::strlen(text);
  std::memcpy(lines.Text + lines.Size, text, size);
  lines.Size += size;
}

void PutVerdict(CmsLines& lines, const Report& report) {
  PutSafe(lines, report.Name);
  PutAscii(lines, ": ");
  PutSafe(lines, report.Message);
  PutAscii(lines, "\n");
}

void ReportCms(const Report& report) {
  CmsLines lines{};
  // The contestant sees the team's message when the checker set one, and
  // the verdict's message stays with the admins; else the verdict's line.
  if (report.TeamMessage != nullptr && report.Code != Fail) {
    PutSafe(lines, *report.TeamMessage);
    PutAscii(lines, "\nADMIN_MESSAGE: ");
  }
  PutVerdict(lines, report);
  // A person at a console reads it through the console, which shows UTF-8
  // rightly on Windows too; a judge reads the bytes as they are.
  if (platform::ConsoleOnTerminal()) {
    platform::ConsoleBytes(lines.Text, lines.Size);
  } else {
    (void)platform::WriteAll(platform::StandardError, lines.Text, lines.Size);
  }
  // The jury's own lines after the verdict's, past the line CMS shows.
  if (checklib_detail::WriteJudgeLines != nullptr) {
    (void)checklib_detail::WriteJudgeLines(platform::StandardError);
  }
  if (report.Code == Fail) platform::Exit(EvaluationFailed);
  const ShortString outcome = report.Partial      ? Compose(report.Score, '\n')
                              : report.Code == Ok ? Compose("1.0\n")
                                                  : Compose("0.0\n");
  // An outcome the judge could not read whole must not pass for one.
  if (!platform::WriteAll(platform::StandardOutput, outcome.Data, outcome.Length)) {
    platform::Exit(EvaluationFailed);
  }
  platform::Exit(Evaluated);
}

// The form: the outcome on standard output, the message on standard error
// in UTF-8 that says where a classic read's fault stands; a manager ends its
// talk first.
constexpr checklib_detail::Form CmsForm = {
#if defined(CHECKLIB_INTERACTOR)
    checklib_detail::EndTalkOnce,
#else
    nullptr,
#endif
    nullptr,
    ReportCms,
    checklib_detail::AppendUtf8Text,
    checklib_detail::PlacedClassic,
    checklib_detail::CountLineEnds,
    nullptr,
    nullptr,
    {},
};

}  // namespace

int EntryMain(int argc, char** argv) {
  platform::Start(argc, argv);
  checklib_detail::InstallForm(CmsForm);
#if defined(CHECKLIB_INTERACTOR)
  // A Communication task's manager: the FIFOs from and to each process of
  // the submission, in pairs, the test's input on standard input; no
  // correct output, so AnswerFile reads as empty.
  const int count = platform::ArgumentCount();
  if (count < 2 || count % 2 != 0) {
    Say(platform::StandardError, "usage: ");
    Say(platform::StandardError, ProgramNameOr("manager"));
    Say(platform::StandardError, " from_user to_user [from_user to_user ...] < input\n");
    platform::Exit(EvaluationFailed);
  }
  const int processes = count / 2;
  if (processes > MaxContestants) {
    Say(platform::StandardError, ProgramNameOr("manager"));
    Say(platform::StandardError, ": more processes than an interactor talks with\n");
    platform::Exit(EvaluationFailed);
  }
  int fromFds[MaxContestants], toFds[MaxContestants];
  const char* fromNames[MaxContestants];
  for (int n = 0; n < processes; ++n) {
    fromNames[n] = platform::Argument(2 * n + 1);
    if (!platform::OpenTalk(fromNames[n], platform::Argument(2 * n + 2), fromFds[n], toFds[n])) {
      Say(platform::StandardError, ProgramNameOr("manager"));
      Say(platform::StandardError,
          ": cannot open the FIFOs to and from the submission's process\n");
      platform::Exit(EvaluationFailed);
    }
  }
  checklib_detail::StartTalks(processes, fromFds, fromNames, toFds);
  checklib_detail::StreamControl::Attach(InputFile, platform::StandardInput, "standard input",
                                         Input);
  checklib_detail::StreamControl::Open(AnswerFile, "", Answer);
#else
  // CMS may add a fourth argument, the task's type (batch, outputonly);
  // refusing it would fail every evaluation. A checker reads it as
  // JudgeArgument(1).
  if (platform::ArgumentCount() != 3 && platform::ArgumentCount() != 4) {
    Say(platform::StandardError, "usage: ");
    Say(platform::StandardError, ProgramNameOr("checker-cms"));
    Say(platform::StandardError, " input correct_output contestant_output [task_type]\n");
    platform::Exit(EvaluationFailed);
  }
  checklib_detail::SetJudgeArguments(4, platform::ArgumentCount() - 3, false);
  OpenValidatorStreams(platform::Argument(1), platform::Argument(3), platform::Argument(2));
#endif
  RunChecker();
  FinishWithoutVerdict();
}

}  // namespace checklib


#elif defined(CHECKLIB_DMOJ)

// ---- entry/dmoj.cc ----
// The DMOJ entry: any checker as a DMOJ bridged checker of the coci type.
//   checker-dmoj input_file output_file answer_file
// Built as an interactor (CHECKLIB_INTERACTOR), DMOJ's interactor:
//   interactor input_file answer_file, the submission on standard input and
// output; exit 0 accepts, 1 rejects, 7 is a partial score ("partial X/Y"
// first on standard error), 3 an internal error. DMOJ shows the
// interactor's standard error to the contestant: the team's message, or
// without one the verdict's message, as a checker's feedback; a judge error
// shows its reason.
// Exit 0 accepts, 1 is a wrong answer, 2 a presentation error (a wrong
// format), 3 an internal error, 7 a partial score ("partial X/Y" on standard
// error); the message, as UTF-8, is the feedback on standard output.
#include <cmath>
#include <cstdint>
#include <cstring>


namespace checklib {

// The protocol's plumbing, which lives in the library's own namespace.
namespace {
using checklib_detail::RenderReport;
using checklib_detail::RenderShown;
using checklib_detail::RenderText;
using checklib_detail::Report;
using checklib_detail::ReportLine;
using checklib_detail::Say;

constexpr int Accepted = 0;
constexpr int WrongAnswerExit = 1;
constexpr int InternalError = 3;

constexpr int Partial = 7;

// The score as X/Y, the double's own fraction: a double in (0, 1) is an
// odd m over 2^k, so a share below 1 stays below the whole and one above 0
// above it. The denominator stays within 2^1023, which a judge may still
// take as a double; a share finer than that (below 2^-970) is rounded up
// to the next fraction over 2^1023, never to 0.
void WritePartial(double score) {
  int exponent = 0;
  const double fraction = std::frexp(score, &exponent);  // in [0.5, 1)
  std::uint64_t m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  int k = 53 - exponent;
  constexpr int MaxPower = 1023;
  if (k > MaxPower) {
    const int shift = k - MaxPower;
    const bool rest = shift >= 64 || (m & ((std::uint64_t{1} << shift) - 1)) != 0;
    m = (shift >= 64 ? 0 : m >> shift) + (rest ? 1 : 0);
    k = MaxPower;
  }
  while (k > 0 && (m & 1) == 0) {
    m >>= 1;
    --k;
  }
  // 2^k in decimal, its lowest digit first: at most 309 digits.
  unsigned char power[320] = {1};
  std::size_t digits = 1;
  for (int i = 0; i < k; ++i) {
    unsigned carry = 0;
    for (std::size_t d = 0; d < digits; ++d) {
      const unsigned twice = power[d] * 2u + carry;
      power[d] = static_cast<unsigned char>(twice % 10);
      carry = twice / 10;
    }
    if (carry != 0) power[digits++] = static_cast<unsigned char>(carry);
  }
  char line[8 + 20 + 1 + sizeof power + 1];
  std::size_t size = 0;
  for (const char c : {'p', 'a', 'r', 't', 'i', 'a', 'l', ' '}) line[size++] = c;
  char numerator[20];
  std::size_t n = 0;
  do {
    numerator[n++] = static_cast<char>('0' + m % 10);
    m /= 10;
  } while (m != 0);
  while (n > 0) line[size++] = numerator[--n];
  line[size++] = '/';
  while (digits > 0) line[size++] = static_cast<char>('0' + power[--digits]);
  line[size++] = '\n';
  if (!platform::WriteAll(platform::StandardError, line, size)) {
    platform::Exit(InternalError);
  }
}

#if !defined(CHECKLIB_INTERACTOR)
constexpr int PresentationError = 2;

void ReportDmoj(const Report& report) {
  // The feedback is what the contestant sees: the team's message when the
  // checker gave one, else the verdict's; a judge error shows its reason.
  const ShortString& shown =
      report.TeamMessage != nullptr && report.Code != Fail ? *report.TeamMessage : report.Message;
  char feedback[3 * ShortString::Capacity + 1];
  std::size_t size = RenderShown(shown.Data, shown.Length, feedback);
  feedback[size++] = '\n';
  // Feedback that the judge could not read whole must not pass for a verdict.
  if (!platform::WriteAll(platform::StandardOutput, feedback, size)) {
    platform::Exit(InternalError);
  }
  if (report.Partial) {
    WritePartial(report.Score);
    platform::Exit(Partial);
  }
  switch (report.Code) {
    case Ok:
      platform::Exit(Accepted);
    case WrongAnswer:
      platform::Exit(WrongAnswerExit);
    case WrongFormat:
      platform::Exit(PresentationError);
    default:
      platform::Exit(InternalError);
  }
}

const char* Name() { return ProgramNameOr("checker-dmoj"); }
#endif

#if defined(CHECKLIB_INTERACTOR)
// The interactor's standard output is the submission's input, and its
// standard error is what the contestant sees, as a checker's feedback: the
// team's message, else the verdict's, after the partial score's line that
// DMOJ reads first.
void ReportInteractor(const Report& report) {
  if (report.Code == Fail) {
    const ReportLine line = RenderReport(report);
    (void)platform::WriteAll(platform::StandardError, line.Text, line.Size);
    platform::Exit(InternalError);
  }
  if (report.Partial) WritePartial(report.Score);
  const ReportLine line =
      RenderText(report.TeamMessage != nullptr ? *report.TeamMessage : report.Message);
  (void)platform::WriteAll(platform::StandardError, line.Text, line.Size);
  if (report.Partial) platform::Exit(Partial);
  platform::Exit(report.Code == Ok ? Accepted : WrongAnswerExit);
}
#endif

// The form: the verdict as DMOJ's exit codes, the message in UTF-8 that
// says where a classic read's fault stands; an interactor ends its talk
// first.
constexpr checklib_detail::Form DmojForm = {
#if defined(CHECKLIB_INTERACTOR)
    checklib_detail::EndTalkOnce,
    nullptr,
    ReportInteractor,
#else
    nullptr,
    nullptr,
    ReportDmoj,
#endif
    checklib_detail::AppendUtf8Text,
    checklib_detail::PlacedClassic,
    checklib_detail::CountLineEnds,
    nullptr,
    nullptr,
    {},
};

}  // namespace

int EntryMain(int argc, char** argv) {
  platform::Start(argc, argv);
  checklib_detail::InstallForm(DmojForm);
#if defined(CHECKLIB_INTERACTOR)
  if (platform::ArgumentCount() != 2) {
    Say(platform::StandardError, "usage: ");
    Say(platform::StandardError, ProgramNameOr("interactor-dmoj"));
    Say(platform::StandardError, " input_file answer_file < submission's output > its input\n");
    platform::Exit(InternalError);
  }
  checklib_detail::StartInteraction(platform::StandardOutput);
  OpenValidatorStreams(platform::Argument(1), nullptr, platform::Argument(2));
#else
  if (platform::ArgumentCount() != 3) {
    Say(platform::StandardOutput, "usage: ");
    Say(platform::StandardOutput, Name());
    Say(platform::StandardOutput, " input_file output_file answer_file\n");
    platform::Exit(InternalError);
  }
  OpenValidatorStreams(platform::Argument(1), platform::Argument(2), platform::Argument(3));
#endif
  RunChecker();
  FinishWithoutVerdict();
}

}  // namespace checklib


#else

// ---- entry/icpc.cc ----
// The ICPC-style entry: any checker as an output validator of those judges.
//   checker-icpc judge_input judge_answer feedback_dir [flags ...] < team_output
// For an interactive problem also > team_input: an interactor is the same
// program.
// Exit 42 accepts, 43 rejects; a failure of the check itself is a judge error,
// exit 1, with its message in feedback_dir/judgeerror.txt and
// judgemessage.txt. The verdict's message is the jury's, in
// judgemessage.txt; a team message goes to teammessage.txt and a partial
// score to score_multiplier.txt.
#include <cstring>


namespace checklib {

// The protocol's plumbing, which lives in the library's own namespace.
namespace {
using checklib_detail::RenderReport;
using checklib_detail::RenderShown;
using checklib_detail::RenderText;
using checklib_detail::Report;
using checklib_detail::ReportLine;
using checklib_detail::SayOnConsole;

constexpr int Accepted = 42;
constexpr int Rejected = 43;
constexpr int JudgeError = 1;

// The feedback folder, the library's record of it, which FeedbackFile also
// reads: its length is without trailing separators, so that a folder given
// as "feedback/" gives "feedback/judgemessage.txt" ("fb\\" gives
// "fb\\judgemessage.txt" on Windows).
checklib_detail::FolderPath& Folder = checklib_detail::FeedbackFolder;
// A judge's form ends its lines in LF on every system, as the judges read
// them; only the native checker's lines end as the system's own.
void SayLineEnd() { platform::ConsoleBytes("\n", 1); }

// A path, as a message shows one, however long: a message's worth at a time.
void SayPath(const char* path, std::size_t size) {
  for (std::size_t at = 0; at < size;) {
    ShortString part{};
    at += checklib_detail::AppendUtf8Text(part, reinterpret_cast<const unsigned char*>(path) + at,
                                          size - at);
    char shown[3 * ShortString::Capacity];
    platform::ConsoleBytes(shown, RenderShown(part.Data, part.Length, shown));
  }
}

ShortString FolderText() { return checklib_detail::PathName(Folder.Path, Folder.Length); }

// The program as it was called, so that a message names the checker itself.
const char* Name() { return ProgramNameOr("checker-icpc"); }

[[noreturn]] void JudgeErrorLine(const char* text) {
  SayOnConsole(Name());
  SayOnConsole(text);
  SayLineEnd();
  platform::Exit(JudgeError);
}

// The named file of the feedback folder; false when the path does not fit.
bool FeedbackPath(const char* fileName, char (&path)[4096]) {
  const std::size_t dir = Folder.Length, name = std::strlen(fileName);
  if (dir + 1 + name + 1 > sizeof path) return false;
  std::memcpy(path, Folder.Path, dir);
  path[dir] = platform::PathSeparator;
  std::memcpy(path + dir + 1, fileName, name + 1);
  return true;
}

// Writes the report's line to the named file of the feedback folder, after
// what earlier passes wrote there when append is set, and after what before
// writes when there is one; false when the folder is missing, not writable,
// or the path does not fit.
bool WriteFeedback(const char* fileName, const ReportLine& line, bool append = false,
                   bool (*before)(int fd) = nullptr) {
  char path[4096];
  if (!FeedbackPath(fileName, path)) return false;
  const int fd = append ? platform::OpenAppend(path) : platform::CreateWrite(path);
  if (fd < 0) return false;
  const bool written =
      (before == nullptr || before(fd)) && platform::WriteAll(fd, line.Text, line.Size);
  return platform::Close(fd) && written;
}

// judgemessage.txt: the jury's own lines first, then the report's.
bool WriteJudgeMessage(const ReportLine& line, bool append) {
  return WriteFeedback("judgemessage.txt", line, append, checklib_detail::WriteJudgeLines);
}

[[noreturn]] void FeedbackFailed(const char* fileName, const ReportLine& line) {
  SayOnConsole(Name());
  SayOnConsole(": judge error: cannot write ");
  SayPath(Folder.Path, Folder.Length);
  const char separator[1] = {platform::PathSeparator};
  SayOnConsole(separator, 1);
  SayOnConsole(fileName);
  SayOnConsole("; the verdict was ");
  // The report's own LF is the feedback file's; the console ends its line
  // as the system does.
  platform::ConsoleBytes(line.Text, line.Size - 1);
  SayLineEnd();
  platform::Exit(JudgeError);
}

// The library's own record of the pass being judged, kept in the feedback
// folder, which persists from pass to pass: the judge tells a validator
// nothing of it. What pass k keeps for pass k + 1 is .checklib-data-(k + 1),
// so that a pass writes its own while it reads the one before.
constexpr char PassFile[] = ".checklib-pass";
constexpr char NextPassFile[] = "nextpass.in";
constexpr char PassDataPrefix[] = ".checklib-data-";

struct FileName {
  char Text[32];
};
FileName PassDataName(int pass) {
  FileName name{};
  const ShortString text = Compose(PassDataPrefix, pass);
  std::memcpy(name.Text, text.Data, text.Length);
  return name;
}

// Creates the named file of the feedback folder: its descriptor, or -1.
int CreateFeedback(const char* fileName) {
  char path[4096];
  return FeedbackPath(fileName, path) ? platform::CreateWrite(path) : -1;
}

// Fail, "cannot write folder/file" (or read).
[[noreturn]] void FeedbackFault(const char* what, const char* fileName) {
  Finish(Fail, Compose(what, FolderText(), platform::PathSeparator, fileName));
}

int OpenNextPass() { return CreateFeedback(NextPassFile); }
[[noreturn]] void NextPassFailed() { FeedbackFault("cannot write ", NextPassFile); }

int OpenNextPassData() { return CreateFeedback(PassDataName(PassNumber() + 1).Text); }
[[noreturn]] void NextPassDataFailed() {
  FeedbackFault("cannot write ", PassDataName(PassNumber() + 1).Text);
}

void OpenPassData(InputStream& stream) {
  char path[4096];
  const FileName kept = PassDataName(PassNumber());
  if (!FeedbackPath(kept.Text, path)) FeedbackFault("cannot read ", kept.Text);
  checklib_detail::StreamControl::Open(stream, path, Answer);
}

// Writes what the stream holds and closes its file; false on a failure.
bool CloseWritten(OutputStream& stream) {
  checklib_detail::OutputState& s = checklib_detail::StateOf(stream);
  const bool written = platform::WriteAll(s.Fd, s.Buffer, s.Size);
  s.Size = 0;
  return platform::Close(s.Fd) && written;
}

// Closes an opened stream that the verdict makes void, without writing the
// rest.
void CloseVoid(OutputStream& stream) {
  const int fd = checklib_detail::StateOf(stream).Fd;
  if (fd >= 0) (void)platform::Close(fd);
}

// Removes the named file of the feedback folder, if it is there.
void RemoveFeedback(const char* fileName) {
  char path[4096];
  if (FeedbackPath(fileName, path)) (void)platform::RemoveFile(path);
}

// The pass that this run judges: 1 unless an earlier pass asked for it.
int ReadPassNumber() {
  char path[4096];
  if (!FeedbackPath(PassFile, path)) return 1;
  const int fd = platform::OpenRead(path);
  if (fd == platform::NoSuchFile) return 1;
  unsigned char text[16];
  const ssize_t got = fd < 0 ? -1 : platform::Read(fd, text, sizeof text);
  if (fd >= 0) (void)platform::Close(fd);
  int number = 0;
  ssize_t i = 0;
  while (i < got && i < 9 && text[i] >= '0' && text[i] <= '9')
    number = number * 10 + (text[i++] - '0');
  if (got <= 0 || i == 0 || i + 1 != got || text[i] != '\n' || number < 2) {
    JudgeErrorLine(": judge error: the feedback folder's .checklib-pass is not the library's");
  }
  return number;
}

// Ends this pass asking for another: the next pass's input complete in
// nextpass.in, and the pass's number recorded for it.
void RequestNextPass(const ReportLine& line) {
  if (!NextPassInput.Opened()) NextPassInput.WriteBytes("", 0);
  if (!CloseWritten(NextPassInput)) FeedbackFailed(NextPassFile, line);
  const FileName kept = PassDataName(PassNumber() + 1);
  if (NextPassData.Opened()) {
    if (!CloseWritten(NextPassData)) FeedbackFailed(kept.Text, line);
  } else {
    // A stale one from an earlier run in the same folder is not this pass's.
    RemoveFeedback(kept.Text);
  }
  if (PassNumber() > 1) RemoveFeedback(PassDataName(PassNumber()).Text);
  if (!WriteFeedback(PassFile, RenderText(Compose(PassNumber() + 1)))) {
    FeedbackFailed(PassFile, line);
  }
}

// The last pass leaves no request behind: a nextpass.in beside any verdict
// but a request would be the judge's error, and a stale pass record would
// misnumber a later run in the same folder.
void EndPasses(const ReportLine& line) {
  if (NextPassInput.Opened()) {
    CloseVoid(NextPassInput);
    char path[4096];
    if (FeedbackPath(NextPassFile, path) && !platform::RemoveFile(path)) {
      FeedbackFailed(NextPassFile, line);
    }
  }
  if (NextPassData.Opened()) {
    CloseVoid(NextPassData);
    RemoveFeedback(PassDataName(PassNumber() + 1).Text);
  }
  if (PassNumber() > 1) {
    RemoveFeedback(PassDataName(PassNumber()).Text);
    RemoveFeedback(PassFile);
  }
}

// A score as the judges parse it, and a line end: plain decimal, never an
// exponent, which DOMjudge took only lately. The shortest digits that read
// back as the value, with the point moved where the exponent puts it, in
// full however long (1e308 has 309 digits, 5e-324 has 324 decimals).
ReportLine PlainNumberLine(double value) {
  const ShortString text = FormatReal(value, ShortestReal);
  ReportLine out{};
  const auto put = [&out](char c) { out.Text[out.Size++] = c; };
  std::size_t e = 0;
  while (e < text.Length && text.Data[e] != 'e') ++e;
  if (e == text.Length) {
    for (std::size_t i = 0; i < text.Length; ++i) put(static_cast<char>(text.Data[i]));
    put('\n');
    return out;
  }
  char digits[32];
  std::size_t count = 0;
  for (std::size_t i = 0; i < e && count < sizeof digits; ++i) {
    if (text.Data[i] >= '0' && text.Data[i] <= '9')
      digits[count++] = static_cast<char>(text.Data[i]);
  }
  int exponent = 0;
  const bool negative = text.Data[e + 1] == '-';
  for (std::size_t i = e + 2; i < text.Length; ++i) exponent = exponent * 10 + (text.Data[i] - '0');
  if (negative) exponent = -exponent;
  // A score is never negative: the digits are the value's, one before the
  // point in the exponent form. At most 2 + 323 + 17 bytes, well within the
  // line.
  static_assert(sizeof(ReportLine::Text) > 2 + 324 + 32 + 1);
  if (exponent < 0) {
    put('0');
    put('.');
    for (int z = 1; z < -exponent; ++z) put('0');
    for (std::size_t i = 0; i < count; ++i) put(digits[i]);
  } else {
    for (std::size_t i = 0; i < count; ++i) put(digits[i]);
    for (int z = static_cast<int>(count) - 1; z < exponent; ++z) put('0');
  }
  put('\n');
  return out;
}

// The package's flag score_txt: its judges read points from score.txt and
// nothing else (problemtools, DOMjudge), so every accept must give them.
bool ScoresInPoints() {
  for (int n = 1; n <= JudgeArgumentCount(); ++n) {
    if (std::strcmp(JudgeArgument(n), "score_txt") == 0) return true;
  }
  return false;
}

void ReportIcpc(const Report& report) {
  // An accept without points would get the test's full score there, and a
  // share in score_multiplier.txt would be lost: the checker's own fault.
  if (report.Code == Ok && !report.NextPass && !checklib_detail::Score.HasPoints &&
      ScoresInPoints()) {
    Finish(Fail, report.Partial ? text::ShareWithoutMaximum : text::AcceptWithoutPoints);
  }
  const ReportLine line = RenderReport(report);
  // Each pass adds its messages to those of the passes before.
  const bool append = PassNumber() > 1;
  if (!report.NextPass) EndPasses(line);
  if (report.Code == Fail) {
    // The reason in judgeerror.txt alone, which every judge shows once:
    // BAPCtools reads it before judgemessage.txt, problemtools shows every
    // file of the folder, DOMjudge appends it to judgemessage.txt. The
    // jury's own lines, if any, stay in judgemessage.txt.
    if (!WriteFeedback("judgeerror.txt", line)) FeedbackFailed("judgeerror.txt", line);
    if (checklib_detail::WriteJudgeLines != nullptr &&
        !WriteFeedback("judgemessage.txt", ReportLine{}, append,
                       checklib_detail::WriteJudgeLines)) {
      FeedbackFailed("judgemessage.txt", line);
    }
    platform::Exit(JudgeError);
  }
  if (!WriteJudgeMessage(line, append)) FeedbackFailed("judgemessage.txt", line);
  if (report.TeamMessage != nullptr) {
    const ReportLine team = RenderText(*report.TeamMessage);
    if (!WriteFeedback("teammessage.txt", team, append)) FeedbackFailed("teammessage.txt", line);
  }
  const checklib_detail::ScoreState& scored = checklib_detail::Score;
  if (report.Code == Ok && scored.HasPoints) {
    // Points, which every judge of the format reads (problemtools and
    // DOMjudge read nothing else); never beside a multiplier.
    if (!WriteFeedback("score.txt", PlainNumberLine(scored.Points))) {
      FeedbackFailed("score.txt", line);
    }
  } else if (report.Partial) {
    // A scoring validator's score as a fraction of the test case's points:
    // the multiplier, in [0, 1], of what the judge gives an accepted test.
    const ReportLine score = PlainNumberLine(report.Score);
    if (!WriteFeedback("score_multiplier.txt", score)) FeedbackFailed("score_multiplier.txt", line);
  }
  const checklib_detail::DiffPositionState& diff = checklib_detail::DiffPosition;
  if (report.Code != Ok && diff.Set) {
    // "answer-offset output-offset", as the judges' own validators write it.
    const ReportLine position = RenderText(Compose(diff.Answer, ' ', diff.Output));
    if (!WriteFeedback("diffposition.txt", position)) FeedbackFailed("diffposition.txt", line);
  }
  if (report.NextPass) RequestNextPass(line);
  if (!checklib_detail::WriteConstraints()) {
    SayOnConsole(Name());
    SayOnConsole(": judge error: cannot write the constraints file ");
    SayPath(checklib_detail::ConstraintsPath(), std::strlen(checklib_detail::ConstraintsPath()));
    SayLineEnd();
    platform::Exit(JudgeError);
  }
  platform::Exit(report.Code == Ok ? Accepted : Rejected);
}

// The form: the talk's end before any verdict, the feedback folder's files,
// UTF-8 messages that say where a classic read's fault stands, passes read
// from the folder and the next pass's files written there.
constexpr checklib_detail::Form IcpcForm = {
    checklib_detail::EndTalkOnce,
    nullptr,
    ReportIcpc,
    checklib_detail::AppendUtf8Text,
    checklib_detail::PlacedClassic,
    checklib_detail::CountLineEnds,
    ReadPassNumber,
    OpenPassData,
    {{&NextPassInput, OpenNextPass, NextPassFailed},
     {&NextPassData, OpenNextPassData, NextPassDataFailed}},
};

}  // namespace

int EntryMain(int argc, char** argv) {
  platform::Start(argc, argv);
  checklib_detail::InstallForm(IcpcForm);
  if (platform::ArgumentCount() < 3) {
    SayOnConsole("usage: ");
    JudgeErrorLine(" judge_input judge_answer feedback_dir [flags ...] < team_output");
  }
  Folder.Path = platform::Argument(3);
  Folder.Separator = platform::PathSeparator;
  // An empty folder would put the feedback files in the root folder.
  if (*Folder.Path == '\0') JudgeErrorLine(": judge error: the feedback folder is empty");
  Folder.Length = std::strlen(Folder.Path);
  while (Folder.Length > 0 && platform::IsPathSeparator(Folder.Path[Folder.Length - 1])) {
    --Folder.Length;
  }
  checklib_detail::SetJudgeArguments(4, platform::ArgumentCount() - 3, true);
  // BAPCtools' `bt constraints` asks an output validator too, when it reads
  // the answers: the answer's and the output's values, which the input
  // validator's file does not hold.
  if (checklib_detail::ConstraintsPath() != nullptr) checklib_detail::StartConstraints(false);
  // An interactive problem's validator talks with the submission: its
  // output comes on standard input, and standard output is its input. For
  // any other problem nothing is written there.
  checklib_detail::StartInteraction(platform::StandardOutput);
  OpenValidatorStreams(platform::Argument(1), nullptr, platform::Argument(2));
  RunChecker();
  FinishWithoutVerdict();
}

}  // namespace checklib


#endif

#if defined(CHECKLIB_SELFTEST)

// ---- entry/selftest.cc ----
// The self-test of a package's own validator: the validator's source built
// with CHECKLIB_SELFTEST is this program instead of the validator.
//   selftest DATA [--found DIR] [--seconds N]
// It runs the validator as the judge would, one process a run, on every test
// under DATA (the package's data folder), judges the format's groups by what
// they mean, then tries outputs (or inputs, or answers) of its own made from
// the package's. What is wrong for any problem is a finding, one line on
// standard output and a file under DIR that shows it; exit 1 when there is
// one, 0 when there is none, 2 when the self-test itself cannot run.
#if !defined(_WIN32)
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>


namespace checklib {

int EntryMain(int argc, char** argv);

namespace checklib_detail::selftest {

#if defined(_WIN32)

int Main(int, char**) {
  std::fputs("selftest: the self-test runs on POSIX systems only (it forks a run)\n", stderr);
  return 2;
}

#else

enum class Kind { Output, Input, Answer };
#if defined(CHECKLIB_INPUT_VALIDATOR)
constexpr Kind Mode = Kind::Input;
#elif defined(CHECKLIB_ANSWER_VALIDATOR)
constexpr Kind Mode = Kind::Answer;
#else
constexpr Kind Mode = Kind::Output;
#endif

constexpr int Accepted = 42;
constexpr int Rejected = 43;

// ---- files ----

bool ReadFile(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  text.clear();
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  const bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

bool WriteFile(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  return std::fclose(file) == 0 && written;
}

bool Exists(const std::string& path) {
  struct stat s;
  return ::stat(path.c_str(), &s) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat s;
  return ::stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

bool MakeFolders(const std::string& path) {
  for (std::size_t at = 1; at <= path.size(); ++at) {
    if (at == path.size() || path[at] == '/') {
      const std::string part = path.substr(0, at);
      if (::mkdir(part.c_str(), 0777) != 0 && !IsFolder(part)) return false;
    }
  }
  return true;
}

std::vector<std::string> FolderEntries(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(path.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
        names.emplace_back(entry->d_name);
      }
    }
    ::closedir(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void EmptyFolder(const std::string& path) {
  for (const std::string& name : FolderEntries(path)) {
    const std::string inner = path + "/" + name;
    if (IsFolder(inner)) {
      EmptyFolder(inner);
      ::rmdir(inner.c_str());
    } else {
      ::unlink(inner.c_str());
    }
  }
}

bool EndsWith(const std::string& text, const char* tail) {
  const std::size_t n = std::strlen(tail);
  return text.size() >= n && text.compare(text.size() - n, n, tail) == 0;
}

// ---- the package ----

// The value of "key:" on a line of a YAML file, written as [a, b] or as
// words: enough for the format's argument lists, which are flat.
bool YamlList(const std::string& path, const char* key, std::vector<std::string>& list) {
  std::string text;
  if (!ReadFile(path, text)) return false;
  const std::string wanted = std::string(key) + ":";
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.compare(0, wanted.size(), wanted) != 0) continue;
    const std::string value = line.substr(wanted.size());
    list.clear();
    std::string word;
    for (char c : value) {
      if (c == '[' || c == ']' || c == ',' || c == ' ' || c == '\t' || c == '\r' || c == '"' ||
          c == '\'') {
        if (!word.empty()) list.push_back(word);
        word.clear();
      } else if (c == '#') {
        break;
      } else {
        word += c;
      }
    }
    if (!word.empty()) list.push_back(word);
    return true;
  }
  return false;
}

struct TestCase {
  std::string Name;          // under DATA, without extension: "secret/group/1"
  std::string Group;         // its first folder: "secret", "invalid_output"
  std::string In, Ans, Out;  // paths; Out only where the case has one
  std::vector<std::string> Arguments;
};

struct Package {
  std::string Data;
  std::vector<TestCase> Tests;
  bool Interactive = false;
  bool MultiPass = false;
};

// The validator's arguments for a test: its nearest test_group.yaml's, up to
// DATA, else the legacy problem.yaml's.
std::vector<std::string> ArgumentsFor(const Package& package, const std::string& folder) {
  const char* key = Mode == Kind::Output  ? "output_validator_args"
                    : Mode == Kind::Input ? "input_validator_args"
                                          : "answer_validator_args";
  std::vector<std::string> list;
  for (std::string at = folder;; at = at.substr(0, at.rfind('/'))) {
    if (YamlList(package.Data + "/" + at + "/test_group.yaml", key, list)) return list;
    if (at.find('/') == std::string::npos) break;
  }
  if (YamlList(package.Data + "/test_group.yaml", key, list)) return list;
  if (Mode == Kind::Output &&
      YamlList(package.Data + "/../problem.yaml", "validator_flags", list)) {
    return list;
  }
  return {};
}

void FindTests(Package& package, const std::string& folder) {
  const std::string path = folder.empty() ? package.Data : package.Data + "/" + folder;
  for (const std::string& name : FolderEntries(path)) {
    const std::string inner = folder.empty() ? name : folder + "/" + name;
    if (IsFolder(package.Data + "/" + inner)) {
      FindTests(package, inner);
      continue;
    }
    if (folder.empty() || !EndsWith(name, ".in")) continue;
    TestCase test;
    test.Name = inner.substr(0, inner.size() - 3);
    test.Group = inner.substr(0, inner.find('/'));
    test.In = package.Data + "/" + inner;
    const std::string stem = package.Data + "/" + test.Name;
    if (Exists(stem + ".ans")) test.Ans = stem + ".ans";
    if (Exists(stem + ".out")) test.Out = stem + ".out";
    test.Arguments = ArgumentsFor(package, folder);
    package.Tests.push_back(test);
  }
}

void ReadProblem(Package& package) {
  std::vector<std::string> type;
  if (YamlList(package.Data + "/../problem.yaml", "type", type)) {
    for (const std::string& word : type) {
      package.Interactive = package.Interactive || word == "interactive";
      package.MultiPass = package.MultiPass || word == "multi-pass";
    }
  }
  std::vector<std::string> validation;
  if (YamlList(package.Data + "/../problem.yaml", "validation", validation)) {
    for (const std::string& word : validation) {
      package.Interactive = package.Interactive || word == "interactive";
      package.MultiPass = package.MultiPass || word == "multi-pass";
    }
  }
}

// ---- one run ----

struct Outcome {
  enum What { Accept, Reject, OwnFault, Crash, Timeout, Sanitizer, OddExit } Is = Crash;
  int Code = 0;  // the exit code, or the signal
  bool HasMultiplier = false, HasPoints = false, NextPass = false;
  double Multiplier = 0, Points = 0;
  bool Lenient = false;               // the judged stream ended on rules other than Exact
  std::set<std::uint64_t> BoundedAt;  // where the judged data's bounded reads began
  std::string Said;                   // the first line the validator said, or the sanitizer's
  double Seconds = 0;

  // What two runs of one output must agree on.
  std::string Key() const {
    char text[96];
    std::snprintf(text, sizeof text, "%d %d %d %.17g %d %.17g %d", static_cast<int>(Is), Code,
                  HasMultiplier, Multiplier, HasPoints, Points, NextPass);
    return text;
  }
};

std::string Work;         // the self-test's own folder
std::string Feedback;     // its feedback folder, emptied before each run
std::string ProgramName;  // argv[0], as the validator sees it
unsigned RunLimit = 30;   // seconds a run may take
long long Runs = 0;

int ChildRulesFile = -1;

bool WriteExactly(int fd, const void* from, std::size_t size);

InputStream& JudgedStream() { return Mode == Kind::Answer ? AnswerFile : InputFile; }

// Where each bounded read of the judged data began, in a run of an input or
// answer validator: the library tells each bounded value to a recorder, as
// for a constraints file. A number that starts nowhere here was read with no
// bound.
std::vector<std::uint64_t> BoundedStarts;

void Watched(FileRole role) {
  // The judged data on standard input has the role of a team's output.
  if (role == Output) {
    BoundedStarts.push_back(StreamControl::TokenStart(JudgedStream()));
  }
}
void WatchInteger(FileRole role, std::string_view, std::int64_t, std::int64_t, std::int64_t) {
  Watched(role);
}
void WatchReal(FileRole role, std::string_view, double, double, double) { Watched(role); }
const ConstraintRecorder Watch{WatchInteger, WatchReal};

// Said as the run ends: the rules the judged stream was read by last, which
// tell a strict validator from one that takes any blank, then where its
// bounded reads began, a line each.
void TellRules(int) {
  if (ChildRulesFile < 0) return;
  std::string told(1, JudgedStream().Rules() == ReadRules::Exact ? 'E' : 'L');
  for (std::uint64_t at : BoundedStarts) told += '\n' + std::to_string(at);
  (void)WriteExactly(ChildRulesFile, told.data(), told.size());
}

std::string FirstLine(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  if (line.size() > 160) line = line.substr(0, 157) + "...";
  return line;
}

bool ReadExactly(int fd, void* to, std::size_t size) {
  for (std::size_t got = 0; got < size;) {
    const ssize_t n = ::read(fd, static_cast<char*>(to) + got, size - got);
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteExactly(int fd, const void* from, std::size_t size) {
  for (std::size_t put = 0; put < size;) {
    const ssize_t n = ::write(fd, static_cast<const char*>(from) + put, size - put);
    if (n <= 0) return false;
    put += static_cast<std::size_t>(n);
  }
  return true;
}

// The runs are forked by a small process of their own, forked before the
// self-test holds any data: a fork copies the page tables of what forks,
// which for a sanitizer's big heap is most of a run's time.
int ToZygote = -1, FromZygote = -1;
char RequestBuffer[1 << 16];

[[noreturn]] void RunChild(char** parts, int count) {
  // The child is the validator: nothing of the self-test's but its files.
  ::close(ToZygote);
  ::close(FromZygote);
  ::signal(SIGPIPE, SIG_DFL);
  const int in = ::open(parts[1], O_RDONLY);
  const int out = ::open("/dev/null", O_WRONLY);
  const int err = ::open(parts[2], O_WRONLY | O_CREAT | O_TRUNC, 0666);
  ChildRulesFile = ::open(parts[3], O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
      ::dup2(err, 2) < 0) {
    ::_exit(125);
  }
  ::close(in);
  ::close(out);
  ::close(err);
  platform::SetExitHandler(TellRules);
  // A run asked for a constraints file records its own; every other run of
  // a data validator tells where its bounded reads began.
  if (Mode != Kind::Output) checklib_detail::Constraints = &Watch;
  ::alarm(static_cast<unsigned>(std::atoi(parts[0])));
  ::_exit(EntryMain(count - 4, parts + 4));
}

[[noreturn]] void Zygote() {
  char* parts[260];
  for (;;) {
    std::uint32_t size = 0;
    if (!ReadExactly(ToZygote, &size, sizeof size) || size > sizeof RequestBuffer ||
        !ReadExactly(ToZygote, RequestBuffer, size)) {
      ::_exit(0);
    }
    int count = 0;
    for (std::uint32_t at = 0; at < size && count < 259; ++count) {
      parts[count] = RequestBuffer + at;
      at += static_cast<std::uint32_t>(std::strlen(RequestBuffer + at)) + 1;
    }
    parts[count] = nullptr;
    int status = -1;
    const pid_t child = count >= 5 ? ::fork() : -1;
    if (child == 0) RunChild(parts, count);
    if (child < 0 || ::waitpid(child, &status, 0) != child) status = -1;
    if (!WriteExactly(FromZygote, &status, sizeof status)) ::_exit(0);
  }
}

// Starts the process that forks the runs: false when it cannot.
bool StartZygote() {
  int requests[2], replies[2];
  if (::pipe(requests) != 0 || ::pipe(replies) != 0) return false;
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t zygote = ::fork();
  if (zygote < 0) return false;
  if (zygote == 0) {
    ::close(requests[1]);
    ::close(replies[0]);
    ToZygote = requests[0];
    FromZygote = replies[1];
    Zygote();
  }
  ::close(requests[0]);
  ::close(replies[1]);
  ToZygote = requests[1];
  FromZygote = replies[0];
  // A zygote gone is said as a failed write, not a signal.
  ::signal(SIGPIPE, SIG_IGN);
  return true;
}

// Runs the validator on one test, with `judged` (the team's output, the
// input or the answer) on standard input.
Outcome Run(const TestCase& test, const std::string& judged) {
  ++Runs;
  EmptyFolder(Feedback);
  const std::string said = Work + "/said";
  const std::string rules = Work + "/rules";
  std::vector<std::string> arguments{ProgramName};
  if (Mode == Kind::Output) {
    arguments.push_back(test.In);
    arguments.push_back(test.Ans);
    arguments.push_back(Feedback);
  } else if (Mode == Kind::Answer) {
    arguments.push_back(test.In);
  }
  arguments.insert(arguments.end(), test.Arguments.begin(), test.Arguments.end());
  // The request: the limit, the files, then the validator's arguments.
  std::string request = std::to_string(RunLimit);
  for (const std::string* part : {&judged, &said, &rules}) request += '\0' + *part;
  for (const std::string& a : arguments) request += '\0' + a;
  request += '\0';
  const std::uint32_t size = static_cast<std::uint32_t>(request.size());
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  if (size > sizeof RequestBuffer || !WriteExactly(ToZygote, &size, sizeof size) ||
      !WriteExactly(ToZygote, request.data(), size) ||
      !ReadExactly(FromZygote, &status, sizeof status) || status == -1) {
    std::fputs("selftest: cannot start a run\n", stderr);
    std::exit(2);
  }
  Outcome outcome;
  outcome.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::string text;
  ReadFile(said, text);
  std::string rule;
  if (ReadFile(rules, rule) && !rule.empty()) {
    outcome.Lenient = rule[0] == 'L';
    for (std::size_t at = rule.find('\n'); at != std::string::npos; at = rule.find('\n', at + 1)) {
      outcome.BoundedAt.insert(std::strtoull(rule.c_str() + at + 1, nullptr, 10));
    }
  }
  const char* sanitizers[] = {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                              "runtime error:", "UndefinedBehaviorSanitizer"};
  for (const char* s : sanitizers) {
    const std::size_t at = text.find(s);
    if (at != std::string::npos) {
      outcome.Is = Outcome::Sanitizer;
      outcome.Said = FirstLine(
          text.substr(text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1));
      return outcome;
    }
  }
  outcome.Said = FirstLine(text);
  if (WIFSIGNALED(status)) {
    outcome.Code = WTERMSIG(status);
    outcome.Is = outcome.Code == SIGALRM ? Outcome::Timeout : Outcome::Crash;
    return outcome;
  }
  outcome.Code = WEXITSTATUS(status);
  outcome.Is = outcome.Code == Accepted   ? Outcome::Accept
               : outcome.Code == Rejected ? Outcome::Reject
               : outcome.Code == 1        ? Outcome::OwnFault
                                          : Outcome::OddExit;
  if (Mode == Kind::Output) {
    if (ReadFile(Feedback + "/judgeerror.txt", text) && outcome.Is == Outcome::OwnFault) {
      outcome.Said = FirstLine(text);
    } else if (ReadFile(Feedback + "/judgemessage.txt", text) && outcome.Said.empty()) {
      outcome.Said = FirstLine(text);
    }
    if (ReadFile(Feedback + "/score_multiplier.txt", text)) {
      outcome.HasMultiplier = true;
      outcome.Multiplier = std::strtod(text.c_str(), nullptr);
    }
    if (ReadFile(Feedback + "/score.txt", text)) {
      outcome.HasPoints = true;
      outcome.Points = std::strtod(text.c_str(), nullptr);
    }
    outcome.NextPass = Exists(Feedback + "/nextpass.in");
  }
  return outcome;
}

const char* Described(const Outcome& o) {
  static char text[256];
  switch (o.Is) {
    case Outcome::Accept:
      return "accepted";
    case Outcome::Reject:
      return "rejected";
    case Outcome::OwnFault:
      std::snprintf(text, sizeof text, "%s",
                    Mode == Kind::Output ? "a judge error" : "a validator error");
      return text;
    case Outcome::Crash:
      std::snprintf(text, sizeof text, "killed by signal %d (%s)", o.Code, strsignal(o.Code));
      return text;
    case Outcome::Timeout:
      std::snprintf(text, sizeof text, "still running after %u s", RunLimit);
      return text;
    case Outcome::Sanitizer:
      return "a sanitizer's report";
    case Outcome::OddExit:
      std::snprintf(text, sizeof text, "exit %d, which no judge knows", o.Code);
      return text;
  }
  return "?";
}

// ---- what is found ----

std::string Found = "selftest-found";
long long Findings = 0, Notes = 0, Alike = 0;
std::vector<std::string> NoteLines;
std::set<std::string> Reported;  // one finding of each sort and change

// A finding: its line, and the case that shows it under Found/GROUP/.
void Finding(const std::string& sort, const TestCase& test, const std::string& change,
             const std::string& group, const std::string& data, const Outcome& o,
             const std::string& what) {
  if (!Reported.insert(sort + " " + change.substr(0, change.find(' '))).second) {
    ++Alike;
    return;
  }
  ++Findings;
  std::string name = test.Name;
  std::replace(name.begin(), name.end(), '/', '-');
  std::string tag = change;
  for (char& c : tag) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
  }
  name += "-" + tag;
  const std::string folder = Found + "/" + group;
  std::string shown = folder + "/" + name;
  bool written = MakeFolders(folder);
  std::string copy;
  if (Mode == Kind::Input) {
    written = written && WriteFile(shown + ".in", data);
  } else {
    written = written && ReadFile(test.In, copy) && WriteFile(shown + ".in", copy);
    if (Mode == Kind::Answer) {
      written = written && WriteFile(shown + ".ans", data);
    } else {
      written =
          written &&
          (test.Ans.empty() || (ReadFile(test.Ans, copy) && WriteFile(shown + ".ans", copy))) &&
          WriteFile(shown + ".out", data);
    }
  }
  const char* extension = Mode == Kind::Input ? ".in" : Mode == Kind::Answer ? ".ans" : ".out";
  std::printf("finding: %s (%s): %s: %s%s%s -> %s%s\n", test.Name.c_str(), change.c_str(),
              what.c_str(), Described(o), o.Said.empty() ? "" : ": ", o.Said.c_str(), shown.c_str(),
              written ? extension : " (could not be written)");
}

void Note(const TestCase& test, const std::string& change, const std::string& what) {
  ++Notes;
  if (NoteLines.size() < 10)
    NoteLines.push_back("note: " + test.Name + " (" + change + "): " + what);
}

// ---- the changes ----

struct Token {
  std::size_t Begin, End;
};

std::vector<Token> Tokens(const std::string& text) {
  std::vector<Token> tokens;
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at == text.size()) break;
    const std::size_t begin = at;
    while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    tokens.push_back({begin, at});
  }
  return tokens;
}

bool IsInteger(const std::string& t) {
  std::size_t at = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (at == t.size()) return false;
  for (; at < t.size(); ++at) {
    if (!std::isdigit(static_cast<unsigned char>(t[at]))) return false;
  }
  return true;
}

bool IsNumber(const std::string& t) {
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return !t.empty() && *end == '\0' &&
         (std::isdigit(static_cast<unsigned char>(t.back())) || t.back() == '.');
}

enum class Sort {
  Empty,   // nothing at all
  Cut,     // the data cut short at a token
  Blank,   // only blanks and line ends changed, or a number's spelling
  Value,   // one token's value changed
  Past64,  // a number at or past the 64-bit limits, and no bound of a read
  Other,   // anything else
};

// A change is kept as a splice of the data, [Begin, End) made With, so that
// the changes of a long file cost little and no run's fork copies them.
struct Change {
  std::string Name;
  Sort Is;
  std::size_t Begin, End;
  std::string With;
  int Huge = 0;  // 1 for a 100 MB token, 2 for a 100 MB line, made when run
  // Where the number that a value change replaces starts; npos for others.
  std::size_t Number = std::string::npos;
};

// A change of 100 MB, made only while it is written, so that no run's fork
// copies it.
std::string MadeHuge(int huge) {
  std::string data;
  data.reserve(100000002);
  if (huge == 1) {
    data.assign(100000000, '1');
  } else {
    while (data.size() < 100000000) data += "1 ";
  }
  data += '\n';
  return data;
}

// The values a number is changed to: its neighbours, the signs, the bounds
// of the reads and one past them, and what no 32- or 64-bit read holds.
std::vector<std::string> NumberValues(const std::string& t,
                                      const std::vector<std::string>& bounds) {
  std::vector<std::string> values;
  if (IsInteger(t)) {
    const long long v = std::strtoll(t.c_str(), nullptr, 10);
    if (v < LLONG_MAX) values.push_back(std::to_string(v + 1));
    if (v > LLONG_MIN) values.push_back(std::to_string(v - 1));
    if (v > LLONG_MIN) values.push_back(std::to_string(-v));
  } else {
    values.push_back("-" + t);
    values.push_back(t + "1");
  }
  for (const char* v : {"0", "-1", "2147483648", "-2147483649", "9223372036854775807",
                        "9223372036854775808", "-9223372036854775809", "1e308", "-1e308", "1e-308",
                        "nan", "inf", "-inf", "100000000000000000000000000000"}) {
    values.emplace_back(v);
  }
  values.insert(values.end(), bounds.begin(), bounds.end());
  std::vector<std::string> kept;
  for (const std::string& v : values) {
    if (v != t && std::find(kept.begin(), kept.end(), v) == kept.end()) kept.push_back(v);
  }
  return kept;
}

// Indexes spread over [0, n), at most `most` of them, the first and last
// always among them.
std::vector<std::size_t> Spread(std::size_t n, std::size_t most) {
  std::vector<std::size_t> picked;
  if (n == 0) return picked;
  if (n <= most) {
    for (std::size_t i = 0; i < n; ++i) picked.push_back(i);
    return picked;
  }
  for (std::size_t k = 0; k < most; ++k) picked.push_back(k * (n - 1) / (most - 1));
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  return picked;
}

std::string Made(const Change& c, const std::string& text) {
  if (c.Huge != 0) return MadeHuge(c.Huge);
  return text.substr(0, c.Begin) + c.With + text.substr(c.End);
}

std::vector<Change> Changes(const std::string& text, const std::vector<std::string>& bounds) {
  const std::vector<Token> tokens = Tokens(text);
  const std::size_t n = text.size();
  std::vector<Change> changes;
  auto splice = [&](std::string name, Sort sort, std::size_t begin, std::size_t end,
                    std::string with) {
    if (text.compare(begin, end - begin, with) != 0) {
      changes.push_back({std::move(name), sort, begin, end, std::move(with)});
    }
  };
  auto add = [&](std::string name, Sort sort, std::string data) {
    if (data != text) changes.push_back({std::move(name), sort, 0, n, std::move(data)});
  };
  splice("empty", Sort::Empty, 0, n, "");
  for (std::size_t k : Spread(tokens.size(), 48)) {
    if (k > 0) splice("cut at token " + std::to_string(k + 1), Sort::Cut, tokens[k].Begin, n, "");
  }
  // A word cut short; a number so cut may well be right within a tolerance.
  if (!tokens.empty() && tokens.back().End - tokens.back().Begin > 1 &&
      !IsNumber(text.substr(tokens.back().Begin, tokens.back().End - tokens.back().Begin))) {
    // In data the word so cut is as valid as before, for all one knows.
    splice("cut inside the last token", Mode == Kind::Output ? Sort::Cut : Sort::Value,
           tokens.back().End - 1, n, "\n");
  }
  splice("a token added at the end", Sort::Other, n, n,
         n == 0 || text.back() == '\n' ? "1\n" : "\n1\n");
  splice("the data twice", Sort::Other, n, n, text);
  std::string junk;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 64; ++i) {
    seed = seed * 1103515245u + 12345u;
    junk += static_cast<char>(seed >> 24);
  }
  add("binary junk", Sort::Other, junk);
  const std::size_t first = tokens.empty() ? 0 : tokens[0].Begin;
  splice("a zero byte", Sort::Other, first, first, std::string(1, '\0'));
  // Blanks and line ends.
  std::string doubled, crlf, joined, split;
  for (char c : text) {
    doubled += c;
    if (c == ' ' || c == '\n') doubled += ' ';
    if (c == '\n') crlf += '\r';
    crlf += c;
    joined += c == '\n' ? ' ' : c;
    split += c == ' ' ? '\n' : c;
  }
  std::size_t kept = n;
  while (kept > 0 && text[kept - 1] == '\n') --kept;
  add("blanks doubled", Sort::Blank, doubled);
  add("line ends as CR LF", Sort::Blank, crlf);
  add("line ends as blanks", Sort::Blank, joined);
  add("blanks as line ends", Sort::Blank, split);
  splice("a blank first", Sort::Blank, 0, 0, " ");
  splice("a blank at the end of the line", Sort::Blank, kept, n, " \n");
  splice("no line end at the end", Sort::Blank, kept, n, "");
  splice("an empty line at the end", Sort::Blank, n, n, "\n");
  // Each token, for a spread of them.
  for (std::size_t i : Spread(tokens.size(), 40)) {
    const Token& t = tokens[i];
    const std::string token = text.substr(t.Begin, t.End - t.Begin);
    const std::string at = " " + std::to_string(i + 1);
    if (IsNumber(token)) {
      for (const std::string& v : NumberValues(token, bounds)) {
        const bool huge = v.size() >= 19 || v == "1e308" || v == "-1e308";
        const bool bound = std::find(bounds.begin(), bounds.end(), v) != bounds.end();
        splice("token" + at + " as " + v, huge && !bound ? Sort::Past64 : Sort::Value, t.Begin,
               t.End, v);
        if (!changes.empty() && changes.back().Begin == t.Begin) changes.back().Number = t.Begin;
      }
      if (IsInteger(token) && token[0] != '-' && token[0] != '+') {
        splice("token" + at + " with a leading zero", Sort::Blank, t.Begin, t.Begin, "0");
        splice("token" + at + " with a plus sign", Sort::Blank, t.Begin, t.Begin, "+");
      }
    } else {
      std::string flipped = token;
      for (char& c : flipped) {
        const unsigned char u = static_cast<unsigned char>(c);
        c = static_cast<char>(std::islower(u) ? std::toupper(u) : std::tolower(u));
      }
      splice("token" + at + " in the other case", Sort::Value, t.Begin, t.End, flipped);
      splice("token" + at + " with its first letter changed", Sort::Value, t.Begin, t.Begin + 1,
             token[0] == 'a' ? "b" : "a");
      splice("token" + at + " as 0", Sort::Value, t.Begin, t.End, "0");
    }
    splice("token" + at + " dropped", Sort::Other, t.Begin, std::min(n, t.End + 1), "");
    splice("token" + at + " repeated", Sort::Other, t.End, t.End, " " + token);
    // Two tokens swapped are, in data, two values changed.
    if (i + 1 < tokens.size()) {
      const Token& u = tokens[i + 1];
      splice("tokens" + at + " and " + std::to_string(i + 2) + " swapped",
             Mode == Kind::Output ? Sort::Other : Sort::Value, t.Begin, u.End,
             text.substr(u.Begin, u.End - u.Begin) + text.substr(t.End, u.Begin - t.End) + token);
    }
    splice("a blank inside token" + at, Sort::Other, t.Begin + 1, t.Begin + 1, " ");
  }
  return changes;
}

// The bounds the validator's bounded reads named, and one past each: read
// from the constraints file of a run on the package's own data.
std::vector<std::string> Bounds(const TestCase& test, const std::string& judged) {
  TestCase asked = test;
  const std::string path = Work + "/constraints";
  ::unlink(path.c_str());
  asked.Arguments.push_back("--constraints_file");
  asked.Arguments.push_back(path);
  Run(asked, judged);
  std::string text;
  std::vector<std::string> bounds;
  if (!ReadFile(path, text)) return bounds;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = at; i <= end; ++i) {
      if (i == end || text[i] == ' ') {
        if (!word.empty()) words.push_back(word);
        word.clear();
      } else {
        word += text[i];
      }
    }
    at = end + 1;
    if (words.size() < 7) continue;
    for (std::size_t k = words.size() - 2; k < words.size(); ++k) {
      const std::string& b = words[k];
      if (std::find(bounds.begin(), bounds.end(), b) == bounds.end()) bounds.push_back(b);
      if (IsInteger(b)) {
        const long long v = std::strtoll(b.c_str(), nullptr, 10);
        const long long past =
            k + 1 == words.size() ? (v < LLONG_MAX ? v + 1 : v) : (v > LLONG_MIN ? v - 1 : v);
        bounds.push_back(std::to_string(past));
      } else {
        char shown[64];
        const double v = std::strtod(b.c_str(), nullptr);
        std::snprintf(shown, sizeof shown, "%.17g",
                      k + 1 == words.size() ? v + std::fabs(v) * 1e-6 + 1e-6
                                            : v - std::fabs(v) * 1e-6 - 1e-6);
        bounds.push_back(shown);
      }
    }
    if (bounds.size() > 32) break;
  }
  return bounds;
}

// ---- the checks ----

struct Clock {
  std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
  double Seconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  }
};

bool Broken(const Outcome& o) {
  return o.Is == Outcome::Crash || o.Is == Outcome::Timeout || o.Is == Outcome::Sanitizer ||
         o.Is == Outcome::OddExit;
}

// What is wrong with any run of any data: a crash and its kin, and for an
// output validator a score that no judge takes.
bool BrokenRun(const TestCase& test, const std::string& change, const std::string& group,
               const std::string& data, const Outcome& o, bool teams) {
  if (Broken(o)) {
    Finding("broken", test, change, group, data, o, "the validator broke");
    return true;
  }
  if (o.Is == Outcome::OwnFault && teams) {
    Finding("fault", test, change, group, data, o,
            Mode == Kind::Output ? "the team's output is called the judges' failure"
                                 : "changed data is called the validator's own fault");
    return true;
  }
  if (Mode != Kind::Output) return false;
  if (o.HasMultiplier && o.HasPoints) {
    Finding("score", test, change, group, data, o, "both score files written");
    return true;
  }
  if ((o.HasMultiplier || o.HasPoints) && o.Is != Outcome::Accept) {
    Finding("score", test, change, group, data, o, "a score beside a reject");
    return true;
  }
  if ((o.HasMultiplier && !(o.Multiplier >= 0 && o.Multiplier <= 1)) ||
      (o.HasPoints && !(o.Points >= 0 && std::isfinite(o.Points)))) {
    Finding("score", test, change, group, data, o, "a score outside [0, maximum]");
    return true;
  }
  return false;
}

// Full marks: no score file, or as much as the jury's own answer earns.
bool FullMarks(const Outcome& o, const Outcome& jury) {
  if (o.HasMultiplier) return o.Multiplier >= (jury.HasMultiplier ? jury.Multiplier : 1.0);
  if (o.HasPoints) return !jury.HasPoints || o.Points >= jury.Points;
  return true;
}

bool SameTokens(const std::string& a, const std::string& b) {
  const std::vector<Token> x = Tokens(a), y = Tokens(b);
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (a.compare(x[i].Begin, x[i].End - x[i].Begin, b, y[i].Begin, y[i].End - y[i].Begin) != 0)
      return false;
  }
  return true;
}

struct SelfTest {
  Package Pack;
  double Budget = 30;
  Clock Time;
  std::vector<std::string> ValidOutputs;  // per test's input text, what valid_output/ says is right

  // The data the validator judges for a test: the team's output (the
  // answer itself), the input or the answer.
  const std::string& Judged(const TestCase& t) const {
    return Mode == Kind::Output  ? (t.Out.empty() ? t.Ans : t.Out)
           : Mode == Kind::Input ? t.In
                                 : t.Ans;
  }

  // What the format's group says the validator must do with the case's own
  // data: true to accept, false to reject.
  bool MustAccept(const TestCase& t) const {
    if (Mode == Kind::Output) return t.Group != "invalid_output";
    if (Mode == Kind::Input) return t.Group != "invalid_input";
    return t.Group != "invalid_answer";
  }

  bool Applies(const TestCase& t) const {
    if (Mode == Kind::Output) {
      if (t.Ans.empty()) return false;
      if (t.Group == "invalid_input" || t.Group == "invalid_answer") return false;
      return true;
    }
    if (Mode == Kind::Answer) return !t.Ans.empty() && t.Group != "invalid_input";
    return true;
  }

  // Whether a valid_output/ case of the same input says that `data` is right.
  bool SaidRight(const TestCase& t, const std::string& data) const {
    std::string input, other, out;
    if (!ReadFile(t.In, input)) return false;
    for (const TestCase& v : Pack.Tests) {
      if (v.Group != "valid_output" || v.Out.empty()) continue;
      if (ReadFile(v.In, other) && other == input && ReadFile(v.Out, out) && SameTokens(out, data))
        return true;
    }
    return false;
  }

  int Go() {
    std::vector<const TestCase*> tests;
    for (const TestCase& t : Pack.Tests) {
      if (Applies(t)) tests.push_back(&t);
    }
    if (Mode == Kind::Output && Pack.Interactive) {
      std::printf("selftest: an interactive problem: the self-test does not run interactors\n");
      return 0;
    }
    if (tests.empty()) {
      std::printf("selftest: no test case under %s to judge\n", Pack.Data.c_str());
      return 2;
    }
    // The package's own data, each run twice: the groups' meaning and one
    // verdict for one output.
    std::vector<Outcome> jury(tests.size());
    double slowest = 0;
    for (std::size_t i = 0; i < tests.size(); ++i) {
      const TestCase& t = *tests[i];
      std::string data;
      ReadFile(Judged(t), data);
      const Outcome first = Run(t, Judged(t));
      jury[i] = first;
      const std::string own = Mode == Kind::Output && !t.Out.empty() ? "its .out" : "as it is";
      // A run that broke sets no time limit, and is not run again.
      if (BrokenRun(t, own, t.Group, data, first, false)) continue;
      const Outcome second = Run(t, Judged(t));
      slowest = std::max(slowest, std::max(first.Seconds, second.Seconds));
      if (first.Key() != second.Key()) {
        Finding("twice", t, own, t.Group, data, second,
                "two runs, two verdicts: first " + std::string(Described(first)) + ", then");
        continue;
      }
      const bool accepted = first.Is == Outcome::Accept;
      if (MustAccept(t) && !accepted && !(Mode == Kind::Output && Pack.MultiPass)) {
        const char* whose = Mode == Kind::Output
                                ? (t.Out.empty() ? "the jury's answer not accepted"
                                                 : "a valid_output/ case not accepted")
                            : Mode == Kind::Input ? "an input of the package not accepted"
                                                  : "an answer of the package not accepted";
        Finding("group", t, own, Mode == Kind::Output ? "valid_output" : t.Group, data, first,
                whose);
      } else if (!MustAccept(t) && first.Is != Outcome::Reject) {
        Finding("group", t, own, t.Group, data, first, "a case of " + t.Group + "/ not rejected");
      }
    }
    RunLimit = static_cast<unsigned>(std::min(30.0, std::max(2.0, 10 * slowest)));
    // Then the changes, each test its share of the time left. A changed
    // case that shows a fault belongs, most likely, with the wrong ones.
    const char* wrong = Mode == Kind::Output  ? "invalid_output"
                        : Mode == Kind::Input ? "invalid_input"
                                              : "invalid_answer";
    bool huge = false;
    for (std::size_t i = 0; i < tests.size(); ++i) {
      const TestCase& t = *tests[i];
      // A multi-pass problem's answer need not be a first pass's output:
      // what is made from it still must not break the validator.
      if (!MustAccept(t) || Broken(jury[i])) continue;
      if (jury[i].Is != Outcome::Accept && !(Mode == Kind::Output && Pack.MultiPass)) continue;
      if (Mode == Kind::Output && !t.Out.empty()) continue;
      const double share = (Budget - Time.Seconds()) / static_cast<double>(tests.size() - i);
      const Clock mine;
      std::string data;
      ReadFile(Judged(t), data);
      std::vector<Change> changes = Changes(data, Bounds(t, Judged(t)));
      if (!huge) {
        // Once: a token and a line of 100 MB.
        huge = true;
        changes.push_back({"a 100 MB token", Sort::Other, 0, 0, std::string(), 1});
        changes.push_back({"a 100 MB line", Sort::Other, 0, 0, std::string(), 2});
      }
      std::unordered_map<std::string, std::string> verdicts;
      for (const Change& c : changes) {
        if (mine.Seconds() > share || Time.Seconds() > Budget) break;
        const std::string path = Work + "/judged";
        std::string made = Made(c, data);
        if (!WriteFile(path, made)) {
          std::fputs("selftest: cannot write to its own folder\n", stderr);
          return 2;
        }
        const std::string key =
            std::to_string(std::hash<std::string>{}(made)) + " " + std::to_string(made.size());
        // A change of 100 MB is let go before the run and made again if it
        // shows something.
        if (c.Huge != 0) std::string().swap(made);
        const Outcome o = Run(t, path);
        if (c.Huge != 0 && o.Is != Outcome::Reject) made = Made(c, data);
        if (BrokenRun(t, c.Name, wrong, made, o, true)) continue;
        auto seen = verdicts.emplace(key, o.Key());
        if (!seen.second && seen.first->second != o.Key()) {
          Finding("twice", t, c.Name, wrong, made, o, "the same data, two verdicts");
          continue;
        }
        if (o.Is != Outcome::Accept) continue;
        if (Mode == Kind::Output) {
          if ((c.Is == Sort::Empty || c.Is == Sort::Cut) && !Pack.MultiPass &&
              FullMarks(o, jury[i]) && !SaidRight(t, made)) {
            Finding(
                c.Is == Sort::Empty ? "empty" : "cut", t, c.Name, "invalid_output", made, o,
                c.Is == Sort::Empty ? "an empty output accepted" : "an output cut short accepted");
          } else if (!SameTokens(made, data)) {
            Note(t, c.Name, "accepted, and differs from the answer");
          }
        } else if (c.Is == Sort::Blank && o.Lenient) {
          Finding("lenient", t, c.Name, wrong, made, o,
                  "changed data accepted, read by rules other than Exact");
        } else if (c.Number != std::string::npos && jury[i].BoundedAt.count(c.Number) == 0) {
          Finding("unbounded", t, c.Name, wrong, made, o,
                  "changed data accepted, the number read with no bound");
        } else if (c.Is == Sort::Past64) {
          Note(t, c.Name, "accepted: are the bounds of its read as wide as meant?");
        } else if (c.Is != Sort::Value) {
          // A value changed within what the validator allows is as valid as
          // the one before; a token more or less is worth a look.
          Note(t, c.Name, "accepted");
        }
      }
    }
    for (const std::string& line : NoteLines) std::printf("%s\n", line.c_str());
    if (Notes > static_cast<long long>(NoteLines.size())) {
      std::printf("note: and %lld more notes\n", Notes - static_cast<long long>(NoteLines.size()));
    }
    const double seconds = Time.Seconds();
    std::printf("selftest: %lld runs in %.1f s (%.0f a second): %lld finding%s%s, %lld note%s\n",
                Runs, seconds, seconds > 0 ? static_cast<double>(Runs) / seconds : 0.0, Findings,
                Findings == 1 ? "" : "s",
                Alike > 0 ? (" (and " + std::to_string(Alike) + " alike)").c_str() : "", Notes,
                Notes == 1 ? "" : "s");
    return Findings > 0 ? 1 : 0;
  }
};

int Usage(const char* name) {
  std::fprintf(stderr, "usage: %s DATA [--found DIR] [--seconds N]\n", name);
  return 2;
}

int Main(int argc, char** argv) {
  SelfTest test;
  const char* name = argc > 0 ? argv[0] : "selftest";
  ProgramName = name;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--found" && i + 1 < argc) {
      Found = argv[++i];
    } else if (a == "--seconds" && i + 1 < argc) {
      char* end = nullptr;
      test.Budget = std::strtod(argv[++i], &end);
      if (*end != '\0' || !(test.Budget > 0)) return Usage(name);
    } else if (test.Pack.Data.empty() && a.compare(0, 2, "--") != 0) {
      test.Pack.Data = a;
    } else {
      return Usage(name);
    }
  }
  if (test.Pack.Data.empty()) return Usage(name);
  while (test.Pack.Data.size() > 1 && test.Pack.Data.back() == '/') test.Pack.Data.pop_back();
  if (!IsFolder(test.Pack.Data)) {
    std::fprintf(stderr, "selftest: %s is not a folder\n", test.Pack.Data.c_str());
    return 2;
  }
  if (!StartZygote()) {
    std::fputs("selftest: cannot start a process\n", stderr);
    return 2;
  }
  ReadProblem(test.Pack);
  FindTests(test.Pack, "");
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp") +
      "/checklib-selftest-XXXXXX";
  if (::mkdtemp(&pattern[0]) == nullptr) {
    std::fprintf(stderr, "selftest: cannot make a folder in %s\n", pattern.c_str());
    return 2;
  }
  Work = pattern;
  Feedback = Work + "/feedback";
  ::mkdir(Feedback.c_str(), 0777);
  const int result = test.Go();
  ::close(ToZygote);
  ::close(FromZygote);
  ::wait(nullptr);
  EmptyFolder(Work);
  ::rmdir(Work.c_str());
  return result;
}

#endif

}  // namespace checklib_detail::selftest

int SelfTestMain(int argc, char** argv) { return checklib_detail::selftest::Main(argc, argv); }

}  // namespace checklib

#endif

// ---- the program ----
#if defined(CHECKLIB_SELFTEST)
int main(int argc, char** argv) { return checklib::SelfTestMain(argc, argv); }
#else
int main(int argc, char** argv) { return checklib::EntryMain(argc, argv); }
#endif

#endif  // CHECKLIB_ONE_HEADER_H_
