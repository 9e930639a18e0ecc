// The input: one line of 1 to 200000 lower-case letters.
#define CHECKLIB_INPUT_VALIDATOR
#include "checklib.h"

void RunValidator() { InputFile.ReadLine(1, 200000, CharSet::Range('a', 'z'), "s"); }
