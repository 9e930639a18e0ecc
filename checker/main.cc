/*
 * Platform set-up comes first, then library start-up, then the check.
 */
#include "checker/checker_run.h"
#include "checklib/start_up.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  platform::Start(argc, argv);
  StartUp();
  RunChecker();
}
