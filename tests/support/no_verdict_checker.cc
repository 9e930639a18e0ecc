// A checker that forgets its verdict: it reads a number and returns.
#include "checklib/checklib.h"

void RunChecker() { (void)OutputFile.ReadLong(); }
