# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# cmake -DFOLDER=<folder> [-DROOT=<folder the names are given from>] -P connect_lock.cmake
#
# Fails, naming each file and line, where a C++ source below FOLDER connects
# a signal itself (`connect(`, `QObject::connect(`, `x.connect(`) instead of
# through platform::connectHandler, which runs the handler where its errors
# are caught. Comments, string and character literals are passed over, and
# `disconnect(` and `connectHandler(` are other names.
if(NOT FOLDER)
  message(FATAL_ERROR "usage: cmake -DFOLDER=<folder> -P connect_lock.cmake")
endif()
if(NOT ROOT)
  set(ROOT "${FOLDER}")
endif()

file(GLOB_RECURSE sources LIST_DIRECTORIES false "${FOLDER}/*.cpp" "${FOLDER}/*.h")
list(SORT sources)
set(plain_connects "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH name "${ROOT}" "${source}")
  file(READ "${source}" text)
  set(number 0)
  set(in_comment FALSE)
  # Line by line, cut from the text itself: a list of the lines would split
  # at the code's semicolons and join at its brackets.
  while(NOT text STREQUAL "")
    math(EXPR number "${number} + 1")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${end} line)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${text}" ${end} -1 text)
    endif()
    # The code of the line, without its comments and literals.
    set(code "")
    set(rest "${line}")
    while(NOT rest STREQUAL "")
      if(in_comment)
        string(FIND "${rest}" "*/" end)
        if(end EQUAL -1)
          break()
        endif()
        math(EXPR end "${end} + 2")
        string(SUBSTRING "${rest}" ${end} -1 rest)
        set(in_comment FALSE)
        continue()
      endif()
      string(REGEX MATCH "^[^\"'/]+" head "${rest}")
      string(APPEND code "${head}")
      string(LENGTH "${head}" length)
      string(SUBSTRING "${rest}" ${length} -1 rest)
      if(rest MATCHES "^//" OR rest STREQUAL "")
        break()
      elseif(rest MATCHES "^/\\*")
        string(SUBSTRING "${rest}" 2 -1 rest)
        string(APPEND code " ")
        set(in_comment TRUE)
      elseif(rest MATCHES "^/")
        string(SUBSTRING "${rest}" 1 -1 rest)
        string(APPEND code "/")
      elseif(rest MATCHES "^\"([^\"\\\\]|\\\\.)*\"(.*)$" OR rest MATCHES "^'([^'\\\\]|\\\\.)*'(.*)$")
        set(rest "${CMAKE_MATCH_2}")
        string(APPEND code " ")
      else()
        # A literal left open at the end of the line.
        break()
      endif()
    endwhile()
    if(code MATCHES "(^|[^A-Za-z0-9_])connect[ \t]*\\(")
      string(STRIP "${line}" shown)
      string(APPEND plain_connects "${name}:${number}: ${shown}\n")
    endif()
  endwhile()
endforeach()

if(NOT plain_connects STREQUAL "")
  message(FATAL_ERROR "Signals connected without platform::connectHandler, whose handler "
    "would run where no error is caught:\n${plain_connects}")
endif()
list(LENGTH sources count)
message(STATUS "${count} files connect signals only through platform::connectHandler")
