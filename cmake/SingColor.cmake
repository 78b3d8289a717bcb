# Helpers that keep every folder's build file to a line or two.

set(SC_WARNINGS -Wall -Wextra)

# sc_library(NAME DIR [LINKS ...] [EXCLUDE SUBDIR ...]): a static library of every .cpp below DIR,
# leaving out the sub-folders that are libraries of their own.
function(sc_library name dir)
  cmake_parse_arguments(ARG "" "" "LINKS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${dir}/${sub}/")
  endforeach()
  if(NOT sources)
    # A subsystem folder that has no code yet still gives a linkable library.
    set(sources ${CMAKE_BINARY_DIR}/sc_empty_${name}.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(sc_${name} STATIC ${sources})
  target_include_directories(sc_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(sc_${name} PRIVATE ${SC_WARNINGS})
  target_link_libraries(sc_${name} PUBLIC ${ARG_LINKS})
  # Eight sources a translation unit: most of a source's compile is parsing the
  # headers it shares with its neighbours, so the first build takes about half
  # the CPU time. Names in an anonymous namespace must therefore be unique
  # within a library.
  set_target_properties(sc_${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# Test code is compiled at -Og: it costs far less to build than -O2 and stays
# easy to debug, while the code under test (the src/ libraries, the tools) keeps
# the preset's optimisation. It comes after the build type's flags on the
# command line, so it wins over their -O2; a Debug build keeps its -O0.
set(SC_TEST_OPTIMIZATION $<$<NOT:$<CONFIG:Debug>>:-Og>)

# sc_test_compile_settings(TARGET): what every test source is compiled with.
function(sc_test_compile_settings target)
  target_compile_options(${target} PRIVATE ${SC_WARNINGS} ${SC_TEST_OPTIMIZATION})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE GTest::gtest)
  target_compile_definitions(${target} PRIVATE
    SC_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
    SC_CONTENT_DIR="${SC_CONTENT_DIR}"
    SC_COLORING_SOURCES_DIR="${SC_COLORING_SOURCES_DIR}"
    SC_RESOURCES_DIR="${SC_RESOURCES_DIR}"
    SC_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()

# GoogleTest and nlohmann/json, parsed once into a precompiled header that the
# test binaries share instead of every test source parsing them again. It is
# made by sc_test_pch, compiled as a test that links sc_platform: every library
# of ours links that, so it brings the same definitions and options to all of
# them (SDL's defines, fmt's, -pthread). GCC ignores a precompiled header made
# with other definitions, and -Winvalid-pch (which CMake adds) then says so; a
# test binary that links none of our libraries does without it.
function(sc_test_precompiled_header target)
  if(NOT TARGET sc_test_pch)
    set(source ${CMAKE_BINARY_DIR}/sc_test_pch.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(sc_test_pch OBJECT ${source})
    sc_test_compile_settings(sc_test_pch)
    target_link_libraries(sc_test_pch PRIVATE sc_platform nlohmann_json::nlohmann_json)
    target_precompile_headers(sc_test_pch PRIVATE <gtest/gtest.h> <nlohmann/json.hpp>)
  endif()
  target_precompile_headers(${target} REUSE_FROM sc_test_pch)
endfunction()

# sc_test(NAME DIR [LABEL L] [EXCLUDE SUBDIR ...] [LINKS ...]): one GoogleTest binary of every .cpp
# below DIR, leaving out the sub-folders that are binaries of their own; its tests carry the label L
# (default DIR).
function(sc_test name dir)
  cmake_parse_arguments(ARG "" "LABEL" "LINKS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  foreach(sub ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${dir}/${sub}/")
  endforeach()
  if(NOT ARG_LABEL)
    set(ARG_LABEL ${dir})
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  sc_test_compile_settings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest_main)
  if(ARG_LINKS)
    sc_test_precompiled_header(${name})
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 LABELS ${ARG_LABEL})
endfunction()

# Every binary carries a GNU build-id, which matches a crash report to its build
# (most toolchains add one already). Nothing is stripped: the default preset
# builds RelWithDebInfo, so symbols and debug info stay in the binaries.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,--build-id" SC_LINKER_HAS_BUILD_ID)
if(SC_LINKER_HAS_BUILD_ID)
  add_link_options(-Wl,--build-id)
endif()
