# Warnings are errors on our own code only; clang's fuzz build reports them without
# stopping, since the gcc builds hold the code to them.
function(tabrix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(NOT TABRIX_FUZZ)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC 12 at -O3 reports overlaps inside std::string's insert ("'" + text) that cannot
  # happen, a false positive of that release; off for it alone, so that every build type
  # builds without a warning and any other warning still fails the build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A shared library of ours: its sources, its public include root is the repository
# root so that includes read "platform/base/String.h".
function(tabrix_library name)
  cmake_parse_arguments(ARG "STATIC" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(ARG_STATIC)
    add_library(${name} STATIC ${ARG_SOURCES})
  else()
    add_library(${name} SHARED ${ARG_SOURCES})
  endif()
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  if(ARG_PRIVATE_DEPS)
    target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_DEPS})
  endif()
  tabrix_warnings(${name})
  # Every shared library of the program is installed; those of the tests are not.
  string(FIND "${CMAKE_CURRENT_SOURCE_DIR}/" "${PROJECT_SOURCE_DIR}/tests/" under_tests)
  if(NOT ARG_STATIC AND NOT under_tests EQUAL 0)
    install(TARGETS ${name} LIBRARY DESTINATION lib/tabrix)
  endif()
endfunction()

# A GoogleTest executable registered with CTest.
function(tabrix_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  tabrix_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    # One value per property: gtest_discover_tests flattens lists, so a second variable here
    # would shift every later property by one (scripts/test.sh sets the locale instead).
    PROPERTIES ENVIRONMENT "TABRIX_TEST=1"
               ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp")
endfunction()

function(tabrix_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  tabrix_warnings(${name})
endfunction()

# A library the program loads by name and frees again. GCC gives inline static data
# (a constexpr table member, say) "unique" binding, and the loader then never unmaps the
# library: its static objects would outlive FreeLibrary and not be made again on the next
# load. Without that binding a free unloads it as a host expects.
function(tabrix_unloadable target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fno-gnu-unique)
  endif()
endfunction()
