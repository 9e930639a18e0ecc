// The line-of-integers checker built from the one-file header alone, as a
// judge builds a validator: what ships is what the case tables test.
#include "checker/checker_run.cc"
#include "checker/number_list.cc"
#include "checklib.h"
