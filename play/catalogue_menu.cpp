// The catalogue of data files in the program's folder, shown as the "Game file" submenu, and switching
// to the data file of one of its items: the menu items are the catalogue once it is built.
#include "files/catalogue_list.h"
#include "files/catalogue_names.h"
#include "files/program_paths.h"
#include "play/game_window.h"
#include "play/program_module.h"
#include "play/resource_ids.h"

namespace {

// What the platform's menu-state query answers for an item that does not exist.
constexpr UINT missingMenuItem = 0xFFFFFFFF;

HMENU buildGameFileMenu(const CatalogueList& files) {
  HMENU menu = CreatePopupMenu();
  for (uint32_t k = 0; k < files.count; ++k) {
    const PathBuffer label = catalogueLabel(files.records[k].cFileName);
    AppendMenuW(menu, MF_STRING, firstCatalogueCommand + k, label.chars);
  }
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  WCHAR text[maxLoadedText + 1] = {};
  LoadStringW(resourceModule, downloadText, text, maxLoadedText + 1);
  AppendMenuW(menu, MF_STRING, downloadCommand, text);
  return menu;
}

// The position right after the menu's first separator (the end when it has none).
UINT positionAfterFirstSeparator(HMENU menu) {
  const int count = GetMenuItemCount(menu);
  for (int position = 0; position < count; ++position) {
    if (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_SEPARATOR) {
      return static_cast<UINT>(position + 1);
    }
  }
  return static_cast<UINT>(count < 0 ? 0 : count);
}

}  // namespace

void GameWindow::buildCatalogue() {
  // The list lives only while the menu is built: from then on the menu items are the catalogue.
  CatalogueList files;
  findDataFiles(programPath(instanceHandle), files);
  HMENU gameFileMenu = buildGameFileMenu(files);

  HMENU gameMenu = gamePopup();
  WCHAR label[maxLoadedText + 1] = {};
  LoadStringW(resourceModule, gameFileText, label, maxLoadedText + 1);
  InsertMenuW(gameMenu, positionAfterFirstSeparator(gameMenu), MF_BYPOSITION | MF_POPUP,
              reinterpret_cast<UINT_PTR>(gameFileMenu), label);
}

bool GameWindow::switchGameFile(UINT commandId, bool atStartup) {
  HMENU gameMenu = gamePopup();
  // An empty label (the file ".pdb") is a real item: only a missing item is "no such item".
  if (GetMenuState(gameMenu, commandId, MF_BYCOMMAND) == missingMenuItem) return false;
  PathBuffer label;
  const int labelLength = GetMenuStringW(gameMenu, commandId, label.chars, PathBuffer::Capacity, MF_BYCOMMAND);
  label.takeLength(static_cast<uint32_t>(labelLength < 0 ? 0 : labelLength));

  dataPath = cataloguePath(programPath(instanceHandle), label.chars);
  if (!gameFile.load(dataPath.chars)) return false;
  progress.load(dataPath);
  if (!atStartup) {
    startPuzzle(progress.savedIndex);
    // The Puzzle menu follows the file now in play: its puzzles, check marks and locked blocks.
    rebuildPuzzleMenu();
  }
  return true;
}
