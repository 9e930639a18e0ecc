// Everything a checker is written with: the three streams and their readers,
// Finish and the verdicts, the messages and their code page, numbers as text.
//
// A checker is one function, RunChecker, that its author writes once. The
// program's entry (native, ICPC, CMS or DMOJ: chosen when it is linked) opens
// InputFile, OutputFile and AnswerFile and calls it; it reads them and ends
// the run in Finish or in a stream's Finish. A RunChecker that returns ends
// the run as Fail, "RunChecker returned without a verdict".
#ifndef CHECKLIB_CHECKLIB_H_
#define CHECKLIB_CHECKLIB_H_

#include "checklib/char_set.h"
#include "checklib/compose.h"
#include "checklib/finish.h"
#include "checklib/input_stream.h"
#include "checklib/integer_syntax.h"
#include "checklib/judge_arguments.h"
#include "checklib/judge_flags.h"
#include "checklib/messages.h"
#include "checklib/output_stream.h"
#include "checklib/random.h"
#include "checklib/real_compare.h"
#include "checklib/real_syntax.h"
#include "checklib/short_string.h"
#include "checklib/text_compare.h"
#include "checklib/types.h"
#include "numfmt/numfmt.h"

// The checker itself, defined by its author; called once the streams are
// open. Meant to end the run; if it returns, the run ends as Fail.
void RunChecker();

// An input or answer validator, defined by its author instead of
// RunChecker: called once the streams are open, with the data to judge on
// standard input (InputFile for an input validator, AnswerFile for an answer
// validator). It ends the run in Finish, or returns when it found nothing
// wrong, which is Finish(Ok): valid once the data has ended.
void RunValidator();

namespace checklib {

// The library's own messages are English ("expected an integer, found
// \"x\"", "judge error") in the judges' forms, the validators, the
// generators and the self-test, and the system's Russian texts in the
// native form, whose result files judges compare byte for byte.
// CHECKLIB_ENGLISH defined before the include makes every form English,
// CHECKLIB_RUSSIAN every form Russian; chosen as the program starts, so
// that start-up's are too.
#if defined(CHECKLIB_ENGLISH) && defined(CHECKLIB_RUSSIAN)
#error "checklib.h: define at most one of CHECKLIB_ENGLISH and CHECKLIB_RUSSIAN"
#endif
#if defined(CHECKLIB_ENGLISH)
namespace checklib_detail {
inline const bool EnglishMessages = (UseEnglishMessages(), true);
}  // namespace checklib_detail
#elif defined(CHECKLIB_RUSSIAN)
namespace checklib_detail {
inline const bool RussianMessages = (KeepRussianMessages(), true);
}  // namespace checklib_detail
#endif

}  // namespace checklib

#endif  // CHECKLIB_CHECKLIB_H_
