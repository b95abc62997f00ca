# The Windows resources of the game and config: the icon (made from config's
# icon pictures in data/, so both programs and the installer show the same
# pin and ball), a manifest and the version information, compiled by windres
# into each program.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(QUORVEX_ICON ${CMAKE_BINARY_DIR}/quorvex.ico)
add_custom_command(
  OUTPUT ${QUORVEX_ICON}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/bmp_to_ico.py ${QUORVEX_ICON}
          ${QUORVEX_DATA_DIR}/configicon32.bmp ${QUORVEX_DATA_DIR}/configicon16.bmp
  DEPENDS ${CMAKE_BINARY_DIR}/quorvex_data.stamp ${CMAKE_CURRENT_LIST_DIR}/bmp_to_ico.py
  COMMENT "Making quorvex.ico"
  VERBATIM)
add_custom_target(quorvex_icon DEPENDS ${QUORVEX_ICON})
add_dependencies(quorvex_icon quorvex_data)

function(qv_windows_resources target description)
  set(QUORVEX_RC_NAME ${target})
  set(QUORVEX_RC_DESCRIPTION ${description})
  set(QUORVEX_RC_ICON ${QUORVEX_ICON})
  set(QUORVEX_RC_MANIFEST ${CMAKE_BINARY_DIR}/resources/${target}.manifest)
  set(rc ${CMAKE_BINARY_DIR}/resources/${target}.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.manifest.in ${QUORVEX_RC_MANIFEST} @ONLY)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES
                              OBJECT_DEPENDS "${QUORVEX_ICON};${QUORVEX_RC_MANIFEST}")
  add_dependencies(${target} quorvex_icon)
endfunction()

qv_windows_resources(quorvex "Quorvex, ten-pin bowling")
qv_windows_resources(config "Quorvex settings")
