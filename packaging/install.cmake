# `cmake --install build --prefix DIR` makes DIR a self-contained game folder:
# quorvex, config, quorvex-check, data/ side by side, with desktop launchers
# and an icon
# (on Windows: quorvex.exe, config.exe, quorvex-check.exe, data\ and
# quorvex.ico, the folder the zip and the installer hold). The game runs from
# its own folder, so everything goes flat into the prefix.
if(WIN32)
  install(TARGETS quorvex config quorvex-check RUNTIME DESTINATION .)
  install(DIRECTORY ${QUORVEX_DATA_DIR}/ DESTINATION data)
  install(FILES ${QUORVEX_ICON} DESTINATION .)
  return()
endif()

foreach(program quorvex config quorvex-check)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION .)
  endif()
endforeach()
install(DIRECTORY ${QUORVEX_DATA_DIR}/ DESTINATION data OPTIONAL)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/quorvex.svg DESTINATION .)

# The launchers need the folder's absolute path, which is only known at
# install time (--prefix overrides the configured one).
install(CODE "
  foreach(name quorvex quorvex-config)
    file(READ \"${CMAKE_CURRENT_LIST_DIR}/\${name}.desktop.in\" text)
    string(REPLACE \"@QUORVEX_DIR@\" \"\${CMAKE_INSTALL_PREFIX}\" text \"\${text}\")
    file(WRITE \"\${CMAKE_INSTALL_PREFIX}/\${name}.desktop\" \"\${text}\")
    file(CHMOD \"\${CMAKE_INSTALL_PREFIX}/\${name}.desktop\"
         PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ WORLD_READ)
  endforeach()
  message(STATUS \"Installed the game folder \${CMAKE_INSTALL_PREFIX}\")
")
