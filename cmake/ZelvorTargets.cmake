# Helpers every layer uses to declare its targets.

# A core library: standard library and POSIX only. The check at the end of the configure step
# fails when one of them links Qt, directly or through another target.
function(zelvor_core_library name)
  add_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZELVOR_CORE_TARGETS ${name})
endfunction()

# Precompiles the headers most of a target's files include: the standard library's heavy ones,
# the given ones, and Qt's when the target uses Qt. Saves most of the build's time.
function(zelvor_pch target)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <filesystem> <functional> <map> <memory> <mutex> <optional> <span>
    <string> <string_view> <vector> ${ARGN})
  get_target_property(libs ${target} LINK_LIBRARIES)
  set(gui FALSE)
  set(widgets FALSE)
  foreach(lib IN LISTS libs)
    if(lib MATCHES "^Qt6::Gui$")
      set(gui TRUE)
    elseif(lib MATCHES "^Qt6::Widgets$" OR lib MATCHES "^(ui_|platform_qt)")
      set(widgets TRUE)
    endif()
  endforeach()
  if(gui OR widgets)
    target_precompile_headers(${target} PRIVATE <QtCore/QString> <QtGui/QPainter> <QtGui/QPixmap>)
  endif()
  if(widgets)
    target_precompile_headers(${target} PRIVATE <QtWidgets/QWidget>)
  endif()
endfunction()

# Puts a target's binary into the program folder.
function(zelvor_dist target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${ZELVOR_DIST_DIR}"
    LIBRARY_OUTPUT_DIRECTORY "${ZELVOR_DIST_DIR}")
endfunction()

# A GoogleTest executable whose tests ctest lists one by one, with the given labels. SERIAL
# tests run alone (they start programs that look for each other machine-wide).
function(zelvor_gtest name)
  cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  # Test executables share two sets of precompiled headers: with Qt and without.
  set(pch zelvor_test_pch)
  foreach(lib IN LISTS ARG_LIBS)
    if(lib MATCHES "^(ui_|platform_qt|Qt6::)")
      set(pch zelvor_qt_test_pch)
    endif()
  endforeach()
  if(pch STREQUAL "zelvor_qt_test_pch")
    target_link_libraries(${name} PRIVATE Qt6::Widgets)
  endif()
  target_precompile_headers(${name} REUSE_FROM ${pch})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # gtest_discover_tests keeps only the first of several labels, so they are set on each
  # discovered test by a file ctest reads after discovery.
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake
    "foreach(test IN LISTS ${name}_TESTS)\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${ARG_LABELS}\" RUN_SERIAL ${ARG_SERIAL})\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
    ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
  if("threads" IN_LIST ARG_LABELS)
    set_property(GLOBAL APPEND PROPERTY ZELVOR_THREAD_TESTS ${name})
  endif()
endfunction()

# The owners of the tests' precompiled headers (see zelvor_gtest).
function(zelvor_test_pch_targets)
  add_executable(zelvor_test_pch ${CMAKE_SOURCE_DIR}/tests/support/pch_anchor.cpp)
  target_link_libraries(zelvor_test_pch PRIVATE GTest::gmock GTest::gtest)
  zelvor_pch(zelvor_test_pch <gtest/gtest.h>)
  if(ZELVOR_WITH_QT)
    add_executable(zelvor_qt_test_pch ${CMAKE_SOURCE_DIR}/tests/support/pch_anchor.cpp)
    target_link_libraries(zelvor_qt_test_pch PRIVATE GTest::gmock GTest::gtest Qt6::Widgets)
    zelvor_pch(zelvor_qt_test_pch <gtest/gtest.h>)
  endif()
endfunction()

# The executables of the tests labelled "threads", as one target (the ThreadSanitizer run
# builds only these).
function(zelvor_thread_tests_target)
  get_property(tests GLOBAL PROPERTY ZELVOR_THREAD_TESTS)
  add_custom_target(thread_tests)
  if(tests)
    add_dependencies(thread_tests ${tests})
  endif()
endfunction()

function(_zelvor_links_qt target out)
  set(found FALSE)
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs ilibs)
    if(lib MATCHES "^Qt6?::" OR lib MATCHES "Qt6")
      set(found TRUE)
    elseif(TARGET ${lib} AND NOT lib MATCHES "::")
      _zelvor_links_qt(${lib} sub)
      if(sub)
        set(found TRUE)
      endif()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(zelvor_check_core_targets)
  get_property(core GLOBAL PROPERTY ZELVOR_CORE_TARGETS)
  foreach(t IN LISTS core)
    _zelvor_links_qt(${t} links)
    if(links)
      message(FATAL_ERROR "Core target '${t}' links Qt; core layers use only the standard library and POSIX")
    endif()
  endforeach()
endfunction()
