// A character stream over one file with one character of look-ahead, and the
// rule that turns every problem met in the file into a verdict by its role.
#ifndef CHECKLIB_INPUT_STREAM_H_
#define CHECKLIB_INPUT_STREAM_H_

#include <cstdint>

#include "checklib/char_set.h"
#include "checklib/short_string.h"
#include "checklib/types.h"

inline constexpr std::uint32_t StreamBufferSize = 1u << 17;

// The stream's file and its fixed read buffer; the zeroed value is no file.
struct StreamFile {
  int Fd;
  bool IsOpen;
  std::uint32_t Pos;  // index of the current character in Buffer
  std::uint32_t End;  // bytes in Buffer
  unsigned char Buffer[StreamBufferSize];
};

class InputStream {
 public:
  InputStream() = default;
  InputStream(const InputStream&) = delete;
  InputStream& operator=(const InputStream&) = delete;

  // Binds the stream to the file and role and loads the first character. A
  // missing output file ends the run; a missing input or answer file reads as
  // empty.
  void Open(const char* fileName, FileRole role);
  // The current character; moves nothing.
  unsigned char Current() const { return CurrentChar; }
  // Consumes the current character and returns it; at the end returns
  // EndMarker and changes nothing.
  unsigned char Advance();
  bool AtEnd() const { return CurrentChar == EndMarker; }
  // Consumes characters of the set, never past the end.
  void Skip(CharSet set);
  // Consumes Blanks; true when the data has then ended.
  bool SeekEnd();
  // True when the current character is LF, CR or EndMarker.
  bool AtLineEnd() const { return LineEnds.Contains(CurrentChar); }
  // Consumes LineBlanks, then AtLineEnd; the line end stays current.
  bool SeekLineEnd();
  // Skips the skip set, then collects up to a stop character or the end,
  // which stays current. Ends the run at the end when the stop set lacks
  // EndMarker, and for a token longer than 255 characters.
  ShortString ReadToken(CharSet skipSet, CharSet stopSet);
  // Reads one blank-separated token as an integer; a token that is not one
  // ends the run.
  std::int32_t ReadLong();
  // Ends the run: the verdict as given for the output file, Fail with the
  // file name appended for the others.
  [[noreturn]] void Finish(Verdict verdict, const ShortString& message);

  // Closes the file if it is open; errors are ignored.
  void CloseFile();
  // Closes the file and returns to the zeroed state, for in-process harnesses
  // that run many times.
  void Reset();

  unsigned char CurrentChar;
  StreamFile DataFile;
  ShortString FileName;
  FileRole Role;

 private:
  // Fills the buffer from the file; false at the end of the file. A read
  // failure ends the run.
  bool Refill();
  // Consumes characters while they are in the set, which must lack EndMarker.
  void SkipRun(const CharSet& set);
};

extern InputStream InputFile;
extern InputStream OutputFile;
extern InputStream AnswerFile;

#endif  // CHECKLIB_INPUT_STREAM_H_
