# A Debian package of both programs with the help text, the examples, the
# menu entry, the icon and the file types (scripts/package.sh builds it).
# dpkg-shlibdeps reads the libraries the programs link, so installing the
# package with apt pulls in the Qt runtime.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelkotra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Zelkotra developers <zelkotra@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulator of a microprogrammed 8-bit processor")
# The summary is the first line of the control file's description; this text
# follows it, each line indented by CPack.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Zelkotra shows the data path of a tiny processor (registers AX, BX, IP, OP,
DR, AR, an ALU and sixteen gates), a microprogram store of 256 rows and a
256-byte RAM. Gates are worked by hand or driven by the microprogram, one
phase, cycle, instruction or whole run at a time, each transfer animated.
zelkotra-run runs microprograms without a window and grades a class's
microprograms with a suite of tests.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
