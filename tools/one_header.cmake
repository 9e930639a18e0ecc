# Writes the whole library as one header, from the sources in a fixed order:
#   cmake -DSOURCE_DIR=<tree> -DOUTPUT=<file> -P tools/one_header.cmake
# Each source keeps its own boundary as a comment; the project's own
# includes are dropped, since everything they name stands earlier in the file.
cmake_minimum_required(VERSION 3.20)

# The public face first, in the order the headers build on each other, then
# what only the library needs, then the sources.
set(public_headers
  checklib/standard.h checklib/types.h checklib/short_string.h checklib/char_set.h
  checklib/compose.h checklib/text_compare.h checklib/messages.h numfmt/numfmt.h
  checklib/finish.h checklib/read/stream_state.h checklib/input_stream.h checklib/read/stream_control.h checklib/integer_syntax.h checklib/judge_arguments.h
  checklib/judge_flags.h checklib/write/output_state.h checklib/output_stream.h checklib/random.h
  checklib/real_syntax.h checklib/real_compare.h checklib/checklib.h)
set(internal_headers
  checklib/text/on_use.h checklib/text/form.h platform/platform.h platform/console_buffer.h checklib/text/utf8.h checklib/verdict/protocol.h
  checklib/verdict/judge_state.h checklib/judge/start_up.h
  checklib/syntax/integer_split.h checklib/syntax/byte_scan.h checklib/syntax/format_syntax.h checklib/judge/interaction.h checklib/judge/constraints.h
  checklib/syntax/plain_decimal.h checklib/syntax/exact_decimal.h checklib/read/exact_integer.h checklib/read/place.h)
set(sources
  checklib/text/short_string.cc numfmt/numfmt.cc numfmt/numfmt_int64.cc numfmt/numfmt_real.cc platform/console.cc
  WINDOWS platform/windows.cc POSIX platform/posix.cc END
  checklib/text/compose.cc checklib/text/compose_real.cc checklib/judge/constraints.cc ENGLISH checklib/text/english.cc END checklib/verdict/finish.cc checklib/read/input_stream.cc
  checklib/syntax/integer_int64.cc checklib/syntax/integer_syntax.cc checklib/judge/judge_arguments.cc checklib/judge/judged_streams.cc checklib/verdict/judge_lines.cc checklib/judge/judge_flags.cc checklib/write/output_stream.cc checklib/judge/pass_data.cc checklib/judge/interaction.cc checklib/syntax/plain_decimal.cc checklib/verdict/protocol.cc
  checklib/verdict/score.cc checklib/text/quote_text.cc checklib/text/utf8_char.cc checklib/text/utf8_text.cc checklib/write/random.cc
  checklib/syntax/real_compare.cc checklib/syntax/real_syntax.cc checklib/syntax/exact_decimal.cc checklib/judge/start_up.cc
  checklib/read/stream_int64.cc checklib/read/stream_interactive.cc checklib/read/stream_ahead.cc checklib/read/stream_place.cc checklib/read/stream_long_range.cc checklib/read/stream_range.cc
  checklib/read/stream_real_range.cc checklib/read/stream_reals.cc checklib/read/stream_rules.cc
  checklib/read/stream_edges.cc checklib/read/stream_sequence.cc checklib/read/stream_text.cc
  VALIDATOR entry/validator.cc GENERATOR entry/generator.cc NATIVE entry/native.cc CMS entry/cms.cc DMOJ entry/dmoj.cc ICPC entry/icpc.cc END
  SELFTEST entry/selftest.cc END)

set(out "// checklib.h: the checker library in one header, for a problem package's
// output_validator folder beside one source file that includes it once.
// Generated from the library's sources; do not edit. The source file
// defines RunChecker(); the program speaks the ICPC output validator
// protocol (CHECKLIB_ICPC says so, and is the same as none), or another
// when one of these is defined before the include:
//   #define CHECKLIB_NATIVE   checker INPUT-FILE OUTPUT-FILE ANSWER-FILE [Result_File]
//   #define CHECKLIB_CMS      a CMS checker
//   #define CHECKLIB_DMOJ     a DMOJ bridged checker of the coci type
// A validator of the package's data defines RunValidator() instead, and one
// of these:
//   #define CHECKLIB_INPUT_VALIDATOR   validator [arguments] < input
//   #define CHECKLIB_ANSWER_VALIDATOR  validator input [arguments] < answer
// A generator of test data defines RunGenerator() and CHECKLIB_GENERATOR:
//   generator [seed] [arguments] > testcase.in
// An interactor, which talks with the submission through OutputFile and
// ContestantInput, defines CHECKLIB_INTERACTOR too: the native form is then
// interactor INPUT-FILE ANSWER-FILE [Result_File] with the solution on
// standard input and output, the CMS form a Communication manager, the DMOJ
// form DMOJ's interactor; the ICPC form is the same as a checker's.
// Any of the package's validators built with CHECKLIB_SELFTEST defined is
// instead its self-test, which runs it on the package's data and more:
//   selftest data [--found DIR] [--seconds N]
#ifndef CHECKLIB_ONE_HEADER_H_
#define CHECKLIB_ONE_HEADER_H_

#if defined(CHECKLIB_NATIVE) + defined(CHECKLIB_CMS) + defined(CHECKLIB_DMOJ) + \\
        defined(CHECKLIB_ICPC) + defined(CHECKLIB_INPUT_VALIDATOR) + \\
        defined(CHECKLIB_ANSWER_VALIDATOR) + defined(CHECKLIB_GENERATOR) > 1
#error \"checklib.h: define at most one of CHECKLIB_NATIVE, CHECKLIB_CMS, CHECKLIB_DMOJ, CHECKLIB_ICPC, CHECKLIB_INPUT_VALIDATOR, CHECKLIB_ANSWER_VALIDATOR and CHECKLIB_GENERATOR\"
#endif
#if defined(CHECKLIB_SELFTEST) && (defined(CHECKLIB_NATIVE) || defined(CHECKLIB_CMS) || \\
                                   defined(CHECKLIB_DMOJ) || defined(CHECKLIB_GENERATOR))
#error \"checklib.h: CHECKLIB_SELFTEST tests a package's output validator (the ICPC form) or its input or answer validator\"
#endif

// The library's functions that a program may leave uncalled are inline
// here, so that a program holds only those it calls.
#define CHECKLIB_ON_USE inline

// The one function that the source file writes.
void RunChecker();
void RunValidator();
void RunGenerator();

// The library lives in its own namespace, so that the source file sees only
// the names of the library's manual (brought out at the end) and can have
// any other name for its own.
namespace checklib {
")

function(append_file path)
  file(READ "${SOURCE_DIR}/${path}" text)
  # The project's own includes, whose text is already in this file.
  string(REGEX REPLACE "#include \"(checklib|numfmt|platform|entry)/[a-z0-9_/]+\\.h\"\n" "" text "${text}")
  # The source file's own functions, declared before the namespace.
  string(REGEX REPLACE "\nvoid (RunChecker|RunValidator|RunGenerator)\\(\\);\n" "\n" text "${text}")
  # An entry's main: the program's own stands after the namespace and calls it.
  string(REPLACE "\nint main(int argc, char** argv) {" "\nint EntryMain(int argc, char** argv) {"
         text "${text}")
  # The system's headers stand outside the namespace: the file's head, up to
  # its last include and the #endif that closes a conditional one.
  if(text MATCHES "#include <")
    string(REGEX MATCH "^.*#include <[^>\n]+>[^\n]*\n(#endif[^\n]*\n)*" head "${text}")
    string(LENGTH "${head}" length)
    string(SUBSTRING "${text}" ${length} -1 rest)
    set(text "}  // namespace checklib\n${head}namespace checklib {\n${rest}")
  endif()
  set(out "${out}\n// ---- ${path} ----\n${text}" PARENT_SCOPE)
endfunction()

foreach(path IN LISTS public_headers internal_headers)
  append_file(${path})
endforeach()
# A generator's own names, seen by a generator alone.
set(out "${out}\n#if defined(CHECKLIB_GENERATOR)\n")
append_file(checklib/generator.h)
set(out "${out}\n#endif\n")
set(out "${out}\n// ---- the sources ----\n")
foreach(item IN LISTS sources)
  if(item STREQUAL "WINDOWS")
    set(out "${out}\n#if defined(_WIN32)\n")
  elseif(item STREQUAL "POSIX")
    set(out "${out}\n#else\n")
  elseif(item STREQUAL "ENGLISH")
    # Only a program that speaks English compiles the translation.
    set(out "${out}\n#if defined(CHECKLIB_ENGLISH)\n")
  elseif(item STREQUAL "VALIDATOR")
    set(out "${out}\n#if defined(CHECKLIB_INPUT_VALIDATOR) || defined(CHECKLIB_ANSWER_VALIDATOR)\n")
  elseif(item STREQUAL "GENERATOR")
    set(out "${out}\n#elif defined(CHECKLIB_GENERATOR)\n")
  elseif(item STREQUAL "NATIVE")
    set(out "${out}\n#elif defined(CHECKLIB_NATIVE)\n")
  elseif(item STREQUAL "CMS")
    set(out "${out}\n#elif defined(CHECKLIB_CMS)\n")
  elseif(item STREQUAL "DMOJ")
    set(out "${out}\n#elif defined(CHECKLIB_DMOJ)\n")
  elseif(item STREQUAL "ICPC")
    set(out "${out}\n#else\n")
  elseif(item STREQUAL "SELFTEST")
    set(out "${out}\n#if defined(CHECKLIB_SELFTEST)\n")
  elseif(item STREQUAL "END")
    set(out "${out}\n#endif\n")
  else()
    append_file(${item})
  endif()
endforeach()
# The names of the manual, and no other, for the source file.
set(public_names
  Verdict Ok WrongAnswer WrongFormat Fail ExtraData FileRole Input Output Answer ReadRules
  EndMarker ShortString CharSet Blanks TokenStops LineBlanks LineEnds Compose QuoteText ValueName
  LetterCase ExactCase AnyCase EqualIgnoringCase SameText
  FormatNumber FormatInt FormatInt64 ShortestReal MaxRealPrecision FormatReal
  ResultFileName Finish Expect LongRun Sequence InputStream MaxTextLength
  InputFile OutputFile AnswerFile ParseInteger ParseInt64
  JudgeArgumentCount JudgeArgument SetDiffPosition SetTeamMessage AddJudgeMessage FinishScore FinishPoints
  FinishPass PassNumber SetPassLimit FeedbackFile JudgeFlags ArgumentReader ReadJudgeFlags
  OutputStream NextPassInput NextPassData PassData ContestantInput MaxContestants
  ContestantStreams ContestantCount Contestant RandomSource MaxRealLength ParseReal
  RealsWithin RealMismatch GraphRule)
set(generator_names
  Random GeneratedInput GeneratedAnswer GeneratorArgumentCount GeneratorArgument
  IntegerArgument RealArgument TextArgument)
set(out "${out}\n}  // namespace checklib\n\n// ---- the library's names ----\n")
foreach(name IN LISTS public_names)
  set(out "${out}using checklib::${name};\n")
endforeach()
set(out "${out}namespace text = checklib::text;\nnamespace cp866 {\nusing checklib::cp866::Encode;\nusing checklib::cp866::FromCodePoint;\n}  // namespace cp866\n")
set(out "${out}#if defined(CHECKLIB_GENERATOR)\n")
foreach(name IN LISTS generator_names)
  set(out "${out}using checklib::${name};\n")
endforeach()
set(out "${out}#endif\n\n#if defined(CHECKLIB_SELFTEST)\nint main(int argc, char** argv) { return checklib::SelfTestMain(argc, argv); }\n#else\nint main(int argc, char** argv) { return checklib::EntryMain(argc, argv); }\n#endif\n")
set(out "${out}\n#endif  // CHECKLIB_ONE_HEADER_H_\n")

# Written only when it changed, so that what includes it is not rebuilt.
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL out)
  file(WRITE "${OUTPUT}" "${out}")
endif()
