/*
 * Gathers a stream's bytes in its buffer and sends them when it fills, on Flush, or at a line's
 * end under FlushLines. The first write opens the stream through the form's binding unless it is
 * open already. Any failure goes through Failed, which either ends the run or leaves the stream
 * dropping all later writes.
 */
#include "checklib/output_stream.h"

#include <cstring>

#include "checklib/finish.h"
#include "checklib/messages.h"
#include "checklib/text/form.h"
#include "platform/platform.h"

namespace checklib {

namespace {

// The form's binding of the stream; null when it names none.
const checklib_detail::OutputBinding* BindingOf(const OutputStream& stream) {
  for (const checklib_detail::OutputBinding& b : checklib_detail::CurrentForm().Outputs) {
    if (b.Stream == &stream) return &b;
  }
  return nullptr;
}

// Ends the run unless the stream's owner lets it go on dropping. Out of
// line: the writers' common path carries only its call.
[[gnu::noinline]] void Failed(OutputStream& stream) {
  checklib_detail::OutputState& s = checklib_detail::StateOf(stream);
  const checklib_detail::OutputBinding* binding = BindingOf(stream);
  // The stream's own handler comes before the binding's.
  void (*const failed)() = s.Failed != nullptr  ? s.Failed
                           : binding != nullptr ? binding->Failed
                                                : nullptr;
  if (failed == nullptr) {
    Finish(Fail, &stream == &NextPassInput  ? text::NoFurtherPasses
                 : &stream == &NextPassData ? text::NoPassData
                                            : text::NotAnInteractor);
  }
  // Set before the handler runs, so that a write it makes to this stream returns at once.
  s.Dropping = true;
  s.Size = 0;
  failed();
}

bool Send(const checklib_detail::OutputState& s, const unsigned char* data, std::size_t size) {
  return s.Send != nullptr ? s.Send(s, data, size) : platform::WriteAll(s.Fd, data, size);
}

}  // namespace

OutputStream NextPassInput;
OutputStream NextPassData;

checklib_detail::OutputState& checklib_detail::StateOf(OutputStream& stream) {
  return stream.State;
}

void OutputStream::WriteBytes(const void* data, std::size_t size) {
  checklib_detail::OutputState& s = State;
  if (!s.Opened) {
    // Marked even if the opening fails, so that it is tried once.
    s.Opened = true;
    const checklib_detail::OutputBinding* binding = BindingOf(*this);
    // No binding gives -1, and so fails like an opening that did.
    s.Fd = binding != nullptr ? binding->Open() : -1;
    if (s.Fd < 0) Failed(*this);
  }
  if (s.Dropping) return;
  const auto* bytes = static_cast<const unsigned char*>(data);
  // With 65000 bytes held, 536 more still fit exactly; 600 more send the 65000 first, which keeps
  // the order, and then start the buffer anew.
  if (s.Size + size > sizeof s.Buffer) {
    Flush();
    if (s.Dropping) return;
    // What cannot share the buffer goes whole.
    if (size >= sizeof s.Buffer) {
      if (!Send(s, bytes, size)) Failed(*this);
      return;
    }
  }
  std::memcpy(s.Buffer + s.Size, bytes, size);
  s.Size += static_cast<std::uint32_t>(size);
  // Sends all that is held, with whatever follows the last line end.
  if (s.FlushLines && std::memchr(bytes, '\n', size) != nullptr) Flush();
}

namespace checklib_detail::output {

// The decimal digits of value, written backwards from end; returns where
// they start.
char* Digits(std::uint64_t value, char* end) {
  // Runs at least once, so that 0 gives "0".
  do {
    *--end = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  return end;
}

}  // namespace checklib_detail::output

// The magnitude is taken in unsigned arithmetic, where INT64_MIN gives 2^63 without overflow: 19
// digits and the sign, within the 24 bytes.
void OutputStream::WriteSigned(std::int64_t value) {
  char text[24];
  char* const end = text + sizeof text;
  const std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char* start = checklib_detail::output::Digits(magnitude, end);
  if (value < 0) *--start = '-';
  WriteBytes(start, static_cast<std::size_t>(end - start));
}

void OutputStream::WriteUnsigned(std::uint64_t value) {
  char text[24];
  char* const end = text + sizeof text;
  const char* const start = checklib_detail::output::Digits(value, end);
  WriteBytes(start, static_cast<std::size_t>(end - start));
}

void OutputStream::Flush() {
  checklib_detail::OutputState& s = State;
  if (s.Size == 0 || s.Dropping) return;
  const std::uint32_t size = s.Size;
  // Emptied before the send, so that bytes whose sending failed are not sent again.
  s.Size = 0;
  if (!Send(s, s.Buffer, size)) Failed(*this);
}

}  // namespace checklib
