// Real numbers compared within an error bound, as judges define it.
#ifndef CHECKLIB_REAL_COMPARE_H_
#define CHECKLIB_REAL_COMPARE_H_

#include <cstdint>

#include "checklib/short_string.h"

namespace checklib {

// True when output is within epsilon of answer: |output - answer| <= epsilon
// (absolute error) or |output - answer| <= epsilon * |answer| (relative
// error). Both bounds are inclusive and allow for the rounding of decimal
// values to doubles, so that a difference of exactly epsilon as the numbers
// were written passes (and so does one below the doubles' resolution). With
// epsilon 0 or below, or a NaN, only equal values pass; 0 and -0 are equal.
// An infinity equals only itself.
bool RealsWithin(double output, double answer, double epsilon);

// "Wrong number [position]: output <> answer", the values in their shortest
// exact form, the output's first.
ShortString RealMismatch(std::int32_t position, double output, double answer);

}  // namespace checklib

// The manual's names, for a program that uses the library.
using checklib::RealMismatch;
using checklib::RealsWithin;

#endif  // CHECKLIB_REAL_COMPARE_H_
