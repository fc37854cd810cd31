# One test program per folder under tests/ (tests/engine -> engine_tests, tests/Dao ->
# Dao_tests ...). ctest runs every test in its own process; the shared main in tests/support
# gives each process a fresh temporary writable folder.
enable_testing()
include(GoogleTest)

file(GLOB_RECURSE TEST_SUPPORT_SOURCES CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${TEST_SUPPORT_SOURCES})
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(test_support PUBLIC game engine GTest::gtest GTest::gmock)
target_compile_definitions(test_support PUBLIC GRIMWARDEN_PACKAGE_DIR="${GRIMWARDEN_PACKAGE_DIR}"
                                                GRIMWARDEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
# Google Test's headers cost a test file about as much as its own code in a debug build: one
# precompiled header, made with test_support and reused by every test program, parses them
# once (-Winvalid-pch as for the libraries).
if(GRIMWARDEN_PCH)
  target_precompile_headers(test_support PRIVATE <gtest/gtest.h> <functional> <map> <set>
                            <string> <vector>)
  target_compile_options(test_support PUBLIC -Winvalid-pch)
endif()

file(GLOB TEST_AREAS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(area_dir ${TEST_AREAS})
  get_filename_component(area ${area_dir} NAME)
  if(NOT IS_DIRECTORY ${area_dir} OR area STREQUAL "support")
    continue()
  endif()
  file(GLOB_RECURSE area_sources CONFIGURE_DEPENDS ${area_dir}/*.cpp)
  if(NOT area_sources)
    continue()
  endif()
  add_executable(${area}_tests ${area_sources})
  target_link_libraries(${area}_tests PRIVATE test_support game engine)
  if(GRIMWARDEN_PCH)
    target_precompile_headers(${area}_tests REUSE_FROM test_support)
  endif()
  add_dependencies(${area}_tests package)
  # The host's tours play thousands of frames, some twice: their tests get more time.
  set(area_timeout 120)
  if(area STREQUAL "host")
    set(area_timeout 600)
  endif()
  gtest_discover_tests(${area}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT ${area_timeout})
endforeach()
