# The Windows installer examhost-setup.exe (target `installer`, part of the mingw build): the Windows
# programs built here, the sample site and its configuration, packed by makensis (scripts/make-windows-setup).
# The Windows builds of nginx and php-cgi are not in Debian: EXAMHOST_WINDOWS_SERVERS names a folder that
# is laid over the installed server folder (nginx/nginx.exe, php/php-cgi.exe with PHP's files); without it
# the installer is built without them and says so.
set(EXAMHOST_WINDOWS_SERVERS "" CACHE PATH
    "Folder with the Windows builds of the servers for the installer: nginx/nginx.exe and php/php-cgi.exe")
find_program(MAKENSIS_EXECUTABLE makensis)
if(NOT MAKENSIS_EXECUTABLE)
  message(WARNING "makensis not found (Debian package nsis): the Windows installer is not built")
  return()
endif()
if(NOT EXAMHOST_WINDOWS_SERVERS)
  message(WARNING "The Windows installer is built without nginx.exe and php-cgi.exe "
                  "(set EXAMHOST_WINDOWS_SERVERS to a folder with nginx/ and php/): "
                  "the exam site's publisher must put them into the installed server folder")
endif()

set(EXAMHOST_SETUP ${CMAKE_BINARY_DIR}/examhost-setup.exe)
set(setup_programs update)
if(TARGET examhost)
  list(APPEND setup_programs examhost)
endif()
file(GLOB_RECURSE setup_site_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/site/*)
add_custom_command(
  OUTPUT ${EXAMHOST_SETUP}
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/make-windows-setup ${CMAKE_BINARY_DIR} ${EXAMHOST_SETUP} ${PROJECT_VERSION}
          ${EXAMHOST_WINDOWS_SERVERS}
  DEPENDS ${setup_programs} ${setup_site_files} ${CMAKE_SOURCE_DIR}/packaging/windows/examhost-setup.nsi
          ${CMAKE_SOURCE_DIR}/scripts/make-windows-setup ${CMAKE_SOURCE_DIR}/scripts/make-install-tree
  COMMENT "Building the Windows installer examhost-setup.exe"
  VERBATIM)
add_custom_target(installer ALL DEPENDS ${EXAMHOST_SETUP})
