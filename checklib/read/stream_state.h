// The library's own part of an input stream: its file, its fixed buffer,
// its read policy, and the functions of the library's layers that reach
// into it (InputStream befriends them). Not for checkers; input_stream.h
// includes it for the stream's layout.
#ifndef CHECKLIB_READ_STREAM_STATE_H_
#define CHECKLIB_READ_STREAM_STATE_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "checklib/compose.h"
#include "checklib/short_string.h"
#include "checklib/types.h"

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
  // Told each bytes' read from the file, as it is read: a talk written
  // down. Null but when it is.
  void (*Heard)(const unsigned char* bytes, std::size_t size);
  // Loads a pending look-ahead, which only a stream that talks has: set
  // with Interactive, so that a program that talks with none carries none
  // of it.
  void (*LoadPending)(InputStream& stream);
  // Where the last token that ReadToken or the text readers took starts and
  // ends, so that a classic read's message names where its token starts.
  std::uint64_t TokenStart, TokenEnd;
  std::uint64_t Offset;       // where Buffer[0] stands in the file
  std::uint64_t LinesBefore;  // the line ends before Buffer[0]
  // The last byte counted was a CR, which ended its line: an LF at
  // Buffer[0] is that line end's, not another.
  bool AfterCr;
  std::uint64_t LineStart;  // where the line holding Buffer[0] starts
  unsigned char Buffer[StreamBufferSize];
};

// The line ends of the buffer's first size bytes by the stream's count, an
// LF at Buffer[0] that follows a CR already counted being that CR's line
// end. AfterLast is 0 when no line starts among them.
inline LineEnds CountBuffered(const StreamFile& f, std::size_t size,
                              LineEnds (*count)(const unsigned char*, std::size_t)) {
  const std::size_t skip = f.AfterCr && size > 0 && f.Buffer[0] == '\n' ? 1 : 0;
  LineEnds ends = count(f.Buffer + skip, size - skip);
  if (ends.Count != 0 || skip != 0) ends.AfterLast += skip;
  return ends;
}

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
  // A real; name, when not null, is the read's, which a fault names.
  double (*Real)(InputStream& stream, const ValueName* name);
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

// What Hooks.Constraints records a bounded read's value by; the role is the
// file's that the value came from.
struct ConstraintRecorder {
  void (*Integer)(FileRole role, std::string_view name, std::int64_t value, std::int64_t min,
                  std::int64_t max);
  void (*Real)(FileRole role, std::string_view name, double value, double min, double max);
};

// The library's entries' hold on a stream's file: opening, attaching and
// closing it are theirs, never a checker's, whose streams stay bound to the
// files of the run.
struct StreamControl;

// The readers' friend for the rules, which live apart from the stream.
struct Ruled;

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

class Int64Set;

struct StreamAccess {
  // Makes the stream one that talks with a running submission: each
  // look-ahead is loaded only when it is needed, and beforeRead is called with
  // the stream before each read; it returns true when it has read ahead what
  // the read would have (see ReadAhead), which then stands instead. Meant
  // before Attach or Open, which then load nothing.
  static void MakeInteractive(InputStream& stream, bool (*beforeRead)(InputStream&));

  // Has heard told each read of the stream's file from now on (null: none).
  static void TellReads(InputStream& stream, void (*heard)(const unsigned char*, std::size_t));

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
  // a permutation one whose bit in seen (from min) is clear, which it sets,
  // for a distinct one a value not in distinct, which it puts there.
  // Stops before any other item, which the caller then reads one call at a
  // time; returns how many it put into out, at most room.
  static std::size_t ExactIntegerRun(InputStream& stream, bool first, std::int64_t min,
                                     std::int64_t max, Sequence sequence, bool hasBefore,
                                     std::int64_t before, std::uint64_t* seen, Int64Set* distinct,
                                     std::int64_t* out, std::size_t room);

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
inline constexpr auto TellReads = &StreamAccess::TellReads;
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
