# Where an installed game finds its shipped data, the install rules and the Debian package.
include(GNUInstallDirs)

# A game's programs go to games/ under the prefix, as on Debian, where /usr/games and /usr/local/games
# are on every user's PATH.
set(CABLORA_INSTALL_GAMESDIR games CACHE STRING "Folder under the prefix for the game's programs")

# The shared data folder is found from the executable's own path: the path from games/ to
# share/cablora, and the build tree whose executables play the source tree's data/ instead.
file(RELATIVE_PATH CABLORA_DATA_FROM_BIN "${CMAKE_INSTALL_PREFIX}/${CABLORA_INSTALL_GAMESDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/cablora")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/platform/services/shared_data_folder.cpp
  TARGET_DIRECTORY cablora_platform APPEND PROPERTY COMPILE_DEFINITIONS
  "CABLORA_BUILD_TREE=\"${PROJECT_BINARY_DIR}\""
  "CABLORA_SOURCE_DATA_FOLDER=\"${PROJECT_SOURCE_DIR}/data\""
  "CABLORA_DATA_FROM_BIN=\"${CABLORA_DATA_FROM_BIN}\"")

# What `cmake --install` puts under the prefix: the two programs in games/, the shipped packs and the
# page about more puzzles in share/cablora/, and what a desktop needs to list the game.
set(CABLORA_APP_ID org.cablora.Cablora)
install(TARGETS cablora cablora-puzzles RUNTIME DESTINATION ${CABLORA_INSTALL_GAMESDIR})
file(GLOB CABLORA_SHIPPED_PACKS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*.pdb ${PROJECT_SOURCE_DIR}/data/*.PDB)
install(FILES ${CABLORA_SHIPPED_PACKS} ${PROJECT_SOURCE_DIR}/data/more-puzzles.html
        ${PROJECT_SOURCE_DIR}/packaging/screenshot.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/cablora)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${CABLORA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The version appears in the manual pages and the metainfo as CMake's project version says. Software
# centres show a screenshot only from a web address; the project publishes the picture nowhere yet,
# so without a configured address the metainfo names no remote screenshot.
set(CABLORA_SCREENSHOT_URL "" CACHE STRING
    "Web address where the screenshot is published (a copy ships in share/cablora/); empty: none")
set(CABLORA_METAINFO_SCREENSHOTS "")
if(CABLORA_SCREENSHOT_URL)
  string(CONCAT CABLORA_METAINFO_SCREENSHOTS "\n  <screenshots>\n    <screenshot type=\"default\">\n"
    "      <caption>A puzzle with two servers, partly wired</caption>\n"
    "      <image>${CABLORA_SCREENSHOT_URL}</image>\n    </screenshot>\n  </screenshots>")
endif()
configure_file(packaging/${CABLORA_APP_ID}.metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/${CABLORA_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${CABLORA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual pages, installed compressed as Debian keeps them (gzip -9n:
# no name or time inside, so the same sources give the same bytes).
function(cablora_install_compressed template destination)
  get_filename_component(name ${template} NAME_WLE)
  set(configured ${PROJECT_BINARY_DIR}/packaging/${name})
  configure_file(${template} ${configured} @ONLY)
  execute_process(COMMAND gzip -9n -c ${configured} OUTPUT_FILE ${configured}.gz COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${configured}.gz DESTINATION ${destination})
endfunction()
cablora_install_compressed(packaging/cablora.6.in ${CMAKE_INSTALL_MANDIR}/man6)
cablora_install_compressed(packaging/cablora-puzzles.6.in ${CMAKE_INSTALL_MANDIR}/man6)

# The icon in every size of the theme, drawn by the art tool from the program's own icon pictures.
set(CABLORA_ICON_THEME ${PROJECT_BINARY_DIR}/packaging/icons)
add_custom_command(OUTPUT ${CABLORA_ICON_THEME}/scalable/apps/${CABLORA_APP_ID}.svg
  COMMAND cablora-art --desktop-icons ${CABLORA_ICON_THEME} ${CABLORA_APP_ID}
  DEPENDS cablora-art
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${CABLORA_ICON_THEME}/scalable/apps/${CABLORA_APP_ID}.svg)
install(DIRECTORY ${CABLORA_ICON_THEME}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# The licences, in Debian's machine-readable copyright format: the project's MIT licence (from
# LICENSE) and that of the font the programs hold, each as an indented licence paragraph.
function(cablora_licence_paragraph file first_words out)
  file(READ ${file} text)
  string(FIND "${text}" "${first_words}" start)
  string(SUBSTRING "${text}" ${start} -1 text)
  string(STRIP "${text}" text)
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${out} " ${text}" PARENT_SCOPE)
endfunction()
cablora_licence_paragraph(${PROJECT_SOURCE_DIR}/LICENSE "Permission" CABLORA_MIT_LICENCE)
cablora_licence_paragraph(${PROJECT_SOURCE_DIR}/platform/text/DEJAVU-LICENSE "Copyright" CABLORA_FONT_LICENCE)
configure_file(packaging/copyright.in ${PROJECT_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cablora)

# Who answers for the package, and signs its changelog. The project has no address of its own yet,
# so none is invented: whoever builds a package to hand out names themselves (or `cpack -D
# CPACK_DEBIAN_PACKAGE_MAINTAINER=...` for one package). Without it the package is still made, but
# its Maintainer field holds no address (Debian's checker calls that malformed).
set(CABLORA_PACKAGE_MAINTAINER "" CACHE STRING "The Debian package's Maintainer: \"Full Name <address>\"")
set(CABLORA_MAINTAINER "${CABLORA_PACKAGE_MAINTAINER}")
if(NOT CABLORA_MAINTAINER)
  message(WARNING "CABLORA_PACKAGE_MAINTAINER is not set: the Debian package's Maintainer field and its "
                  "changelog name no address. Set -DCABLORA_PACKAGE_MAINTAINER=\"Name <address>\" for a package to hand out.")
  set(CABLORA_MAINTAINER "The Cablora developers")
endif()
set(CPACK_CABLORA_CHANGELOG_TEMPLATE ${PROJECT_SOURCE_DIR}/packaging/changelog.in)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/CabloraPackageChangelog.cmake)

# `cpack -G DEB` in the build folder: cablora_<version>_<arch>.deb, its library dependencies found
# by dpkg-shlibdeps from the binaries themselves.
# The package is made from what the build made: cpack does not rebuild the whole tree (tests included)
# first, so building it in a test costs only the install and the compression.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_PACKAGE_NAME cablora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Cablora developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile-rotation puzzle: wire every computer to a server")
# The synopsis comes from the summary above; CPack indents the long description itself and turns its
# empty lines into Debian's paragraph marks.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A board of 10 by 9 tiles holds cables, computers and servers. Every tap
turns one tile a quarter turn; pieces linked to a server through matching
connectors light up. A puzzle is solved when every computer is powered.

Four packs with 810 puzzles come with the game; some wrap around the
board's edges, some limit the number of turns. It is played with a mouse,
a keyboard or a gamepad. The package also holds cablora-puzzles, the tool
that makes, checks and draws puzzle packs.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CABLORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
