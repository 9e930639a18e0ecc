// What a program does not call of the library it does not hold: a static
// library leaves such functions out by their sections, and the one-file
// header, which a program compiles whole, by defining them inline there.
#ifndef CHECKLIB_TEXT_ON_USE_H_
#define CHECKLIB_TEXT_ON_USE_H_

#ifndef CHECKLIB_ON_USE
#define CHECKLIB_ON_USE
#endif

#endif  // CHECKLIB_TEXT_ON_USE_H_
