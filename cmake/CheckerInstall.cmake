# What `make install` puts in place: the programs (the checker and tokencmp,
# each in its native, ICPC, CMS and DMOJ forms) and their manual page, and
# for problem setters the library's public headers, one static library, an
# entry for each form of a checker, an interactor, a validator and a
# generator, a CMake package and pkg-config files.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The library a checker links, whole in one archive.
add_library(checklib_package STATIC
  $<TARGET_OBJECTS:checklib_base> $<TARGET_OBJECTS:numfmt>
  $<TARGET_OBJECTS:platform> $<TARGET_OBJECTS:checklib>)
set_target_properties(checklib_package PROPERTIES OUTPUT_NAME checklib EXPORT_NAME checklib)
target_compile_features(checklib_package INTERFACE cxx_std_17)
target_include_directories(checklib_package INTERFACE
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/checker>)

install(TARGETS checker checker-icpc checker-cms checker-dmoj tokencmp tokencmp-icpc tokencmp-cms
        tokencmp-dmoj
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES docs/checker.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES docs/checklib.3 DESTINATION ${CMAKE_INSTALL_MANDIR}/man3)

# Only what a checker is written with: the forms' tables, the harnesses'
# reset, the start-up and the platform layer stay inside.
install(FILES
  checklib/char_set.h checklib/checklib.h checklib/compose.h checklib/finish.h
  checklib/input_stream.h checklib/standard.h checklib/text_compare.h
  checklib/integer_syntax.h checklib/judge_arguments.h checklib/judge_flags.h checklib/output_stream.h checklib/messages.h checklib/real_compare.h
  checklib/real_syntax.h checklib/short_string.h checklib/types.h checklib/random.h
  checklib/generator.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/checker/checklib)
# The streams' own parts, which their public headers include for the
# streams' layout alone.
install(FILES checklib/read/stream_state.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/checker/checklib/read)
install(FILES checklib/write/output_state.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/checker/checklib/write)
install(FILES numfmt/numfmt.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/checker/numfmt)
# The one-file header, to copy into a problem package beside its validator.
install(FILES ${CHECKER_ONE_HEADER} DESTINATION ${CMAKE_INSTALL_DATADIR}/checker)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/checker)
install(TARGETS checklib_package EXPORT checkerTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS checker_entry_native checker_entry_icpc checker_entry_cms checker_entry_dmoj
        checker_interactor_entry_native checker_interactor_entry_cms checker_interactor_entry_dmoj
        checker_entry_input_validator checker_entry_answer_validator checker_entry_generator
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT checkerTargets NAMESPACE checker:: DESTINATION ${package_dir})
configure_package_config_file(cmake/checkerConfig.cmake.in
  ${PROJECT_BINARY_DIR}/checkerConfig.cmake INSTALL_DESTINATION ${package_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/checkerConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/checkerConfig.cmake
        ${PROJECT_BINARY_DIR}/checkerConfigVersion.cmake cmake/CheckerAddChecker.cmake
        DESTINATION ${package_dir})
# The cross toolchain beside the package, so that a setter's Windows build
# needs only the installed tree.
install(FILES cmake/mingw-w64.cmake DESTINATION ${package_dir})

# The prefix is found from the .pc file's own place, so that the files
# stay right wherever the tree is installed or moved.
file(RELATIVE_PATH PC_PREFIX_FROM_PCDIR "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" PC_PREFIX_FROM_PCDIR "${PC_PREFIX_FROM_PCDIR}")
# checker.pc links the native entry, checker-icpc.pc and checker-cms.pc the
# others: `c++ my.cc $(pkg-config --cflags --libs checker-icpc)`.
foreach(form native icpc cms dmoj)
  if(form STREQUAL "native")
    set(PC_NAME checker)
    set(PC_DESCRIPTION "Checker library, native checker entry")
  else()
    set(PC_NAME checker-${form})
    string(TOUPPER ${form} upper)
    set(PC_DESCRIPTION "Checker library, ${upper} entry")
  endif()
  set(PC_ENTRY ${form})
  configure_file(cmake/checker.pc.in ${PROJECT_BINARY_DIR}/${PC_NAME}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${PC_NAME}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
# An interactor's: checker-interactor.pc, -cms and -dmoj (its ICPC form is
# checker-icpc.pc).
foreach(form native cms dmoj)
  if(form STREQUAL "native")
    set(PC_NAME checker-interactor)
  else()
    set(PC_NAME checker-interactor-${form})
  endif()
  string(TOUPPER ${form} upper)
  set(PC_DESCRIPTION "Checker library, ${upper} interactor entry")
  set(PC_ENTRY interactor-${form})
  configure_file(cmake/checker.pc.in ${PROJECT_BINARY_DIR}/${PC_NAME}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${PC_NAME}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
# The validators' and the generator's: checker-input-validator.pc,
# checker-answer-validator.pc and checker-generator.pc.
foreach(kind input-validator answer-validator generator)
  set(PC_NAME checker-${kind})
  string(REPLACE "-" " " words ${kind})
  set(PC_DESCRIPTION "Checker library, ${words} entry")
  set(PC_ENTRY ${kind})
  configure_file(cmake/checker.pc.in ${PROJECT_BINARY_DIR}/${PC_NAME}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${PC_NAME}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endforeach()
