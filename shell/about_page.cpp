// The About page, with the program's version in place of its placeholder.
#include "files/wide_text.h"
#include "play/game_window.h"
#include "play/html_page_window.h"
#include "play/page_resource.h"
#include "play/resource_ids.h"

void GameWindow::showAbout() {
  HtmlPageWindow page(hwnd, 0);
  WideText text = loadPageText(aboutPageId);
  text.replaceAll(u"%%VERSION%%", u"5.5.1049");
  page.showText(text.chars);
  // The About page covers the middle two thirds of the screen in each direction.
  const SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  MoveWindow(page.hwnd, screen.cx / 6, screen.cy / 6, 4 * (screen.cx / 6), 4 * (screen.cy / 6), TRUE);
  text.release();
  page.runModal();
  page.destroy();
}
