# The record classes and the database schemas, generated at build time by recordgen
# (tools/recordgen/) from the table descriptions Classes/Model/Tables/*.tables (format in that
# folder's README.md). Sets what the top-level file hands to the `game` target:
#   GRIMWARDEN_GENERATED_SOURCES      the generated record sources
#   GRIMWARDEN_GENERATED_INCLUDE_DIR  ${CMAKE_BINARY_DIR}/generated ("Model/Config/GoodsInfo.h",
#                                     its finder "Service/DataBase/Finders/GoodsInfoFinder.h")
#   GRIMWARDEN_GENERATED_TARGET       `records`, which runs the generator
# and registers each generated schema with the data pipeline (cmake/Data.cmake).

add_library(recordgen_core STATIC
  tools/recordgen/DescriptionParser.cpp
  tools/recordgen/FinderWriter.cpp
  tools/recordgen/RecordWriter.cpp
  tools/recordgen/SchemaWriter.cpp
  tools/recordgen/TableModel.cpp)
target_include_directories(recordgen_core PUBLIC ${CMAKE_SOURCE_DIR}/tools)
add_executable(recordgen tools/recordgen/main.cpp)
target_link_libraries(recordgen PRIVATE recordgen_core)

# The generator's own tests (tests/tools/recordgen/) run in the tools test program, which
# exists only once cmake/Tests.cmake ran.
function(grimwarden_link_recordgen_tests)
  if(TARGET tools_tests)
    target_link_libraries(tools_tests PRIVATE recordgen_core)
  endif()
endfunction()
cmake_language(DEFER CALL grimwarden_link_recordgen_tests)

set(GRIMWARDEN_GENERATED_INCLUDE_DIR ${CMAKE_BINARY_DIR}/generated)
file(GLOB GRIMWARDEN_TABLE_DESCRIPTIONS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/Classes/Model/Tables/*.tables)
list(SORT GRIMWARDEN_TABLE_DESCRIPTIONS)

# The names of the generated files follow from the "folder", "schema" and "table" lines; a
# changed description configures again so that the lists stay true.
set(generated_headers)
set(generated_sources)
set(generated_schemas)
foreach(description ${GRIMWARDEN_TABLE_DESCRIPTIONS})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${description})
  file(STRINGS ${description} folder_lines REGEX "^folder ")
  file(STRINGS ${description} schema_lines REGEX "^schema ")
  file(STRINGS ${description} table_lines REGEX "^table ")
  string(REGEX REPLACE "^folder +([^ ]+).*" "\\1" folder "${folder_lines}")
  string(REGEX REPLACE "^schema +([^ ]+).*" "\\1" schema "${schema_lines}")
  list(APPEND generated_schemas ${GRIMWARDEN_GENERATED_INCLUDE_DIR}/schema/${schema}.sql)
  foreach(table_line ${table_lines})
    string(REGEX REPLACE "^table +([A-Za-z0-9_]+).*" "\\1" table "${table_line}")
    list(APPEND generated_headers ${GRIMWARDEN_GENERATED_INCLUDE_DIR}/${folder}/${table}.h
         ${GRIMWARDEN_GENERATED_INCLUDE_DIR}/Service/DataBase/Finders/${table}Finder.h)
    list(APPEND generated_sources ${GRIMWARDEN_GENERATED_INCLUDE_DIR}/${folder}/${table}.cpp)
  endforeach()
endforeach()
list(REMOVE_DUPLICATES generated_schemas)

add_custom_command(
  OUTPUT ${generated_headers} ${generated_sources} ${generated_schemas}
  COMMAND recordgen ${CMAKE_SOURCE_DIR} ${GRIMWARDEN_GENERATED_INCLUDE_DIR}
          ${GRIMWARDEN_TABLE_DESCRIPTIONS}
  DEPENDS recordgen ${GRIMWARDEN_TABLE_DESCRIPTIONS}
  COMMENT "Generating the record classes and schemas from the table descriptions"
  VERBATIM)
add_custom_target(records DEPENDS ${generated_headers} ${generated_sources} ${generated_schemas})
set(GRIMWARDEN_GENERATED_TARGET records)
set(GRIMWARDEN_GENERATED_SOURCES ${generated_sources})

foreach(schema_file ${generated_schemas})
  get_filename_component(database ${schema_file} NAME_WE)
  set_property(GLOBAL APPEND PROPERTY GRIMWARDEN_SCHEMA_${database} ${schema_file})
endforeach()
