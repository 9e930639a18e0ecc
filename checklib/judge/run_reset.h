// For in-process harnesses (fuzz targets, tests) that run many times in one
// process: the library back in its state at process start. Not for checkers,
// which run once per process.
#ifndef CHECKLIB_JUDGE_RUN_RESET_H_
#define CHECKLIB_JUDGE_RUN_RESET_H_

#include "checklib/input_stream.h"
#include "checklib/output_stream.h"

namespace checklib {

namespace checklib_detail {

// Returns every global of the library to its state at process start,
// closing the files the streams read: the form back to the native one, the
// streams, the result file, the judge's arguments and feedback folder, the
// score, the team's and the jury's messages, the passes, the constraints
// and the talk. Left as they are: the language, chosen before main, and
// the contents of buffers and caches that no run reads before it writes
// them. All of it is here, so that a program links none of it.
void ResetRunState();

// An output stream as at process start, its file left open (the talk's may
// be standard output). ResetStream, for an input stream, stands beside the
// stream, whose friend it is.
void ResetOutput(OutputStream& stream);

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_JUDGE_RUN_RESET_H_
