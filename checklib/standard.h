// The library is C++17: an older standard stops the build here, at once and
// with the reason, before anything else can fail less clearly.
#ifndef CHECKLIB_STANDARD_H_
#define CHECKLIB_STANDARD_H_

#if !defined(__cplusplus) || __cplusplus < 201703L
#error "checklib needs C++17 or later: compile with -std=c++17 (or gnu++17, c++20, ...)"
// A missing header ends the compilation, so no error follows the one above.
#include "checklib: C++17 or later needed"
#endif

#endif  // CHECKLIB_STANDARD_H_
