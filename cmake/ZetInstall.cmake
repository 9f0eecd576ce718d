# Installed layout: the programs in bin/, the archiver front-ends in
# lib/zetfl/frontends/ (found from the installed zetfl), the man pages, the
# sample board and zetboard's description format in share/. A Debian
# package is made from the same rules.
include(GNUInstallDirs)

set(ZET_INSTALLED_PROGRAMS zetfl zetcmd screenview zetboard)
if(TARGET zetfile)
  list(APPEND ZET_INSTALLED_PROGRAMS zetfile)
endif()
install(TARGETS ${ZET_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(name PKZIP PKUNZIP ARJ LHA RAR)
  install(TARGETS frontend_${name} RUNTIME DESTINATION lib/zetfl/frontends)
endforeach()

# Man pages: written once in scdoc under docs/, converted at build time.
find_program(ZET_SCDOC scdoc REQUIRED)
set(ZET_MAN_OUTPUTS)
foreach(page zetfl.1 zetfile.1 zetcmd.1 screenview.1 zetboard.1 zetfl.cfg.5)
  set(source ${CMAKE_SOURCE_DIR}/docs/${page}.scd)
  set(output ${CMAKE_BINARY_DIR}/man/${page})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${ZET_SCDOC} < ${source} > ${output}
    DEPENDS ${source} VERBATIM)
  list(APPEND ZET_MAN_OUTPUTS ${output})
  string(REGEX MATCH "[0-9]$" section ${page})
  if(NOT page STREQUAL zetfile.1 OR TARGET zetfile)
    install(FILES ${output} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endif()
endforeach()
add_custom_target(man_pages ALL DEPENDS ${ZET_MAN_OUTPUTS})

install(DIRECTORY ${CMAKE_SOURCE_DIR}/samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zetfl/samples)
# The description format zetboard(1) refers to.
install(FILES ${CMAKE_SOURCE_DIR}/tools/boardfixture/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zetfl
        RENAME zetboard.md)

set(CPACK_PACKAGE_NAME zetfl)
set(CPACK_PACKAGE_VERSION 10.25)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "file lists, web pages and screens of a TriBBS board")
set(CPACK_PACKAGE_CONTACT "ZetFL team <zetfl@localhost>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "zip, unzip, arj, jlha-utils, unar")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
include(CPack)
