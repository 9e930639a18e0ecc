// The input and answer validators as the judges run them: the exit codes,
// the reason on standard error, the arguments, the constraints file that
// BAPCtools asks for; the same from the library and from the one-file header.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tests/support/support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RunProgram;
using testing_support::RunResult;
using testing_support::TempDir;

struct Built {
  std::string Folder;
};

class ValidatorTest : public ::testing::TestWithParam<Built> {
 protected:
  std::string Program(const std::string& kind) const {
    return GetParam().Folder + "/judge-" + kind + "-validator";
  }
  // The input validator on these bytes with the arguments.
  RunResult Input(const std::string& bytes, const std::vector<std::string>& args = {}) {
    return RunProgram(Program("input"), args, testing_support::ErrorSink::Pipe,
                      dir_.Write("in" + std::to_string(++files_), bytes));
  }
  // The answer validator on the answer's bytes, given the input's.
  RunResult Answer(const std::string& input, const std::string& answer,
                   std::vector<std::string> args = {}) {
    args.insert(args.begin(), dir_.Write("in" + std::to_string(++files_), input));
    return RunProgram(Program("answer"), args, testing_support::ErrorSink::Pipe,
                      dir_.Write("ans" + std::to_string(files_), answer));
  }
  TempDir dir_;
  int files_ = 0;
};

TEST_P(ValidatorTest, ValidIs42AndInvalidIs43WithTheReasonAndItsPlace) {
  struct Case {
    std::string Bytes;
    int Exit;
    std::string Says;
  };
  const Case cases[] = {
      {"3\n1 2 3\n", 42, ""},
      {"3\n1 2 2\n", 43, "invalid: line 2, column 5: a[2] = 2 repeats (indices from 0)\n"},
      {"3\n1 2 3\n\n", 43,
       "invalid: line 3, column 1: expected the end of the file, found a line end\n"},
      {"3\n1 2 3", 43,
       "invalid: line 2, column 6: expected a line end, found the end of the file\n"},
      {"11\n", 43, "invalid: line 1, column 1: n = 11 is out of [1, 10]\n"},
      {"", 43, "invalid: line 1, column 1: n: expected an integer, found the end of the file\n"},
  };
  for (const Case& c : cases) {
    const RunResult r = Input(c.Bytes);
    EXPECT_EQ(r.ExitCode, c.Exit) << c.Bytes;
    EXPECT_EQ(r.Stderr, c.Says) << c.Bytes;
    EXPECT_EQ(r.Stdout, "");
  }
}

TEST_P(ValidatorTest, ItsArgumentsGoThroughTheFlagReader) {
  EXPECT_EQ(Input("3\n1 2 3\n", {"max", "2"}).Stderr,
            "invalid: line 1, column 1: n = 3 is out of [1, 2]\n");
  EXPECT_EQ(Input("3\r\n1  2\t3\n", {"classic"}).ExitCode, 42);
  // The flags a judge may give any input validator are taken.
  EXPECT_EQ(Input("3\n1 2 3\n", {"case_sensitive", "space_change_sensitive"}).ExitCode, 42);
  // Its own fault is neither valid nor invalid, and says so.
  RunResult r = Input("3\n1 2 3\n", {"give-up"});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_NE(r.Stderr.find("validator error: given up, as asked"), std::string::npos) << r.Stderr;
  r = Input("3\n1 2 3\n", {"bogus"});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_NE(r.Stderr.find("validator error: "), std::string::npos) << r.Stderr;
  EXPECT_NE(r.Stderr.find("bogus"), std::string::npos) << r.Stderr;
}

TEST_P(ValidatorTest, TheConstraintsFileHoldsWhatEachNamedReadSaw) {
  const std::string path = dir_.File("constraints");
  RunResult r = Input("3\n1 7 1000\n", {"max", "5", "--constraints_file", path});
  ASSERT_EQ(r.ExitCode, 42) << r.Stderr;
  EXPECT_EQ(ReadFile(path).value_or("none"),
            "checklib:n n 0 0 3 3 1 5\n"
            "checklib:a a 1 1 1 1000 1 1000\n");
  // Values named by an index are one name there, and the index is in the
  // message.
  const std::string indexed = dir_.File("indexed");
  r = Input("3\n1 7 7\n", {"one-by-one", "--constraints_file", indexed});
  ASSERT_EQ(r.ExitCode, 42) << r.Stderr;
  EXPECT_EQ(ReadFile(indexed).value_or("none"),
            "checklib:n n 0 0 3 3 1 10\n"
            "checklib:a a 1 0 1 7 1 1000\n");
  r = Input("3\n1 7 1001\n", {"one-by-one"});
  EXPECT_EQ(r.ExitCode, 43);
  EXPECT_NE(r.Stderr.find("line 2, column 5: a[2] = 1001 is out of [1, 1000]"), std::string::npos)
      << r.Stderr;
  // Names built at run time are told apart by their text, however many.
  std::string values = "300\n", lines = "checklib:n n 0 1 300 300 1 300\n";
  for (int i = 0; i < 300; ++i) {
    const std::string v = std::to_string(i + 1), name = "v" + std::to_string(i);
    values += (i > 0 ? " " : "") + v;
    lines +=
        "checklib:" + name + " " + name + (i == 0 ? " 1 0 " : " 0 0 ") + v + " " + v + " 1 1000\n";
  }
  const std::string built = dir_.File("built");
  r = Input(values + "\n", {"max", "300", "built", "--constraints_file", built});
  ASSERT_EQ(r.ExitCode, 42) << r.Stderr;
  EXPECT_EQ(ReadFile(built).value_or("none"), lines);
  // Without it nothing is written.
  const std::string unasked = dir_.File("unasked");
  EXPECT_EQ(Input("3\n1 2 3\n").ExitCode, 42);
  EXPECT_FALSE(ReadFile(unasked).has_value());
  // One that cannot be written is the validator's fault, not a verdict.
  r = Input("3\n1 2 3\n", {"--constraints_file", dir_.File("no/such/folder")});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_NE(r.Stderr.find("cannot write the constraints file"), std::string::npos) << r.Stderr;
}

TEST_P(ValidatorTest, AnAnswerValidatorReadsTheInputAndJudgesTheAnswer) {
  EXPECT_EQ(Answer("3\n", "5 6 7\n").ExitCode, 42);
  RunResult r = Answer("3\n", "5 6\n");
  EXPECT_EQ(r.ExitCode, 43);
  EXPECT_EQ(r.Stderr, "invalid: line 1, column 4: expected a space, found a line end\n");
  // The input is the judge's: a problem in it is the validator's fault.
  r = Answer("x\n", "5 6 7\n");
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_NE(r.Stderr.find("validator error: "), std::string::npos) << r.Stderr;
  r = RunProgram(Program("answer"), {dir_.File("missing.in")}, testing_support::ErrorSink::Pipe,
                 dir_.Write("a", "1\n"));
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_NE(r.Stderr.find("missing.in"), std::string::npos) << r.Stderr;
  r = RunProgram(Program("answer"), {});
  EXPECT_EQ(r.ExitCode, 1);
  EXPECT_NE(r.Stderr.find("usage: "), std::string::npos) << r.Stderr;
  // Its constraints are the answer's reads alone: the input's n is the
  // input validator's to record.
  const std::string path = dir_.File("answer-constraints");
  r = Answer("3\n", "5 6 7\n", {"--constraints_file", path});
  EXPECT_EQ(r.ExitCode, 42) << r.Stderr;
  EXPECT_EQ(ReadFile(path).value_or("none"), "checklib:a a 0 0 5 7 1 1000\n");
}

// Any name is written whole, as one field that BAPCtools' reading keeps
// whole and apart from every other name: a property over random names,
// read back by Python as BAPCtools reads the file.
TEST_P(ValidatorTest, EveryNameIsOneFieldOfItsOwn) {
  const std::string script = dir_.Write("names.py", R"PY(
import random, subprocess, sys
program, work = sys.argv[1], sys.argv[2]
rng = random.Random(41)
spaces = [' ', '\t', '\n', '\r', '\x0b', '\x0c', '\x1c', '\x1d', '\x1e', '\x1f', '\x85',
          '\xa0', '\u1680', '\u2000', '\u200a', '\u2028', '\u2029', '\u202f', '\u205f',
          '\u3000', '%', '_']
def name():
    kind = rng.randrange(6)
    if kind == 0:
        return bytes(rng.randrange(0x21, 0x7f) for _ in range(rng.randrange(1, 12)))
    if kind == 1:
        return ''.join(rng.choice(spaces + ['a', 'b']) for _ in range(rng.randrange(1, 6))).encode()
    if kind == 2:
        return bytes(rng.randrange(0, 0x21) for _ in range(rng.randrange(1, 4)))
    if kind == 3:
        return bytes(rng.randrange(0x80, 0x100) for _ in range(rng.randrange(1, 4)))
    if kind == 4:
        return b'x' * rng.randrange(250, 600) + rng.choice([b'', b'\xc3\xa9', b'y', b' '])
    return rng.choice([b'', b'a b', b'a_b', b'a\nb', b'a%20b', 'é'.encode()])
for round in range(20):
    names = [name() for _ in range(100)]
    values = {}
    lines = []
    for n in names:
        v = rng.randrange(-1000, 1001)
        lines.append((n.hex() or '-') + ' ' + str(v))
        lo, hi = values.get(n, (v, v))
        values[n] = (min(lo, v), max(hi, v))
    with open(work + '/names.in', 'w') as f:
        f.write('\n'.join(lines) + '\n')
    with open(work + '/names.in', 'rb') as data:
        run = subprocess.run([program, 'log', '--constraints_file', work + '/names.txt'],
                             stdin=data, capture_output=True)
    assert run.returncode == 42, run.stderr
    text = open(work + '/names.txt', 'rb').read().decode('utf-8')  # as read_text() does
    seen = {}
    for line in text.splitlines():
        fields = line.split()
        assert len(fields) == 8, line
        location, shown = fields[0], fields[1]
        assert location == 'checklib:' + shown, line
        raw = bytearray()
        i = 0
        while i < len(shown):
            if shown[i] == '%' and shown != '%':
                raw.append(int(shown[i + 1:i + 3], 16))
                i += 3
            else:
                assert shown != '%' or i == 0
                if shown != '%':
                    raw += shown[i].encode()
                i += 1
        key = bytes(raw)
        assert key not in seen, line
        seen[key] = (int(fields[4]), int(fields[5]))
    values[b'sum'] = (7, 7) if b'sum' not in values else values[b'sum']
    assert set(seen) == set(values), (set(values) ^ set(seen))
    for key, (lo, hi) in values.items():
        if key != b'sum':
            assert seen[key] == (lo, hi), key
)PY");
  const RunResult r =
      RunProgram("/usr/bin/env", {"python3", script, Program("input"), dir_.Path()});
  EXPECT_EQ(r.ExitCode, 0) << r.Stderr;
}

// BAPCtools asks an output validator for its constraints too, when it reads
// the answers as team output: the answer's and the output's values, never
// the input's, which the input validator's file already holds.
TEST(OutputValidatorConstraintsTest, TheIcpcFormTakesTheFileAndHidesItFromTheFlags) {
  TempDir dir;
  const std::string feedback = dir.Path() + "/feedback/", path = dir.File("constraints");
  ASSERT_EQ(::mkdir(feedback.c_str(), 0755), 0);
  const std::string checker = CHECKER_DIR "/judge-checker-icpc";
  RunResult r =
      RunProgram(checker,
                 {dir.Write("in", "inbounded 5\nbounded\nansbounded\nbounded\nverdict 0\n"),
                  dir.Write("ans", "3\n"), feedback, "--constraints_file", path},
                 testing_support::ErrorSink::Pipe, dir.Write("out", "7 100\n"));
  EXPECT_EQ(r.ExitCode, 42) << r.Stderr;
  EXPECT_EQ(ReadFile(path).value_or("none"),
            "checklib:x x 0 1 7 100 1 100\nchecklib:a a 0 0 3 3 1 100\n");
  r = RunProgram(checker,
                 {dir.Write("in2", "flags\n"), dir.Write("ans", ""), feedback, "mode", "m",
                  "--constraints_file", path},
                 testing_support::ErrorSink::Pipe, dir.Write("out2", ""));
  EXPECT_EQ(r.ExitCode, 42) << r.Stderr;
  const std::string said = ReadFile(feedback + "judgemessage.txt").value_or("");
  EXPECT_EQ(said.find("constraints_file"), std::string::npos) << said;
  EXPECT_NE(said.find("mode"), std::string::npos) << said;
  // Beside the talk's flag, in either order, the checker's own flags are
  // what is left, in their order.
  const std::string talk = dir.File("talk");
  for (const bool talkFirst : {true, false}) {
    std::vector<std::string> arguments{dir.Write("in3", "flags\n"), dir.Write("ans", ""), feedback};
    const std::vector<std::string> pairs[2] = {{"--interaction_file", talk},
                                               {"--constraints_file", path}};
    arguments.push_back("case_sensitive");
    for (const std::string& a : pairs[talkFirst ? 0 : 1]) arguments.push_back(a);
    arguments.push_back("mode");
    for (const std::string& a : pairs[talkFirst ? 1 : 0]) arguments.push_back(a);
    arguments.push_back("m");
    r = RunProgram(checker, arguments, testing_support::ErrorSink::Pipe, dir.Write("out3", ""));
    EXPECT_EQ(r.ExitCode, 42) << r.Stderr;
    EXPECT_EQ(ReadFile(feedback + "judgemessage.txt"),
              "ok: case 1 space 0 abs -1 rel -1 mode m first case_sensitive\n");
    EXPECT_TRUE(ReadFile(talk).has_value());
  }
}

INSTANTIATE_TEST_SUITE_P(Builds, ValidatorTest,
                         ::testing::Values(Built{CHECKER_DIR}, Built{CHECKER_DIR "/one-header"}),
                         [](const auto& info) {
                           return info.index == 0 ? "Library" : "OneHeader";
                         });

}  // namespace
