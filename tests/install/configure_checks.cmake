# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# Configures the project into a scratch tree without tests (no build) and
# checks what configuring decides:
#   address       another home page and AppStream id reach the menu's web
#                 links (the generated header), the metainfo and its install
#                 rule; a home page or an id that cannot go into them as it
#                 stands stops configuring;
#   missing-font  configuring without one DejaVu file stops and names the
#                 file and the Debian package that holds it.
#
# cmake -DCASE=address|missing-font -DSOURCE=<source dir> -DWORK=<scratch folder>
#       -DGENERATOR=<generator> -P configure_checks.cmake
cmake_minimum_required(VERSION 3.25)

set(failures 0)
# A function, not a macro: a macro's arguments are parsed again, and a
# backslash in a value would be taken for an escape.
function(fail)
  string(JOIN "" text ${ARGN})
  message(SEND_ERROR "FAIL: ${text}")
  math(EXPR failures "${failures} + 1")
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# configure(NAME ARG...): a fresh tree WORK/NAME; sets `result` and `out`.
macro(configure name)
  file(REMOVE_RECURSE ${WORK}/${name})
  reconfigure(${name} ${ARGN})
endmacro()

# reconfigure(NAME ARG...): the same in WORK/NAME as it stands, whose
# compiler checks are kept.
function(reconfigure name)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/${name} -G ${GENERATOR} -DBUILD_TESTING=OFF ${ARGN}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE code)
  set(result ${code} PARENT_SCOPE)
  set(out "${output}" PARENT_SCOPE)
endfunction()

# file_has(FILE TEXT...): each TEXT appears in FILE.
function(file_has path)
  if(NOT EXISTS ${path})
    fail("${path} was not written")
    set(failures ${failures} PARENT_SCOPE)
    return()
  endif()
  file(READ ${path} content)
  foreach(text IN LISTS ARGN)
    string(FIND "${content}" "${text}" at)
    if(at EQUAL -1)
      fail("${path} does not hold: ${text}")
    endif()
  endforeach()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

if(CASE STREQUAL "address")
  set(home "https://games.example.org/pelloria")
  set(id "org.example.games.Pelloria")
  configure(other -DPELLORIA_HOMEPAGE=${home} -DPELLORIA_APPSTREAM_ID=${id})
  if(NOT result EQUAL 0)
    message("${out}")
    fail("configuring with another home page failed")
  else()
    file_has(${WORK}/other/src/ui/generated/web_address.h "#define PELLORIA_HOMEPAGE \"${home}\"")
    set(metainfo ${WORK}/other/desktop/${id}.metainfo.xml)
    file_has(${metainfo} "<id>${id}</id>" "<url type=\"homepage\">${home}</url>"
      "<image>${home}/screenshots/main-window.png</image>")
    if(EXISTS ${metainfo})
      file(READ ${metainfo} content)
      if(content MATCHES "pelloria-pro\\.example|example\\.pelloria_pro")
        fail("${metainfo} still names the default address or id")
      endif()
    endif()
    file_has(${WORK}/other/cmake_install.cmake "${metainfo}")
  endif()
  # Rows: the setting, what stops configuring. Neither value may hold a
  # character that C++ or XML would need quoted, nor a blank. Each row sets
  # both values, the other one good, in one tree.
  file(REMOVE_RECURSE ${WORK}/bad)
  foreach(bad IN ITEMS
      "PELLORIA_HOMEPAGE=${home}/" "PELLORIA_HOMEPAGE=games.example.org"
      "PELLORIA_HOMEPAGE=${home}?a=1&b=2" "PELLORIA_APPSTREAM_ID=Pelloria"
      [[PELLORIA_HOMEPAGE=https://games.example.org/pel"loria]]
      [[PELLORIA_HOMEPAGE=https://games.example.org/pel'loria]]
      [[PELLORIA_HOMEPAGE=https://games.example.org/pel<loria]]
      [[PELLORIA_HOMEPAGE=https://games.example.org/pel>loria]]
      [[PELLORIA_HOMEPAGE=https://games.example.org/pel\loria]]
      [[PELLORIA_HOMEPAGE=https://games.example.org/pel loria]]
      [[PELLORIA_APPSTREAM_ID=org.example.games.Pel"loria]]
      [[PELLORIA_APPSTREAM_ID=org.example.games.Pel'loria]]
      [[PELLORIA_APPSTREAM_ID=org.example.games.Pel<loria]]
      [[PELLORIA_APPSTREAM_ID=org.example.games.Pel>loria]]
      [[PELLORIA_APPSTREAM_ID=org.example.games.Pel\loria]]
      [[PELLORIA_APPSTREAM_ID=org.example.games.Pel loria]])
    string(REGEX MATCH "^[A-Z_]+" variable "${bad}")
    reconfigure(bad -DPELLORIA_HOMEPAGE=${home} -DPELLORIA_APPSTREAM_ID=${id} -D${bad})
    # The refusal's own words, so that another failure does not pass for it.
    string(REGEX REPLACE "[ \n]+" " " said "${out}")
    if(result EQUAL 0)
      fail("configuring with ${bad} went on")
    elseif(NOT said MATCHES "${variable} '.*' is no ")
      message("${out}")
      fail("configuring with ${bad} stopped without refusing ${variable}")
    endif()
  endforeach()
elseif(CASE STREQUAL "missing-font")
  # Rows: the face given a path that names no file, its file, its package,
  # and the package that must not be named.
  set(rows
    SANS_CONDENSED_BOLD DejaVuSansCondensed-Bold.ttf fonts-dejavu-extra fonts-dejavu-core
    SERIF_BOLD DejaVuSerif-Bold.ttf fonts-dejavu-core fonts-dejavu-extra)
  while(rows)
    list(POP_FRONT rows face file package other)
    configure(font -DPELLORIA_FONT_${face}=${WORK}/no-fonts/${file})
    if(result EQUAL 0)
      fail("configuring without ${file} went on")
      continue()
    endif()
    message("${out}")
    string(REGEX REPLACE "[ \n]+" " " said "${out}")
    foreach(need IN ITEMS "Font files not found: ${file}" "install Debian's ${package} ")
      string(FIND "${said}" "${need}" at)
      if(at EQUAL -1)
        fail("configuring without ${file} did not say: ${need}")
      endif()
    endforeach()
    string(FIND "${said}" "${other}" at)
    if(NOT at EQUAL -1)
      fail("configuring without ${file} names ${other}, which holds the others")
    endif()
  endwhile()
else()
  message(FATAL_ERROR "usage: cmake -DCASE=address|missing-font -DSOURCE=... -DWORK=... -DGENERATOR=... -P configure_checks.cmake")
endif()

file(REMOVE_RECURSE ${WORK})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} checks failed")
endif()
