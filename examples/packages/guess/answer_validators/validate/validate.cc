// The answer: empty. The interactor reads the hidden number from the input,
// so an answer that says anything is data in the wrong file.
#define CHECKLIB_ANSWER_VALIDATOR
#include "checklib.h"

void RunValidator() { AnswerFile.ReadEnd(); }
