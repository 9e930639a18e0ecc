// The checker's own job: compare the output's number line with the answer's.
#ifndef CHECKER_CHECKER_RUN_H_
#define CHECKER_CHECKER_RUN_H_

// Reads the answer to its end, then the output, compares the counts and then
// the values, and ends the run with the verdict. Never returns.
[[noreturn]] void RunChecker();

#endif  // CHECKER_CHECKER_RUN_H_
