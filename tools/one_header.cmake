# Writes the whole library as one header, from the sources in a fixed order:
#   cmake -DSOURCE_DIR=<tree> -DOUTPUT=<file> -P tools/one_header.cmake
# Each source keeps its own boundary as a comment; the project's own
# includes are dropped, since everything they name stands earlier in the file.
cmake_minimum_required(VERSION 3.20)

# The sources are named once, in cmake/LibrarySources.cmake; the headers
# follow from their includes: each stands before the first file that
# includes it, the public face (checklib.h and what it includes) first.
include(${SOURCE_DIR}/cmake/LibrarySources.cmake)
set(library_sources
  ${CHECKLIB_BASE_SOURCES} ${CHECKLIB_NUMFMT_SOURCES} ${CHECKLIB_PLATFORM_SOURCES}
  ${CHECKLIB_PLATFORM_WINDOWS} ${CHECKLIB_PLATFORM_POSIX} ${CHECKLIB_SOURCES})
# A generator's own names, seen by a generator alone, under its macro.
set(generator_header checklib/generator.h)

# The project's headers that a file includes, in the order it names them.
function(project_includes path out)
  file(STRINGS "${SOURCE_DIR}/${path}" lines REGEX "^#include \"(checklib|numfmt|platform|selftest)/[a-z0-9_/]+\\.h\"")
  set(found "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    list(APPEND found ${header})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Depth first: a header's own includes before it, each header once.
set(headers "")
function(visit path)
  project_includes(${path} includes)
  foreach(header IN LISTS includes)
    if(NOT header IN_LIST headers)
      visit(${header})
    endif()
  endforeach()
  # The self-test's own header stands with its sources, under their macro.
  if(path MATCHES "\\.h$" AND NOT path MATCHES "^selftest/" AND NOT path IN_LIST headers)
    list(APPEND headers ${path})
  endif()
  set(headers ${headers} PARENT_SCOPE)
endfunction()
foreach(path IN ITEMS checklib/checklib.h numfmt/numfmt.h ${library_sources}
                      ${CHECKLIB_ENTRY_SOURCES} ${CHECKLIB_SELFTEST_SOURCES})
  visit(${path})
endforeach()
list(REMOVE_ITEM headers ${generator_header})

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
// The library's own messages are English but in the native form, which
// keeps the system's Russian texts; CHECKLIB_RUSSIAN or CHECKLIB_ENGLISH
// chooses one language for every form.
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
")

function(append_file path)
  file(READ "${SOURCE_DIR}/${path}" text)
  # The project's own includes, whose text is already in this file.
  string(REGEX REPLACE "#include \"(checklib|numfmt|platform|selftest|entry)/[a-z0-9_/]+\\.h\"\n" "" text "${text}")
  # An entry's main: the file's own stands at its end and calls it.
  string(REPLACE "\nint main(int argc, char** argv) { return checklib::EntryMain(argc, argv); }\n"
         "\n" text "${text}")
  set(out "${out}\n// ---- ${path} ----\n${text}" PARENT_SCOPE)
endfunction()

foreach(path IN LISTS headers)
  append_file(${path})
endforeach()
set(out "${out}\n#if defined(CHECKLIB_GENERATOR)\n")
append_file(${generator_header})
set(out "${out}\n#endif\n")
set(out "${out}\n// ---- the sources ----\n")
# The sources, each system's platform and the English translation under
# their macros, then the entries, each under the macro of its form.
set(conditions
  "platform/windows.cc=>#if defined(_WIN32)" "platform/posix.cc=>#else"
  "checklib/text/english.cc=>#if defined(CHECKLIB_ENGLISH) || !defined(CHECKLIB_NATIVE)"
  "entry/validator.cc=>#if defined(CHECKLIB_INPUT_VALIDATOR) || defined(CHECKLIB_ANSWER_VALIDATOR)"
  "entry/generator.cc=>#elif defined(CHECKLIB_GENERATOR)"
  "entry/native.cc=>#elif defined(CHECKLIB_NATIVE)" "entry/cms.cc=>#elif defined(CHECKLIB_CMS)"
  "entry/dmoj.cc=>#elif defined(CHECKLIB_DMOJ)" "entry/icpc.cc=>#else"
  "platform/posix_runs.cc=>#if defined(CHECKLIB_SELFTEST) && !defined(_WIN32)"
  "entry/selftest.cc=>#if defined(CHECKLIB_SELFTEST)")
# The files after which a conditional block closes.
set(closes platform/posix_scratch.cc checklib/text/english.cc entry/icpc.cc
    ${CHECKLIB_SELFTEST_POSIX_LAST} entry/selftest.cc)
set(listed "")
foreach(path IN LISTS library_sources CHECKLIB_ENTRY_SOURCES CHECKLIB_SELFTEST_SOURCES)
  foreach(condition IN LISTS conditions)
    string(FIND "${condition}" "=>" at)
    string(SUBSTRING "${condition}" 0 ${at} file)
    math(EXPR at "${at} + 2")
    string(SUBSTRING "${condition}" ${at} -1 line)
    if(file STREQUAL path)
      set(out "${out}\n${line}\n")
    endif()
  endforeach()
  append_file(${path})
  if(path IN_LIST closes)
    set(out "${out}\n#endif\n")
  endif()
endforeach()
set(out "${out}\n// ---- the program ----\n")
set(out "${out}#if defined(CHECKLIB_SELFTEST)\nint main(int argc, char** argv) { return checklib::SelfTestMain(argc, argv); }\n#else\nint main(int argc, char** argv) { return checklib::EntryMain(argc, argv); }\n#endif\n")
set(out "${out}\n#endif  // CHECKLIB_ONE_HEADER_H_\n")

# Written only when it changed, so that what includes it is not rebuilt.
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL out)
  file(WRITE "${OUTPUT}" "${out}")
endif()
