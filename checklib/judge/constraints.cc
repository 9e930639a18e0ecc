// The values of bounded reads, for BAPCtools' `bt constraints`, in its file
// format: "LOCATION NAME HAS_MIN HAS_MAX MIN MAX LOW HIGH".
#include "checklib/judge/constraints.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "checklib/compose.h"
#include "checklib/input_stream.h"
#include "checklib/judge_arguments.h"
#include "checklib/text/form.h"
#include "checklib/text/on_use.h"
#include "numfmt/numfmt.h"
#include "platform/platform.h"

namespace checklib {

namespace checklib_detail::constraints {

namespace {

struct Entry {
  char* Name;  // the name's own bytes, copied: the setter's buffer may be reused
  std::size_t Size;
  bool Seen, Real;
  bool HasMin, HasMax;
  double Min, Max, Low, High;  // as reals when Real
  std::int64_t IntMin, IntMax, IntLow, IntHigh;
};

// Every name is recorded, however many: the entries grow on the heap, found
// by their text through an open hash table of their indices (plus one, 0
// for a free slot) at most half full.
Entry* Entries = nullptr;
std::size_t Count = 0, Capacity = 0;
std::size_t* Slots = nullptr;
std::size_t SlotCount = 0;
bool Started = false;
// Whether the input's values are recorded: only for the input validator.
bool WithInput = true;

std::size_t Hash(std::string_view name) {
  std::uint64_t h = 1469598103934665603u;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211u;
  return static_cast<std::size_t>(h ^ (h >> 29));
}

void Place(std::size_t index) {
  std::size_t slot = Hash({Entries[index].Name, Entries[index].Size}) & (SlotCount - 1);
  while (Slots[slot] != 0) slot = (slot + 1) & (SlotCount - 1);
  Slots[slot] = index + 1;
}

// Null only when memory runs out, which the file then says.
Entry* Find(std::string_view name) {
  if (SlotCount != 0) {
    for (std::size_t slot = Hash(name) & (SlotCount - 1); Slots[slot] != 0;
         slot = (slot + 1) & (SlotCount - 1)) {
      Entry& e = Entries[Slots[slot] - 1];
      if (std::string_view(e.Name, e.Size) == name) return &e;
    }
  }
  if (Count == Capacity) {
    const std::size_t capacity = Capacity == 0 ? 16 : 2 * Capacity;
    // The C library's memory, which ties no exception handling into every
    // program of the ICPC form.
    auto* const entries = static_cast<Entry*>(std::malloc(capacity * sizeof(Entry)));
    auto* const slots = static_cast<std::size_t*>(std::calloc(2 * capacity, sizeof(std::size_t)));
    if (entries == nullptr || slots == nullptr) {
      std::free(entries);
      std::free(slots);
      return nullptr;
    }
    if (Count != 0) std::memcpy(entries, Entries, Count * sizeof(Entry));
    std::free(Entries);
    std::free(Slots);
    Entries = entries;
    Slots = slots;
    Capacity = capacity;
    SlotCount = 2 * capacity;
    for (std::size_t i = 0; i < Count; ++i) Place(i);
  }
  char* const copy = static_cast<char*>(std::malloc(name.size() + 1));
  if (copy == nullptr) return nullptr;
  if (!name.empty()) std::memcpy(copy, name.data(), name.size());
  Entry& entry = Entries[Count];
  entry = Entry{};
  entry.Name = copy;
  entry.Size = name.size();
  Place(Count++);
  return &entry;
}

// Values whose name could not be recorded, for the file's last line.
std::uint64_t Lost = 0;

template <typename T>
void Widen(T value, T min, T max, T& low, T& high, T& least, T& most, bool seen) {
  least = !seen || value < least ? value : least;
  most = !seen || value > most ? value : most;
  low = !seen || min < low ? min : low;
  high = !seen || max > high ? max : high;
}

void Integer(FileRole role, std::string_view name, std::int64_t value, std::int64_t min,
             std::int64_t max) {
  if (role == Input && !WithInput) return;
  Entry* const e = Find(name);
  if (e == nullptr) {
    ++Lost;
    return;
  }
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

void Real(FileRole role, std::string_view name, double value, double min, double max) {
  if (role == Input && !WithInput) return;
  Entry* const e = Find(name);
  if (e == nullptr) {
    ++Lost;
    return;
  }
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

}  // namespace

bool WriteName(int fd, const Entry& e) {
  if (e.Size == 0) return platform::WriteAll(fd, "%", 1);
  constexpr char Hex[] = "0123456789ABCDEF";
  char shown[768];
  std::size_t size = 0;
  for (std::size_t n = 0; n < e.Size; ++n) {
    const auto c = static_cast<unsigned char>(e.Name[n]);
    if (c > ' ' && c < 0x7F && c != '%') {
      shown[size++] = static_cast<char>(c);
    } else {
      shown[size++] = '%';
      shown[size++] = Hex[c >> 4];
      shown[size++] = Hex[c & 15];
    }
    if (size > sizeof shown - 3 && !platform::WriteAll(fd, shown, size)) return false;
    if (size > sizeof shown - 3) size = 0;
  }
  return platform::WriteAll(fd, shown, size);
}

}  // namespace checklib_detail::constraints

namespace checklib_detail {

CHECKLIB_ON_USE void ResetConstraints() {
  using namespace constraints;
  for (std::size_t i = 0; i < Count; ++i) std::free(Entries[i].Name);
  std::free(Entries);
  std::free(Slots);
  Entries = nullptr;
  Slots = nullptr;
  Count = Capacity = SlotCount = 0;
  Lost = 0;
  Started = false;
  WithInput = true;
  Hooks.Constraints = nullptr;
}

void StartConstraints(bool withInput) {
  constraints::Started = true;
  constraints::WithInput = withInput;
  Hooks.Constraints = &constraints::Recorder;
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
    // The name whole, as one field of printable ASCII that no reader splits
    // (a blank, a line end, any Unicode space) and every reader takes as
    // UTF-8: each other byte, and '%' itself, as %XX, so that distinct
    // names stay distinct. An empty name is "%", which no escape is.
    const ShortString tail = Compose(flags, values, '\n');
    written = written && platform::WriteAll(fd, "checklib:", 9) && constraints::WriteName(fd, e) &&
              platform::WriteAll(fd, " ", 1) && constraints::WriteName(fd, e) &&
              platform::WriteAll(fd, tail.Data, tail.Length);
  }
  const bool closed = platform::Close(fd) && written;
  if (constraints::Lost != 0) {
    // Said where the validator's own run says things, never in silence.
    const ShortString said =
        Compose("constraints file: out of memory, ", constraints::Lost, " values not recorded\n");
    (void)platform::WriteAll(platform::StandardError, said.Data, said.Length);
  }
  return closed;
}

}  // namespace checklib_detail

// Recorded whatever the form leaves out of the input's reads: the value is
// the setter's own, of the file judged.
void checklib_detail::LogIntegerConstraint(ValueName name, std::int64_t min, std::int64_t max,
                                           std::int64_t value) {
  if (checklib_detail::Hooks.Constraints == nullptr) return;
  checklib_detail::Hooks.Constraints->Integer(Output, name.View(), value, min, max);
}

void checklib_detail::LogRealConstraint(ValueName name, double min, double max, double value) {
  if (checklib_detail::Hooks.Constraints == nullptr) return;
  checklib_detail::Hooks.Constraints->Real(Output, name.View(), value, min, max);
}

}  // namespace checklib
