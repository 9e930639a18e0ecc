// A checker that does what its input file says, one command a line, to show
// each form's report of what a checker can tell its judge:
//   team TEXT      the team's message
//   read           reads an integer from the output
//   answer         reads an integer from the answer
//   score S        FinishScore(S, "the jury's note")
//   verdict N      Finish(N, "the jury's note")
#include <cstdlib>
#include <string>

#include "checklib/checklib.h"

void RunChecker() {
  const ShortString note = Compose("the jury's note");
  for (;;) {
    const std::string_view command = InputFile.ReadWord();
    if (command == "team") {
      SetTeamMessage(Compose(InputFile.ReadLine().substr(1)));
    } else if (command == "read") {
      (void)OutputFile.ReadLong();
    } else if (command == "answer") {
      (void)AnswerFile.ReadLong();
    } else if (command == "score") {
      FinishScore(std::strtod(std::string(InputFile.ReadWord()).c_str(), nullptr), note);
    } else if (command == "verdict") {
      Finish(static_cast<Verdict>(InputFile.ReadLong()), note);
    } else {
      Finish(Fail, Compose("unknown command ", command));
    }
  }
}
