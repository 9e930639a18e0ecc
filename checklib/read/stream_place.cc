// The place in a reading error's message, and the count of lines it comes
// from: linked by the programs whose streams say where, the ruled ones and
// those of the forms that say it.
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "checklib/compose.h"
#include "checklib/read/place.h"

namespace checklib {

namespace {

// Lines as the readers end them: an LF, a CR LF, or a CR alone, a CR that
// ends the bytes included. Byte by byte: only text with CRs comes here.
checklib_detail::LineEnds CountWithCrs(const unsigned char* bytes, std::size_t size) {
  checklib_detail::LineEnds ends{0, 0};
  for (std::size_t i = 0; i < size; ++i) {
    if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == size || bytes[i + 1] != '\n'))) {
      ++ends.Count;
      ends.AfterLast = i + 1;
    }
  }
  return ends;
}

}  // namespace

checklib_detail::LineEnds checklib_detail::CountLineEnds(const unsigned char* bytes,
                                                         std::size_t size) {
  if (std::memchr(bytes, '\r', size) != nullptr) return CountWithCrs(bytes, size);
  LineEnds ends{0, 0};
  // The C library's search first, which passes a line of numbers at many
  // bytes a cycle; the count starts at the first line end it finds.
  const void* const first = std::memchr(bytes, '\n', size);
  if (first == nullptr) return ends;
  std::size_t i = static_cast<std::size_t>(static_cast<const unsigned char*>(first) - bytes);
#if defined(__SSE2__)
  // 64 bytes a step, each of 16 lanes counting its own line ends up to 252:
  // a stream that says where counts every line it lets go, and a file of
  // short lines has many. The last step that met one is searched at the end.
  const __m128i lf = _mm_set1_epi8('\n'), zero = _mm_setzero_si128();
  const auto total = [&](__m128i lanes) {
    const __m128i sums = _mm_sad_epu8(lanes, zero);
    return static_cast<std::uint64_t>(_mm_cvtsi128_si32(sums)) +
           static_cast<std::uint64_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  };
  const auto at = [&](std::size_t k) {
    return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k)), lf);
  };
  __m128i lanes = zero;
  unsigned steps = 0;
  std::size_t lastStep = size;
  for (; i + 64 <= size; i += 64) {
    const __m128i a = at(i), b = at(i + 16), c = at(i + 32), d = at(i + 48);
    // A line end is -1 in its lane: four of them are at least -4.
    lanes = _mm_sub_epi8(lanes, _mm_add_epi8(_mm_add_epi8(a, b), _mm_add_epi8(c, d)));
    if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) != 0) lastStep = i;
    if (++steps == 63) {
      ends.Count += total(lanes);
      lanes = zero;
      steps = 0;
    }
  }
  ends.Count += total(lanes);
  if (lastStep != size) {
    std::size_t k = lastStep + 64;
    while (bytes[k - 1] != '\n') --k;
    ends.AfterLast = k;
  }
#endif
  for (; i < size; ++i) {
    if (bytes[i] != '\n') continue;
    ++ends.Count;
    ends.AfterLast = i + 1;
  }
  return ends;
}

ShortString checklib_detail::PlacedAt(const StreamFile& f, std::uint64_t place,
                                      const ShortString& message) {
  std::uint64_t line = f.LinesBefore + 1, start = f.LineStart;
  // A place among the bytes let go is known only on the line that goes on
  // into the buffer; before it, no place rather than a wrong one.
  if (place < start) return message;
  if (place >= f.Offset) {
    const std::uint64_t upTo = place - f.Offset < f.End ? place - f.Offset : f.End;
    const LineEnds ends = CountBuffered(f, static_cast<std::size_t>(upTo), CountLineEnds);
    line += ends.Count;
    if (ends.AfterLast != 0) start = f.Offset + ends.AfterLast;
  }
  return Compose("line ", line, ", column ", place - start + 1, ": ", message);
}

ShortString checklib_detail::StreamAccess::PlacedClassic(const InputStream& stream,
                                                         std::uint64_t place,
                                                         const ShortString& message) {
  // Lines no longer counted (the program reads bytes): no place, rather
  // than a wrong one.
  if (stream.State.DataFile.CountLines == nullptr) return message;
  const std::uint64_t at = place == CurrentPlace ? stream.Here()
                           : place == TokenPlace ? stream.LastTokenStart()
                                                 : place;
  return PlacedAt(stream.State.DataFile, at, message);
}

std::uint64_t InputStream::LastTokenStart() const {
  if (State.DataFile.TokenEnd == Here()) return State.DataFile.TokenStart;
  // Read whole in the buffer, so that the blank before it is there too, or
  // it starts the buffer's bytes.
  std::uint32_t p = State.DataFile.Pos;
  while (p > 0 && !TokenStops.Contains(State.DataFile.Buffer[p - 1])) --p;
  return State.DataFile.Offset + p;
}

}  // namespace checklib
