// Writes the benchmark's data, the same bytes on every run.
//   gen typical DIR        5000 random int32 on one line in answer and output
//   gen numbers DIR BYTES  the answer's 5000, then more numbers on the line
//   gen blanks DIR BYTES   blank lines, then one number
//   gen validator DIR BYTES  an input file for an exact validator: its line
//                          count, then lines of ten int32 values
//   gen int64s DIR         10^6 random int64 values, ten a line, as output
//   gen grid DIR BYTES     a grid: "R C", then R lines of C = 20000 of "#."
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::uint64_t State = 0x9E3779B97F4A7C15u;

std::int32_t Random() {
  State ^= State << 13;
  State ^= State >> 7;
  State ^= State << 17;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(State >> 16));
}

std::string Line(int count) {
  std::string line;
  for (int i = 0; i < count; ++i) line += (i ? " " : "") + std::to_string(Random());
  return line;
}

void Write(const std::string& path, const std::string& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
      std::fclose(f) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(
        stderr,
        "usage: gen typical|numbers|blanks|integers|reals|validator|int64s|grid DIR [BYTES]\n");
    return 2;
  }
  const std::string mode = argv[1], dir = argv[2];
  const std::size_t bytes = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 0;
  Write(dir + "/input", "5000\n");
  if (mode == "typical") {
    const std::string line = Line(5000) + "\r\n";
    Write(dir + "/answer", line);
    Write(dir + "/output", line);
  } else if (mode == "numbers") {
    std::string line = Line(5000);
    Write(dir + "/answer", line + "\n");
    line.reserve(bytes + 16);
    while (line.size() < bytes) line += " " + std::to_string(Random());
    Write(dir + "/output", line + "\n");
  } else if (mode == "integers" || mode == "reals") {
    // tokencmp's cases: ten a line, the answer the same bytes as the output.
    std::string text;
    text.reserve(bytes + 64);
    char number[64];
    for (int column = 0; text.size() < bytes; column = (column + 1) % 10) {
      const long long value = Random();
      if (mode == "integers") {
        std::snprintf(number, sizeof number, "%lld", value);
      } else {
        std::snprintf(number, sizeof number, "%.9f", static_cast<double>(value) / 1000003.0);
      }
      text += number;
      text += column == 9 ? '\n' : ' ';
    }
    Write(dir + "/answer", text);
    Write(dir + "/output", text);
  } else if (mode == "validator") {
    std::string body;
    body.reserve(bytes + 64);
    std::size_t lines = 0;
    while (body.size() < bytes) {
      body += Line(10) + "\n";
      ++lines;
    }
    Write(dir + "/input", std::to_string(lines) + "\n" + body);
  } else if (mode == "grid") {
    constexpr std::size_t Columns = 20000;
    const std::size_t rows = bytes / (Columns + 1) + 1;
    std::string text = std::to_string(rows) + " " + std::to_string(Columns) + "\n";
    text.reserve(rows * (Columns + 1) + 32);
    for (std::size_t row = 0; row < rows; ++row) {
      for (std::size_t c = 0; c < Columns; ++c) text += (Random() & 1) != 0 ? '#' : '.';
      text += '\n';
    }
    Write(dir + "/input", text);
  } else if (mode == "int64s") {
    std::string text;
    for (int i = 0; i < 1000000; ++i) {
      const std::uint64_t high = static_cast<std::uint32_t>(Random());
      const auto value =
          static_cast<std::int64_t>(high << 32 | static_cast<std::uint32_t>(Random()));
      text += std::to_string(value);
      text += i % 10 == 9 ? '\n' : ' ';
    }
    Write(dir + "/answer", "");
    Write(dir + "/output", text);
  } else if (mode == "blanks") {
    const char* const shapes[] = {"\n", "\r\n", "  \t \n", "\t\t\r\n", "        \n"};
    std::string text;
    text.reserve(bytes + 16);
    while (text.size() < bytes) text += shapes[static_cast<std::uint32_t>(Random()) % 5];
    Write(dir + "/answer", "42\n");
    Write(dir + "/output", text + "42\n");
  } else {
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
  }
  return 0;
}
