// A checker that does what its input file says, one command a line, to show
// each form's report of what a checker can tell its judge. A judge gives a
// later pass the nextpass.in of the pass before as its input, so a pass's
// commands are what the pass before wrote there ("next").
//   team TEXT      the team's message
//   jury TEXT      a line for the jury alone
//   read           reads an integer from the output
//   answer         reads an integer from the answer
//   bounded        reads an integer x of [1, 100] from the output
//   inbounded      reads an integer n of [1, 100] from the input
//   ansbounded     reads an integer a of [1, 100] from the answer
//   score S        FinishScore(S, "the jury's note")
//   points P M     FinishPoints(P, M, "the jury's note")
//   verdict N      Finish(N, "the jury's note")
//   next TEXT      writes TEXT and a line end to the next pass's input
//   keep TEXT      writes TEXT and a line end to what the next pass keeps
//   kept           Ok with the first line that the pass before kept
//   keptword       reads a word of what the pass before kept, then one of the
//                  answer; Ok with both, the kept one first
//   file NAME TEXT writes TEXT to the feedback folder's file NAME; "nofolder"
//                  instead when the form has no such folder
//   finishpass     FinishPass("pass N done")
//   limit N        SetPassLimit(N)
//   passnumber     Finish(Ok, "pass N")
//   talk N         says "ping i" to the submission and reads "pong i" back as a
//                  line, for i from 1 to N; then Ok
//   queries N      says "q i" to the submission for i from 1 to N, then reads
//                  the N replies "a i", one a line; then Ok
//   lines N L      says N lines of L bytes "x" to the submission, then reads
//                  N lines back, each of L bytes; then Ok with the count
//   say N          says N bytes "x" and a line end to the submission
//   hear           reads a word from the submission
//   shout N        says N bytes "x" and a line end to the submission, then
//                  reads a word from it; then Ok with the word's length
//   processes      says "you are n" to each process n, then reads 10 n back
//                  from each; then Ok with the count
//   process N      reads from Contestant(N)
//   words          reads a word from each process; then Ok with them all
//   flags          Ok with the judge's flags as ReadJudgeFlags read them, the
//                  checker's own "mode M" among them, and JudgeArgument(1)
#include <cstdlib>
#include <fstream>
#include <string>

#include "checklib/checklib.h"

namespace {

std::string_view Mode = "none";

// The checker's own argument: "mode" and its value.
int OwnArgument(int n) {
  if (JudgeArgument(n) != std::string_view("mode") || n + 1 > JudgeArgumentCount()) return 0;
  Mode = JudgeArgument(n + 1);
  return 2;
}

}  // namespace

void RunChecker() {
  const ShortString note = Compose("the jury's note");
  for (;;) {
    const std::string_view command = InputFile.ReadWord();
    if (command == "team") {
      SetTeamMessage(Compose(InputFile.ReadLine().substr(1)));
    } else if (command == "jury") {
      AddJudgeMessage(InputFile.ReadLine().substr(1));
    } else if (command == "read") {
      (void)OutputFile.ReadLong();
    } else if (command == "answer") {
      (void)AnswerFile.ReadLong();
    } else if (command == "bounded") {
      (void)OutputFile.ReadLong(1, 100, "x");
    } else if (command == "inbounded") {
      (void)InputFile.ReadLong(1, 100, "n");
    } else if (command == "ansbounded") {
      (void)AnswerFile.ReadLong(1, 100, "a");
    } else if (command == "score") {
      FinishScore(std::strtod(std::string(InputFile.ReadWord()).c_str(), nullptr), note);
    } else if (command == "points") {
      const double points = std::strtod(std::string(InputFile.ReadWord()).c_str(), nullptr);
      FinishPoints(points, std::strtod(std::string(InputFile.ReadWord()).c_str(), nullptr), note);
    } else if (command == "keep") {
      NextPassData.Write(InputFile.ReadLine().substr(1), '\n');
    } else if (command == "kept") {
      InputStream& kept = PassData();
      Finish(Ok, Compose("kept \"", kept.AtEnd() ? std::string_view() : kept.ReadLine(), '"'));
    } else if (command == "keptword") {
      const std::string_view kept = PassData().ReadWord();
      const std::string_view answer = AnswerFile.ReadWord();
      Finish(Ok, Compose("kept ", kept, " answer ", answer));
    } else if (command == "file") {
      const std::string path = FeedbackFile(InputFile.ReadWord());
      if (path.empty()) {
        (void)InputFile.ReadLine();
        Finish(Ok, Compose("nofolder"));
      }
      std::ofstream(path) << InputFile.ReadLine().substr(1);
    } else if (command == "next") {
      NextPassInput.Write(InputFile.ReadLine().substr(1), '\n');
    } else if (command == "finishpass") {
      FinishPass(Compose("pass ", PassNumber(), " done"));
    } else if (command == "limit") {
      SetPassLimit(InputFile.ReadLong());
    } else if (command == "passnumber") {
      Finish(Ok, Compose("pass ", PassNumber()));
    } else if (command == "talk") {
      const std::int32_t lines = InputFile.ReadLong();
      for (std::int32_t i = 1; i <= lines; ++i) {
        ContestantInput.Write("ping ", i, '\n');
        const std::string_view line = OutputFile.ReadLine();
        const ShortString expected = Compose("pong ", i);
        OutputFile.Expect(
            line == std::string_view(reinterpret_cast<const char*>(expected.Data), expected.Length),
            WrongAnswer, "heard \"", line, "\", not \"", expected, "\"");
      }
      Finish(Ok, Compose("talked ", lines, " lines"));
    } else if (command == "queries") {
      const std::int32_t count = InputFile.ReadLong();
      for (std::int32_t i = 1; i <= count; ++i) ContestantInput.Write("q ", i, '\n');
      for (std::int32_t i = 1; i <= count; ++i) {
        OutputFile.Expect(OutputFile.ReadWord() == "a", WrongAnswer, "no reply ", i);
        OutputFile.Expect(OutputFile.ReadLong() == i, WrongAnswer, "reply ", i, " is wrong");
      }
      Finish(Ok, Compose("answered ", count, " queries"));
    } else if (command == "lines") {
      const std::int32_t count = InputFile.ReadLong();
      const std::string line =
          std::string(static_cast<std::size_t>(InputFile.ReadLong(0, 1 << 20, "L")), 'x') + '\n';
      for (std::int32_t i = 0; i < count; ++i) ContestantInput.WriteBytes(line.data(), line.size());
      for (std::int32_t i = 1; i <= count; ++i) {
        OutputFile.Expect(OutputFile.ReadLine().size() + 1 == line.size(), WrongAnswer, "line ", i,
                          " is not the one said");
      }
      Finish(Ok, Compose("heard ", count, " lines"));
    } else if (command == "hear") {
      (void)OutputFile.ReadWord();
    } else if (command == "say" || command == "shout") {
      const bool shout = command == "shout";
      static const std::string chunk(4096, 'x');
      for (std::int32_t left = InputFile.ReadLong(); left > 0; left -= 4096) {
        ContestantInput.WriteBytes(chunk.data(),
                                   left < 4096 ? static_cast<std::size_t>(left) : 4096);
      }
      ContestantInput.Write('\n');
      if (shout) Finish(Ok, Compose("heard ", OutputFile.ReadWord().size(), " bytes"));
    } else if (command == "processes") {
      for (int n = 0; n < ContestantCount(); ++n) Contestant(n).Input.Write("you are ", n, '\n');
      for (int n = 0; n < ContestantCount(); ++n) {
        const std::int32_t heard = Contestant(n).Output.ReadLong();
        Contestant(n).Output.Expect(heard == 10 * n, WrongAnswer, "process ", n, " said ", heard);
      }
      Finish(Ok, Compose("heard ", ContestantCount(), " processes"));
    } else if (command == "words") {
      std::string_view words[MaxContestants];
      for (int n = 0; n < ContestantCount(); ++n) words[n] = Contestant(n).Output.ReadWord();
      ShortString heard = Compose("heard");
      for (int n = 0; n < ContestantCount(); ++n) heard = Compose(heard, ' ', words[n]);
      Finish(Ok, heard);
    } else if (command == "process") {
      (void)Contestant(InputFile.ReadLong()).Output.ReadLong();
    } else if (command == "flags") {
      const JudgeFlags f = ReadJudgeFlags(OwnArgument);
      Finish(Ok, Compose("case ", int{f.CaseSensitive}, " space ", int{f.SpaceChangeSensitive},
                         " abs ", f.HasAbsoluteTolerance ? f.AbsoluteTolerance : -1, " rel ",
                         f.HasRelativeTolerance ? f.RelativeTolerance : -1, " mode ", Mode,
                         " first ", JudgeArgument(1)));
    } else if (command == "verdict") {
      Finish(static_cast<Verdict>(InputFile.ReadLong()), note);
    } else {
      Finish(Fail, Compose("unknown command ", command));
    }
  }
}
