// The one colour palette that every picture of the artwork tool is painted with, in a fixed order.
#pragma once

#include <array>
#include <cstdint>

namespace art {

// Palette indexes. The order is part of the committed files' bytes: append, never reorder.
enum Colour : std::uint8_t {
  Black,
  White,
  TileBase,
  TileLight,
  TileShadow,
  TileRivet,
  CableBlack,
  CableSheen,
  GlowOuter,
  GlowMid,
  GlowCore,
  CaseLight,
  CaseMid,
  CaseDark,
  ScreenOff,
  ScreenOffShine,
  ScreenOn,
  ScreenOnBright,
  ServerBody,
  ServerLight,
  ServerDark,
  LedGreen,
  LedRed,
  LedAmber,
  PanelBlue,
  PanelBlueLight,
  PanelBlueDark,
  BoxGrey,
  BoxLight,
  BoxDark,
  LcdGrey,
  LcdShadow,
  Cyan,
  Yellow,
  YellowDark,
  BackBlue,
  BackBlueLight,
  BackBlueDark,
  LabelInk,
  LedOff,
  // Marks see-through pixels in icon pictures; never written into a GIF.
  Clear,
  GlowHalo,
  ColourCount
};

struct Rgb {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
};

// Every GIF carries a colour table of this many entries; the unused tail is black.
inline constexpr int paletteSize = 64;

// The colour of a palette index.
Rgb paletteColour(std::uint8_t index);

}  // namespace art
