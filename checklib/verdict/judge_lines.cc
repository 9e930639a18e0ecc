// The jury's own lines, kept apart so that a program that adds none links
// neither them nor their room.
#include <cstring>

#include "checklib/compose.h"
#include "checklib/judge_arguments.h"
#include "checklib/text/form.h"
#include "checklib/verdict/judge_state.h"
#include "checklib/verdict/protocol.h"
#include "platform/platform.h"

namespace checklib {

namespace {

using checklib_detail::RenderText;
using checklib_detail::ReportLine;

constexpr std::size_t Room = 64 * 1024;
unsigned char Lines[Room];
std::size_t Size = 0;
std::size_t Dropped = 0;

bool Write(int fd) {
  // Line by line, each rendered whole: at most 255 bytes of the code page.
  for (std::size_t at = 0; at < Size;) {
    std::size_t size = 0;
    while (Lines[at + size] != '\n') ++size;
    ShortString line{};
    line.Append(Lines + at, size);
    const ReportLine rendered = RenderText(line);
    if (!platform::WriteAll(fd, rendered.Text, rendered.Size)) return false;
    at += size + 1;
  }
  if (Dropped == 0) return true;
  const ReportLine more = RenderText(Compose("and ", Dropped, " more lines, past 64 KiB"));
  return platform::WriteAll(fd, more.Text, more.Size);
}

}  // namespace

void AddJudgeMessage(const ShortString& line) {
  // A run starts with none, a harness's next run too.
  if (checklib_detail::Hooks.WriteJudgeLines == nullptr) {
    Size = Dropped = 0;
    checklib_detail::Hooks.WriteJudgeLines = Write;
  }
  if (Size + line.Length + 1 > Room) {
    ++Dropped;
    return;
  }
  std::memcpy(Lines + Size, line.Data, line.Length);
  Size += line.Length;
  Lines[Size++] = '\n';
}

}  // namespace checklib
