// The colour values behind the artwork palette's indexes.
#include "tools/art/palette.h"

namespace art {
namespace {

constexpr std::array<Rgb, ColourCount> colours = {{
    {0, 0, 0},        // Black
    {255, 255, 255},  // White
    {150, 158, 170},  // TileBase
    {188, 196, 206},  // TileLight
    {104, 112, 126},  // TileShadow
    {140, 148, 160},  // TileRivet
    {14, 14, 18},     // CableBlack
    {62, 66, 76},     // CableSheen
    {28, 70, 190},    // GlowOuter
    {40, 140, 255},   // GlowMid
    {180, 236, 255},  // GlowCore
    {236, 232, 218},  // CaseLight
    {200, 194, 176},  // CaseMid
    {128, 122, 106},  // CaseDark
    {24, 32, 44},     // ScreenOff
    {58, 70, 88},     // ScreenOffShine
    {56, 176, 255},   // ScreenOn
    {206, 246, 255},  // ScreenOnBright
    {56, 62, 76},     // ServerBody
    {104, 112, 130},  // ServerLight
    {30, 34, 44},     // ServerDark
    {70, 236, 96},    // LedGreen
    {244, 64, 52},    // LedRed
    {255, 192, 40},   // LedAmber
    {18, 34, 100},    // PanelBlue
    {46, 74, 160},    // PanelBlueLight
    {8, 16, 56},      // PanelBlueDark
    {178, 182, 192},  // BoxGrey
    {226, 228, 234},  // BoxLight
    {104, 108, 120},  // BoxDark
    {66, 70, 80},     // LcdGrey
    {10, 96, 116},    // LcdShadow
    {90, 240, 255},   // Cyan
    {255, 226, 48},   // Yellow
    {150, 100, 0},    // YellowDark
    {28, 62, 168},    // BackBlue
    {64, 108, 214},   // BackBlueLight
    {14, 32, 104},    // BackBlueDark
    {20, 28, 64},     // LabelInk
    {40, 60, 44},     // LedOff
    {255, 0, 255},    // Clear
    {126, 158, 206},  // GlowHalo
}};

}  // namespace

Rgb paletteColour(std::uint8_t index) {
  return index < colours.size() ? colours[index] : Rgb{0, 0, 0};
}

}  // namespace art
