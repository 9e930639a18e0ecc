#include "checklib/verdict/protocol.h"

#include <cstring>

#include "checklib/verdict/judge_state.h"
#include "platform/platform.h"

bool (*checklib_detail::WriteJudgeLines)(int fd) = nullptr;

std::size_t RenderShown(const unsigned char* text, std::size_t size, char* out) {
  std::size_t written = 0, start = 0;
  for (std::size_t i = 0; i < size; ++i) {
    if (text[i] != 0) continue;
    written += platform::RenderCp866(text + start, i - start, out + written);
    std::memcpy(out + written, "\xE2\x90\x80", 3);
    written += 3;
    start = i + 1;
  }
  return written + platform::RenderCp866(text + start, size - start, out + written);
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
