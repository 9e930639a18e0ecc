/*
 * Collects a stream's bytes in its own 64 KiB buffer and opens the descriptor at the first write,
 * even one of no bytes. A full buffer or a large piece goes to the platform, and any failure ends
 * the run.
 */
#include "checklib/output_stream.h"

#include <cstring>

#include "checklib/finish.h"
#include "checklib/messages.h"
#include "platform/platform.h"

namespace {

[[noreturn]] void Failed(OutputStream& stream) {
  if (stream.State.Failed != nullptr) stream.State.Failed();
  Finish(Fail, text::NoFurtherPasses);
}

}  // namespace

OutputStream NextPassInput;

void OutputStream::WriteBytes(const void* data, std::size_t size) {
  checklib_detail::OutputState& s = State;
  if (!s.Opened) {
    s.Opened = true;
    s.Fd = s.Open != nullptr ? s.Open() : -1;
    if (s.Fd < 0) Failed(*this);
  }
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (s.Size + size > sizeof s.Buffer) {
    // Earlier bytes must leave first to keep the order: with 65530 held, 10 more send those 65530,
    // then start the buffer afresh.
    Flush();
    // What cannot share the buffer goes whole.
    if (size >= sizeof s.Buffer) {
      if (!platform::WriteAll(s.Fd, bytes, size)) Failed(*this);
      return;
    }
  }
  std::memcpy(s.Buffer + s.Size, bytes, size);
  s.Size += static_cast<std::uint32_t>(size);
}

void OutputStream::Flush() {
  checklib_detail::OutputState& s = State;
  if (s.Size == 0) return;
  const std::uint32_t size = s.Size;
  // Emptied before the write, so a flush made while a failure ends the run resends nothing.
  s.Size = 0;
  if (!platform::WriteAll(s.Fd, s.Buffer, size)) Failed(*this);
}
