// ReadReal with bounds, apart from ReadReal so that a checker that reads
// reals without bounds links no real-number formatting.
#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "numfmt/numfmt.h"

double InputStream::ReadReal(double min, double max, ValueName name) {
  return BoundedReal(ReadReal(), min, max, name);
}

double InputStream::BoundedReal(double value, double min, double max, ValueName name) {
  if (!(value >= min && value <= max)) {
    OutOfRange(name, FormatReal(value, ShortestReal), FormatReal(min, ShortestReal),
               FormatReal(max, ShortestReal));
  }
  if (checklib_detail::Constraints != nullptr) {
    checklib_detail::Constraints->Real(name.View(), value, min, max);
  }
  return value;
}
