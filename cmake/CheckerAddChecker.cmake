# add_checker(<name> [STATIC] <source>...)
#
# Builds one checker, written once as RunChecker, into four programs:
#   <name>       the native checker: INPUT-FILE OUTPUT-FILE ANSWER-FILE [Result_File]
#   <name>-icpc  an ICPC-style output validator (exit 42 / 43, feedback folder)
#   <name>-cms   a CMS checker (outcome on standard output, message on standard error)
#   <name>-dmoj  a DMOJ bridged checker of the coci type (exit 0 to 3, feedback on standard output)
# The sources are compiled once, into the object library <name>_objects, with
# -O2 when no build type is set. STATIC links the programs statically.
#
# The library and the three entries are taken from CHECKER_LIBRARY and
# CHECKER_ENTRY_NATIVE, CHECKER_ENTRY_ICPC, CHECKER_ENTRY_CMS and
# CHECKER_ENTRY_DMOJ, which the
# package (or the source tree) sets before including this file.
function(add_checker name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "STATIC" "" "")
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
    target_link_libraries(${program} PRIVATE ${name}_objects ${CHECKER_ENTRY_${form}}
                          ${CHECKER_LIBRARY})
    if(ARG_STATIC)
      target_link_options(${program} PRIVATE -static)
    endif()
  endforeach()
endfunction()
