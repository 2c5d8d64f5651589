# Where an installed game finds its shipped data.
include(GNUInstallDirs)

# The shared data folder is found from the executable's own path: the path from bin/ to
# share/cablora, and the build tree whose executables play the source tree's data/ instead.
file(RELATIVE_PATH CABLORA_DATA_FROM_BIN "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/cablora")
set_property(SOURCE ${PROJECT_SOURCE_DIR}/platform/services/shared_data_folder.cpp
  TARGET_DIRECTORY cablora_platform APPEND PROPERTY COMPILE_DEFINITIONS
  "CABLORA_BUILD_TREE=\"${PROJECT_BINARY_DIR}\""
  "CABLORA_SOURCE_DATA_FOLDER=\"${PROJECT_SOURCE_DIR}/data\""
  "CABLORA_DATA_FROM_BIN=\"${CABLORA_DATA_FROM_BIN}\"")

