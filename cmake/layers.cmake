# Include paths by layer. Every folder of the sources is reached through a
# folder of its own in the build tree that holds one link to it, so a target
# sees exactly the folders it is given (its own and, through what it links,
# those below it); an include of any other folder is not found.
set(ZELKOTRA_LAYER_DIR ${CMAKE_BINARY_DIR}/layers)

# zelkotra_layer_include(TARGET FOLDER [PRIVATE]): the sources of TARGET may
# include "FOLDER/...", and so may every target that links TARGET unless
# PRIVATE is given.
function(zelkotra_layer_include target folder)
  set(dir ${ZELKOTRA_LAYER_DIR}/${folder})
  if(NOT EXISTS ${dir}/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if("${ARGV2}" STREQUAL "PRIVATE" OR type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${dir})
  else()
    target_include_directories(${target} PUBLIC ${dir})
  endif()
endfunction()

# zelkotra_layer(NAME FOLDER folder [SOURCES file...] [LINKS target...] [QT]):
# the static library of a folder (all its .cpp files unless SOURCES names
# them), linking the layers below it; QT runs moc on its sources.
function(zelkotra_layer name)
  cmake_parse_arguments(L "QT" "FOLDER" "SOURCES;LINKS" ${ARGN})
  if(NOT L_SOURCES)
    file(GLOB L_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${L_FOLDER}/*.cpp)
  endif()
  add_library(${name} STATIC ${L_SOURCES})
  zelkotra_layer_include(${name} ${L_FOLDER})
  target_link_libraries(${name} PUBLIC ${L_LINKS})
  if(L_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
endfunction()
