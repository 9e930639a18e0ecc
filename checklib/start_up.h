// Start-up from the command line.
#ifndef CHECKLIB_START_UP_H_
#define CHECKLIB_START_UP_H_

// Checks the argument count, records the result file and opens InputFile,
// OutputFile and AnswerFile in that order. Returns, or ends the run on a
// wrong argument count or a missing output file.
void StartUp();

#endif  // CHECKLIB_START_UP_H_
