// Tile pictures: a bevelled plate per tile, cables that leave every connector at the middle of its
// edge, computers on stands and a tower server split over two tiles.
#include "tools/art/tile_art.h"

#include <array>

#include "board/cell.h"

namespace art {
namespace {

// A side of a tile is named by its connector bit in the game's cell byte.
using Side = uint8_t;
constexpr std::array<Side, 4> sides = {Cell::Up, Cell::Right, Cell::Down, Cell::Left};

enum class Power { Off, On };

// Where bands of a given thickness lie in a tile. Every band of the same thickness sits at the same
// place in every frame, which is what makes a cable leaving one tile meet its neighbour's cable.
struct TileGeometry {
  int width;
  int height;

  static int bandStart(int length, int thickness) { return (length - thickness) / 2; }
  int bandX(int thickness) const { return bandStart(width, thickness); }
  int bandY(int thickness) const { return bandStart(height, thickness); }
  bool isLarge() const { return height >= 24; }
};

// A straight arm of the given thickness from the tile's middle out to one edge.
void drawArm(IndexedImage& tile, const TileGeometry& g, Side side, int thickness, Colour colour) {
  int x = g.bandX(thickness);
  int y = g.bandY(thickness);
  switch (side) {
    case Cell::Up: tile.fillRect(x, 0, thickness, y + thickness, colour); break;
    case Cell::Down: tile.fillRect(x, y, thickness, g.height - y, colour); break;
    case Cell::Left: tile.fillRect(0, y, x + thickness, thickness, colour); break;
    case Cell::Right: tile.fillRect(x, y, g.width - x, thickness, colour); break;
  }
}

void drawSquare(IndexedImage& tile, const TileGeometry& g, int size, Colour colour) {
  tile.fillRect(g.bandX(size), g.bandY(size), size, size, colour);
}

void drawPlate(IndexedImage& tile, const TileGeometry& g) {
  tile.fillRect(0, 0, g.width, g.height, TileBase);
  tile.bevel(0, 0, g.width, g.height, TileLight, TileShadow);
  // Four rivets keep the plate from looking flat without competing with the cables.
  tile.set(2, 2, TileRivet);
  tile.set(g.width - 3, 2, TileRivet);
  tile.set(2, g.height - 3, TileRivet);
  tile.set(g.width - 3, g.height - 3, TileRivet);
}

// Thin black wires, two pixels wide, that stay behind the knot or the computer drawn over them.
void drawWires(IndexedImage& tile, const TileGeometry& g, int connectors) {
  for (Side side : sides) {
    if ((connectors & side) != 0) {
      drawArm(tile, g, side, 2, CableBlack);
    }
  }
}

// Thick glowing cables: an outer glow, a blue body and a bright core, each layer laid over all arms
// before the next so that the junctions merge.
void drawGlowingCables(IndexedImage& tile, const TileGeometry& g, int connectors) {
  constexpr std::array<std::pair<int, Colour>, 4> layers = {
      {{8, GlowHalo}, {6, GlowOuter}, {4, GlowMid}, {2, GlowCore}}};
  for (const auto& [thickness, colour] : layers) {
    for (Side side : sides) {
      if ((connectors & side) != 0) {
        drawArm(tile, g, side, thickness, colour);
      }
    }
  }
}

void drawKnot(IndexedImage& tile, const TileGeometry& g, Power power) {
  if (power == Power::Off) {
    drawSquare(tile, g, 6, CableBlack);
    drawSquare(tile, g, 2, CableSheen);
  } else {
    drawSquare(tile, g, 10, GlowHalo);
    drawSquare(tile, g, 8, GlowOuter);
    drawSquare(tile, g, 6, GlowMid);
    drawSquare(tile, g, 4, GlowCore);
    drawSquare(tile, g, 2, White);
  }
}

struct MonitorShape {
  int left;
  int top;
  int width;
  int height;
  int neckHeight;
};

MonitorShape monitorShape(const TileGeometry& g) {
  int centreLeft = g.bandX(2);
  return g.isLarge() ? MonitorShape{centreLeft - 7, 3, 16, 12, 2} : MonitorShape{centreLeft - 7, 2, 16, 10, 1};
}

void drawScreen(IndexedImage& tile, int x, int y, int w, int h, Power power) {
  if (power == Power::Off) {
    tile.fillRect(x, y, w, h, ScreenOff);
    tile.set(x + 1, y + 1, ScreenOffShine);
    tile.set(x + 2, y + 1, ScreenOffShine);
    tile.set(x + 1, y + 2, ScreenOffShine);
    return;
  }
  tile.fillRect(x, y, w, h, ScreenOn);
  // A few lines of text on the lit screen; the shorter screen of small tiles shows fewer.
  std::array<int, 3> lineLengths = {w - 4, w - 6, w - 3};
  for (int line = 0; line < 3 && 1 + line * 2 < h - 1; ++line) {
    tile.fillRect(x + 1, y + 1 + line * 2, lineLengths[static_cast<std::size_t>(line)], 1, ScreenOnBright);
  }
}

void drawComputer(IndexedImage& tile, const TileGeometry& g, int connector, Power power) {
  if (power == Power::Off) {
    drawWires(tile, g, connector);
  } else {
    drawGlowingCables(tile, g, connector);
  }
  MonitorShape m = monitorShape(g);
  int right = m.left + m.width - 1;
  int bottom = m.top + m.height - 1;
  tile.fillRect(m.left, m.top, m.width, m.height, CaseMid);
  tile.outline(m.left, m.top, m.width, m.height, Black);
  tile.bevel(m.left + 1, m.top + 1, m.width - 2, m.height - 2, CaseLight, CaseDark);
  int screenHeight = m.height - 5;
  drawScreen(tile, m.left + 2, m.top + 2, m.width - 4, screenHeight, power);
  tile.set(right - 3, m.top + 2 + screenHeight, power == Power::On ? LedGreen : LedOff);
  // The stand: a short neck and a foot, centred under the screen on the cable's line.
  int neckX = g.bandX(2);
  // A cable leaving downwards runs out of the foot; behind the neck only the plate shows.
  tile.fillRect(g.bandX(8), bottom + 1, 8, m.neckHeight, TileBase);
  tile.fillRect(neckX, bottom + 1, 2, m.neckHeight, CaseDark);
  int footY = bottom + 1 + m.neckHeight;
  tile.fillRect(neckX - 4, footY, 10, 3, CaseMid);
  tile.outline(neckX - 4, footY, 10, 3, Black);
  tile.fillRect(neckX - 3, footY + 1, 8, 1, CaseLight);
}

void drawPiece(IndexedImage& tile, const TileGeometry& g, Cell piece, Power power) {
  const int connectors = piece.connectors();
  if (piece.isComputer()) {
    drawComputer(tile, g, connectors, power);
    return;
  }
  if (power == Power::Off) {
    drawWires(tile, g, connectors);
  } else {
    drawGlowingCables(tile, g, connectors);
  }
  drawKnot(tile, g, power);
}

// The server tower: the same columns in both halves, so the halves join into one cabinet.
struct TowerShape {
  int left;
  int width;
};

TowerShape towerShape(const TileGeometry& g) { return {g.bandX(2) - 6, 14}; }

void drawTowerSides(IndexedImage& tile, const TowerShape& t, int top, int bottom) {
  int h = bottom - top + 1;
  tile.fillRect(t.left, top, t.width, h, ServerBody);
  tile.fillRect(t.left, top, 1, h, Black);
  tile.fillRect(t.left + t.width - 1, top, 1, h, Black);
  tile.fillRect(t.left + 1, top, 1, h, ServerLight);
  tile.fillRect(t.left + t.width - 2, top, 1, h, ServerDark);
}

void drawDriveBay(IndexedImage& tile, int x, int y, int w) {
  tile.fillRect(x, y, w, 3, ServerDark);
  tile.fillRect(x + 1, y + 1, w - 2, 1, Black);
  tile.set(x + w - 2, y + 1, ServerLight);
}

void drawServerTop(IndexedImage& tile, const TileGeometry& g, bool hasUp) {
  if (hasUp) {
    drawGlowingCables(tile, g, Cell::Up);
  }
  TowerShape t = towerShape(g);
  int top = 3;
  drawTowerSides(tile, t, top, g.height - 1);
  tile.fillRect(t.left, top, t.width, 1, Black);
  tile.fillRect(t.left + 1, top + 1, t.width - 2, 1, ServerLight);
  int inner = t.left + 3;
  int innerWidth = t.width - 6;
  int bayY = top + 3;
  drawDriveBay(tile, inner, bayY, innerWidth);
  drawDriveBay(tile, inner, bayY + 4, innerWidth);
  // The blinking lights: activity, disk and network.
  int ledY = g.isLarge() ? bayY + 10 : bayY + 8;
  tile.set(inner, ledY, LedGreen);
  tile.set(inner + 2, ledY, LedAmber);
  tile.set(inner + 4, ledY, LedGreen);
  tile.set(inner + innerWidth - 1, ledY, LedRed);
  if (g.isLarge()) {
    tile.fillRect(inner, ledY + 3, innerWidth, 1, ServerDark);
  }
}

void drawServerBottom(IndexedImage& tile, const TileGeometry& g, int connectors) {
  drawGlowingCables(tile, g, connectors & (Cell::Right | Cell::Down | Cell::Left));
  TowerShape t = towerShape(g);
  int bodyBottom = g.height - 4;
  drawTowerSides(tile, t, 0, bodyBottom);
  tile.fillRect(t.left, bodyBottom, t.width, 1, Black);
  tile.fillRect(t.left + 2, bodyBottom - 1, t.width - 4, 1, ServerDark);
  // Vent slots, then the power button with its lamp.
  int inner = t.left + 3;
  int innerWidth = t.width - 6;
  int ventRows = g.isLarge() ? 5 : 4;
  for (int row = 0; row < ventRows; ++row) {
    tile.fillRect(inner, 1 + row * 2, innerWidth, 1, ServerDark);
  }
  int buttonY = 1 + ventRows * 2 + (g.isLarge() ? 2 : 1);
  tile.fillRect(inner + innerWidth / 2 - 1, buttonY, 3, 3, ServerLight);
  tile.set(inner + innerWidth / 2, buttonY + 1, LedGreen);
  // Two feet that leave room for a cable leaving downwards between them.
  tile.fillRect(t.left + 1, bodyBottom + 1, 3, 2, Black);
  tile.fillRect(t.left + t.width - 4, bodyBottom + 1, 3, 2, Black);
}

// The cell a frame shows, read back from the game's own table: the first cell byte drawn with the
// frame. A frame that no cell shows stands for the empty cell.
Cell cellShownBy(int frame) {
  for (int byte = 0; byte < static_cast<int>(std::size(tileFrameTable)); ++byte) {
    if (tileFrameTable[byte] == frame) return Cell{static_cast<uint8_t>(byte)};
  }
  return Cell{};
}

void drawCellPicture(IndexedImage& tile, const TileGeometry& g, Cell cell) {
  switch (cell.state()) {
    case Cell::Unpowered: drawPiece(tile, g, cell, Power::Off); break;
    case Cell::Powered: drawPiece(tile, g, cell, Power::On); break;
    case Cell::ServerTop: drawServerTop(tile, g, cell.has(Cell::Up)); break;
    case Cell::ServerBottom: drawServerBottom(tile, g, cell.connectors()); break;
  }
}

}  // namespace

IndexedImage drawTileFrame(int frame, int tileWidth, int tileHeight) {
  TileGeometry g{tileWidth, tileHeight};
  IndexedImage tile(tileWidth, tileHeight);
  drawPlate(tile, g);
  const Cell cell = cellShownBy(frame);
  if (!cell.isEmpty()) drawCellPicture(tile, g, cell);
  return tile;
}

IndexedImage drawTileStrip(int tileWidth, int tileHeight) {
  IndexedImage strip(tileWidth, tileHeight * TileFrameCount);
  for (int frame = 0; frame < TileFrameCount; ++frame) {
    strip.paste(drawTileFrame(frame, tileWidth, tileHeight), 0, frame * tileHeight);
  }
  return strip;
}

}  // namespace art
