# The data pipeline: the three packaged database files are built from SQL text by `dbbuild`
# (tools/dbbuild/) into ${GRIMWARDEN_PACKAGE_DIR}/Resources/<database>.db. See tools/README.md
# for the contract: registered schema files first, then Resources/data/<database>/*.sql by name.
# The SQL sources are not shipped: the copy of Resources/ drops the data folder again.

# Beside each database it writes, with the game's own code, the fingerprint the game's install
# trusts and the list of its tables.
add_executable(dbbuild tools/dbbuild/main.cpp Classes/Service/DataBase/DataBaseFingerprint.cpp
                       Classes/Service/DataBase/PackagedTableList.cpp)
target_include_directories(dbbuild PRIVATE ${CMAKE_SOURCE_DIR}/Classes)
target_link_libraries(dbbuild PRIVATE SQLite::SQLite3 ZLIB::ZLIB)

# The leaderboard's simulated opponents are generated from a fixed seed rather than stored.
add_library(ladderbuild_core STATIC tools/ladderbuild/LadderGenerator.cpp)
target_include_directories(ladderbuild_core PUBLIC ${CMAKE_SOURCE_DIR}/tools)
add_executable(ladderbuild tools/ladderbuild/main.cpp)
target_link_libraries(ladderbuild PRIVATE ladderbuild_core)
set(GRIMWARDEN_LADDER_ROWS 10000)
set(GRIMWARDEN_LADDER_SEED 20171201)
set(GRIMWARDEN_LADDER_SQL ${CMAKE_BINARY_DIR}/generated/data/RankList/20-ladder.sql)
add_custom_command(OUTPUT ${GRIMWARDEN_LADDER_SQL}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated/data/RankList
  COMMAND ladderbuild ${GRIMWARDEN_LADDER_SQL} ${GRIMWARDEN_LADDER_ROWS} ${GRIMWARDEN_LADDER_SEED}
  DEPENDS ladderbuild
  COMMENT "Generating the leaderboard's ${GRIMWARDEN_LADDER_ROWS} opponents"
  VERBATIM)

set(GRIMWARDEN_DATABASES Grimwarden Grimwarden_info RankList)

# Adds generated schema files that run before the content files of one database, in the order
# registered. Appending to the global property GRIMWARDEN_SCHEMA_<database> directly does the
# same and works from files included before this one.
function(grimwarden_add_database_schema database)
  set_property(GLOBAL APPEND PROPERTY GRIMWARDEN_SCHEMA_${database} ${ARGN})
endfunction()

# Adds generated content files that run after the content files of Resources/data/<database>,
# in the order registered.
function(grimwarden_add_database_content database)
  set_property(GLOBAL APPEND PROPERTY GRIMWARDEN_CONTENT_${database} ${ARGN})
endfunction()

grimwarden_add_database_content(RankList ${GRIMWARDEN_LADDER_SQL})

function(grimwarden_build_databases)
  set(outputs)
  foreach(database ${GRIMWARDEN_DATABASES})
    get_property(schema GLOBAL PROPERTY GRIMWARDEN_SCHEMA_${database})
    file(GLOB content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Resources/data/${database}/*.sql)
    list(SORT content)
    get_property(generated GLOBAL PROPERTY GRIMWARDEN_CONTENT_${database})
    list(APPEND content ${generated})
    set(output ${GRIMWARDEN_PACKAGE_DIR}/Resources/${database}.db)
    add_custom_command(OUTPUT ${output} ${output}.fingerprint ${output}.tables
      COMMAND ${CMAKE_COMMAND} -E make_directory ${GRIMWARDEN_PACKAGE_DIR}/Resources
      COMMAND dbbuild ${output} ${schema} ${content}
      DEPENDS dbbuild ${schema} ${content}
      COMMENT "Building ${database}.db from SQL text"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(databases DEPENDS ${outputs})
  add_dependencies(package databases)
  if(TARGET tools_tests)
    target_compile_definitions(tools_tests PRIVATE
                               GRIMWARDEN_DBBUILD_PATH="$<TARGET_FILE:dbbuild>")
    target_link_libraries(tools_tests PRIVATE ladderbuild_core)
  endif()
endfunction()

# Deferred to the end of the top-level directory, so that schema files registered by files
# included later are part of the build, whatever the include order.
cmake_language(DEFER CALL grimwarden_build_databases)

add_custom_command(TARGET package POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${GRIMWARDEN_PACKAGE_DIR}/Resources/data
  VERBATIM)
