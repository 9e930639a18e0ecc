// An interactor that writes a line of 10^6 bytes before it reads, as the
// first move of a talk in which the submission also writes first: neither
// side may wait for the other. Given an input of 1, it says one line and
// accepts at once.
#include "checklib.h"

void RunChecker() {
  if (InputFile.ReadLong() == 1) {
    // Says one line and is done: a submission that reads until its input
    // ends must see it end at the verdict.
    ContestantInput.Write("1 2 3\n");
    Finish(Ok, Compose("said one line"));
  }
  char block[1000];
  for (char& c : block) c = 'x';
  for (int i = 0; i < 1000; ++i) ContestantInput.WriteBytes(block, sizeof block);
  ContestantInput.Write('\n');
  // The submission's own first line, written before it read anything.
  for (int i = 0; i < 3000; ++i) OutputFile.ReadLong(1, 1, "value");
  // Then the length of the line it was sent.
  const std::int32_t length = OutputFile.ReadLong(0, 2000000, "length");
  Expect(length == 1000000, WrongAnswer, "the submission read ", length, " bytes");
  Finish(Ok, Compose("the submission read the whole line"));
}
