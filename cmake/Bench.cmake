# Google Benchmark programs: one program per file under bench/, sharing bench/support/. Each runs
# on the built sample package (GRIMWARDEN_PACKAGE_DIR) and may build ladders with the package's
# generator and seed (GRIMWARDEN_LADDER_SEED). They also see tests/ for the counting allocator
# (tests/support/CountingNew.h).
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(source ${BENCH_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/bench ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE game engine ladderbuild_core benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE GRIMWARDEN_LADDER_SEED=${GRIMWARDEN_LADDER_SEED}
                                             GRIMWARDEN_PACKAGE_DIR="${GRIMWARDEN_PACKAGE_DIR}")
  add_dependencies(${name} package)
endforeach()
