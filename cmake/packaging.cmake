# The Debian packages (CPack DEB, built by scripts/make-deb):
#   examhost         the host, the command-line scorer and the updater in /usr/lib/examhost, links in
#                    /usr/bin, the template every user's copy is made from in /usr/share/examhost, the
#                    desktop entry, icon, AppStream metadata and manual pages;
#   examhost-office  the LibreOffice module the scorers load when they first need Word or Excel, with the
#                    office it needs. The host works without it (Word and Excel then score -1).
# Both come with -dbgsym packages holding the debug symbols stripped from the programs.
set(PACKAGE_ID io.examhost.ExamHost)
set(PROGRAM_DIR lib/examhost)
set(TEMPLATE_DIR share/examhost)
set(PACKAGING ${CMAKE_SOURCE_DIR}/packaging/linux)
set(STAGED ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS examhost examscore update RUNTIME DESTINATION ${PROGRAM_DIR} COMPONENT host)
if(TARGET examhost_office_uno)
  install(TARGETS examhost_office_uno LIBRARY DESTINATION ${PROGRAM_DIR} COMPONENT office)
endif()

# The marker that makes the program folder a read-only template (src/app/instance_tree.h): the data
# folder relative to it, and the version, so that an upgrade refreshes every user's copy.
file(WRITE ${STAGED}/instance-template "../../${TEMPLATE_DIR}\n${PROJECT_VERSION}\n")
install(FILES ${STAGED}/instance-template DESTINATION ${PROGRAM_DIR} COMPONENT host)
foreach(program examhost examscore)
  install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
                file(CREATE_LINK ../${PROGRAM_DIR}/${program} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/${program}\" SYMBOLIC)"
          COMPONENT host)
endforeach()

# The template: the configuration in the program's code page and the servers' configuration. The exam
# site itself (server/nginx/html) comes from the exam's publisher, not with the package.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/site/conf/global.ini)
execute_process(COMMAND iconv -f UTF-8 -t GBK ${CMAKE_SOURCE_DIR}/site/conf/global.ini
                OUTPUT_FILE ${STAGED}/global.ini COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${STAGED}/global.ini DESTINATION ${TEMPLATE_DIR}/conf COMPONENT host)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/site/server/nginx/conf DESTINATION ${TEMPLATE_DIR}/server/nginx COMPONENT host)
install(FILES ${CMAKE_SOURCE_DIR}/site/server/php/php.ini DESTINATION ${TEMPLATE_DIR}/server/php COMPONENT host)

install(FILES ${PACKAGING}/${PACKAGE_ID}.desktop DESTINATION share/applications COMPONENT host)
install(FILES ${CMAKE_SOURCE_DIR}/src/ui/gtk/resources/icon.png DESTINATION share/icons/hicolor/64x64/apps
        RENAME ${PACKAGE_ID}.png COMPONENT host)
configure_file(${PACKAGING}/${PACKAGE_ID}.metainfo.xml ${STAGED}/${PACKAGE_ID}.metainfo.xml @ONLY)
install(FILES ${STAGED}/${PACKAGE_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT host)
# Manual pages: those of docs/man, and ours for any program it does not describe yet.
foreach(page examhost.1 examscore.1)
  set(source ${PACKAGING}/man/${page})
  if(EXISTS ${CMAKE_SOURCE_DIR}/docs/man/${page})
    set(source ${CMAKE_SOURCE_DIR}/docs/man/${page})
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(ARCHIVE_CREATE OUTPUT ${STAGED}/${page}.gz PATHS ${source} FORMAT raw COMPRESSION GZip)
  install(FILES ${STAGED}/${page}.gz DESTINATION share/man/man1 COMPONENT host)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME examhost)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "examhost developers <examhost@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL host office)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Strips the programs, keeping their debug symbols in the -dbgsym packages.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_HOST_PACKAGE_NAME examhost)
set(CPACK_DEBIAN_HOST_DESCRIPTION "accounting exam simulator: the exam window and its scorers
Shows the exam site in a fixed window, runs its private web server, opens the operation
questions' files and scores the candidate's answers at hand-in. One installation serves every
user of the computer, each with a copy of the exam of their own.")
# The site's servers, and the desktop's opener for the questions' files.
set(CPACK_DEBIAN_HOST_PACKAGE_DEPENDS "nginx-light | nginx, php-cgi, php-sqlite3, xdg-utils")
set(CPACK_DEBIAN_HOST_PACKAGE_RECOMMENDS "examhost-office")
set(CPACK_DEBIAN_OFFICE_PACKAGE_NAME examhost-office)
set(CPACK_DEBIAN_OFFICE_DESCRIPTION "accounting exam simulator: scoring Word and Excel questions
The LibreOffice module the exam host loads to read the candidate's Word and Excel documents.")
# Candidates edit their files in Writer and Calc; a headless machine may have the variants without
# the desktop parts instead, which conflict with them.
set(CPACK_DEBIAN_OFFICE_PACKAGE_DEPENDS
    "examhost (= ${PROJECT_VERSION}), libreoffice-writer | libreoffice-writer-nogui, libreoffice-calc | libreoffice-calc-nogui")
include(CPack)
