// The choice of the data file at start-up, from the settings file or the catalogue, and the settings
// file written at the end of the run.
#include "files/program_paths.h"
#include "files/settings_record.h"
#include "play/game_window.h"
#include "play/program_module.h"
#include "play/resource_ids.h"

namespace {

PathBuffer settingsPath() {
  PathBuffer path = programPath(instanceHandle);
  return path.changeExtension(u".cfg");
}

// With no settings file dataPath stays empty; with one, it names the stored path, or the program's
// own path with ".pdb" when the file holds no whole path.
void readSettings(PathBuffer& dataPath) {
  SettingsRecord settings;
  if (!settings.load(settingsPath())) return;
  if (settings.hasStoredPath) {
    dataPath = settings.storedPath;
    return;
  }
  dataPath = programPath(instanceHandle);
  dataPath.changeExtension(u".pdb");
}

}  // namespace

void GameWindow::loadStartupGameFile() {
  readSettings(dataPath);
  bool isLoaded = gameFile.load(dataPath.chars) || switchGameFile(firstCatalogueCommand, true);
  if (!isLoaded || !gameFile.isValid()) {
    showMessage(noDataFileText, MB_OK);
    PostMessageW(hwnd, WM_CLOSE, 0, 0);
    return;
  }
  onDataFileLoaded();
}

void GameWindow::saveSettings() {
  SettingsRecord settings;
  settings.storedPath = dataPath;
  settings.save(settingsPath());
}
