// The generators' entry, as BAPCtools' generators.yaml runs a generator:
//   generator [seed] [arguments ...] > testcase.in
// A generator that finishes writes its streams and exits 0; one that ends in
// any verdict but Ok (its own fault) exits 1 with the message on standard
// error. A seed given but never drawn from, or drawing with none given, is
// said on standard error: a generator that ignores its seed gives every
// test case the same data.
#include "checklib/generator.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "checklib/checklib.h"
#include "checklib/finish.h"
#include "checklib/judge/start_up.h"
#include "checklib/judge_arguments.h"
#include "checklib/output_stream.h"
#include "checklib/read/place.h"
#include "checklib/text/form.h"
#include "checklib/text/utf8.h"
#include "checklib/verdict/protocol.h"
#include "platform/platform.h"

namespace checklib {

// The protocol's plumbing, which lives in the library's own namespace.
namespace {
using checklib_detail::RenderText;
using checklib_detail::Report;
using checklib_detail::ReportLine;
}  // namespace

RandomSource Random;
OutputStream GeneratedInput;
OutputStream GeneratedAnswer;

namespace checklib_detail::generator {

constexpr int OwnFault = 1;

// The seed's argument, 0 when none; the positional arguments after it.
int SeedAt = 0;
bool SeedGiven = false;
std::uint64_t SeedValue = 0;
int Positional[256];
int PositionalCount = 0;

const char* Name() { return ProgramNameOr("generator"); }

[[noreturn]] void Fault(const ShortString& text) {
  Say(platform::StandardError, Compose(Name(), ": generator error: ", text));
  platform::Exit(OwnFault);
}

// A name's argument: name=value, --name=value, or --name or -name (a letter
// after the dash, so that -5 stays a number, and not a number such as -inf)
// with the value after it, which is never a name of its own.
bool IsDashed(std::string_view a) {
  const std::size_t dashes = a.substr(0, 2) == "--" ? 2 : a.substr(0, 1) == "-" ? 1 : 0;
  if (dashes == 0 || a.size() == dashes) return false;
  const char c = a[dashes];
  if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')) return false;
  if (dashes == 2) return true;
  // -inf, -infinity and -nan, in any case, are numbers.
  std::string_view word = a.substr(1);
  char lower[9] = {};
  if (word.size() > 8) return true;
  for (std::size_t i = 0; i < word.size(); ++i) {
    lower[i] = static_cast<char>(word[i] >= 'A' && word[i] <= 'Z' ? word[i] - 'A' + 'a' : word[i]);
  }
  word = std::string_view(lower, word.size());
  return word != "inf" && word != "infinity" && word != "nan";
}

// The arguments as read once at the start: each named one with its value
// (null for a last -name with none), and whether the generator asked for
// each, so that one it never read, a misspelling in generators.yaml, is said.
struct NamedArgument {
  std::string_view Name;
  const char* Value;
  int At;
  bool Read;
};
NamedArgument NamedArguments[256];
int NamedCount = 0;
bool PositionalRead[256];

// The value of the named argument, or null; the last one given counts.
const char* Named(std::string_view name) {
  const char* found = nullptr;
  for (int i = 0; i < NamedCount; ++i) {
    NamedArgument& a = NamedArguments[i];
    if (a.Name != name) continue;
    a.Read = true;
    if (a.Value == nullptr) Fault(Compose(platform::Argument(a.At), " has no value"));
    found = a.Value;
  }
  return found;
}

bool ParseSeed(const char* text, std::uint64_t& seed) {
  if (*text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  seed = std::strtoull(text, &end, 10);
  return errno == 0 && *end == '\0';
}

void ReadArguments() {
  const int count = platform::ArgumentCount();
  for (int i = 1; i <= count; ++i) {
    const char* a = platform::Argument(i);
    const std::string_view text = a;
    const char* equals = std::strchr(a, '=');
    const bool dashed = IsDashed(text);
    if (equals == nullptr && !dashed) {
      if (PositionalCount == 256) Fault(Compose("more than 256 arguments"));
      Positional[PositionalCount++] = i;
      continue;
    }
    if (NamedCount == 256) Fault(Compose("more than 256 named arguments"));
    const std::size_t dashes = !dashed ? 0 : text.substr(0, 2) == "--" ? 2 : 1;
    NamedArgument& named = NamedArguments[NamedCount++];
    named.At = i;
    named.Read = false;
    if (equals != nullptr) {
      named.Name = text.substr(dashes, static_cast<std::size_t>(equals - a) - dashes);
      named.Value = equals + 1;
    } else {
      // The value after -name is the name's, not a positional one nor a name.
      named.Name = text.substr(dashes);
      named.Value = i < count ? platform::Argument(++i) : nullptr;
    }
  }
  const char* seedText = Named("seed");
  // Without seed=, the first positional argument is the seed.
  if (seedText == nullptr && PositionalCount > 0) {
    SeedAt = Positional[0];
    seedText = platform::Argument(SeedAt);
    for (int i = 1; i < PositionalCount; ++i) Positional[i - 1] = Positional[i];
    --PositionalCount;
  }
  if (seedText != nullptr) {
    if (!ParseSeed(seedText, SeedValue)) {
      Fault(Compose("the seed must be a non-negative integer, not \"", seedText, "\""));
    }
    SeedGiven = true;
  }
}

// Every argument the generator never read, one line each.
void SayUnread() {
  for (int i = 0; i < NamedCount; ++i) {
    if (!NamedArguments[i].Read) {
      Say(platform::StandardError,
          Compose(Name(), ": the argument ", platform::Argument(NamedArguments[i].At),
                  " was never read: is its name misspelled?"));
    }
  }
  for (int i = 0; i < PositionalCount; ++i) {
    if (!PositionalRead[i]) {
      Say(platform::StandardError,
          Compose(Name(), ": the argument ", platform::Argument(Positional[i]), " was never read"));
    }
  }
}

int OpenStandardOutput() { return platform::StandardOutput; }
int OpenAnswer() { return platform::CreateWrite("testcase.ans"); }
[[noreturn]] void InputFailed() { Fault(Compose("cannot write the input to standard output")); }
[[noreturn]] void AnswerFailed() { Fault(Compose("cannot write testcase.ans")); }

void Flush(OutputStream& stream) {
  stream.Flush();
  const checklib_detail::OutputState& state = checklib_detail::StateOf(stream);
  if (state.Opened && state.Fd != platform::StandardOutput && state.Fd >= 0) {
    (void)platform::Close(state.Fd);
  }
}

void ReportGenerator(const Report& report) {
  if (report.Code != Ok) Fault(report.Message);
  Flush(GeneratedInput);
  Flush(GeneratedAnswer);
  SayUnread();
  if (SeedGiven && !Random.Drawn()) {
    Say(platform::StandardError,
        Compose(Name(), ": the seed ", SeedValue,
                " was given but never drawn from: every seed gives the same data"));
  } else if (!SeedGiven && Random.Drawn()) {
    Say(platform::StandardError,
        Compose(Name(), ": no seed was given: the data are those of seed 0"));
  }
  platform::Exit(0);
}

void NoEnd() {}

// The form: no judged file to end, the verdict an exit code with the fault
// on standard error in UTF-8, the input to standard output and the answer
// to testcase.ans.
constexpr Form GeneratorForm =
    Form()
        .With(&Form::Translate, checklib_detail::EnglishText)
        .With(&Form::JudgedEnd, NoEnd)
        .With(&Form::Reporter, ReportGenerator)
        .With(&Form::Utf8Text, AppendUtf8Text)
        .With(&Form::PlaceClassic, PlacedClassic)
        .With(&Form::LineCount, CountLineEnds)
        .WithOutput(0, {&GeneratedInput, OpenStandardOutput, InputFailed})
        .WithOutput(1, {&GeneratedAnswer, OpenAnswer, AnswerFailed});

}  // namespace checklib_detail::generator

int GeneratorArgumentCount() { return checklib_detail::generator::PositionalCount; }

const char* GeneratorArgument(int n) {
  using namespace checklib_detail::generator;
  if (n < 1 || n > PositionalCount) return "";
  PositionalRead[n - 1] = true;
  return platform::Argument(Positional[n - 1]);
}

std::int64_t IntegerArgument(std::string_view name, std::int64_t fallback) {
  const char* text = checklib_detail::generator::Named(name);
  if (text == nullptr) return fallback;
  const auto value = ParseInt64(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
  if (!value || *text == '$') {
    checklib_detail::generator::Fault(Compose(name, " must be an integer, not \"", text, "\""));
  }
  return *value;
}

double RealArgument(std::string_view name, double fallback) {
  const char* text = checklib_detail::generator::Named(name);
  if (text == nullptr) return fallback;
  const auto value = ParseReal(reinterpret_cast<const unsigned char*>(text), std::strlen(text));
  if (!value)
    checklib_detail::generator::Fault(Compose(name, " must be a real number, not \"", text, "\""));
  return *value;
}

std::string_view TextArgument(std::string_view name, std::string_view fallback) {
  const char* text = checklib_detail::generator::Named(name);
  return text == nullptr ? fallback : std::string_view(text);
}

int EntryMain(int argc, char** argv) {
  namespace g = checklib_detail::generator;
  platform::Start(argc, argv);
  checklib_detail::InstallForm(g::GeneratorForm);
  g::ReadArguments();
  Random.Seed(g::SeedValue);
  RunGenerator();
  Finish(Ok, ShortString{});
}

}  // namespace checklib

int main(int argc, char** argv) { return checklib::EntryMain(argc, argv); }
