// The library's own part of an output stream: where its bytes go and its
// buffer. Not for checkers; output_stream.h includes it for the stream's
// layout.
#ifndef CHECKLIB_WRITE_OUTPUT_STATE_H_
#define CHECKLIB_WRITE_OUTPUT_STATE_H_

#include <cstddef>
#include <cstdint>

namespace checklib {

class InputStream;

namespace checklib_detail {

// Where a stream's bytes go: the form's binding of the stream (see
// OutputBinding) opens it at the first write, unless a talk bound it
// already. Failed, when set by the talk, stands for the binding's. A
// failure with neither ends the run. FlushLines sends each line as it ends.
// All zero at start, so that the stream costs no start-up.
struct OutputState {
  int Fd;
  bool Opened;
  bool Dropping;
  bool FlushLines;
  std::uint32_t Size;
  void (*Failed)();
  // Writes the bytes whole, false on failure; the descriptor's plain write
  // when null. Replies is the stream of the process written to.
  bool (*Send)(const OutputState& state, const unsigned char* data, std::size_t size);
  InputStream* Replies;
  unsigned char Buffer[1 << 16];
};

}  // namespace checklib_detail

class OutputStream;

namespace checklib_detail {
// The stream's state, for the entries that bind it.
OutputState& StateOf(OutputStream& stream);
}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_WRITE_OUTPUT_STATE_H_
