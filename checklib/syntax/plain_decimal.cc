#include "checklib/syntax/plain_decimal.h"

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace checklib {

namespace plain_decimal {

// Which bulk loop runs; see the header.
int BulkParser = -1;

#if defined(__SSE2__)

namespace {

// Bit i tells whether byte i of the 64 at p is a tab or space; Stops tells
// whether any byte there could end a line or a plain token otherwise: a
// control byte other than tab, or one from 0x80 up.
struct ByteClasses {
  std::uint64_t LineBlanks;
  bool Stops;
};

inline ByteClasses Classify64(const unsigned char* p) {
  const __m128i space = _mm_set1_epi8(' '), tab = _mm_set1_epi8('\t');
  const __m128i control = _mm_set1_epi8(0x20);
  ByteClasses classes = {0, false};
  __m128i stops = _mm_setzero_si128();
  for (int i = 0; i < 4; ++i) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
    const __m128i tabs = _mm_cmpeq_epi8(v, tab);
    // Signed: the bytes from 0x80 up count as below 0x20.
    stops = _mm_or_si128(stops, _mm_andnot_si128(tabs, _mm_cmpgt_epi8(control, v)));
    const auto blanks =
        static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, space), tabs)));
    classes.LineBlanks |= std::uint64_t{blanks} << (16 * i);
  }
  classes.Stops = _mm_movemask_epi8(stops) != 0;
  return classes;
}

// For each digit count, the shuffle that moves that many digits to the
// right end of a vector.
struct RightAlignTable {
  alignas(16) unsigned char Shuffle[17][16];
};
constexpr RightAlignTable MakeRightAlignTable() {
  RightAlignTable table{};
  for (int count = 0; count <= 16; ++count) {
    for (int j = 0; j < 16; ++j) {
      // 0x80 makes the shuffle write a zero: the leading zeros.
      table.Shuffle[count][j] =
          static_cast<unsigned char>(j >= 16 - count ? j - (16 - count) : 0x80);
    }
  }
  return table;
}
inline constexpr RightAlignTable RightAlign = MakeRightAlignTable();

// Parse by SSSE3, for the bulk loop: the digits shifted to the right end of
// a vector, then multiplied and added pairwise up to two eight-digit halves.
// The loop has checked that its bytes hold no control byte but tab and none
// from 0x80 up, so a stop there is any byte up to the blank.
}  // namespace

__attribute__((target("ssse3"))) std::uint32_t ParseSsse3(const unsigned char* buffer,
                                                          std::uint32_t pos, std::uint32_t,
                                                          std::int32_t& value) {
  const unsigned char* p = buffer + pos;
  const std::uint32_t negative = *p == '-';
  p += negative | (*p == '+');
  const __m128i digits =
      _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), _mm_set1_epi8('0'));
  const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(digits, _mm_set1_epi8(9)), digits);
  const auto count =
      static_cast<std::size_t>(LowestBit(~static_cast<unsigned>(_mm_movemask_epi8(isDigit))));
  if (count - 1u > 9u || p[count] > ' ') return 0;
  const __m128i aligned = _mm_shuffle_epi8(
      digits, _mm_load_si128(reinterpret_cast<const __m128i*>(RightAlign.Shuffle[count])));
  const __m128i pairs = _mm_maddubs_epi16(aligned, _mm_set1_epi16(0x010A));  // d*10 + d
  const __m128i quads = _mm_madd_epi16(pairs, _mm_set1_epi32(0x00010064));   // p*100 + p
  const __m128i packed = _mm_packs_epi32(quads, quads);
  const __m128i halves = _mm_madd_epi16(packed, _mm_set1_epi32(0x00012710));  // q*10000 + q
  // The low 64 bits: one move on x86-64, two 32-bit ones where 32-bit x86
  // has no 64-bit move.
#if defined(__x86_64__)
  const auto both = static_cast<std::uint64_t>(_mm_cvtsi128_si64(halves));
#else
  const auto both =
      static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_cvtsi128_si32(halves))) |
      static_cast<std::uint64_t>(
          static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(halves, 4))))
          << 32;
#endif
  const std::uint64_t magnitude = (both & 0xFFFFFFFFu) * 100000000u + (both >> 32);
  if (magnitude > 2147483647u + negative) return 0;
  value = static_cast<std::int32_t>((static_cast<std::uint32_t>(magnitude) ^ (0u - negative)) +
                                    negative);
  const auto stop = static_cast<std::uint32_t>(p + count - buffer);
  // A token is read from pos on, so this is never 0; the loop can then skip
  // its test for a refusal on this path.
  if (stop == 0) __builtin_unreachable();
  return stop;
}

namespace {

// A LongRun as the bulk loop holds it: a compare of two pointers per number
// leaves one more register to the loop than a count and a capacity would.
struct LoopRun {
  std::int32_t* Next;
  std::int32_t* End;
  std::size_t Dropped;

  void Add(std::int32_t value) {
    if (Next != End) {
      *Next++ = value;
    } else {
      ++Dropped;
    }
  }
};

using PlainParser = std::uint32_t (*)(const unsigned char*, std::uint32_t, std::uint32_t,
                                      std::int32_t&);
using Classifier = ByteClasses (*)(const unsigned char*);

// The bulk loop over 64-byte blocks from block, which holds a blank: every
// token that starts in a block ends within the next, so both must be free of
// stops. Adds each number to run; returns where the last one ended, or
// block when none was read.
template <PlainParser Parser, Classifier Classify>
inline std::uint32_t BulkLoop(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                              LoopRun& run) {
  std::uint32_t lastStop = block;
  if (end - block < 128) return lastStop;
  ByteClasses current = Classify(buffer + block);
  std::uint64_t previousOthers = 0;
  while (end - block >= 128) {
    const ByteClasses next = Classify(buffer + block + 64);
    if (current.Stops || next.Stops) break;
    const std::uint64_t others = ~current.LineBlanks;
    for (std::uint64_t starts = others & ~((others << 1) | previousOthers); starts != 0;
         starts &= starts - 1) {
      std::int32_t value;
      const std::uint32_t stop =
          Parser(buffer, block + static_cast<std::uint32_t>(LowestBit(starts)), end, value);
      // The general path reads this token, from where the last one ended.
      if (stop == 0) return lastStop;
      run.Add(value);
      lastStop = stop;
    }
    previousOthers = others >> 63;
    current = next;
    block += 64;
  }
  return lastStop;
}

// BulkLoop on a copy of the run in pointer form, which the loop keeps in
// registers instead of reloading it through a reference each time.
template <PlainParser Parser, Classifier Classify>
inline std::uint32_t BulkRun(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                             LongRun& run) {
  // A run already past its capacity stores nothing more.
  std::int32_t* const start = run.Items + (run.Count < run.Capacity ? run.Count : run.Capacity);
  LoopRun local = {start, run.Items + run.Capacity, run.Dropped};
  const std::uint32_t stop = BulkLoop<Parser, Classify>(buffer, block, end, local);
  run.Count += static_cast<std::size_t>(local.Next - start);
  run.Dropped = local.Dropped;
  return stop;
}

__attribute__((target("ssse3"), flatten)) std::uint32_t BulkRunSsse3(const unsigned char* buffer,
                                                                     std::uint32_t block,
                                                                     std::uint32_t end,
                                                                     LongRun& run) {
  return BulkRun<ParseSsse3, Classify64>(buffer, block, end, run);
}

// Classify64 in two 32-byte halves.
__attribute__((target("avx2"))) inline ByteClasses Classify64Avx2(const unsigned char* p) {
  const __m256i space = _mm256_set1_epi8(' '), tab = _mm256_set1_epi8('\t');
  const __m256i control = _mm256_set1_epi8(0x20);
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  const __m256i lowTabs = _mm256_cmpeq_epi8(low, tab), highTabs = _mm256_cmpeq_epi8(high, tab);
  // Signed: the bytes from 0x80 up count as below 0x20.
  const __m256i stops =
      _mm256_or_si256(_mm256_andnot_si256(lowTabs, _mm256_cmpgt_epi8(control, low)),
                      _mm256_andnot_si256(highTabs, _mm256_cmpgt_epi8(control, high)));
  const auto lowBlanks = static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(low, space), lowTabs)));
  const auto highBlanks = static_cast<std::uint32_t>(
      _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(high, space), highTabs)));
  return {lowBlanks | (std::uint64_t{highBlanks} << 32), _mm256_testz_si256(stops, stops) == 0};
}

// The SSSE3 parser, with blocks classified 32 bytes at a time.
__attribute__((target("avx2,bmi"), flatten)) std::uint32_t BulkRunAvx2(const unsigned char* buffer,
                                                                       std::uint32_t block,
                                                                       std::uint32_t end,
                                                                       LongRun& run) {
  return BulkRun<ParseSsse3, Classify64Avx2>(buffer, block, end, run);
}

std::uint32_t BulkRunPortable(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                              LongRun& run) {
  return BulkRun<Parse, Classify64>(buffer, block, end, run);
}

// The fastest bulk loop this processor can run, asked of the processor only
// when it is first needed: the compiler's own detection would run at every
// start, with a dozen queries that each trap on a virtual machine.
struct CpuidWords {
  unsigned A, B, C, D;
};

// The processor's answer to one query; asked here rather than through the
// compiler's header, whose bit_ macros would stand in a setter's source.
CpuidWords Cpuid(unsigned leaf, unsigned subleaf) {
  CpuidWords w = {0, 0, 0, 0};
  __asm__ volatile("cpuid" : "=a"(w.A), "=b"(w.B), "=c"(w.C), "=d"(w.D) : "a"(leaf), "c"(subleaf));
  return w;
}

int AskProcessorForBulkParser() {
  // Leaf 1's ECX bits 9, 27, 28 and leaf 7's EBX bits 3 and 5.
  constexpr unsigned Ssse3 = 1u << 9, OsXsave = 1u << 27, Avx = 1u << 28;
  constexpr unsigned Bmi = 1u << 3, Avx2 = 1u << 5;
  const unsigned top = Cpuid(0, 0).A;
  if (top < 1) return 0;
  const unsigned features = Cpuid(1, 0).C;
  const bool ssse3 = (features & Ssse3) != 0;
  // AVX needs the system to save the vector registers too.
  bool avx = (features & OsXsave) != 0 && (features & Avx) != 0;
  if (avx) {
    unsigned low = 0, high = 0;
    __asm__ volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    avx = (low & 6) == 6;
  }
  if (avx && top >= 7) {
    const unsigned extended = Cpuid(7, 0).B;
    if ((extended & Avx2) != 0 && (extended & Bmi) != 0) return 2;
  }
  return ssse3 ? 1 : 0;
}

// The answer, asked once per process. A plain variable, not a local static,
// whose guard would bring the C++ runtime's start-up work into the program.
int KnownBestBulkParser = -1;

}  // namespace

int BestBulkParser() {
  if (KnownBestBulkParser < 0) KnownBestBulkParser = AskProcessorForBulkParser();
  return KnownBestBulkParser;
}

std::uint32_t BulkRead(const unsigned char* buffer, std::uint32_t block, std::uint32_t end,
                       LongRun& run) {
  if (BulkParser < 0) BulkParser = BestBulkParser();
  switch (BulkParser) {
    case 2:
      return BulkRunAvx2(buffer, block, end, run);
    case 1:
      return BulkRunSsse3(buffer, block, end, run);
    default:
      return BulkRunPortable(buffer, block, end, run);
  }
}

#else

int BestBulkParser() { return 0; }

std::uint32_t ParseSsse3(const unsigned char*, std::uint32_t, std::uint32_t, std::int32_t&) {
  return 0;
}

// Without SSE2 there is no bulk loop: the numbers are read one by one.
std::uint32_t BulkRead(const unsigned char*, std::uint32_t block, std::uint32_t, LongRun&) {
  return block;
}

#endif  // __SSE2__

}  // namespace plain_decimal

}  // namespace checklib
