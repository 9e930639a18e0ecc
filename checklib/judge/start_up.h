// Start-up from the command line.
#ifndef CHECKLIB_JUDGE_START_UP_H_
#define CHECKLIB_JUDGE_START_UP_H_

namespace checklib {

class InputStream;

// Checks the argument count, records the result file and opens InputFile,
// OutputFile and AnswerFile in that order. Returns, or ends the run on a
// wrong argument count or a missing output file.
void StartUp();

// Records the result file's path; "" names none.
void SetResultFile(const char* path);

// Opens InputFile, OutputFile and AnswerFile in that order, for programs that
// take their file names another way; a null output name reads the output
// from standard input. Returns, or ends the run on a missing output file.
void OpenStreams(const char* input, const char* output, const char* answer);

// OpenStreams for a judge's validator, where a missing answer file is a
// broken problem package: the answer is opened before the output, and one
// that cannot be opened ends the run as Fail with its name.
void OpenValidatorStreams(const char* input, const char* output, const char* answer);

// A validator's streams: checklib_detail::OpenJudgedStreams, declared
// beside the stream, whose friend it is.

// The program's name as it was called, for usage and judge-error lines, or
// fallback when the system gave none.
const char* ProgramNameOr(const char* fallback);

// After a RunChecker that returned: a checker that forgot its verdict must
// never pass, so the run ends as Fail saying so. Never returns.
[[noreturn]] void FinishWithoutVerdict();

}  // namespace checklib

#endif  // CHECKLIB_JUDGE_START_UP_H_
