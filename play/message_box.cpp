// The program's one message box: a text from the string table, with the main window's title as caption.
#include "play/game_window.h"
#include "play/program_module.h"
#include "play/resource_ids.h"

namespace {

constexpr int maxTitle = 255;

}  // namespace

int GameWindow::showMessage(UINT textId, UINT flags) {
  WCHAR text[maxLoadedText + 1] = {};
  LoadStringW(resourceModule, textId, text, maxLoadedText + 1);
  WCHAR title[maxTitle + 1] = {};
  GetWindowTextW(hwnd, title, maxTitle + 1);
  return MessageBoxW(hwnd, text, title, flags);
}
