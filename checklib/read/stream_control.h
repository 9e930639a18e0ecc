// The library's entries' hold on a stream's file: opening, attaching and
// closing it are theirs, never a checker's, whose streams stay bound to the
// files of the run.
#ifndef CHECKLIB_READ_STREAM_CONTROL_H_
#define CHECKLIB_READ_STREAM_CONTROL_H_

#include <cstdint>

#include "checklib/input_stream.h"
#include "checklib/types.h"

namespace checklib {

struct checklib_detail::StreamControl {
  static void Open(InputStream& stream, const char* fileName, FileRole role) {
    stream.Open(fileName, role);
  }
  static void Attach(InputStream& stream, int fd, const char* fileName, FileRole role) {
    stream.Attach(fd, fileName, role);
  }
  static void CloseFile(InputStream& stream) { stream.CloseFile(); }
  // Where the token last read starts, as a read's message names it.
  static std::uint64_t TokenStart(const InputStream& stream) { return stream.LastTokenStart(); }
};

}  // namespace checklib

#endif  // CHECKLIB_READ_STREAM_CONTROL_H_
