// The ids the program's resources, menus and commands share: commands, texts and resources.
#pragma once

#include <cstdint>

// Commands of the menu bar's buttons and the menus' items.
inline constexpr uint32_t gameButtonCommand = 40001;
inline constexpr uint32_t puzzleButtonCommand = 40002;
inline constexpr uint32_t exitCommand = 40005;
inline constexpr uint32_t aboutCommand = 40006;
inline constexpr uint32_t viewScoreCommand = 40007;
inline constexpr uint32_t downloadCommand = 40009;
// Puzzle i's item in the Puzzle menu is firstPuzzleCommand + i.
inline constexpr uint32_t firstPuzzleCommand = 50000;
inline constexpr uint32_t lastPuzzleCommand = 50255;
// Catalogue entry k's item in the "Game file" submenu is firstCatalogueCommand + k.
inline constexpr uint32_t firstCatalogueCommand = 51001;
inline constexpr uint32_t lastCatalogueCommand = 51255;

// Texts of the string table.
inline constexpr uint32_t gameFileText = 1031;
inline constexpr uint32_t noDataFileText = 2049;
inline constexpr uint32_t finalPuzzleText = 2051;
inline constexpr uint32_t moveOnText = 2052;
inline constexpr uint32_t outOfTurnsText = 2053;
inline constexpr uint32_t downloadText = 2054;
// The longest text the program loads, without its terminator.
inline constexpr int maxLoadedText = 1023;

// Menu bars, and the pages of type 23.
inline constexpr uint32_t mainMenuBarId = 101;
inline constexpr uint32_t pageMenuBarId = 102;
inline constexpr int aboutPageId = 101;
inline constexpr int firstTutorialPage = 104;
