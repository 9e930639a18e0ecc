/*
 * Turns a text of code page bytes, with UTF-8 runs set between mark bytes, into the UTF-8 that a
 * judge reads. RenderShown walks the text through ShowCharacter, which carries the run flag from
 * one call to the next; RenderReport and RenderText add the separators and the line end.
 */
#include "checklib/verdict/protocol.h"

#include <cstring>

#include "checklib/text/utf8.h"
#include "checklib/verdict/judge_state.h"
#include "platform/platform.h"

namespace checklib {

namespace checklib_detail {

ShownCharacter ShowCharacter(const unsigned char* text, std::size_t size, std::size_t at,
                             bool& run) {
  ShownCharacter c{};
  c.Size = 1;
  const unsigned char byte = text[at];
  // A mark only switches the flag: Size 1 steps over it, and Length 0 copies nothing.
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

// Needs room for 3 * size bytes at out and adds no terminator. Each call starts outside a run, so
// one left open in a name cannot reach into the message.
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

// At worst 6 * Capacity + 3 bytes, within Text's 6 * Capacity + 7.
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
