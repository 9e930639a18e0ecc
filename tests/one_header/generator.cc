// The tests' generator built from the one-file header alone, as a
// package's generators folder builds it.
#define CHECKLIB_GENERATOR
#include "checklib.h"
#include "tests/support/judge_generator.cc"
