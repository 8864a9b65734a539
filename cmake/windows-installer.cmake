# The Windows installer examhost-setup.exe (target `installer`, part of the mingw build): the Windows
# programs built here, the sample site and its configuration, packed by makensis (scripts/make-windows-setup).
# The Windows builds of nginx and php-cgi are not in Debian: EXAMHOST_WINDOWS_SERVERS names a folder that
# is laid over the installed server folder (nginx/nginx.exe, php/php-cgi.exe with PHP's files); without it
# the installer is built without them and says so. EXAMHOST_SIGNING_CERTIFICATE signs the programs and the
# installer with the publisher's certificate.
set(EXAMHOST_WINDOWS_SERVERS "" CACHE PATH
    "Folder with the Windows builds of the servers for the installer: nginx/nginx.exe and php/php-cgi.exe")
# The publisher's code-signing certificate: the programs and the installer are signed with it when given.
set(EXAMHOST_SIGNING_CERTIFICATE "" CACHE FILEPATH
    "PKCS#12 file with the publisher's code-signing certificate and key (programs and installer are signed)")
set(EXAMHOST_SIGNING_PASSWORD_FILE "" CACHE FILEPATH "File holding the password of the PKCS#12 file")
set(EXAMHOST_SIGNING_TIMESTAMP "" CACHE STRING "Address of a time-stamping server for the signatures")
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
foreach(program examhost examscore)
  if(TARGET ${program})
    list(APPEND setup_programs ${program})
  endif()
endforeach()
file(GLOB_RECURSE setup_site_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/site/*)
add_custom_command(
  OUTPUT ${EXAMHOST_SETUP}
  COMMAND ${CMAKE_COMMAND} -E env EXAMHOST_SIGNING_CERTIFICATE=${EXAMHOST_SIGNING_CERTIFICATE}
          EXAMHOST_SIGNING_PASSWORD_FILE=${EXAMHOST_SIGNING_PASSWORD_FILE}
          EXAMHOST_SIGNING_TIMESTAMP=${EXAMHOST_SIGNING_TIMESTAMP}
          ${CMAKE_SOURCE_DIR}/scripts/make-windows-setup ${CMAKE_BINARY_DIR} ${EXAMHOST_SETUP} ${PROJECT_VERSION}
          ${EXAMHOST_WINDOWS_SERVERS}
  DEPENDS ${setup_programs} ${setup_site_files} ${CMAKE_SOURCE_DIR}/packaging/windows/examhost-setup.nsi
          ${CMAKE_SOURCE_DIR}/scripts/make-windows-setup ${CMAKE_SOURCE_DIR}/scripts/make-install-tree
  COMMENT "Building the Windows installer examhost-setup.exe"
  VERBATIM)
add_custom_target(installer ALL DEPENDS ${EXAMHOST_SETUP})
