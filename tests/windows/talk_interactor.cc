// An interactor that writes a line of 10^6 bytes before it reads, as the
// first move of a talk in which the submission also writes first: neither
// side may wait for the other.
#include "checklib.h"

void RunChecker() {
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
