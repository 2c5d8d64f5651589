// The main window object, which is also the game context: the puzzle in play, the loaded data file,
// its progress, the artwork and the menus, and every operation of the game on them. Its members are
// defined in play/ (the game, which calls down into files/ and view/) and in shell/ (start-up,
// teardown and the message table, which call the game); nothing below play/ defines any of them.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "files/game_file.h"
#include "files/path_buffer.h"
#include "files/progress_record.h"
#include "platform.h"
#include "play/window_object.h"
#include "view/board_picture.h"
#include "view/off_screen_buffer.h"
#include "view/screen_layout.h"

class GameWindow : public WindowObject {
 public:
  // Start-up and shutdown (shell/game_window_lifecycle.cpp).
  GameWindow();
  ~GameWindow() override;
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  // The drop-down menus of the menu bar's Game and Puzzle buttons, fetched afresh into popupMenu
  // (play/menu_bar_menus.cpp).
  HMENU gamePopup();
  HMENU puzzlePopup();

  // The message table and the input handlers (shell/game_window_messages.cpp).
  LRESULT handleMessage(const MSG& record, UINT message, WPARAM wParam, LPARAM lParam) override;
  void onKey(WPARAM key);
  void onTap(uint32_t x, uint32_t y);
  void onCommand(WPARAM command);
  // The program's one message box: a text from the string table, the window's title as caption
  // (play/message_box.cpp).
  int showMessage(UINT textId, UINT flags);

  // The game flow (play/game_flow.cpp).
  bool startPuzzle(uint32_t index);
  void turnAt(int32_t x, int32_t y);
  void markSolved(uint32_t index);
  int tutorialPageFor(uint32_t index) const;
  void moveCursorBy(int32_t dx, int32_t dy);
  void redrawCursor();

  // The Puzzle menu's progression (play/puzzle_menu.cpp).
  void onDataFileLoaded();
  // Adds the items of puzzles 2 and on, with their check marks and grey states, after "Puzzle 1".
  void buildPuzzleMenu();
  // Takes the menu back to "Puzzle 1" alone and builds it again for the data file now loaded.
  void rebuildPuzzleMenu();

  // The data files (play/catalogue_menu.cpp, play/startup_file.cpp, over files/).
  void buildCatalogue();
  void loadStartupGameFile();
  bool switchGameFile(UINT commandId, bool atStartup);
  void saveSettings();

  // Presentation (play/game_window_paint.cpp, over view/).
  void loadArtwork();
  void drawCursorOutline(HDC surface);
  void drawBoard(HDC surface, bool animate);
  void onPaint();
  // The paint's drawing in the kept off-screen bitmap.
  void paintOffScreen(HDC memory, const RECT& client, bool isNewBitmap);
  void drawInfoPanel(HDC surface, const ScreenLayout* screenLayout);
  void showInfoPopup();
  void hideInfoPopup();
  bool hitsHotspot(int32_t x, int32_t y) const;

  // Help pages (shell/about_page.cpp).
  void showAbout();

  // Members in this order.
  const ScreenLayout* layout = nullptr;
  HBITMAP modeIconBitmap = nullptr;
  HBITMAP panelBitmap = nullptr;
  HBITMAP digitsBitmap = nullptr;
  HBITMAP hotspotBitmap = nullptr;  // null when the layout has no hotspot
  int32_t digitWidth[10] = {};
  int32_t digitOffset[10] = {};
  HWND menuBar = nullptr;
  HMENU popupMenu = nullptr;
  HBRUSH backgroundBrush = nullptr;
  Board board;
  GameFile gameFile;
  PathBuffer dataPath;
  ProgressRecord progress;
  uint32_t cursorX = 0;
  uint32_t cursorY = 0;
  uint32_t currentPuzzle = 0;
  uint32_t turnCount = 0;
  int32_t animateOnPaint = 0;
  int32_t infoPopupVisible = 0;
  // What only the screen needs, kept between paints: the bitmap the paint is drawn in off screen.
  OffScreenBuffer offScreen;
  BoardPicture boardPicture;
};

// The id of the pop-up's window timer, and how long the pop-up stays.
inline constexpr UINT_PTR infoPopupTimer = 123;
inline constexpr UINT infoPopupMs = 5000;
