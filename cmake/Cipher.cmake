# The enciphered form of package files (engine/base/FileCipher.h). `filecipher` writes it; the
# function below enciphers files of Resources/ at build time, for a package that ships them
# enciphered. The sample package ships plain files, so today only the tests' enciphered
# fixtures are made this way.
add_executable(filecipher tools/filecipher/main.cpp)
target_link_libraries(filecipher PRIVATE engine)

set(GRIMWARDEN_CIPHER_KEY "" CACHE STRING
    "Key of the enciphered package files (a setting, not a secret; empty: the loader's default)")

# grimwarden_encipher_files(<target> <output folder> <name under Resources>...): the target
# writes <output folder>/<name> enciphered from Resources/<name>, for each name.
function(grimwarden_encipher_files target output_dir)
  set(key_argument)
  if(NOT GRIMWARDEN_CIPHER_KEY STREQUAL "")
    set(key_argument "${GRIMWARDEN_CIPHER_KEY}")
  endif()
  set(outputs)
  foreach(name ${ARGN})
    set(output ${output_dir}/${name})
    get_filename_component(folder ${output} DIRECTORY)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND filecipher ${CMAKE_SOURCE_DIR}/Resources/${name} ${output} ${key_argument}
      DEPENDS filecipher ${CMAKE_SOURCE_DIR}/Resources/${name}
      COMMENT "Enciphering ${name}"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} DEPENDS ${outputs})
endfunction()

# The engine tests read an enciphered picture and map beside their plain package copies.
if(TARGET engine_tests)
  set(GRIMWARDEN_ENCIPHERED_DIR ${CMAKE_BINARY_DIR}/generated/enciphered)
  grimwarden_encipher_files(enciphered_fixtures ${GRIMWARDEN_ENCIPHERED_DIR}
                            ui/logo/logo_CH.png map/map_1.tmx)
  add_dependencies(engine_tests enciphered_fixtures)
  target_compile_definitions(engine_tests PRIVATE
                             GRIMWARDEN_ENCIPHERED_DIR="${GRIMWARDEN_ENCIPHERED_DIR}"
                             GRIMWARDEN_CIPHER_KEY="${GRIMWARDEN_CIPHER_KEY}")
endif()

if(TARGET tools_tests)
  add_dependencies(tools_tests filecipher)
  target_compile_definitions(tools_tests PRIVATE GRIMWARDEN_FILECIPHER_PATH="$<TARGET_FILE:filecipher>")
endif()
