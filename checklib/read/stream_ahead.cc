// Reading ahead into the free end of a stream's buffer, for a talk with a
// running submission and for a long text read whole: apart from the rest,
// so that a program that does neither links none of it.
#include <cstring>

#include "checklib/input_stream.h"
#include "checklib/messages.h"
#include "platform/platform.h"

namespace checklib {

using checklib_detail::StreamBufferSize;
using checklib_detail::StreamFile;

void checklib_detail::StreamAccess::LetGoRead(InputStream& stream) {
  StreamFile& f = stream.State.DataFile;
  if (f.Pos > 0) {
    stream.LetGo(f.Pos);
    std::memmove(f.Buffer, f.Buffer + f.Pos, f.End - f.Pos);
    f.End -= f.Pos;
    f.Pos = 0;
  }
}

int checklib_detail::StreamAccess::ReadAhead(InputStream& stream) {
  StreamFile& f = stream.State.DataFile;
  // Past the file's end, or nothing to read from: there is nothing more to
  // take. A 0x1A byte still in the buffer is data to the talk, whatever the
  // classic reading makes of it.
  if (!f.IsOpen ||
      (!stream.State.Pending && stream.State.CurrentChar == EndMarker && stream.AtFileEnd())) {
    return 0;
  }
  LetGoRead(stream);
  if (f.End >= StreamBufferSize) return -1;
  const auto got = platform::Read(f.Fd, f.Buffer + f.End, StreamBufferSize - f.End);
  if (got < 0) stream.Finish(Fail, text::ReadError + stream.State.FileName);
  if (got == 0) return 0;
  if (f.Heard != nullptr) f.Heard(f.Buffer + f.End, static_cast<std::size_t>(got));
  f.End += static_cast<std::uint32_t>(got);
  return 1;
}

}  // namespace checklib
