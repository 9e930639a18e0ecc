// What a program that speaks another judge's protocol is told: Finish hands
// the settled outcome to its form's Reporter instead of the console, the
// result file and the exit codes, and the reporter renders it.
#ifndef CHECKLIB_VERDICT_PROTOCOL_H_
#define CHECKLIB_VERDICT_PROTOCOL_H_

#include <cstddef>
#include <cstring>

#include "checklib/short_string.h"
#include "checklib/types.h"
#include "platform/platform.h"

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

#endif  // CHECKLIB_VERDICT_PROTOCOL_H_
