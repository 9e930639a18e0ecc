// The CMS entry: any checker in the checker protocol of CMS.
//   checker-cms input correct_output contestant_output [batch|outputonly]
// The outcome goes to standard output (1.0 accepted, 0.0 otherwise) and the
// message to standard error; a failure of the check itself exits 1, so that
// the judge reports the evaluation as failed.
#include <cstring>

#include "checklib/checklib.h"
#include "checklib/finish.h"
#include "checklib/protocol.h"
#include "checklib/start_up.h"
#include "platform/platform.h"

namespace {

constexpr int Evaluated = 0;
constexpr int EvaluationFailed = 1;

// CMS refuses the whole evaluation when its first line of standard error holds
// a code point in U+0000-U+0008, U+000A-U+001F or U+007F-U+00BF. Six bytes
// have a screen glyph there (0x14 ¶, 0x15 §, 0xF8 °, 0xFA ·, 0xFD ¤, 0xFF
// no-break space); on this line they are written as \xHH instead.
bool CmsRefuses(const char* glyph, std::size_t size) {
  const auto lead = static_cast<unsigned char>(glyph[0]);
  if (size == 1) return (lead < 0x20 && lead != 0x09) || lead == 0x7F;
  return size == 2 && lead == 0xC2;  // U+0080 to U+00BF
}

struct CmsLine {
  char Text[4 * (2 * ShortString::Capacity + 2) + 1];
  std::size_t Size;
};

void PutSafe(CmsLine& line, const ShortString& text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < text.Length; ++i) {
    char glyph[3];
    const std::size_t size = platform::RenderCp866(text.Data + i, 1, glyph);
    if (CmsRefuses(glyph, size)) {
      const char escape[4] = {'\\', 'x', Hex[text.Data[i] >> 4], Hex[text.Data[i] & 15]};
      std::memcpy(line.Text + line.Size, escape, sizeof escape);
      line.Size += sizeof escape;
    } else {
      std::memcpy(line.Text + line.Size, glyph, size);
      line.Size += size;
    }
  }
}

void ReportCms(const Report& report) {
  CmsLine line{};
  PutSafe(line, report.Name);
  line.Text[line.Size++] = ':';
  line.Text[line.Size++] = ' ';
  PutSafe(line, report.Message);
  line.Text[line.Size++] = '\n';
  // A person at a console reads it through the console, which shows UTF-8
  // rightly on Windows too; a judge reads the bytes as they are.
  if (platform::ConsoleOnTerminal()) {
    platform::ConsoleBytes(line.Text, line.Size - 1);
    platform::ConsoleLineEnd();
  } else {
    (void)platform::WriteAll(platform::StandardError, line.Text, line.Size);
  }
  if (report.Code == Fail) platform::Exit(EvaluationFailed);
  const char* outcome = report.Code == Ok ? "1.0\n" : "0.0\n";
  // An outcome the judge could not read whole must not pass for one.
  if (!platform::WriteAll(platform::StandardOutput, outcome, std::strlen(outcome))) {
    platform::Exit(EvaluationFailed);
  }
  platform::Exit(Evaluated);
}

}  // namespace

int main(int argc, char** argv) {
  platform::Start(argc, argv);
  // CMS may add a fourth argument, the task's type (batch, outputonly); it
  // changes nothing here, and refusing it would fail every evaluation.
  if (platform::ArgumentCount() != 3 && platform::ArgumentCount() != 4) {
    const char* name = ProgramNameOr("checker-cms");
    const char usage[] = " input correct_output contestant_output [task_type]\n";
    (void)platform::WriteAll(platform::StandardError, "usage: ", 7);
    (void)platform::WriteAll(platform::StandardError, name, std::strlen(name));
    (void)platform::WriteAll(platform::StandardError, usage, sizeof usage - 1);
    platform::Exit(EvaluationFailed);
  }
  SetReporter(ReportCms);
  OpenValidatorStreams(platform::Argument(1), platform::Argument(3), platform::Argument(2));
  RunChecker();
  FinishWithoutVerdict();
}
