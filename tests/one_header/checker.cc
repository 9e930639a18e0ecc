// The line-of-integers checker built from the one-file header alone, as a
// judge builds a validator: what ships is what the case tables test. The
// checker's own sources use the library's inner names, so they are compiled
// inside its namespace, where the header's copies of their includes stand.
#include "checklib.h"

namespace checklib {
#include "checker/checker_run.cc"
#include "checker/number_list.cc"
}  // namespace checklib

void RunChecker() { checklib::RunChecker(); }
