# Google Benchmark programs: one program per file under bench/.
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(source ${BENCH_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE game engine benchmark::benchmark)
  add_dependencies(${name} package)
endforeach()

# The leaderboard benchmark builds its ladders with the package's generator and seed.
target_link_libraries(ladder_bench PRIVATE ladderbuild_core)
target_compile_definitions(ladder_bench PRIVATE GRIMWARDEN_LADDER_SEED=${GRIMWARDEN_LADDER_SEED}
                                               GRIMWARDEN_PACKAGE_DIR="${GRIMWARDEN_PACKAGE_DIR}")

# The PVP ladder benchmark builds its larger ladder with the ladder generator.
target_link_libraries(pvp_bench PRIVATE ladderbuild_core)
target_compile_definitions(pvp_bench PRIVATE GRIMWARDEN_PACKAGE_DIR="${GRIMWARDEN_PACKAGE_DIR}")
