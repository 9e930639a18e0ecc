# add_checker(<name> [STATIC] <source>...)
# add_interactor(<name> [STATIC] <source>...)
#
# Builds one checker, written once as RunChecker, into four programs:
#   <name>       the native checker: INPUT-FILE OUTPUT-FILE ANSWER-FILE [Result_File]
#   <name>-icpc  an ICPC-style output validator (exit 42 / 43, feedback folder)
#   <name>-cms   a CMS checker (outcome on standard output, message on standard error)
#   <name>-dmoj  a DMOJ bridged checker of the coci type (exit 0 to 3, feedback on standard output)
# The sources are compiled once, into the object library <name>_objects, with
# -O2 when no build type is set. STATIC links the programs statically (and,
# but on Windows, without the code that nothing calls).
#
#
# add_interactor builds an interactor, a RunChecker that talks with the
# submission through OutputFile and ContestantInput, the same way:
#   <name>       INPUT-FILE ANSWER-FILE [Result_File], the solution's output on
#                standard input and its input on standard output
#   <name>-icpc  an ICPC-style interactive validator (the same as a checker's)
#   <name>-cms   a CMS Communication manager: from_user to_user < input
#   <name>-dmoj  a DMOJ interactor: input_file answer_file, exit 0 or 1
#
# add_input_validator(<name> [STATIC] <source>...)
# add_answer_validator(<name> [STATIC] <source>...)
#
# Builds one validator of a package's data, written as RunValidator, into
# the program <name>:
#   input validator    <name> [arguments] < input
#   answer validator   <name> input [arguments] < answer
# exit 42 valid, 43 invalid, 1 for the validator's own fault.
#
# add_generator(<name> [STATIC] <source>...)
#
# Builds a generator of a package's test data, written as RunGenerator, into
# the program <name>: <name> [seed] [arguments] > testcase.in.
#
# The library and the entries are taken from CHECKER_LIBRARY, CHECKER_ENTRY_<FORM>,
# CHECKER_INTERACTOR_ENTRY_<FORM> (FORM is NATIVE, ICPC, CMS or DMOJ),
# CHECKER_INPUT_VALIDATOR_ENTRY, CHECKER_ANSWER_VALIDATOR_ENTRY and
# CHECKER_GENERATOR_ENTRY, which the
# package (or the source tree) sets before including this file.
function(add_checker name)
  _checker_add_forms(${name} CHECKER_ENTRY ${ARGN})
endfunction()

function(add_interactor name)
  _checker_add_forms(${name} CHECKER_INTERACTOR_ENTRY ${ARGN})
endfunction()

function(add_input_validator name)
  _checker_add_validator(${name} ${CHECKER_INPUT_VALIDATOR_ENTRY} ${ARGN})
endfunction()

function(add_answer_validator name)
  _checker_add_validator(${name} ${CHECKER_ANSWER_VALIDATOR_ENTRY} ${ARGN})
endfunction()

function(add_generator name)
  _checker_add_validator(${name} ${CHECKER_GENERATOR_ENTRY} ${ARGN})
endfunction()

function(_checker_add_validator name entry)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "STATIC" "" "")
  if(NOT ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "${name}: no sources given")
  endif()
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(NOT CMAKE_BUILD_TYPE AND NOT multi_config)
    target_compile_options(${name} PRIVATE -O2)
  endif()
  # The entry holds main, before the library it needs.
  target_link_libraries(${name} PRIVATE ${CHECKER_LIBRARY} ${entry} ${CHECKER_LIBRARY})
  if(ARG_STATIC)
    target_link_options(${name} PRIVATE -static)
    if(NOT WIN32)
      target_link_options(${name} PRIVATE -Wl,--gc-sections)
    endif()
  endif()
endfunction()

function(_checker_add_forms name entries)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "STATIC" "" "")
  if(NOT ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "add_checker(${name}): no sources given")
  endif()
  add_library(${name}_objects OBJECT ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name}_objects PUBLIC ${CHECKER_LIBRARY})
  # A checker runs once per test of every submission: with no build type it
  # still gets an optimised build, not CMake's bare default.
  get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
  if(NOT CMAKE_BUILD_TYPE AND NOT multi_config)
    target_compile_options(${name}_objects PRIVATE -O2)
  endif()
  foreach(form NATIVE ICPC CMS DMOJ)
    if(form STREQUAL "NATIVE")
      set(program ${name})
    else()
      string(TOLOWER ${form} suffix)
      set(program ${name}-${suffix})
    endif()
    add_executable(${program})
    # The entry holds main and calls RunChecker; the library comes after it,
    # since the entry needs the library and a static link resolves in order.
    target_link_libraries(${program} PRIVATE ${name}_objects ${${entries}_${form}}
                          ${CHECKER_LIBRARY})
    if(ARG_STATIC)
      target_link_options(${program} PRIVATE -static)
      # A static program maps its whole file: the C and C++ libraries' code
      # that nothing calls is dropped, so that it neither fills memory nor
      # slows the start.
      if(NOT WIN32)
        target_link_options(${program} PRIVATE -Wl,--gc-sections)
      endif()
    endif()
  endforeach()
endfunction()
