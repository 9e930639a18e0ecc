// Two commands timed in alternation, A B B A A B ..., so that the machine's
// drift falls on both alike: prints each one's median wall time and the
// median of the pairs' ratios B/A.
//   bench_paired RUNS -- COMMAND-A... -- COMMAND-B...
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace {

double RunOnce(std::vector<char*>& argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::perror(argv[0]);
    std::exit(2);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) == -1) {
  }
  const auto end = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  return std::chrono::duration<double>(end - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || std::strcmp(argv[2], "--") != 0) {
    std::fprintf(stderr, "usage: bench_paired RUNS -- COMMAND-A... -- COMMAND-B...\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<char*> a, b;
  int i = 3;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) a.push_back(argv[i]);
  for (++i; i < argc; ++i) b.push_back(argv[i]);
  if (a.empty() || b.empty()) return 2;
  a.push_back(nullptr);
  b.push_back(nullptr);
  for (int w = 0; w < 20; ++w) RunOnce(a), RunOnce(b);
  std::vector<double> timesA, timesB, ratios;
  for (int r = 0; r < runs; ++r) {
    // The order turns each time, so that neither always runs second.
    double ta, tb;
    if (r % 2 == 0) {
      ta = RunOnce(a);
      tb = RunOnce(b);
    } else {
      tb = RunOnce(b);
      ta = RunOnce(a);
    }
    timesA.push_back(ta);
    timesB.push_back(tb);
    ratios.push_back(tb / ta);
  }
  std::printf("%.1f %.1f %.4f\n", Median(timesA) * 1e6, Median(timesB) * 1e6, Median(ratios));
  return 0;
}
