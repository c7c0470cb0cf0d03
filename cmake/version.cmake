# The version: major and minor written here, and as last part the number of
# commits in the history, so that every build of main is newer than the one
# before and apt upgrades it. Included before project(), which takes it.
# Without git or its history (a tarball) the last part is 0.
#
# Also the commit and its time, which date the package's changelog, the
# metainfo's release and the man pages, so that one commit always builds the
# same files: ZELKOTRA_COMMIT (empty without git) and ZELKOTRA_COMMIT_EPOCH.
set(ZELKOTRA_VERSION_MAJOR_MINOR 0.1)

set(ZELKOTRA_COMMIT_COUNT 0)
set(ZELKOTRA_COMMIT "")
string(TIMESTAMP ZELKOTRA_COMMIT_EPOCH "%s" UTC)
find_program(ZELKOTRA_GIT git)
if(ZELKOTRA_GIT)
  execute_process(COMMAND ${ZELKOTRA_GIT} log -1 --format=%h%n%ct
                  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                  OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE failed ERROR_QUIET)
  execute_process(COMMAND ${ZELKOTRA_GIT} rev-list --count HEAD
                  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                  OUTPUT_VARIABLE count OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  execute_process(COMMAND ${ZELKOTRA_GIT} rev-parse --absolute-git-dir
                  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
                  OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT failed AND count MATCHES "^[0-9]+$" AND head MATCHES "^([0-9a-f]+)\n([0-9]+)$")
    set(ZELKOTRA_COMMIT_COUNT ${count})
    set(ZELKOTRA_COMMIT ${CMAKE_MATCH_1})
    set(ZELKOTRA_COMMIT_EPOCH ${CMAKE_MATCH_2})
    # A commit or a checkout writes this log: the next build configures
    # anew and takes the new count.
    if(EXISTS ${git_dir}/logs/HEAD)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
    endif()
  endif()
endif()
if(ZELKOTRA_COMMIT STREQUAL "")
  message(STATUS "No git history here: the version ends in .0")
endif()
set(ZELKOTRA_VERSION ${ZELKOTRA_VERSION_MAJOR_MINOR}.${ZELKOTRA_COMMIT_COUNT})

# zelkotra_commit_time(VAR FORMAT): the commit's time in string(TIMESTAMP)'s
# FORMAT, in UTC.
function(zelkotra_commit_time var format)
  set(before "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${ZELKOTRA_COMMIT_EPOCH})
  string(TIMESTAMP time "${format}" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${before}")
  set(${var} "${time}" PARENT_SCOPE)
endfunction()
