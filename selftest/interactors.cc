// The self-test of an interactor: the samples' talks played as written,
// then submissions that say nothing, close their side or talk garbage on
// every test, then the samples' talks changed (cut, repeated, numbers moved,
// never read, flooded). The interactor must end every talk with a verdict
// of its own, and hold each sample's talk.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/runs.h"
#include "selftest/selftest.h"

namespace checklib {

namespace checklib_detail::selftest {

namespace {

constexpr int BrokenPipeSignal = 13;

// A change of a recorded talk, and whether the interactor may accept it.
struct TalkChange {
  std::string Name;
  Talk Played;
  bool MayAccept;
};

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (const Token& t : Tokens(text)) words.push_back(text.substr(t.Begin, t.End - t.Begin));
  return words;
}

// The submission's lines of a talk as one text: the data whose numbers the
// interactor's bounded reads record.
std::string SubmissionText(const Talk& talk) {
  std::string text;
  for (const TalkStep& step : talk.Steps) text += step.Bytes;
  return text;
}

std::vector<TalkChange> TalkChanges(const Talk& talk, const std::vector<std::string>& bounds) {
  std::vector<TalkChange> changes;
  const std::size_t n = talk.Steps.size();
  // Cut after each of the submission's lines but the last: the interactor
  // hears the submission end there.
  for (std::size_t k : Spread(n > 0 ? n - 1 : 0, 48)) {
    Talk cut = talk;
    cut.Steps.resize(k + 1);
    cut.FinalWait = talk.Steps[k + 1].Wait;
    changes.push_back({"cut after line " + std::to_string(k + 1), cut, false});
  }
  Talk deaf = talk;
  deaf.Reads = false;
  changes.push_back({"never reading", deaf, true});
  Talk flood;
  flood.Flood = true;
  changes.push_back({"a flood, never reading", flood, false});
  Talk extra = talk;
  for (int i = 0; i < 3; ++i) extra.Steps.push_back({i == 0 ? talk.FinalWait : 0, "1\n"});
  extra.FinalWait = 0;
  changes.push_back({"lines after the end", extra, true});
  for (std::size_t k : Spread(n, 40)) {
    const std::string at = " " + std::to_string(k + 1);
    Talk repeated = talk;
    repeated.Steps.insert(repeated.Steps.begin() + static_cast<std::ptrdiff_t>(k), talk.Steps[k]);
    changes.push_back({"line" + at + " repeated", repeated, true});
    Talk dropped = talk;
    dropped.Steps.erase(dropped.Steps.begin() + static_cast<std::ptrdiff_t>(k));
    changes.push_back({"line" + at + " dropped", dropped, true});
    const std::string& line = talk.Steps[k].Bytes;
    const std::vector<Token> tokens = Tokens(line);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
      const std::string token = line.substr(tokens[i].Begin, tokens[i].End - tokens[i].Begin);
      if (!IsNumber(token)) continue;
      for (const std::string& v : NumberValues(token, bounds)) {
        Talk moved = talk;
        moved.Steps[k].Bytes = line.substr(0, tokens[i].Begin) + v + line.substr(tokens[i].End);
        changes.push_back(
            {"line" + at + " token " + std::to_string(i + 1) + " as " + v, moved, true});
      }
    }
  }
  return changes;
}

struct InteractorTest {
  Package& Pack;
  double Budget;
  bool Adaptive;
  std::string Submission;  // a command that talks as a submission, or none
  Clock Time;
  std::string EmptyAnswer;
  long long Tried = 0, Total = 0;

  // The answer file the interactor is handed: the test's, or an empty one.
  TestCase Prepared(const TestCase& t) const {
    TestCase p = t;
    if (p.Ans.empty()) p.Ans = EmptyAnswer;
    return p;
  }

  // Plays the passes of a talk, each on the input the pass before asked
  // for; the whole talk said, and the last pass's outcome.
  Outcome PlayPasses(const TestCase& t, const std::vector<TalkPass>& passes, std::string& said,
                     std::size_t& played) {
    TestCase pass = Prepared(t);
    said.clear();
    Outcome o;
    for (played = 0; played < passes.size();) {
      o = Run(pass, std::string(), &passes[played].Played, played > 0);
      if (played > 0) said += "---\n";
      said += o.Talk;
      ++played;
      if (o.Is != Outcome::Accept || !o.NextPass || played == passes.size()) break;
      // As the judge does, the next pass's input is taken out of the
      // feedback folder, which is kept.
      std::string next;
      pass.In = Work + "/pass-" + std::to_string(played + 1) + ".in";
      if (!ReadFile(Feedback + "/nextpass.in", next) || !WriteFile(pass.In, next)) break;
      (void)platform::RemoveFile((Feedback + "/nextpass.in").c_str());
    }
    o.Talk = said;
    return o;
  }

  // What is wrong with any talk: true when it found something.
  bool Check(const TestCase& t, const std::string& change, const Outcome& o, bool mayAccept,
             const char* accepted) {
    if (o.Is == Outcome::Crash && o.Code == BrokenPipeSignal) {
      Finding("gone", t, change, t.Group, o.Talk, o,
              "the interactor killed by writing to a submission that has gone, not ending with "
              "a verdict");
      return true;
    }
    if (o.Is == Outcome::Timeout) {
      Finding("hang", t, change, t.Group, o.Talk, o,
              "a hang: the interactor did not end once the submission had");
      return true;
    }
    if (BrokenRun(t, change, t.Group, o.Talk, o, true)) return true;
    if (!mayAccept && o.Is == Outcome::Accept) {
      Finding("accepted", t, change, t.Group, o.Talk, o, accepted);
      return true;
    }
    return false;
  }

  int Go() {
    std::vector<const TestCase*> tests;
    for (const TestCase& t : Pack.Tests) {
      if (t.Group.compare(0, 8, "invalid_") != 0) tests.push_back(&t);
    }
    if (tests.empty()) {
      std::printf("selftest: no test case under %s to judge\n", Pack.Data.c_str());
      return 2;
    }
    EmptyAnswer = Work + "/empty.ans";
    if (!WriteFile(EmptyAnswer, "")) {
      std::fputs("selftest: cannot write to its own folder\n", stderr);
      return 2;
    }
    // The samples' talks, each played twice as written.
    struct Recorded {
      const TestCase* Test;
      Talk First;
    };
    std::vector<Recorded> recorded;
    double slowest = 0;
    long long inexact = 0;
    for (const TestCase* t : tests) {
      std::string text;
      if (t->Interaction.empty() || !ReadFile(t->Interaction, text)) continue;
      const std::vector<TalkPass> passes = ReadInteraction(text);
      const std::string own = "its .interaction";
      std::string said, again;
      std::size_t played = 0, replayed = 0;
      const Outcome first = PlayPasses(*t, passes, said, played);
      if (Check(*t, own, first, true, "")) continue;
      slowest = std::max(slowest, first.Seconds);
      const Outcome second = PlayPasses(*t, passes, again, replayed);
      if (Check(*t, own, second, true, "")) continue;
      slowest = std::max(slowest, second.Seconds);
      if (first.Key() != second.Key() || (!Adaptive && said != again)) {
        Finding("twice", *t, own, t->Group, again, second,
                "one talk, two verdicts: first " + std::string(Described(first)) + ", then");
        continue;
      }
      recorded.push_back({t, passes[0].Played});
      if (Adaptive) {
        ++inexact;
        continue;
      }
      // The interactor's lines, token by token, pass by pass.
      std::string differs;
      std::size_t from = 0;
      for (std::size_t k = 0; k < passes.size() && differs.empty(); ++k) {
        const std::size_t end = said.find("---\n", from);
        const std::string pass = said.substr(from, end == std::string::npos ? end : end - from);
        from = end == std::string::npos ? said.size() : end + 4;
        if (k >= played) {
          differs = "pass " + std::to_string(k + 1) + " never ran";
          break;
        }
        const std::vector<std::string> want = Words(passes[k].Heard), got = Words(HeardLines(pass));
        for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
          if (i < want.size() && i < got.size() && want[i] == got[i]) continue;
          differs = "pass " + std::to_string(k + 1) + ", the interactor's token " +
                    std::to_string(i + 1) + ": " +
                    (i < got.size() ? "\"" + got[i].substr(0, 40) + "\"" : "nothing") +
                    ", the sample's " +
                    (i < want.size() ? "\"" + want[i].substr(0, 40) + "\"" : "nothing");
          break;
        }
      }
      if (differs.empty() && first.Is != Outcome::Accept) differs = "the talk not accepted";
      if (differs.empty() && first.NextPass) differs = "a pass more asked for than it shows";
      if (!differs.empty()) {
        Finding("sample", *t, own, t->Group, said, first,
                "a sample's .interaction that the interactor does not hold: " + differs);
      }
    }
    // A real submission's talks, recorded on every test: each is changed
    // as a sample's is, and need not be the same when replayed.
    for (const TestCase* t : tests) {
      if (Submission.empty() || Time.Seconds() > Budget) break;
      const Outcome o = Run(Prepared(*t), Submission, nullptr, false, true);
      if (Check(*t, "with the submission", o, true, "")) continue;
      slowest = std::max(slowest, o.Seconds);
      const Talk played = ReadInteraction(o.Talk)[0].Played;
      // Replayed twice, one talk must get one verdict, whatever it differs
      // in from the submission's own.
      const Outcome first = Run(Prepared(*t), std::string(), &played);
      if (Check(*t, "replayed", first, true, "")) continue;
      const Outcome second = Run(Prepared(*t), std::string(), &played);
      if (Check(*t, "replayed", second, true, "")) continue;
      if (first.Key() != second.Key()) {
        Finding("twice", *t, "replayed", t->Group, second.Talk, second,
                "one talk, two verdicts: first " + std::string(Described(first)) + ", then");
        continue;
      }
      recorded.push_back({t, played});
    }
    if (slowest > 0) RunLimit = static_cast<unsigned>(std::min(30.0, std::max(2.0, 10 * slowest)));
    // Submissions with nothing to say, on every test.
    std::string junk;
    std::uint32_t seed = 12345;
    for (int i = 0; i < 64; ++i) {
      seed = seed * 1103515245u + 12345u;
      junk += static_cast<char>(seed >> 24);
    }
    Talk silent, closed, garbage;
    // Silent, the submission waits a moment only: a sound interactor waits
    // in its read, and one that does not ends, which ends the wait.
    silent.FinalWait = static_cast<std::size_t>(-1);
    silent.Patience = 0.003;
    garbage.Steps.push_back({0, junk});
    const struct {
      const char* Name;
      const Talk* Played;
      bool MayAccept;
      const char* Accepted;
    } blank[] = {{"closed at once", &closed, false, "a submission that closed at once accepted"},
                 {"silent", &silent, false, "a silent submission accepted"},
                 {"garbage", &garbage, true, ""}};
    for (const TestCase* t : tests) {
      for (const auto& b : blank) {
        if (Time.Seconds() > Budget) break;
        ++Tried;
        ++Total;
        Check(*t, b.Name, Run(Prepared(*t), std::string(), b.Played), b.MayAccept, b.Accepted);
      }
    }
    // The samples' talks changed, every kind of change on every talk before
    // any kind a second time.
    std::vector<std::vector<TalkChange> > changes;
    for (const Recorded& r : recorded) {
      const std::string path = Work + "/submission";
      std::vector<std::string> bounds;
      if (WriteFile(path, SubmissionText(r.First))) bounds = Bounds(Prepared(*r.Test), path);
      changes.push_back(TalkChanges(r.First, bounds));
      Total += static_cast<long long>(changes.back().size());
    }
    for (std::size_t round = 0;; ++round) {
      bool any = false;
      for (std::size_t i = 0; i < recorded.size(); ++i) {
        if (round >= changes[i].size() || Time.Seconds() > Budget) continue;
        any = true;
        ++Tried;
        const TalkChange& c = changes[i][round];
        Check(*recorded[i].Test, c.Name, Run(Prepared(*recorded[i].Test), std::string(), &c.Played),
              c.MayAccept, "a talk cut short accepted");
      }
      if (!any) break;
    }
    if (recorded.empty() && Submission.empty()) {
      std::printf(
          "selftest: no sample's .interaction held to replay, and no --submission: only "
          "submissions that close at once, say nothing or talk garbage were tried\n");
    }
    if (inexact > 0) {
      std::printf(
          "selftest: the interactor is declared adaptive: %lld sample talk%s played without the "
          "exact check\n",
          inexact, inexact == 1 ? "" : "s");
    }
    return Summed(Time.Seconds(), Tried, Total);
  }
};

}  // namespace

int TestInteractor(Package& package, double budget, bool adaptive, const std::string& submission) {
  Interacting = true;
  InteractorTest test{package, budget, adaptive, submission, Clock(), {}};
  return test.Go();
}

}  // namespace checklib_detail::selftest

}  // namespace checklib
