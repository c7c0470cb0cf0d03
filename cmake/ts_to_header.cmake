# cmake -DTS=file.ts -DOUT=header.h -P ts_to_header.cmake
cmake_minimum_required(VERSION 3.25)
# The translations of the context "Core" of a Qt .ts file as a C++ table of
# UTF-8 pairs, for the windowless runner, which has no Qt to read them.
file(READ ${TS} ts)
string(FIND "${ts}" "<name>Window</name>" end)
if(end GREATER -1)
  string(SUBSTRING "${ts}" 0 ${end} ts)
endif()

function(unescape var text)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${var} "${text}" PARENT_SCOPE)
endfunction()

set(body "")
while(TRUE)
  string(FIND "${ts}" "<message>" start)
  if(start EQUAL -1)
    break()
  endif()
  string(FIND "${ts}" "</message>" stop)
  math(EXPR length "${stop} - ${start}")
  string(SUBSTRING "${ts}" ${start} ${length} message)
  math(EXPR rest "${stop} + 10")
  string(SUBSTRING "${ts}" ${rest} -1 ts)
  if(NOT message MATCHES "<source>([^<]*)</source>")
    continue()
  endif()
  set(source "${CMAKE_MATCH_1}")
  # An unfinished or vanished translation is none.
  if(NOT message MATCHES "<translation>([^<]*)</translation>")
    continue()
  endif()
  set(translation "${CMAKE_MATCH_1}")
  unescape(source "${source}")
  unescape(translation "${translation}")
  string(APPEND body "    {R\"zk(${source})zk\", R\"zk(${translation})zk\"},\n")
endwhile()

file(WRITE ${OUT}.tmp "// Made by cmake/ts_to_header.cmake from ${TS}: do not edit.
#pragma once
#include <string_view>

namespace zk {

struct TranslatedText {
    std::string_view source;       // UTF-8, as the core holds it in Windows-1252
    std::string_view translation;  // UTF-8
};

inline constexpr TranslatedText EnglishCoreTexts[] = {
${body}};

}  // namespace zk
")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUT}.tmp ${OUT})
file(REMOVE ${OUT}.tmp)
