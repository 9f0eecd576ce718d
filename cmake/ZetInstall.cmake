# Installed layout: the programs in bin/, the archiver front-ends in
# lib/zetfl/frontends/ (found from the installed zetfl), the man pages and
# the sample board in share/. A Debian package is made from the same rules.
include(GNUInstallDirs)

set(ZET_INSTALLED_PROGRAMS zetfl zetcmd screenview zetboard)
if(TARGET zetfile)
  list(APPEND ZET_INSTALLED_PROGRAMS zetfile)
endif()
install(TARGETS ${ZET_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

foreach(name PKZIP PKUNZIP ARJ LHA RAR)
  install(TARGETS frontend_${name} RUNTIME DESTINATION lib/zetfl/frontends)
endforeach()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/samples/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zetfl/samples)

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
