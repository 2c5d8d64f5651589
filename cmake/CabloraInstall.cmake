# Where an installed game finds its shipped data, the install rules and the Debian package.
include(GNUInstallDirs)

# The shared data folder is found from the executable's own path: the path from bin/ to
# share/cablora, and the build tree whose executables play the source tree's data/ instead.
file(RELATIVE_PATH CABLORA_DATA_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/cablora")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/platform/services/shared_data_folder.cpp
  TARGET_DIRECTORY cablora_platform APPEND PROPERTY COMPILE_DEFINITIONS
  "CABLORA_BUILD_TREE=\"${PROJECT_BINARY_DIR}\""
  "CABLORA_SOURCE_DATA_FOLDER=\"${PROJECT_SOURCE_DIR}/data\""
  "CABLORA_DATA_FROM_BIN=\"${CABLORA_DATA_FROM_BIN}\"")

# What `cmake --install` puts under the prefix: the two programs in bin/, the shipped packs and the
# page about more puzzles in share/cablora/, and what a desktop needs to list the game.
set(CABLORA_APP_ID org.cablora.Cablora)
install(TARGETS cablora cablora-puzzles RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
file(GLOB CABLORA_SHIPPED_PACKS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.pdb ${PROJECT_SOURCE_DIR}/data/*.PDB)
install(FILES ${CABLORA_SHIPPED_PACKS} ${PROJECT_SOURCE_DIR}/data/more-puzzles.html
        ${PROJECT_SOURCE_DIR}/packaging/screenshot.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/cablora)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${CABLORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The version appears in the manual pages and the metainfo as CMake's project version says.
set(CABLORA_SCREENSHOT_URL "https://cablora.org/screenshot.png" CACHE STRING
    "Web address of the screenshot that software centres show (a copy ships in share/cablora/)")
configure_file(packaging/${CABLORA_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/${CABLORA_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/cablora.6.in ${PROJECT_BINARY_DIR}/packaging/cablora.6 @ONLY)
configure_file(packaging/cablora-puzzles.6.in ${PROJECT_BINARY_DIR}/packaging/cablora-puzzles.6 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${CABLORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_BINARY_DIR}/packaging/cablora.6 ${PROJECT_BINARY_DIR}/packaging/cablora-puzzles.6
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The icon in every size of the theme, drawn by the art tool from the program's own icon pictures.
set(CABLORA_ICON_THEME ${PROJECT_BINARY_DIR}/packaging/icons)
add_custom_command(OUTPUT ${CABLORA_ICON_THEME}/scalable/apps/${CABLORA_APP_ID}.svg
  COMMAND cablora-art --desktop-icons ${CABLORA_ICON_THEME} ${CABLORA_APP_ID}
  DEPENDS cablora-art
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${CABLORA_ICON_THEME}/scalable/apps/${CABLORA_APP_ID}.svg)
install(DIRECTORY ${CABLORA_ICON_THEME}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The licences: the game's copyright file, with the licence of the font it draws its text with.
file(READ ${PROJECT_SOURCE_DIR}/packaging/copyright CABLORA_COPYRIGHT)
file(READ ${PROJECT_SOURCE_DIR}/platform/text/DEJAVU-LICENSE CABLORA_FONT_LICENSE)
file(WRITE ${PROJECT_BINARY_DIR}/packaging/copyright "${CABLORA_COPYRIGHT}\n${CABLORA_FONT_LICENSE}")
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cablora)

# `cpack -G DEB` in the build folder: cablora_<version>_<arch>.deb, its library dependencies found
# by dpkg-shlibdeps from the binaries themselves.
# The package is made from what the build made: cpack does not rebuild the whole tree (tests included)
# first, so building it in a test costs only the install and the compression.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME cablora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Cablora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-rotation puzzle: wire every computer to a server")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "tile-rotation puzzle: wire every computer to a server
 A board of 10 by 9 tiles holds cables, computers and servers. Every tap
 turns one tile a quarter turn; pieces linked to a server through matching
 connectors light up. A puzzle is solved when every computer is powered.
 .
 Four packs with 810 puzzles come with the game; some wrap around the
 board's edges, some limit the number of turns. The package also holds
 cablora-puzzles, the tool that makes, checks and draws puzzle packs.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Cablora developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
