// What a program's form (native, a judge's checker, interactor, validator or
// generator) does differently, as one constant table that its entry
// installs before anything else. The library reads the installed table and
// nothing else to learn its form; a slot left null is the native behaviour,
// and a program links only what its table names.
#ifndef CHECKLIB_TEXT_FORM_H_
#define CHECKLIB_TEXT_FORM_H_

#include <cstddef>
#include <cstdint>

#include "checklib/short_string.h"

namespace checklib {

class InputStream;
class OutputStream;

namespace checklib_detail {

struct LineEnds;
struct Report;

// A stream the program writes for its judge: opening it gives the
// descriptor at the first write (-1 when it cannot), and a failure to open
// or write it ends the run or returns, the stream then dropping the rest.
struct OutputBinding {
  OutputStream* Stream;
  int (*Open)();
  void (*Failed)();
};

// Each table is built from the native one by its slots' names, so that no
// slot can land in another's place (two have the same type):
//   constexpr Form IcpcForm = Form().With(&Form::Reporter, ReportIcpc)...;
// The constructor makes Form no aggregate, so that a table filled by
// position does not compile.
struct Form {
  constexpr Form() {}
  // This table with the slot set to value.
  template <typename Slot, typename Value>
  constexpr Form With(Slot Form::*slot, Value value) const {
    Form form = *this;
    form.*slot = value;
    return form;
  }
  // This table with output n bound.
  constexpr Form WithOutput(int n, OutputBinding binding) const {
    Form form = *this;
    form.Outputs[n] = binding;
    return form;
  }

  // The verdict, in the order Finish takes its steps. A step before any
  // verdict (an interactor ends its talk); called by every Finish, a
  // start-over's too, so it does its work once.
  void (*BeforeVerdict)() = nullptr;
  // What "the judged file has ended" means at Ok, for a program whose
  // verdict is about another file than the team's output (a validator's
  // data); null: the output has nothing left but blanks.
  void (*JudgedEnd)() = nullptr;
  // Reports the settled outcome in the judge's protocol and ends the
  // process; null: the console, the result file and the exit code.
  void (*Reporter)(const Report& report) = nullptr;

  // The messages. Keeps a text as a judge that reads UTF-8 shows it; null:
  // bytes as the system's own console shows them.
  std::size_t (*Utf8Text)(ShortString& message, const unsigned char* bytes,
                          std::size_t size) = nullptr;
  // Puts the line and column of a classic read's fault before its message,
  // with LineCount counting each stream's lines to know them; both null:
  // the message as it is, and no count.
  ShortString (*PlaceClassic)(const InputStream& stream, std::uint64_t place,
                              const ShortString& message) = nullptr;
  LineEnds (*LineCount)(const unsigned char* bytes, std::size_t size) = nullptr;
  // The form's language: turns the verdict's name and message, as Finish
  // settled them, into English (the judges' forms); null: the system's own
  // texts, byte for byte (the native form). The setter's source may choose
  // for every form (RunHooks::Translate, RunHooks::Russian).
  void (*Translate)(ShortString& name, ShortString& message) = nullptr;

  // The passes of a problem judged in several: the pass being judged, read
  // only when asked (null: one pass only), and how to open what the pass
  // before kept.
  int (*ReadPass)() = nullptr;
  void (*OpenPassData)(InputStream& stream) = nullptr;

  // The streams the program writes for its judge beside the verdict.
  OutputBinding Outputs[2] = {};
};

struct ConstraintRecorder;

// What a run takes up as it goes, beside its form's table: each hook null
// until the run needs it, so that a program that never does links none of
// what it calls, and all of them reset with the run (ResetRunState).
struct RunHooks {
  // The program's language, the one choice of the setter's own source
  // (CHECKLIB_ENGLISH, made before main, whatever the form): turns the
  // verdict's name and message, as Finish settled them, into English. Null
  // otherwise, so that the system's own texts go out byte for byte.
  void (*Translate)(ShortString& name, ShortString& message);
  // The setter's source chose the system's Russian texts in every form
  // (CHECKLIB_RUSSIAN), the judges' forms included, which speak English
  // unless told so.
  bool Russian;
  // Set by the first AddJudgeMessage: writes the jury's lines to the
  // descriptor as UTF-8, the count of those left out as the last; false
  // when a write failed.
  bool (*WriteJudgeLines)(int fd);
  // Gives another stream's text buffer, null when memory runs out: set by
  // a talk with several processes.
  unsigned char* (*OtherText)();
  // Records a bounded read's value for the constraints file: set while a
  // validator is asked for one (--constraints_file), so that a run without
  // one pays a test per read.
  const ConstraintRecorder* Constraints;
};
extern RunHooks Hooks;

// The library's own messages in English: the judges' forms' Translate.
void EnglishText(ShortString& name, ShortString& message);

// The native form: every slot null.
inline constexpr Form NativeForm{};

// The form of the run: NativeForm (all zero) until an entry installs its
// own. A copy, so that asking a slot costs what a global's load does.
extern Form RunForm;
inline const Form& CurrentForm() { return RunForm; }
// Out of line: a copy of the table is many moves, and a program makes one.
void InstallForm(const Form& form);

}  // namespace checklib_detail

}  // namespace checklib

#endif  // CHECKLIB_TEXT_FORM_H_
