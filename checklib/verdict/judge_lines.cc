// The jury's own lines, kept apart so that a program that adds none links
// neither them nor their room.
#include <cstring>

#include "checklib/compose.h"
#include "checklib/judge_arguments.h"
#include "checklib/verdict/judge_state.h"
#include "checklib/verdict/protocol.h"
#include "platform/platform.h"

const checklib_detail::JudgeLinesState* checklib_detail::JudgeLines = nullptr;

namespace {

constexpr std::size_t Room = 64 * 1024;
unsigned char Lines[Room];
checklib_detail::JudgeLinesState Kept = {Lines, 0, 0};

}  // namespace

void AddJudgeMessage(const ShortString& line) {
  // A run starts with none, a harness's next run too.
  if (checklib_detail::JudgeLines == nullptr) {
    Kept.Size = Kept.Dropped = 0;
    checklib_detail::JudgeLines = &Kept;
  }
  if (Kept.Size + line.Length + 1 > Room) {
    ++Kept.Dropped;
    return;
  }
  std::memcpy(Lines + Kept.Size, line.Data, line.Length);
  Kept.Size += line.Length;
  Lines[Kept.Size++] = '\n';
}

bool checklib_detail::WriteJudgeLines(int fd) {
  const JudgeLinesState* kept = JudgeLines;
  if (kept == nullptr) return true;
  // Line by line, each rendered whole: at most 255 bytes of the code page.
  for (std::size_t at = 0; at < kept->Size;) {
    std::size_t size = 0;
    while (kept->Text[at + size] != '\n') ++size;
    ShortString line{};
    line.Append(kept->Text + at, size);
    const ReportLine rendered = RenderText(line);
    if (!platform::WriteAll(fd, rendered.Text, rendered.Size)) return false;
    at += size + 1;
  }
  if (kept->Dropped == 0) return true;
  const ReportLine more = RenderText(Compose("and ", kept->Dropped, " more lines, past 64 KiB"));
  return platform::WriteAll(fd, more.Text, more.Size);
}
