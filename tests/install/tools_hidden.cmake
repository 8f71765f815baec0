# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# The tests that run an external tool start through needs_tools.sh. With all
# those tools hidden from the PATH, ctest must report each of them as
# skipped and none as failed. ctest runs them from a copy of the build's test
# files, so that its logs stay apart from those of the ctest running this.
#
# cmake -DBUILD=<build dir> -DWORK=<scratch folder> -DCTEST=<ctest> -P tools_hidden.cmake
cmake_minimum_required(VERSION 3.25)

# The tests that must be among them.
set(expected
  installed_game_uses_installed_files desktop_entry_is_valid metainfo_is_valid licence_reuse_lint
  x11_repaints_share_no_image_memory audio_server_comes_and_goes test_desktop_sandbox)

file(REMOVE_RECURSE ${WORK})
file(GLOB_RECURSE test_files RELATIVE ${BUILD} ${BUILD}/CTestTestfile.cmake)
foreach(file IN LISTS test_files)
  get_filename_component(folder ${WORK}/tests/${file} DIRECTORY)
  file(COPY ${BUILD}/${file} DESTINATION ${folder})
endforeach()

execute_process(COMMAND ${CTEST} --show-only=json-v1 --test-dir ${WORK}/tests
  OUTPUT_VARIABLE json RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "ctest could not list the tests")
endif()

# Each test started through needs_tools.sh, and the tools it names.
set(wrapped)
set(hidden)
string(JSON count LENGTH "${json}" tests)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" tests ${i} name)
  string(JSON script ERROR_VARIABLE none GET "${json}" tests ${i} command 1)
  if(NOT script MATCHES "/needs_tools\\.sh$")
    continue()
  endif()
  list(APPEND wrapped ${name})
  set(j 2)
  while(TRUE)
    string(JSON tool GET "${json}" tests ${i} command ${j})
    if(tool STREQUAL "--")
      break()
    endif()
    list(APPEND hidden ${tool})
    math(EXPR j "${j} + 1")
  endwhile()
endforeach()
foreach(name IN LISTS expected)
  if(NOT name IN_LIST wrapped)
    message(FATAL_ERROR "${name} is not started through needs_tools.sh")
  endif()
endforeach()
list(REMOVE_DUPLICATES hidden)

# A PATH of every program on this one but those tools: links in one folder,
# the first of a name winning as on the PATH.
set(path ${WORK}/bin)
file(MAKE_DIRECTORY ${path})
execute_process(COMMAND sh -c [[
  bin=$1
  shift
  IFS=:
  for folder in $PATH; do ln -s "$folder"/* "$bin"/ 2> /dev/null; done
  for tool in "$@"; do rm -f "$bin/$tool"; done
]] sh ${path} ${hidden})

list(JOIN wrapped "|" pattern)
message(STATUS "hidden: ${hidden}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PATH=${path} ${CTEST} --test-dir ${WORK}/tests
          --output-on-failure -R "^(${pattern})$"
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE result)
message("${out}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "with their tools hidden, tests failed")
endif()
foreach(name IN LISTS wrapped)
  if(NOT out MATCHES " ${name} \\.*\\*\\*\\*Skipped")
    message(FATAL_ERROR "with its tools hidden, ${name} was not reported as skipped")
  endif()
endforeach()
