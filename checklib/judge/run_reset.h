// For in-process harnesses (fuzz targets, tests) that run many times in one
// process: the library back in its state at process start. Not for checkers,
// which run once per process.
#ifndef CHECKLIB_RUN_RESET_H_
#define CHECKLIB_RUN_RESET_H_

#include "checklib/input_stream.h"

namespace checklib_detail {

// Returns every global of the library to its state at process start, closing
// open files.
void ResetRunState();

// Closes the stream's file and returns it to the zeroed state.
void ResetStream(InputStream& stream);

}  // namespace checklib_detail

#endif  // CHECKLIB_RUN_RESET_H_
