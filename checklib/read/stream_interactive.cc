// What only a talk with a running submission uses of the stream, apart from
// the rest so that a checker that talks with none links none of it.
#include <cstring>

#include "checklib/input_stream.h"
#include "checklib/messages.h"
#include "platform/platform.h"

namespace checklib {

using checklib_detail::StreamBufferSize;
using checklib_detail::StreamFile;

void checklib_detail::StreamAccess::MakeInteractive(InputStream& stream,
                                                    bool (*beforeRead)(InputStream&)) {
  stream.State.DataFile.Interactive = true;
  stream.State.DataFile.BeforeRead = beforeRead;
  stream.State.DataFile.LoadPending = InputStream::LoadInteractive;
}

void checklib_detail::StreamAccess::TellReads(InputStream& stream,
                                              void (*heard)(const unsigned char*, std::size_t)) {
  stream.State.DataFile.Heard = heard;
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

bool checklib_detail::StreamAccess::HasUnread(const InputStream& stream) {
  return stream.State.DataFile.Pos < stream.State.DataFile.End;
}

int checklib_detail::StreamAccess::DescriptorOf(const InputStream& stream) {
  return stream.State.DataFile.IsOpen ? stream.State.DataFile.Fd : -1;
}

std::size_t checklib_detail::StreamAccess::PutAhead(InputStream& stream, const unsigned char* bytes,
                                                    std::size_t size) {
  StreamFile& f = stream.State.DataFile;
  LetGoRead(stream);
  const std::size_t room = StreamBufferSize - f.End;
  const std::size_t taken = size < room ? size : room;
  std::memcpy(f.Buffer + f.End, bytes, taken);
  f.End += static_cast<std::uint32_t>(taken);
  return taken;
}

}  // namespace checklib
