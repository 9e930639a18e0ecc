// What only a talk with a running submission uses of the stream, apart from
// the rest so that a checker that talks with none links none of it.
#include <cstring>

#include "checklib/input_stream.h"
#include "checklib/messages.h"
#include "platform/platform.h"

using checklib_detail::StreamBufferSize;
using checklib_detail::StreamFile;

void checklib_detail::MakeInteractive(InputStream& stream, bool (*beforeRead)(InputStream&)) {
  stream.State.DataFile.Interactive = true;
  stream.State.DataFile.BeforeRead = beforeRead;
  stream.State.DataFile.LoadPending = InputStream::LoadInteractive;
}

void InputStream::LoadInteractive(InputStream& stream) {
  StreamFile& f = stream.State.DataFile;
  stream.State.Pending = false;
  // What was read ahead while the checker wrote is there already.
  if (f.Pos < f.End) {
    stream.State.CurrentChar = f.Buffer[f.Pos];
  } else {
    stream.State.CurrentChar = stream.Refill() ? f.Buffer[0] : EndMarker;
  }
  if (f.SkipLf) {
    f.SkipLf = false;
    if (stream.State.CurrentChar == '\n') {
      stream.StepLazily();
      if (stream.State.Pending) LoadInteractive(stream);
    }
  }
}

bool checklib_detail::HasUnread(const InputStream& stream) {
  return stream.State.DataFile.Pos < stream.State.DataFile.End;
}

int checklib_detail::DescriptorOf(const InputStream& stream) {
  return stream.State.DataFile.IsOpen ? stream.State.DataFile.Fd : -1;
}

namespace {

// What the checker has read is done with: the room is what is not yet read.
void Compact(InputStream& stream, StreamFile& f, void (InputStream::*letGo)(std::uint32_t)) {
  if (f.Pos > 0) {
    (stream.*letGo)(f.Pos);
    std::memmove(f.Buffer, f.Buffer + f.Pos, f.End - f.Pos);
    f.End -= f.Pos;
    f.Pos = 0;
  }
}

}  // namespace

std::size_t checklib_detail::PutAhead(InputStream& stream, const unsigned char* bytes,
                                      std::size_t size) {
  StreamFile& f = stream.State.DataFile;
  Compact(stream, f, &InputStream::LetGo);
  const std::size_t room = StreamBufferSize - f.End;
  const std::size_t taken = size < room ? size : room;
  std::memcpy(f.Buffer + f.End, bytes, taken);
  f.End += static_cast<std::uint32_t>(taken);
  return taken;
}

int checklib_detail::ReadAhead(InputStream& stream) {
  StreamFile& f = stream.State.DataFile;
  // Past the end, or nothing to read from: there is nothing more to take.
  if (!f.IsOpen || (!stream.State.Pending && stream.State.CurrentChar == EndMarker)) return 0;
  Compact(stream, f, &InputStream::LetGo);
  if (f.End >= StreamBufferSize) return -1;
  const auto got = platform::Read(f.Fd, f.Buffer + f.End, StreamBufferSize - f.End);
  if (got < 0) stream.Finish(Fail, text::ReadError + stream.State.FileName);
  if (got == 0) return 0;
  f.End += static_cast<std::uint32_t>(got);
  return 1;
}
