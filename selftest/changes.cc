// The changes made to a test's data: each a splice of it, named, in the
// order they are tried.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/runs.h"
#include "selftest/selftest.h"

namespace checklib {

namespace checklib_detail::selftest {

// ---- the changes ----

std::vector<Token> Tokens(const std::string& text) {
  std::vector<Token> tokens;
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at == text.size()) break;
    const std::size_t begin = at;
    while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    tokens.push_back({begin, at});
  }
  return tokens;
}

bool IsInteger(const std::string& t) {
  std::size_t at = t[0] == '-' || t[0] == '+' ? 1 : 0;
  if (at == t.size()) return false;
  for (; at < t.size(); ++at) {
    if (!std::isdigit(static_cast<unsigned char>(t[at]))) return false;
  }
  return true;
}

bool IsNumber(const std::string& t) {
  char* end = nullptr;
  std::strtod(t.c_str(), &end);
  return !t.empty() && *end == '\0' &&
         (std::isdigit(static_cast<unsigned char>(t.back())) || t.back() == '.');
}

// A change is kept as a splice of the data, [Begin, End) made With, so that
// the changes of a long file cost little and no run's fork copies them.

// A change of 100 MB, made only while it is written, so that no run's fork
// copies it.
std::string MadeHuge(int huge) {
  std::string data;
  data.reserve(100000002);
  if (huge == 1) {
    data.assign(100000000, '1');
  } else {
    std::string block;
    while (block.size() < 65536) block += "1 ";
    while (data.size() < 100000000) data += block;
    data.resize(100000000);
  }
  data += '\n';
  return data;
}

bool WriteHuge(const std::string& path, int huge) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::string block(1 << 20, '1');
  if (huge != 1) {
    for (std::size_t at = 1; at < block.size(); at += 2) block[at] = ' ';
  }
  bool written = true;
  for (int k = 0; k < 100000000 / (1 << 20) && written; ++k) {
    written = std::fwrite(block.data(), 1, block.size(), file) == block.size();
  }
  // The rest of 100,000,000 bytes, then the line end.
  const std::size_t rest = 100000000 % (1 << 20);
  block.resize(rest);
  block += '\n';
  written = written && std::fwrite(block.data(), 1, block.size(), file) == block.size();
  return std::fclose(file) == 0 && written;
}

// The values a number is changed to: its neighbours, the signs, the bounds
// of the reads and one past them, and what no 32- or 64-bit read holds.
std::vector<std::string> NumberValues(const std::string& t,
                                      const std::vector<std::string>& bounds) {
  std::vector<std::string> values;
  if (IsInteger(t)) {
    const long long v = std::strtoll(t.c_str(), nullptr, 10);
    if (v < LLONG_MAX) values.push_back(std::to_string(v + 1));
    if (v > LLONG_MIN) values.push_back(std::to_string(v - 1));
    if (v > LLONG_MIN) values.push_back(std::to_string(-v));
  } else {
    values.push_back("-" + t);
    values.push_back(t + "1");
  }
  for (const char* v : {"0", "-1", "2147483648", "-2147483649", "9223372036854775807",
                        "9223372036854775808", "-9223372036854775809", "1e308", "-1e308", "1e-308",
                        "nan", "inf", "-inf", "100000000000000000000000000000"}) {
    values.emplace_back(v);
  }
  values.insert(values.end(), bounds.begin(), bounds.end());
  std::vector<std::string> kept;
  for (const std::string& v : values) {
    if (v != t && std::find(kept.begin(), kept.end(), v) == kept.end()) kept.push_back(v);
  }
  return kept;
}

// Indexes spread over [0, n), at most `most` of them, the first and last
// always among them.
std::vector<std::size_t> Spread(std::size_t n, std::size_t most) {
  std::vector<std::size_t> picked;
  if (n == 0) return picked;
  if (n <= most) {
    for (std::size_t i = 0; i < n; ++i) picked.push_back(i);
    return picked;
  }
  for (std::size_t k = 0; k < most; ++k) picked.push_back(k * (n - 1) / (most - 1));
  picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
  return picked;
}

std::string Made(const Change& c, const std::string& text) {
  if (c.Huge != 0) return MadeHuge(c.Huge);
  return text.substr(0, c.Begin) + c.With + text.substr(c.End);
}

// The changes in turn by kind (a name with its numbers left out: "cut at
// token #", "token # as #"): the first of each kind, then the second of
// each, and so on; `kinds` says how many kinds there are, the first round.
std::vector<Change> ByKind(std::vector<Change> changes, std::size_t& kinds) {
  std::vector<std::string> names;
  std::vector<std::vector<std::size_t> > members;
  for (std::size_t i = 0; i < changes.size(); ++i) {
    std::string kind;
    for (const char c : changes[i].Name) {
      if (c < '0' || c > '9') {
        kind += c;
      } else if (kind.empty() || kind.back() != '#') {
        kind += '#';
      }
    }
    const auto at = std::find(names.begin(), names.end(), kind);
    if (at == names.end()) {
      names.push_back(kind);
      members.push_back({i});
    } else {
      members[static_cast<std::size_t>(at - names.begin())].push_back(i);
    }
  }
  kinds = names.size();
  // Within a kind, coarse to fine: the first, the middle, the quarters and so
  // on, so that a kind's few first tries stand all over the data.
  for (auto& of : members) {
    std::vector<std::size_t> spread;
    std::vector<bool> taken(of.size(), false);
    std::size_t step = 1;
    while (step * 2 < of.size()) step *= 2;
    for (; step > 0; step /= 2) {
      for (std::size_t k = 0; k < of.size(); k += step) {
        if (!taken[k]) spread.push_back(of[k]);
        taken[k] = true;
      }
    }
    of = std::move(spread);
  }
  std::vector<Change> ordered;
  ordered.reserve(changes.size());
  for (std::size_t round = 0; ordered.size() < changes.size(); ++round) {
    for (const auto& of : members) {
      if (round < of.size()) ordered.push_back(std::move(changes[of[round]]));
    }
  }
  return ordered;
}

std::vector<Change> Changes(const std::string& text, const std::vector<std::string>& bounds) {
  const std::vector<Token> tokens = Tokens(text);
  const std::size_t n = text.size();
  std::vector<Change> changes;
  auto splice = [&](std::string name, Sort sort, std::size_t begin, std::size_t end,
                    std::string with) {
    if (text.compare(begin, end - begin, with) != 0) {
      changes.push_back({std::move(name), sort, begin, end, std::move(with)});
    }
  };
  auto add = [&](std::string name, Sort sort, std::string data) {
    if (data != text) changes.push_back({std::move(name), sort, 0, n, std::move(data)});
  };
  splice("empty", Sort::Empty, 0, n, "");
  for (std::size_t k : Spread(tokens.size(), 48)) {
    if (k > 0) splice("cut at token " + std::to_string(k + 1), Sort::Cut, tokens[k].Begin, n, "");
  }
  // A word cut short; a number so cut may well be right within a tolerance.
  if (!tokens.empty() && tokens.back().End - tokens.back().Begin > 1 &&
      !IsNumber(text.substr(tokens.back().Begin, tokens.back().End - tokens.back().Begin))) {
    // In data the word so cut is as valid as before, for all one knows.
    splice("cut inside the last token", Mode == Kind::Output ? Sort::Cut : Sort::Value,
           tokens.back().End - 1, n, "\n");
  }
  splice("a token added at the end", Sort::Other, n, n,
         n == 0 || text.back() == '\n' ? "1\n" : "\n1\n");
  splice("the data twice", Sort::Other, n, n, text);
  std::string junk;
  std::uint32_t seed = 12345;
  for (int i = 0; i < 64; ++i) {
    seed = seed * 1103515245u + 12345u;
    junk += static_cast<char>(seed >> 24);
  }
  add("binary junk", Sort::Other, junk);
  const std::size_t first = tokens.empty() ? 0 : tokens[0].Begin;
  splice("a zero byte", Sort::Other, first, first, std::string(1, '\0'));
  // Blanks and line ends.
  std::string doubled, crlf, joined, split;
  for (char c : text) {
    doubled += c;
    if (c == ' ' || c == '\n') doubled += ' ';
    if (c == '\n') crlf += '\r';
    crlf += c;
    joined += c == '\n' ? ' ' : c;
    split += c == ' ' ? '\n' : c;
  }
  std::size_t kept = n;
  while (kept > 0 && text[kept - 1] == '\n') --kept;
  add("blanks doubled", Sort::Blank, doubled);
  add("line ends as CR LF", Sort::Blank, crlf);
  add("line ends as blanks", Sort::Blank, joined);
  add("blanks as line ends", Sort::Blank, split);
  splice("a blank first", Sort::Blank, 0, 0, " ");
  splice("a blank at the end of the line", Sort::Blank, kept, n, " \n");
  splice("no line end at the end", Sort::Blank, kept, n, "");
  splice("an empty line at the end", Sort::Blank, n, n, "\n");
  // Each token, for a spread of them.
  for (std::size_t i : Spread(tokens.size(), 40)) {
    const Token& t = tokens[i];
    const std::string token = text.substr(t.Begin, t.End - t.Begin);
    const std::string at = " " + std::to_string(i + 1);
    if (IsNumber(token)) {
      for (const std::string& v : NumberValues(token, bounds)) {
        const bool huge = v.size() >= 19 || v == "1e308" || v == "-1e308";
        const bool bound = std::find(bounds.begin(), bounds.end(), v) != bounds.end();
        splice("token" + at + " as " + v, huge && !bound ? Sort::Past64 : Sort::Value, t.Begin,
               t.End, v);
        if (!changes.empty() && changes.back().Begin == t.Begin) changes.back().Number = t.Begin;
      }
      if (IsInteger(token) && token[0] != '-' && token[0] != '+') {
        splice("token" + at + " with a leading zero", Sort::Blank, t.Begin, t.Begin, "0");
        splice("token" + at + " with a plus sign", Sort::Blank, t.Begin, t.Begin, "+");
      }
    } else {
      std::string flipped = token;
      for (char& c : flipped) {
        const unsigned char u = static_cast<unsigned char>(c);
        c = static_cast<char>(std::islower(u) ? std::toupper(u) : std::tolower(u));
      }
      splice("token" + at + " in the other case", Sort::Value, t.Begin, t.End, flipped);
      splice("token" + at + " with its first letter changed", Sort::Value, t.Begin, t.Begin + 1,
             token[0] == 'a' ? "b" : "a");
      splice("token" + at + " as 0", Sort::Value, t.Begin, t.End, "0");
    }
    splice("token" + at + " dropped", Sort::Other, t.Begin, std::min(n, t.End + 1), "");
    splice("token" + at + " repeated", Sort::Other, t.End, t.End, " " + token);
    // Two tokens swapped are, in data, two values changed.
    if (i + 1 < tokens.size()) {
      const Token& u = tokens[i + 1];
      splice("tokens" + at + " and " + std::to_string(i + 2) + " swapped",
             Mode == Kind::Output ? Sort::Other : Sort::Value, t.Begin, u.End,
             text.substr(u.Begin, u.End - u.Begin) + text.substr(t.End, u.Begin - t.End) + token);
    }
    splice("a blank inside token" + at, Sort::Other, t.Begin + 1, t.Begin + 1, " ");
  }
  return changes;
}

// The bounds the validator's bounded reads named, and one past each: read
// from the constraints file of a run on the package's own data.
std::vector<std::string> Bounds(const TestCase& test, const std::string& judged) {
  TestCase asked = test;
  const std::string path = Work + "/constraints";
  (void)platform::RemoveFile(path.c_str());
  asked.Arguments.push_back("--constraints_file");
  asked.Arguments.push_back(path);
  Run(asked, judged);
  std::string text;
  std::vector<std::string> bounds;
  if (!ReadFile(path, text)) return bounds;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = at; i <= end; ++i) {
      if (i == end || text[i] == ' ') {
        if (!word.empty()) words.push_back(word);
        word.clear();
      } else {
        word += text[i];
      }
    }
    at = end + 1;
    if (words.size() < 7) continue;
    for (std::size_t k = words.size() - 2; k < words.size(); ++k) {
      const std::string& b = words[k];
      if (std::find(bounds.begin(), bounds.end(), b) == bounds.end()) bounds.push_back(b);
      if (IsInteger(b)) {
        const long long v = std::strtoll(b.c_str(), nullptr, 10);
        const long long past =
            k + 1 == words.size() ? (v < LLONG_MAX ? v + 1 : v) : (v > LLONG_MIN ? v - 1 : v);
        bounds.push_back(std::to_string(past));
      } else {
        char shown[64];
        const double v = std::strtod(b.c_str(), nullptr);
        std::snprintf(shown, sizeof shown, "%.17g",
                      k + 1 == words.size() ? v + std::fabs(v) * 1e-6 + 1e-6
                                            : v - std::fabs(v) * 1e-6 - 1e-6);
        bounds.push_back(shown);
      }
    }
    if (bounds.size() > 32) break;
  }
  return bounds;
}

}  // namespace checklib_detail::selftest

}  // namespace checklib
