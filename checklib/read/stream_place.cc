// The place in a reading error's message: linked by the programs whose
// streams say where, the ruled ones and those of the forms that say it.
#include "checklib/compose.h"
#include "checklib/read/place.h"

ShortString checklib_detail::PlacedAt(const StreamFile& f, std::uint64_t place,
                                      const ShortString& message) {
  std::uint64_t line = f.LinesBefore + 1, start = f.LineStart;
  if (place >= f.Offset) {
    const std::uint64_t upTo = place - f.Offset < f.End ? place - f.Offset : f.End;
    const LineEnds ends = CountLineEnds(f.Buffer, static_cast<std::size_t>(upTo));
    line += ends.Count;
    if (ends.Count != 0) start = f.Offset + ends.AfterLast;
  }
  return Compose("line ", line, ", column ", place - start + 1, ": ", message);
}

ShortString checklib_detail::PlacedClassic(const InputStream& stream, std::uint64_t place,
                                           const ShortString& message) {
  // Lines no longer counted (the program reads bytes): no place, rather
  // than a wrong one.
  if (!stream.State.DataFile.CountsLines) return message;
  return PlacedAt(stream.State.DataFile, place == CurrentPlace ? stream.Here() : place, message);
}
