# The Debian packages of one build (scripts/package.sh makes them):
#   zelkotra-run  the runner, the examples and the grading README; links only
#                 the C and C++ runtimes, so a grading server needs no Qt;
#   zelkotra      the window, its help texts, menu entry, icon, file types
#                 and metainfo, depending on the zelkotra-run of the same build.
# Each has its copyright, changelog.Debian.gz and README in
# share/doc/PACKAGE. dpkg-shlibdeps reads the libraries the programs link, so
# installing a package with apt pulls in what it needs; dpkg gives the
# architecture.

# A placeholder until the project has an address of its own: lintian accepts
# its form, and mail to the reserved .example domain reaches no one.
set(ZELKOTRA_MAINTAINER "Zelkotra developers <zelkotra@zelkotra.example>" CACHE STRING
    "The packages' Maintainer field, also the changelog's signature")
set(ZELKOTRA_DEB_VERSION ${PROJECT_VERSION}-1)

find_program(ZELKOTRA_GZIP gzip REQUIRED)
set(ZELKOTRA_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)

# The copyright file in Debian's machine-readable format, made from LICENSE
# so that the licence is written in one place.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE license_lines)
list(GET license_lines 2 notice)
string(REGEX REPLACE "^Copyright \\(c\\) " "" holders "${notice}")
list(SUBLIST license_lines 4 -1 license_text)
string(CONCAT copyright "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
       "Upstream-Name: Zelkotra\n\nFiles: *\nCopyright: ${holders}\nLicense: Expat\n")
foreach(line IN LISTS license_text)
  if(line STREQUAL "")
    string(APPEND copyright " .\n")
  else()
    string(APPEND copyright " ${line}\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${ZELKOTRA_PACKAGING_DIR}/copyright CONTENT "${copyright}" @ONLY)

# One changelog entry for the build, dated by its commit.
zelkotra_commit_time(changelog_date "%a, %d %b %Y %H:%M:%S +0000")
if(ZELKOTRA_COMMIT STREQUAL "")
  set(changelog_change "Built from sources without a git history.")
else()
  set(changelog_change "Built from commit ${ZELKOTRA_COMMIT}.")
endif()
file(CONFIGURE OUTPUT ${ZELKOTRA_PACKAGING_DIR}/changelog.Debian CONTENT
"zelkotra (${ZELKOTRA_DEB_VERSION}) unstable; urgency=medium

  * ${changelog_change}

 -- ${ZELKOTRA_MAINTAINER}  ${changelog_date}
" @ONLY)

# zelkotra_gzip(TARGET FILE [NAME]): FILE compressed as Debian wants
# (gzip -9n: no name, no time) into the packaging folder as NAME.gz
# (default: FILE's name); the target makes it.
function(zelkotra_gzip target file)
  if(ARGC GREATER 2)
    set(name ${ARGV2})
  else()
    get_filename_component(name ${file} NAME)
  endif()
  set(copy ${ZELKOTRA_PACKAGING_DIR}/${target}/${name})
  add_custom_command(OUTPUT ${copy}.gz
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${ZELKOTRA_PACKAGING_DIR}/${target}
                     COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
                     COMMAND ${ZELKOTRA_GZIP} -9nf ${copy}
                     DEPENDS ${file} VERBATIM)
  set_property(TARGET ${target} APPEND PROPERTY SOURCES ${copy}.gz)
  set(ZELKOTRA_GZIPPED ${copy}.gz PARENT_SCOPE)
endfunction()

# zelkotra_package_docs(PACKAGE COMPONENT README): share/doc/PACKAGE.
function(zelkotra_package_docs package component readme)
  set(target ${package}_docs)
  add_custom_target(${target} ALL)
  set(docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package})
  zelkotra_gzip(${target} ${ZELKOTRA_PACKAGING_DIR}/changelog.Debian)
  set(changelog ${ZELKOTRA_GZIPPED})
  zelkotra_gzip(${target} ${readme})
  install(FILES ${ZELKOTRA_PACKAGING_DIR}/copyright ${changelog} ${ZELKOTRA_GZIPPED}
          DESTINATION ${docdir} COMPONENT ${component})
endfunction()

zelkotra_package_docs(zelkotra-run runner ${PROJECT_SOURCE_DIR}/runner/README.md)
if(ZELKOTRA_GUI)
  zelkotra_package_docs(zelkotra window ${PROJECT_SOURCE_DIR}/README.md)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_PACKAGE_NAME zelkotra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_CONTACT "${ZELKOTRA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SOURCE zelkotra)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

# The first line of a description is the summary; CPack indents the rest.
set(CPACK_DEBIAN_RUNNER_PACKAGE_NAME zelkotra-run)
set(CPACK_COMPONENT_RUNNER_DESCRIPTION
"run and grade Zelkotra microprograms without a window
zelkotra-run loads the microprograms and RAM files of Zelkotra, a teaching
simulator of a tiny microprogrammed 8-bit processor, presses the clock in a
run mode and prints the final state, as JSON or with a trace of every cycle.
With a suite of tests it grades a class's microprograms on all cores and
prints a table of what passed. It needs no display and no Qt. The package
holds example microprograms, RAM programs and a grading suite.")
# Builds before the split held the runner in the window's package.
set(CPACK_DEBIAN_RUNNER_PACKAGE_BREAKS "zelkotra (<< ${ZELKOTRA_DEB_VERSION})")
set(CPACK_DEBIAN_RUNNER_PACKAGE_REPLACES "zelkotra (<< ${ZELKOTRA_DEB_VERSION})")

set(CPACK_COMPONENTS_ALL runner)
if(ZELKOTRA_GUI)
  list(APPEND CPACK_COMPONENTS_ALL window)
  set(CPACK_DEBIAN_WINDOW_PACKAGE_NAME zelkotra)
  set(CPACK_COMPONENT_WINDOW_DEPENDS runner)
  # The toolkit's own buttons and dialogs in German; without it they are English.
  set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS qt6-translations-l10n)
  set(CPACK_COMPONENT_WINDOW_DESCRIPTION
"teaching simulator of a microprogrammed 8-bit processor
Zelkotra shows the data path of a tiny processor (registers AX, BX, IP, OP,
DR, AR, an ALU and sixteen gates), a microprogram store of 256 rows and a
256-byte RAM. Gates are worked by hand or driven by the microprogram, one
phase, cycle, instruction or whole run at a time, each transfer animated.
The interface is German, and every text can be shown in English.")
endif()
include(CPack)
