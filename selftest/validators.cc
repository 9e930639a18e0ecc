// The self-test of a validator: the package's own data judged by what its
// groups mean, then the changes of it.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "selftest/selftest.h"

namespace checklib {

namespace checklib_detail::selftest {

// Full marks: no score file, or as much as the jury's own answer earns.
bool FullMarks(const Outcome& o, const Outcome& jury) {
  if (o.HasMultiplier) return o.Multiplier >= (jury.HasMultiplier ? jury.Multiplier : 1.0);
  if (o.HasPoints) return !jury.HasPoints || o.Points >= jury.Points;
  return true;
}

bool SameTokens(const std::string& a, const std::string& b) {
  const std::vector<Token> x = Tokens(a), y = Tokens(b);
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (a.compare(x[i].Begin, x[i].End - x[i].Begin, b, y[i].Begin, y[i].End - y[i].Begin) != 0)
      return false;
  }
  return true;
}

struct ValidatorTest {
  Package& Pack;
  double Budget;
  Clock Time;
  std::vector<std::string> ValidOutputs;  // per test's input text, what valid_output/ says is right

  // The data the validator judges for a test: the team's output (the
  // answer itself), the input or the answer.
  const std::string& Judged(const TestCase& t) const {
    return Mode == Kind::Output  ? (t.Out.empty() ? t.Ans : t.Out)
           : Mode == Kind::Input ? t.In
                                 : t.Ans;
  }

  // What the format's group says the validator must do with the case's own
  // data: true to accept, false to reject.
  bool MustAccept(const TestCase& t) const {
    if (Mode == Kind::Output) return t.Group != "invalid_output";
    if (Mode == Kind::Input) return t.Group != "invalid_input";
    return t.Group != "invalid_answer";
  }

  bool Applies(const TestCase& t) const {
    if (Mode == Kind::Output) {
      if (t.Ans.empty()) return false;
      if (t.Group == "invalid_input" || t.Group == "invalid_answer") return false;
      return true;
    }
    if (Mode == Kind::Answer) return !t.Ans.empty() && t.Group != "invalid_input";
    return true;
  }

  // Whether a valid_output/ case of the same input says that `data` is right.
  bool SaidRight(const TestCase& t, const std::string& data) const {
    std::string input, other, out;
    if (!ReadFile(t.In, input)) return false;
    for (const TestCase& v : Pack.Tests) {
      if (v.Group != "valid_output" || v.Out.empty()) continue;
      if (ReadFile(v.In, other) && other == input && ReadFile(v.Out, out) && SameTokens(out, data))
        return true;
    }
    return false;
  }

  // Whether the test's data is changed: a case the validator must accept,
  // and did; a multi-pass problem's answer need not be a first pass's
  // output, and what is made from it still must not break the validator.
  bool IsChanged(const TestCase& t, const Outcome& jury) const {
    if (!MustAccept(t) || Broken(jury)) return false;
    if (jury.Is != Outcome::Accept && !(Mode == Kind::Output && Pack.MultiPass)) return false;
    return !(Mode == Kind::Output && !t.Out.empty());
  }

  int Go() {
    std::vector<const TestCase*> tests;
    for (const TestCase& t : Pack.Tests) {
      if (Applies(t)) tests.push_back(&t);
    }
    if (tests.empty()) {
      std::printf("selftest: no test case under %s to judge\n", Pack.Data.c_str());
      return 2;
    }
    // The package's own data, each run twice: the groups' meaning and one
    // verdict for one output.
    std::vector<Outcome> jury(tests.size());
    double slowest = 0;
    for (std::size_t i = 0; i < tests.size(); ++i) {
      const TestCase& t = *tests[i];
      std::string data;
      ReadFile(Judged(t), data);
      // The first run tells where its bounded reads began, for the changes.
      WatchBoundedReads = true;
      const Outcome first = Run(t, Judged(t));
      WatchBoundedReads = false;
      jury[i] = first;
      const std::string own = Mode == Kind::Output && !t.Out.empty() ? "its .out" : "as it is";
      // A run that broke sets no time limit, and is not run again.
      if (BrokenRun(t, own, t.Group, data, first, false)) continue;
      const Outcome second = Run(t, Judged(t));
      slowest = std::max(slowest, std::max(first.Seconds, second.Seconds));
      if (first.Key() != second.Key()) {
        Finding("twice", t, own, t.Group, data, second,
                "two runs, two verdicts: first " + std::string(Described(first)) + ", then");
        continue;
      }
      const bool accepted = first.Is == Outcome::Accept;
      if (MustAccept(t) && !accepted && !(Mode == Kind::Output && Pack.MultiPass)) {
        const char* whose = Mode == Kind::Output
                                ? (t.Out.empty() ? "the jury's answer not accepted"
                                                 : "a valid_output/ case not accepted")
                            : Mode == Kind::Input ? "an input of the package not accepted"
                                                  : "an answer of the package not accepted";
        Finding("group", t, own, Mode == Kind::Output ? "valid_output" : t.Group, data, first,
                whose);
      } else if (!MustAccept(t) && first.Is != Outcome::Reject) {
        Finding("group", t, own, t.Group, data, first, "a case of " + t.Group + "/ not rejected");
      }
    }
    RunLimit = static_cast<unsigned>(std::min(30.0, std::max(2.0, 10 * slowest)));
    // Then the changes. Every kind of change is tried on every test before
    // any kind a second time: first the first change of each kind on each
    // test, then the rest in turn by kind, each test its share of the time
    // left, so that a short budget thins the search rather than dropping its
    // last kinds. A changed case that shows a fault belongs, most likely,
    // with the wrong ones.
    const char* wrong = Mode == Kind::Output  ? "invalid_output"
                        : Mode == Kind::Input ? "invalid_input"
                                              : "invalid_answer";
    std::vector<std::unordered_map<std::string, std::string> > verdicts(tests.size());
    long long tried = 0, total = 0;
    bool huge = false;
    for (int round = 0; round < 2; ++round) {
      std::size_t left = 0;
      for (std::size_t i = 0; i < tests.size(); ++i) left += IsChanged(*tests[i], jury[i]) ? 1 : 0;
      for (std::size_t i = 0; i < tests.size(); ++i) {
        const TestCase& t = *tests[i];
        if (!IsChanged(t, jury[i])) continue;
        const double share = (Budget - Time.Seconds()) / static_cast<double>(left--);
        const Clock mine;
        std::string data;
        ReadFile(Judged(t), data);
        std::size_t kinds = 0;
        std::vector<Change> changes = ByKind(Changes(data, Bounds(t, Judged(t))), kinds);
        if (round == 0 && !huge) {
          // Once: a token and a line of 100 MB.
          huge = true;
          const auto at = changes.begin() + static_cast<std::ptrdiff_t>(kinds);
          changes.insert(at, {{"a 100 MB token", Sort::Other, 0, 0, std::string(), 1},
                              {"a 100 MB line", Sort::Other, 0, 0, std::string(), 2}});
          kinds += 2;
        }
        if (round == 0) total += static_cast<long long>(changes.size());
        const std::size_t from = round == 0 ? 0 : std::min(kinds, changes.size());
        const std::size_t to = round == 0 ? std::min(kinds, changes.size()) : changes.size();
        for (std::size_t k = from; k < to; ++k) {
          const Change& c = changes[k];
          if ((round == 1 && mine.Seconds() > share) || Time.Seconds() > Budget) break;
          ++tried;
          const std::string path = Work + "/judged";
          // A change of 100 MB is written as it is made, and made whole
          // only if it shows something; in a file of its own, left until
          // the end: cutting a file that big back to a test's size, as the
          // next change is written, takes longer than writing it.
          std::string made = c.Huge != 0 ? std::string() : Made(c, data);
          const std::string huge = Work + "/huge-" + std::to_string(c.Huge);
          if (!(c.Huge != 0 ? WriteHuge(huge, c.Huge) : WriteFile(path, made))) {
            std::fputs("selftest: cannot write to its own folder\n", stderr);
            return 2;
          }
          const std::string key = c.Huge != 0 ? "huge " + std::to_string(c.Huge)
                                              : std::to_string(std::hash<std::string>{}(made)) +
                                                    " " + std::to_string(made.size());
          const Outcome o = Run(t, c.Huge != 0 ? huge : path);
          if (c.Huge != 0 && o.Is != Outcome::Reject) made = Made(c, data);
          if (BrokenRun(t, c.Name, wrong, made, o, true)) continue;
          auto seen = verdicts[i].emplace(key, o.Key());
          if (!seen.second && seen.first->second != o.Key()) {
            Finding("twice", t, c.Name, wrong, made, o, "the same data, two verdicts");
            continue;
          }
          if (o.Is != Outcome::Accept) continue;
          if (Mode == Kind::Output) {
            if ((c.Is == Sort::Empty || c.Is == Sort::Cut) && !Pack.MultiPass &&
                FullMarks(o, jury[i]) && !SaidRight(t, made)) {
              Finding(c.Is == Sort::Empty ? "empty" : "cut", t, c.Name, "invalid_output", made, o,
                      c.Is == Sort::Empty ? "an empty output accepted"
                                          : "an output cut short accepted");
            } else if (!SameTokens(made, data)) {
              Note(t, c.Name, "accepted, and differs from the answer");
            }
          } else if (c.Is == Sort::Blank && o.Lenient) {
            Finding("lenient", t, c.Name, wrong, made, o,
                    "changed data accepted, read by rules other than Exact");
          } else if (c.Number != std::string::npos &&
                     !std::binary_search(jury[i].BoundedAt.begin(), jury[i].BoundedAt.end(),
                                         c.Number)) {
            // The case saved is the most extreme value it accepts there, which
            // a sound validator refuses: a neighbour of the value may be as
            // valid, and copied into invalid_input/ would fail a sound one.
            std::string shown = made, name = c.Name;
            Outcome accepted = o;
            for (const char* extreme :
                 {"9223372036854775807", "-9223372036854775808", "2147483648", "-2147483649"}) {
              Change e = c;
              e.With = extreme;
              const std::string candidate = Made(e, data);
              if (candidate == made || !WriteFile(path, candidate)) continue;
              const Outcome eo = Run(t, path);
              if (eo.Is != Outcome::Accept) continue;
              shown = candidate;
              name = "token " + c.Name.substr(6, c.Name.find(' ', 6) - 6) + " as " + extreme;
              accepted = eo;
              break;
            }
            Finding("unbounded", t, name, wrong, shown, accepted,
                    "changed data accepted, the number read with no bound");
          } else if (c.Is == Sort::Past64) {
            Note(t, c.Name, "accepted: are the bounds of its read as wide as meant?");
          } else if (c.Is != Sort::Value) {
            // A value changed within what the validator allows is as valid as
            // the one before; a token more or less is worth a look.
            Note(t, c.Name, "accepted");
          }
        }
      }
    }
    return Summed(Time.Seconds(), tried, total);
  }
};

int TestValidator(Package& package, double budget) {
  ValidatorTest test{package, budget, Clock(), {}};
  return test.Go();
}

}  // namespace checklib_detail::selftest

}  // namespace checklib
