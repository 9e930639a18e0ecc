/*
 * Turns a report or a bare text from code page 866 into one newline-ended UTF-8 line, returned
 * with its byte count.
 */
#include "checklib/protocol.h"

#include "platform/platform.h"

ReportLine RenderReport(const Report& report) {
  ReportLine line{};
  line.Size = platform::RenderCp866(report.Name.Data, report.Name.Length, line.Text);
  line.Text[line.Size++] = ':';
  line.Text[line.Size++] = ' ';
  // One byte may render as several, so the message starts at the rendered size.
  line.Size +=
      platform::RenderCp866(report.Message.Data, report.Message.Length, line.Text + line.Size);
  line.Text[line.Size++] = '\n';
  return line;
}

ReportLine RenderText(const ShortString& text) {
  ReportLine line{};
  line.Size = platform::RenderCp866(text.Data, text.Length, line.Text);
  line.Text[line.Size++] = '\n';
  return line;
}
