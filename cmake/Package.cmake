# Builds the sample package into ${GRIMWARDEN_PACKAGE_DIR}: the files of Resources/ as they
# stand, plus whatever the data pipeline derives from them (see cmake/Data.cmake when present).
set(GRIMWARDEN_PACKAGE_DIR ${CMAKE_BINARY_DIR}/package)

add_custom_target(package ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/Resources
          ${GRIMWARDEN_PACKAGE_DIR}/Resources
  COMMENT "Copying the sample package"
  VERBATIM)

include(${CMAKE_SOURCE_DIR}/cmake/Data.cmake OPTIONAL)
