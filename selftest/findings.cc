// What is found: a finding's line and the case under the found folder that
// shows it, the notes, and what is wrong with any run.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "selftest/selftest.h"

namespace checklib {

namespace checklib_detail::selftest {

// ---- what is found ----

std::string Found = "selftest-found";
long long Findings = 0, Notes = 0, Alike = 0;
std::vector<std::string> NoteLines;
std::set<std::string> Reported;  // one finding of each sort and change
bool Interacting = false;
std::string NextPassValidator;
long long NextPasses = 0;

// A finding: its line, and the case that shows it under Found/GROUP/.
void Finding(const std::string& sort, const TestCase& test, const std::string& change,
             const std::string& group, const std::string& data, const Outcome& o,
             const std::string& what) {
  if (!Reported.insert(sort + " " + change.substr(0, change.find(' '))).second) {
    ++Alike;
    return;
  }
  ++Findings;
  std::string name = test.Name;
  std::replace(name.begin(), name.end(), '/', '-');
  std::string tag = change;
  for (char& c : tag) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
  }
  name += "-" + tag;
  const std::string folder = Found + "/" + group;
  std::string shown = folder + "/" + name;
  bool written = MakeFolders(folder);
  std::string copy;
  if (Mode == Kind::Input) {
    written = written && WriteFile(shown + ".in", data);
  } else {
    written = written && ReadFile(test.In, copy) && WriteFile(shown + ".in", copy);
    if (Mode == Kind::Answer) {
      written = written && WriteFile(shown + ".ans", data);
    } else {
      written =
          written &&
          (test.Ans.empty() || (ReadFile(test.Ans, copy) && WriteFile(shown + ".ans", copy))) &&
          WriteFile(shown + (Interacting ? ".interaction" : ".out"), data);
    }
  }
  // A sanitizer's whole report beside the case, its first line alone being
  // said.
  if (written && !o.Report.empty()) written = WriteFile(shown + ".report", o.Report);
  // The next pass's input that was judged, beside what made it.
  if (written && sort == "nextpass") written = WriteFile(shown + ".nextpass.in", o.NextPassInput);
  const char* extension = Mode == Kind::Input    ? ".in"
                          : Mode == Kind::Answer ? ".ans"
                          : Interacting          ? ".interaction"
                                                 : ".out";
  std::printf("finding: %s (%s): %s: %s%s%s -> %s%s\n", test.Name.c_str(), change.c_str(),
              what.c_str(), Described(o), o.Said.empty() ? "" : ": ", o.Said.c_str(), shown.c_str(),
              written ? extension : " (could not be written)");
  // Said as it is found, through a pipe too, where the output is buffered.
  std::fflush(stdout);
}

int Summed(double seconds, long long tried, long long total) {
  if (NextPasses > 0 && NextPassValidator.empty()) {
    std::printf(
        "selftest: %lld runs asked for a next pass; their nextpass.in were not checked "
        "(--nextpass-validator CMD judges them)\n",
        NextPasses);
  }
  for (const std::string& line : NoteLines) std::printf("%s\n", line.c_str());
  if (Notes > static_cast<long long>(NoteLines.size())) {
    std::printf("note: and %lld more notes\n", Notes - static_cast<long long>(NoteLines.size()));
  }
  std::printf(
      "selftest: %lld runs in %.1f s (%.0f a second): %lld of %lld changes tried, %lld "
      "skipped: %lld finding%s%s, %lld note%s\n",
      Runs, seconds, seconds > 0 ? static_cast<double>(Runs) / seconds : 0.0, tried, total,
      total - tried, Findings, Findings == 1 ? "" : "s",
      Alike > 0 ? (" (and " + std::to_string(Alike) + " alike)").c_str() : "", Notes,
      Notes == 1 ? "" : "s");
  return Findings > 0 ? 1 : 0;
}

void Note(const TestCase& test, const std::string& change, const std::string& what) {
  ++Notes;
  if (NoteLines.size() < 10)
    NoteLines.push_back("note: " + test.Name + " (" + change + "): " + what);
}

bool Broken(const Outcome& o) {
  return o.Is == Outcome::Crash || o.Is == Outcome::Timeout || o.Is == Outcome::Sanitizer ||
         o.Is == Outcome::OddExit;
}

// What is wrong with any run of any data: a crash and its kin, and for an
// output validator a score that no judge takes.
bool BrokenRun(const TestCase& test, const std::string& change, const std::string& group,
               const std::string& data, const Outcome& o, bool teams) {
  if (Broken(o)) {
    Finding("broken", test, change, group, data, o,
            Interacting ? "the interactor broke" : "the validator broke");
    return true;
  }
  // The judges' limits on a validator's run, problem.yaml's or the usual.
  char past[160] = "";
  if (o.CpuSeconds > Limits.Seconds) {
    std::snprintf(past, sizeof past, "past validation_time: %.2f s of processor time, over %g s",
                  o.CpuSeconds, Limits.Seconds);
  } else if (static_cast<double>(o.PeakKibibytes) > Limits.Mebibytes * 1024) {
    std::snprintf(past, sizeof past, "past validation_memory: %.1f MiB, over %g MiB",
                  static_cast<double>(o.PeakKibibytes) / 1024, Limits.Mebibytes);
  } else if (static_cast<double>(o.OutputBytes) > Limits.OutputMebibytes * 1048576) {
    std::snprintf(past, sizeof past, "past validation_output: %lld bytes written, over %g MiB",
                  o.OutputBytes, Limits.OutputMebibytes);
  }
  if (past[0] != '\0') {
    Finding("limit", test, change, group, data, o, past);
    return true;
  }
  // A next pass's input must be one of the problem's inputs, where the
  // setter names the input validator that says so.
  if (o.NextPass) {
    ++NextPasses;
    const std::string path = Work + "/nextpass-judged.in";
    if (!NextPassValidator.empty() && WriteFile(path, o.NextPassInput)) {
      Outcome judged = RunCommand(NextPassValidator, path);
      if (judged.Is != Outcome::Accept) {
        judged.NextPassInput = o.NextPassInput;
        Finding("nextpass", test, change, group, data, judged,
                "the next pass's input (nextpass.in) not accepted by the input validator");
        return true;
      }
    }
  }
  if (o.Is == Outcome::OwnFault && teams) {
    Finding("fault", test, change, group, data, o,
            Interacting            ? "what the submission said is called the judges' failure"
            : Mode == Kind::Output ? "the team's output is called the judges' failure"
                                   : "changed data is called the validator's own fault");
    return true;
  }
  if (Mode != Kind::Output) return false;
  if (o.HasMultiplier && o.HasPoints) {
    Finding("score", test, change, group, data, o, "both score files written");
    return true;
  }
  if ((o.HasMultiplier || o.HasPoints) && o.Is != Outcome::Accept) {
    Finding("score", test, change, group, data, o, "a score beside a reject");
    return true;
  }
  if ((o.HasMultiplier && !(o.Multiplier >= 0 && o.Multiplier <= 1)) ||
      (o.HasPoints && !(o.Points >= 0 && std::isfinite(o.Points)))) {
    Finding("score", test, change, group, data, o, "a score outside [0, maximum]");
    return true;
  }
  return false;
}

}  // namespace checklib_detail::selftest

}  // namespace checklib
