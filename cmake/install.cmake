# SPDX-FileCopyrightText: 2026 Pelloria Pro developers
# SPDX-License-Identifier: MIT

# Where `cmake --install <build> --prefix <prefix>` puts the game, in the GNU
# folders under the prefix:
#   <bindir>/pelloria-pro                          the program
#   <libdir>/pelloria-pro/                         its sound and speech modules
#   <datadir>/pelloria-pro/                        its pictures, sounds and help texts
#   <datadir>/applications/pelloria-pro.desktop    the desktop's menu entry
#   <datadir>/icons/hicolor/<n>x<n>/apps/pelloria-pro.png
#   <datadir>/metainfo/<id>.metainfo.xml           what software centres show
#   <datadir>/doc/pelloria-pro/LICENSE             the licence (MIT)
# The program finds its modules and its data folder from its own folder, by
# the relative paths computed from these folders in the root CMakeLists.txt,
# so an installed tree still works when it is moved elsewhere.
# They link only libraries of the system: no search path of their own once
# installed (Qt's project set-up would add $ORIGIN and $ORIGIN/../lib).
set_target_properties(pelloria-pro pelloria-audio-sdl pelloria-speech-flite PROPERTIES
  INSTALL_RPATH "")
install(TARGETS pelloria-pro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS pelloria-audio-sdl pelloria-speech-flite
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/pelloria-pro)
install(DIRECTORY ${PELLORIA_RESOURCES_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pelloria-pro)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/pelloria-pro.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${PELLORIA_ICONS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${PELLORIA_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSES/MIT.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pelloria-pro RENAME LICENSE)

# The tests of the installed game and of the files installed with it; a tool
# a test runs that is not installed makes it skip (PELLORIA_NEEDS_TOOLS).
if(NOT BUILD_TESTING)
  return()
endif()

# The installed game, moved to another folder, started headless: it must take
# every file it reads from the installed tree and nothing from the build tree.
add_test(NAME installed_game_uses_installed_files
  COMMAND ${PELLORIA_NEEDS_TOOLS} strace -- bash ${PROJECT_SOURCE_DIR}/tests/install/installed_game.sh
          ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
          ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBDIR} ${CMAKE_INSTALL_DATADIR})
set_tests_properties(installed_game_uses_installed_files PROPERTIES LABELS install TIMEOUT 300
  SKIP_RETURN_CODE 77)
# Not even a hint: a hint names, among others, a missing main category.
add_test(NAME desktop_entry_is_valid
  COMMAND ${PELLORIA_NEEDS_TOOLS} desktop-file-validate -- sh -c "out=$(desktop-file-validate \"$0\" 2>&1) && [ -z \"$out\" ] || { echo \"$out\"; exit 1; }"
          ${PROJECT_SOURCE_DIR}/desktop/pelloria-pro.desktop)
set_tests_properties(desktop_entry_is_valid PROPERTIES LABELS install SKIP_RETURN_CODE 77)
# What software centres read: no error and no warning, with the pedantic
# hints shown (the notes that stay are explained in the file). Some versions
# of appstreamcli pass a file with warnings, so they are looked for as well.
add_test(NAME metainfo_is_valid
  COMMAND ${PELLORIA_NEEDS_TOOLS} appstreamcli -- sh -c "out=$(appstreamcli validate --pedantic --no-net \"$0\" 2>&1); rc=$?; echo \"$out\"; [ $rc -eq 0 ] && ! echo \"$out\" | grep -q '^W:'"
          ${PELLORIA_METAINFO})
set_tests_properties(metainfo_is_valid PROPERTIES LABELS install SKIP_RETURN_CODE 77)
# Every file of the source tree states its copyright and licence (REUSE).
# reuse leaves out what git ignores, the build trees among them; a source
# tree that is no git checkout (a release tarball with the build inside) can
# only be judged by hand.
add_test(NAME licence_reuse_lint
  COMMAND ${PELLORIA_NEEDS_TOOLS} git reuse -- sh -c "if git -C \"$0\" rev-parse --is-inside-work-tree >/dev/null 2>&1; then exec reuse --root \"$0\" lint; else echo 'not a git checkout: reuse lint skipped'; exit 77; fi"
          ${PROJECT_SOURCE_DIR})
set_tests_properties(licence_reuse_lint PROPERTIES LABELS install SKIP_RETURN_CODE 77)
