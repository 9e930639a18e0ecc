// Submissions for the guess-the-number interactor, one per way a submission
// behaves: guess-solution MODE
//   binary   halves the range: at most 30 questions
//   linear   asks 1, 2, 3, ...: too many questions for a large x
//   wrong    answers "! 1" at once, never reading n
//   silent   exits at once, reading and writing nothing
//   mute     reads n, then neither reads nor writes, and ends
//   flood    writes questions without end, never reading a reply
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "binary";
  if (std::strcmp(mode, "silent") == 0) return 0;
  if (std::strcmp(mode, "wrong") == 0) {
    std::printf("! 1\n");
    return 0;
  }
  if (std::strcmp(mode, "flood") == 0) {
    for (;;) {
      if (std::printf("? 1\n") < 0 || std::fflush(stdout) != 0) return 0;
    }
  }
  long n = 0;
  if (std::scanf("%ld", &n) != 1) return 1;
  if (std::strcmp(mode, "mute") == 0) return 0;
  long low = 1, high = n;
  for (long next = 1;;) {
    const long y = std::strcmp(mode, "linear") == 0 ? next++ : low + (high - low) / 2;
    std::printf("? %ld\n", y);
    std::fflush(stdout);
    char reply[8] = {0};
    if (std::scanf("%7s", reply) != 1) return 1;
    if (reply[0] == '=') {
      std::printf("! %ld\n", y);
      return 0;
    }
    if (reply[0] == '<') high = y - 1;
    if (reply[0] == '>') low = y + 1;
  }
}
