// A character stream over one file with one character of look-ahead, and the
// rule that turns every problem met in the file into a verdict by its role.
#ifndef CHECKLIB_INPUT_STREAM_H_
#define CHECKLIB_INPUT_STREAM_H_

#include <cstddef>
#include <cstdint>

#include "checklib/char_set.h"
#include "checklib/short_string.h"
#include "checklib/types.h"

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

// The library's own: a stream's file, its buffer and its read policy.
namespace checklib_detail {

inline constexpr std::uint32_t StreamBufferSize = 1u << 17;
inline constexpr std::uint32_t PageSize = 1u << 12;
// Reads stay small until a stream has read this much.
inline constexpr std::uint32_t SmallFileSize = 1u << 16;

// The stream's file and its fixed read buffer; the zeroed value is no file.
struct StreamFile {
  int Fd;
  bool IsOpen;
  std::uint32_t Pos;  // index of the current character in Buffer
  std::uint32_t End;  // bytes in Buffer
  // Reads stay small for a small file, so that it touches only the stream's
  // first two pages (each first touch of a page is a fault, some
  // microseconds on a virtual machine); past SmallFileSize they double up to
  // the buffer.
  std::uint32_t ReadSize;
  std::uint32_t BytesRead;  // up to SmallFileSize
  unsigned char Buffer[StreamBufferSize];
};

// A stream's state, its fields in the system's order but the buffer last.
struct StreamState {
  unsigned char CurrentChar;
  FileRole Role;
  ShortString FileName;
  StreamFile DataFile;
};

}  // namespace checklib_detail

// Page-aligned, with the buffer last, so that a small file's stream lives
// in two pages: its fields and the buffer's start, then one more.
class alignas(checklib_detail::PageSize) InputStream {
 public:
  constexpr InputStream() : State{} {}
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  // Binds the stream to the file and role and loads the first character. A
  // missing output file ends the run; a missing input or answer file reads as
  // empty.
  void Open(const char* fileName, FileRole role);
  // Binds the stream to a descriptor that is already open (standard input),
  // shown in messages as fileName, and loads the first character.
  void Attach(int fd, const char* fileName, FileRole role);
  // The current character; moves nothing.
  unsigned char Current() const { return State.CurrentChar; }
  // Consumes the current character and returns it; at the end returns
  // EndMarker and changes nothing.
  unsigned char Advance();
  bool AtEnd() const { return State.CurrentChar == EndMarker; }
  // Consumes characters of the set, never past the end.
  void Skip(CharSet set);
  // Consumes Blanks; true when the data has then ended.
  bool SeekEnd() {
    if (IsBlank(State.CurrentChar)) SkipBlanks();
    return AtEnd();
  }
  // True when the current character is LF, CR or EndMarker.
  bool AtLineEnd() const {
    return State.CurrentChar == '\n' || State.CurrentChar == '\r' || State.CurrentChar == EndMarker;
  }
  // Consumes LineBlanks, then AtLineEnd; the line end stays current.
  bool SeekLineEnd() {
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
  // Meant right after ReadLong: reads the integers that follow on the same
  // line while they are plain decimal tokens with no line end near, adds each
  // to run, and leaves the stream as the last of those ReadLong calls would.
  // Many numbers on one line then cost a fraction of one call each.
  void ReadLongRun(LongRun& run);
  // Ends the run: the verdict as given for the output file, Fail with the
  // file name appended for the others.
  [[noreturn]] void Finish(Verdict verdict, const ShortString& message);

  // Closes the file if it is open; errors are ignored.
  void CloseFile();

  // The look-ahead, the role and the name shown in messages, to read only.
  unsigned char CurrentChar() const { return State.CurrentChar; }
  FileRole Role() const { return State.Role; }
  const ShortString& FileName() const { return State.FileName; }

 private:
  friend void ResetStream(InputStream& stream);
  friend void OpenValidatorStreams(const char* input, const char* output, const char* answer);

  checklib_detail::StreamState State;

  // Fills the buffer from the file; false at the end of the file. A read
  // failure ends the run.
  bool Refill();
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

#endif  // CHECKLIB_INPUT_STREAM_H_
