// The tests' validator built from the one-file header alone, as a package's
// input_validators folder builds it; the macro names its kind.
#include "checklib.h"
#include "tests/support/judge_validator.cc"
