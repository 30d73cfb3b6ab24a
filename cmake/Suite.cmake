# Helpers shared by every area of the suite: one function for each kind of target, which
# applies what that kind needs, so that an area's file names only its targets, their sources
# (listed, one a line) and their links.
#
#   suite_core_library    tables, generators and page drawing: links no Qt Widgets
#   suite_window_library  windows, and what only windows use
#   suite_test_library    helpers of the tests, compiled as the tests are
#   suite_bench_library   helpers of the benchmarks, compiled as what they measure
#   suite_program         a program of the suite, built into its folder of the suite tree
#   suite_test            a GoogleTest executable run through CTest
#   suite_benchmark       a Google Benchmark executable, not a test
#   add_drill_program     a drill program from its tables: the tables, the program, its tests
#
# Every one of them turns moc on where a source declares Qt objects.

# The suite folder as the launcher expects it, laid out inside the build tree.
set(SUITE_DIR "${CMAKE_BINARY_DIR}/suite")
set(DRILL_DIR "${SUITE_DIR}/numbrelkit")
file(MAKE_DIRECTORY "${SUITE_DIR}" "${DRILL_DIR}")

# Test sources compile for a quick build rather than speed (the programs, their libraries and
# the benchmarks keep the build type's optimisation, so that the benchmarks measure what users
# run), and share one precompiled header of the test framework and Qt (suite_test_pch, made in
# platform/ before any test).
set(SUITE_TEST_OPTIMISATION "-O1" CACHE STRING "Optimisation of the test sources")

# The options of the test sources, for the tests and the libraries only tests link. The shared
# precompiled header holds Qt Widgets, and the compiler takes it only into a target that uses
# them too: a test library that links no Qt Widgets is compiled without it.
function(_suite_test_options target)
  target_compile_options(${target} PRIVATE ${SUITE_TEST_OPTIMISATION})
  _suite_widgets_path(${target} widgets)
  if(TARGET suite_test_pch AND widgets)
    target_precompile_headers(${target} REUSE_FROM suite_test_pch)
  endif()
endfunction()

# moc runs only on a target with a source, or a header beside a source, that declares Q_OBJECT;
# the others are built without it. Only the sources named in the call that makes the target are
# looked at, so every source is named there.
function(_suite_moc_where_needed target)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    if(source MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" OUTPUT_VARIABLE path)
    cmake_path(REPLACE_EXTENSION path LAST_ONLY ".h" OUTPUT_VARIABLE header)
    foreach(file "${path}" "${header}")
      if(EXISTS "${file}")
        file(STRINGS "${file}" found REGEX "Q_OBJECT" LIMIT_COUNT 1)
        if(found)
          set_target_properties(${target} PROPERTIES AUTOMOC ON)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# _suite_widgets_path(<target> <variable>): sets <variable> to the chain of links by which
# <target> links Qt Widgets ("a -> b -> Qt6::Widgets"), or to "" where it links none. Only the
# targets defined so far are followed.
function(_suite_widgets_path start variable)
  set(seen "")
  set(queue ${start})
  while(NOT "${queue}" STREQUAL "")
    list(POP_FRONT queue target)
    if(target IN_LIST seen OR NOT TARGET ${target})
      continue()
    endif()
    list(APPEND seen ${target})
    if(target MATCHES "^Qt6?::Widgets$")
      set(path ${target})
      while(DEFINED via_${target})
        set(target ${via_${target}})
        list(PREPEND path ${target})
      endwhile()
      list(JOIN path " -> " path)
      set(${variable} "${path}" PARENT_SCOPE)
      return()
    endif()
    get_target_property(imported ${target} IMPORTED)
    set(properties INTERFACE_LINK_LIBRARIES)
    if(NOT imported)
      list(APPEND properties LINK_LIBRARIES)
    endif()
    foreach(property ${properties})
      get_target_property(links ${target} ${property})
      if(NOT links)
        continue()
      endif()
      foreach(link ${links})
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(NOT link MATCHES "^(\\$<|::@)")
          list(APPEND queue ${link})
          if(NOT DEFINED via_${link} AND NOT link STREQUAL start)
            set(via_${link} ${target})
          endif()
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${variable} "" PARENT_SCOPE)
endfunction()

# A core library may be drawn on any surface and tested without windows: it links no Qt
# Widgets, neither itself nor through another library. Checked for every core library once
# every target of the suite is known, at the end of the top folder.
function(_suite_check_core_libraries)
  get_property(cores GLOBAL PROPERTY SUITE_CORE_LIBRARIES)
  foreach(core ${cores})
    _suite_widgets_path(${core} widgets)
    if(widgets)
      message(FATAL_ERROR "The core library ${core} links Qt Widgets (${widgets}): windows belong "
        "in a window library.")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL _suite_check_core_libraries)

# _suite_library(NAME <name> [OBJECT] SOURCES ... LIBS ...): what every kind of library shares.
# OBJECT makes an object library, whose objects other targets link by $<TARGET_OBJECTS:…>, so
# that its LIBS serve its own compilation only; otherwise a static library, whose LIBS its users
# link too. Leaves the library's name in _suite_library for the caller.
function(_suite_library)
  cmake_parse_arguments(PARSE_ARGV 0 L "OBJECT" "NAME" "SOURCES;LIBS")
  if(L_OBJECT)
    add_library(${L_NAME} OBJECT ${L_SOURCES})
    target_link_libraries(${L_NAME} PRIVATE ${L_LIBS})
  else()
    add_library(${L_NAME} STATIC ${L_SOURCES})
    target_link_libraries(${L_NAME} PUBLIC ${L_LIBS})
  endif()
  _suite_moc_where_needed(${L_NAME})
  set(_suite_library ${L_NAME} PARENT_SCOPE)
endfunction()

# suite_core_library(NAME <name> [OBJECT] SOURCES ... LIBS ...): tables, generators and page
# drawing, built with the build type's optimisation; linking Qt Widgets stops the configuration.
function(suite_core_library)
  _suite_library(${ARGV})
  set_property(GLOBAL APPEND PROPERTY SUITE_CORE_LIBRARIES ${_suite_library})
endfunction()

# suite_window_library(NAME <name> [OBJECT] SOURCES ... LIBS ...): windows, and what only the
# programs' windows use.
function(suite_window_library)
  _suite_library(${ARGV})
endfunction()

# suite_test_library(NAME <name> [OBJECT] SOURCES ... LIBS ...): helpers that only tests link,
# compiled with the test sources' options.
function(suite_test_library)
  _suite_library(${ARGV})
  _suite_test_options(${_suite_library})
endfunction()

# suite_bench_library(NAME <name> [OBJECT] SOURCES ... LIBS ...): helpers of the benchmarks,
# with the build type's optimisation, as what they measure.
function(suite_bench_library)
  _suite_library(${ARGV})
endfunction()

# suite_program(NAME <name> FOLDER <sub-folder of the suite or "."> SOURCES ... LIBS ...)
# Builds one program of the suite straight into its folder of the suite tree.
function(suite_program)
  cmake_parse_arguments(PARSE_ARGV 0 P "" "NAME;FOLDER" "SOURCES;LIBS")
  add_executable(${P_NAME} ${P_SOURCES})
  target_link_libraries(${P_NAME} PRIVATE ${P_LIBS})
  set_target_properties(${P_NAME} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${SUITE_DIR}/${P_FOLDER}")
  _suite_moc_where_needed(${P_NAME})
endfunction()

# suite_test(NAME <name> [WIDGETS] SOURCES ... LIBS ... [PROGRAMS ...] [DEFINITIONS ...])
# A GoogleTest executable run through CTest, offscreen. WIDGETS gives the test a
# QApplication; otherwise it gets a QGuiApplication (fonts and painting, no windows).
# PROGRAMS names programs of the suite that the test starts: they are built before it, and
# each one's path is given to it as <NAME>_PROGRAM. DEFINITIONS are the test's own (the folder
# of its fixtures, …). Every test carries the folder of its CMakeLists.txt, relative to the top,
# as its CTest label ("looseleaf", "wordlist/kanji", "drills/addsub/addbasic"), so that
# `ctest -L <folder>` runs all the tests of an area.
function(suite_test)
  cmake_parse_arguments(PARSE_ARGV 0 T "WIDGETS" "NAME" "SOURCES;LIBS;PROGRAMS;DEFINITIONS")
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_WIDGETS)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} test_main_widgets)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} test_main_gui)
  endif()
  _suite_test_options(${T_NAME})
  foreach(program ${T_PROGRAMS})
    add_dependencies(${T_NAME} ${program})
    string(TOUPPER "${program}" upper)
    target_compile_definitions(${T_NAME} PRIVATE ${upper}_PROGRAM="$<TARGET_FILE:${program}>")
  endforeach()
  if(T_DEFINITIONS)
    target_compile_definitions(${T_NAME} PRIVATE ${T_DEFINITIONS})
  endif()
  _suite_moc_where_needed(${T_NAME})
  file(RELATIVE_PATH area "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${area}"
    DISCOVERY_TIMEOUT 60)
  # A test target that is not built stands in ctest as one failing test, <NAME>_NOT_BUILT. It
  # carries the area's label too, so that a run of the label fails and names the target
  # instead of passing over its tests.
  set(not_built_label "${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_not_built_label.cmake")
  file(GENERATE OUTPUT "${not_built_label}" CONTENT
"if(NOT EXISTS \"$<TARGET_FILE:${T_NAME}>\")
  set_tests_properties(${T_NAME}_NOT_BUILT PROPERTIES LABELS \"${area}\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${not_built_label}")
endfunction()

# suite_benchmark(NAME <name> SOURCES ... LIBS ... [OWN_MAIN | WIDGETS]): a Google Benchmark
# target, not a test, built into bench/ of the build tree. Without OWN_MAIN it gets the suite's
# benchmark main (an offscreen Qt application); WIDGETS gives it a QApplication and the
# window-against-bare-dialog helper (platform/bench/show_against_bare_dialog.h). Every benchmark
# may set a print job against a bare replay (platform/bench/print_against_bare_replay.h).
function(suite_benchmark)
  cmake_parse_arguments(PARSE_ARGV 0 B "OWN_MAIN;WIDGETS" "NAME" "SOURCES;LIBS")
  if(B_OWN_MAIN)
    add_executable(${B_NAME} ${B_SOURCES})
  elseif(B_WIDGETS)
    add_executable(${B_NAME} ${B_SOURCES} $<TARGET_OBJECTS:plovana_bench_widgets_main>)
    target_link_libraries(${B_NAME} PRIVATE plovana_bench_windows)
  else()
    add_executable(${B_NAME} ${B_SOURCES} $<TARGET_OBJECTS:plovana_bench_main>)
  endif()
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} plovana_bench_print benchmark::benchmark Qt6::Gui)
  set_target_properties(${B_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
  _suite_moc_where_needed(${B_NAME})
endfunction()

# add_subdirectories_with_cmake(): adds every direct sub-folder that holds a CMakeLists.txt,
# so that a new program only needs its own folder.
function(add_subdirectories_with_cmake)
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}" AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# add_drill_program(NAME <program> SOURCES <tables> ... [LIBS ...] TESTS <test sources> ... [BENCH])
# One drill program from its tables: a library of the tables (defining makeDrillProgram, and
# linking the frame's windows and LIBS), the program file staged into numbrelkit/ of the suite
# folder, its tests, and with BENCH a benchmark of making every window's sheet and printing one.
function(add_drill_program)
  cmake_parse_arguments(PARSE_ARGV 0 D "BENCH" "NAME" "SOURCES;LIBS;TESTS")
  suite_window_library(NAME ${D_NAME}_tables
    SOURCES ${D_SOURCES} $<TARGET_OBJECTS:drill_this_program_objects>
    LIBS drill_windows ${D_LIBS})
  suite_program(NAME ${D_NAME} FOLDER numbrelkit
    SOURCES $<TARGET_OBJECTS:drill_main_objects>
    LIBS ${D_NAME}_tables)
  # The drill programs of the build, for the calculation menu's tests.
  set_property(GLOBAL APPEND PROPERTY DRILL_PROGRAMS ${D_NAME})
  if(D_TESTS)
    suite_test(NAME ${D_NAME}_tests WIDGETS SOURCES ${D_TESTS} LIBS ${D_NAME}_tables drill_testing)
  endif()
  if(D_BENCH)
    suite_benchmark(NAME ${D_NAME}_bench OWN_MAIN SOURCES $<TARGET_OBJECTS:drill_bench_objects> LIBS ${D_NAME}_tables)
  endif()
endfunction()
