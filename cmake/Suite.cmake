# Helpers shared by every area of the suite.

# The suite folder as the launcher expects it, laid out inside the build tree.
set(SUITE_DIR "${CMAKE_BINARY_DIR}/suite")
set(DRILL_DIR "${SUITE_DIR}/numbrelkit")
file(MAKE_DIRECTORY "${SUITE_DIR}" "${DRILL_DIR}")

# suite_program(NAME <name> FOLDER <sub-folder of the suite or "."> SOURCES ... LIBS ...)
# Builds one program of the suite straight into its folder of the suite tree.
function(suite_program)
  cmake_parse_arguments(P "" "NAME;FOLDER" "SOURCES;LIBS" ${ARGN})
  add_executable(${P_NAME} ${P_SOURCES})
  target_link_libraries(${P_NAME} PRIVATE ${P_LIBS})
  set_target_properties(${P_NAME} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${SUITE_DIR}/${P_FOLDER}")
endfunction()

# Test sources compile for a quick build rather than speed (the programs, their libraries and
# the benchmarks keep the build type's optimisation, so that the benchmarks measure what users
# run), and share one precompiled header of the test framework and Qt.
set(SUITE_TEST_OPTIMISATION "-O1" CACHE STRING "Optimisation of the test sources")
function(suite_test_compile_options target)
  target_compile_options(${target} PRIVATE ${SUITE_TEST_OPTIMISATION})
  if(TARGET suite_test_pch)
    target_precompile_headers(${target} REUSE_FROM suite_test_pch)
  endif()
endfunction()

# suite_test(NAME <name> SOURCES ... LIBS ... [WIDGETS])
# A GoogleTest executable run through CTest, offscreen. WIDGETS gives the test a
# QApplication; otherwise it gets a QGuiApplication (fonts and painting, no windows).
function(suite_test)
  cmake_parse_arguments(T "WIDGETS" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  suite_test_compile_options(${T_NAME})
  if(T_WIDGETS)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} test_main_widgets)
  else()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} test_main_gui)
  endif()
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

# suite_benchmark(NAME <name> SOURCES ... LIBS ... [OWN_MAIN | WIDGETS]): a Google Benchmark
# target, not a test. Without OWN_MAIN it gets the suite's benchmark main (an offscreen Qt
# application); WIDGETS gives it a QApplication and the window-against-bare-dialog helper
# (platform/bench/show_against_bare_dialog.h). Every benchmark may set a print job against a
# bare replay (platform/bench/print_against_bare_replay.h).
function(suite_benchmark)
  cmake_parse_arguments(B "OWN_MAIN;WIDGETS" "NAME" "SOURCES;LIBS" ${ARGN})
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

# add_drill_program(NAME <program> SOURCES <tables> ... TESTS <test sources> ... [BENCH])
# One drill program from its tables: a library of the tables (defining makeDrillProgram),
# the program file staged into numbrelkit/ of the suite folder, its tests, and with BENCH a
# benchmark of making every window's sheet and printing one.
function(add_drill_program)
  cmake_parse_arguments(D "BENCH" "NAME" "SOURCES;TESTS" ${ARGN})
  add_library(${D_NAME}_tables STATIC ${D_SOURCES} $<TARGET_OBJECTS:drill_this_program_objects>)
  target_link_libraries(${D_NAME}_tables PUBLIC drill_windows)
  add_executable(${D_NAME} $<TARGET_OBJECTS:drill_main_objects>)
  target_link_libraries(${D_NAME} PRIVATE ${D_NAME}_tables)
  set_target_properties(${D_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${DRILL_DIR}")
  # The drill programs of the build, for the calculation menu's tests.
  set_property(GLOBAL APPEND PROPERTY DRILL_PROGRAMS ${D_NAME})
  if(D_TESTS)
    suite_test(NAME ${D_NAME}_tests WIDGETS SOURCES ${D_TESTS} LIBS ${D_NAME}_tables drill_testing)
  endif()
  if(D_BENCH)
    suite_benchmark(NAME ${D_NAME}_bench OWN_MAIN SOURCES $<TARGET_OBJECTS:drill_bench_objects> LIBS ${D_NAME}_tables)
  endif()
endfunction()

# suite_moc_where_needed(<dir>): turns moc on for every target under <dir> that has a source,
# or a header beside a source, declaring Q_OBJECT; the others are built without it.
function(suite_moc_where_needed dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source ${sources})
      if(source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${source_dir}" OUTPUT_VARIABLE path)
      cmake_path(REPLACE_EXTENSION path LAST_ONLY ".h" OUTPUT_VARIABLE header)
      set(declares OFF)
      foreach(file "${path}" "${header}")
        if(EXISTS "${file}")
          file(STRINGS "${file}" found REGEX "Q_OBJECT" LIMIT_COUNT 1)
          if(found)
            set(declares ON)
          endif()
        endif()
      endforeach()
      if(declares)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        break()
      endif()
    endforeach()
  endforeach()
  get_property(children DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(child ${children})
    suite_moc_where_needed("${child}")
  endforeach()
endfunction()
