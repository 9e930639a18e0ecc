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

#include "checklib/char_set.h"
#include "checklib/compose.h"
#include "checklib/read/stream_state.h"
#include "checklib/short_string.h"
#include "checklib/text_compare.h"
#include "checklib/types.h"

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
