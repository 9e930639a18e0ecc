// The values of bounded reads, for BAPCtools' `bt constraints`, in its file
// format: "LOCATION NAME HAS_MIN HAS_MAX MIN MAX LOW HIGH".
#include "checklib/judge/constraints.h"

#include <cstring>

#include "checklib/compose.h"
#include "checklib/input_stream.h"
#include "numfmt/numfmt.h"
#include "platform/platform.h"

namespace checklib_detail::constraints {

// A name as the file shows it: what fits of it, blanks as "_".
constexpr std::size_t NameSize = 64;

struct Entry {
  const char* Given;  // the pointer last seen for it, which is compared first
  char Name[NameSize];
  bool Seen, Real;
  bool HasMin, HasMax;
  double Min, Max, Low, High;  // as reals when Real
  std::int64_t IntMin, IntMax, IntLow, IntHigh;
};

// A validator names a handful of values; past this many the rest go
// unrecorded rather than cost memory a run without constraints would not.
constexpr std::size_t Capacity = 256;
Entry Entries[Capacity];
std::size_t Count = 0;
bool Started = false;

Entry* Find(const char* name) {
  for (std::size_t i = 0; i < Count; ++i) {
    if (Entries[i].Given == name) return &Entries[i];
  }
  char shown[NameSize];
  std::size_t n = 0;
  for (; name[n] != '\0' && n + 1 < NameSize; ++n) {
    const unsigned char c = static_cast<unsigned char>(name[n]);
    shown[n] = c <= ' ' || c == 0x7F ? '_' : name[n];
  }
  shown[n] = '\0';
  for (std::size_t i = 0; i < Count; ++i) {
    if (std::strcmp(Entries[i].Name, shown) == 0) {
      Entries[i].Given = name;
      return &Entries[i];
    }
  }
  if (Count == Capacity) return nullptr;
  Entry& entry = Entries[Count++];
  entry.Given = name;
  std::memcpy(entry.Name, shown, n + 1);
  return &entry;
}

template <typename T>
void Widen(T value, T min, T max, T& low, T& high, T& least, T& most, bool seen) {
  least = !seen || value < least ? value : least;
  most = !seen || value > most ? value : most;
  low = !seen || min < low ? min : low;
  high = !seen || max > high ? max : high;
}

void Integer(const char* name, std::int64_t value, std::int64_t min, std::int64_t max) {
  Entry* const e = Find(name);
  if (e == nullptr) return;
  if (e->Real) {
    Widen(static_cast<double>(value), static_cast<double>(min), static_cast<double>(max), e->Low,
          e->High, e->Min, e->Max, true);
  } else {
    Widen(value, min, max, e->IntLow, e->IntHigh, e->IntMin, e->IntMax, e->Seen);
  }
  e->Seen = true;
  e->HasMin |= value == min;
  e->HasMax |= value == max;
}

void Real(const char* name, double value, double min, double max) {
  Entry* const e = Find(name);
  if (e == nullptr) return;
  if (!e->Real) {
    // Its first real: what it held as integers, if anything, as reals.
    e->Real = true;
    e->Min = static_cast<double>(e->IntMin);
    e->Max = static_cast<double>(e->IntMax);
    e->Low = static_cast<double>(e->IntLow);
    e->High = static_cast<double>(e->IntHigh);
  }
  Widen(value, min, max, e->Low, e->High, e->Min, e->Max, e->Seen);
  e->Seen = true;
  e->HasMin |= value == min;
  e->HasMax |= value == max;
}

constexpr ConstraintRecorder Recorder = {Integer, Real};

}  // namespace checklib_detail::constraints

namespace checklib_detail {

void StartConstraints() {
  constraints::Started = true;
  Constraints = &constraints::Recorder;
}

bool WriteConstraints() {
  const char* const path = ConstraintsPath();
  if (path == nullptr || !constraints::Started) return true;
  const int fd = platform::CreateWrite(path);
  if (fd < 0) return false;
  bool written = true;
  for (std::size_t i = 0; i < constraints::Count; ++i) {
    const constraints::Entry& e = constraints::Entries[i];
    const ShortString flags = Compose(' ', e.HasMin ? 1 : 0, ' ', e.HasMax ? 1 : 0, ' ');
    const ShortString values =
        e.Real ? Compose(FormatReal(e.Min, ShortestReal), ' ', FormatReal(e.Max, ShortestReal), ' ',
                         FormatReal(e.Low, ShortestReal), ' ', FormatReal(e.High, ShortestReal))
               : Compose(e.IntMin, ' ', e.IntMax, ' ', e.IntLow, ' ', e.IntHigh);
    // The name's bytes as the setter wrote them, whatever the messages'
    // text: a file for a tool, not a line for a person.
    const ShortString name = ShortString::FromC(e.Name);
    const ShortString line = Compose("checklib:", name, ' ', name, flags, values, '\n');
    written = written && platform::WriteAll(fd, line.Data, line.Length);
  }
  return platform::Close(fd) && written;
}

}  // namespace checklib_detail
