# Additional clean files
cmake_minimum_required(VERSION 3.16)

if("${CONFIG}" STREQUAL "" OR "${CONFIG}" STREQUAL "RelWithDebInfo")
  file(REMOVE_RECURSE
  "CMakeFiles/zelkotra_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/zelkotra_autogen.dir/ParseCache.txt"
  "CMakeFiles/zelkotra_gui_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/zelkotra_gui_autogen.dir/ParseCache.txt"
  "tests/CMakeFiles/core_tests_autogen.dir/AutogenUsed.txt"
  "tests/CMakeFiles/core_tests_autogen.dir/ParseCache.txt"
  "tests/core_tests_autogen"
  "zelkotra_autogen"
  "zelkotra_gui_autogen"
  )
endif()
