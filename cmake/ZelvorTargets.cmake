# Helpers every layer uses to declare its targets.

# A core library: standard library and POSIX only. The check at the end of the configure step
# fails when one of them links Qt, directly or through another target.
function(zelvor_core_library name)
  add_library(${name} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ZELVOR_CORE_TARGETS ${name})
endfunction()

# Puts a target's binary into the program folder.
function(zelvor_dist target)
  set_target_properties(${target} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${ZELVOR_DIST_DIR}"
    LIBRARY_OUTPUT_DIRECTORY "${ZELVOR_DIST_DIR}")
endfunction()

# A GoogleTest executable whose tests ctest lists one by one, with the given labels.
function(zelvor_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # gtest_discover_tests keeps only the first of several labels, so they are set on each
  # discovered test by a file ctest reads after discovery.
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake
    "foreach(test IN LISTS ${name}_TESTS)\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${ARG_LABELS}\")\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
    ${CMAKE_CURRENT_BINARY_DIR}/${name}_labels.cmake)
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
