// Renders the artwork the way the game composes it, so pictures can be judged together: tiles
// joined on a board, values on the panels, the background around them.
#include "tools/art/preview.h"

#include <stb_image_write.h>

#include <array>
#include <bit>
#include <random>
#include <string_view>

#include "board/tile_frame_table.h"
#include "tools/art/lettering_art.h"
#include "tools/art/tile_art.h"

namespace art {
namespace {

// Composes finished artwork into sheets and mock game screens and saves them as enlarged PNG
// files. writePreviews drives it: the draw functions look pictures up here by file name and paste
// them into one indexed image, which savePng turns into RGB. MockBoard supplies the tile frames
// for the screens and is complete once constructed. The lookup returns a file's first picture by
// reference, so the file list must outlive its use and a matching file needs at least one picture.
// An unknown name yields a one-pixel image instead of an error.
const IndexedImage& picture(const std::vector<ArtworkFile>& files, std::string_view name) {
  for (const ArtworkFile& file : files) {
    if (file.name == name) {
      return file.pictures.front();
    }
  }
  // Static, so the returned reference stays valid. Its size is not zero, which keeps the modulo by
  // the pattern's width and height in drawScreen defined.
  static const IndexedImage none(1, 1);
  return none;
}

// Integer division repeats every source pixel as a scale by scale square: at scale 3, output
// columns 0 to 2 all read source column 0. False means the PNG writer reported a failure.
bool savePng(const IndexedImage& image, int scale, const std::string& path) {
  int w = image.width() * scale;
  int h = image.height() * scale;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w * h * 3));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Rgb c = paletteColour(image.at(x / scale, y / scale));
      std::size_t at = static_cast<std::size_t>((y * w + x) * 3);
      rgb[at] = c.r;
      rgb[at + 1] = c.g;
      rgb[at + 2] = c.b;
    }
  }
  return stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3) != 0;
}

// A board of cell bytes like the game's: a spanning tree of cables grown from a server, then
// scrambled by turning some tiles, with power spread from the server through matching connectors.
class MockBoard {
 public:
  static constexpr int columns = 10;
  static constexpr int rows = 9;

  // The order matters: power follows the connectors as they stand after turning. The tree uses up
  // its random numbers before the scrambling starts, so boards with the same seed share one tree
  // whatever their turnPercent.
  MockBoard(unsigned seed, int turnPercent) {
    std::mt19937 random(seed);
    growTree(random);
    scramble(random, turnPercent);
    spreadPower();
  }

  // The server's halves are chosen by position and ignore the power flags. The coordinates must
  // lie on the board, as index does not check them.
  int frameAt(int x, int y) const {
    const Cell cell{connectors_[index(x, y)]};
    if (x == serverX && y == serverY) {
      return tileFrameOf(cell.withState(Cell::ServerTop));
    }
    if (x == serverX && y == serverY + 1) {
      return tileFrameOf(cell.withState(Cell::ServerBottom));
    }
    return tileFrameOf(cell.withState(powered_[index(x, y)] ? Cell::Powered : Cell::Unpowered));
  }

 private:
  static constexpr int serverX = 4;
  static constexpr int serverY = 3;
  // Directions run clockwise from up: 0 up, 1 right, 2 down, 3 left. Bit number dir in a connector
  // byte belongs to the same direction, and (dir + 2) % 4 is the opposite one.
  static constexpr std::array<int, 4> dx = {0, 1, 0, -1};
  static constexpr std::array<int, 4> dy = {-1, 0, 1, 0};

  static std::size_t index(int x, int y) { return static_cast<std::size_t>(y * columns + x); }
  static bool inside(int x, int y) { return x >= 0 && y >= 0 && x < columns && y < rows; }
  static bool isServer(int x, int y) { return x == serverX && (y == serverY || y == serverY + 1); }

  // The directions a cell may grow in: the server's top only upwards, its bottom only sideways and
  // down, and nothing back into the server.
  bool mayLeave(int x, int y, int dir) const {
    if (x == serverX && y == serverY) {
      return dir == 0;
    }
    if (x == serverX && y == serverY + 1) {
      return dir != 0;
    }
    return true;
  }

  // Joins one unused cell at a time to a random frontier cell. As a used cell is never joined
  // again, no loops arise. Every pass either uses up a cell or shrinks the frontier, so the loop
  // ends. A cell whose neighbours are all full stays without connectors.
  void growTree(std::mt19937& random) {
    std::vector<std::pair<int, int>> frontier = {{serverX, serverY}, {serverX, serverY + 1}};
    std::array<bool, columns * rows> used{};
    // Marking both halves as used keeps cables from growing into the server.
    used[index(serverX, serverY)] = used[index(serverX, serverY + 1)] = true;
    while (!frontier.empty()) {
      std::size_t pick = random() % frontier.size();
      auto [x, y] = frontier[pick];
      std::vector<int> options;
      for (int dir = 0; dir < 4; ++dir) {
        int nx = x + dx[static_cast<std::size_t>(dir)];
        int ny = y + dy[static_cast<std::size_t>(dir)];
        // Three connectors are the limit, so no cell gets a cable on all four sides.
        bool full = connectors_[index(x, y)] != 0 && std::popcount(connectors_[index(x, y)]) >= 3;
        if (inside(nx, ny) && !used[index(nx, ny)] && mayLeave(x, y, dir) && !full) {
          options.push_back(dir);
        }
      }
      if (options.empty()) {
        // Dropping the cell is final: used cells and connectors only increase, so it could never
        // gain an option again.
        frontier.erase(frontier.begin() + static_cast<long>(pick));
        continue;
      }
      int dir = options[random() % options.size()];
      int nx = x + dx[static_cast<std::size_t>(dir)];
      int ny = y + dy[static_cast<std::size_t>(dir)];
      connectors_[index(x, y)] |= static_cast<std::uint8_t>(1 << dir);
      // Both ends of a cable are recorded. Growing right (dir 1) sets bit 1 here and bit 3, left,
      // in the neighbour.
      connectors_[index(nx, ny)] |= static_cast<std::uint8_t>(1 << ((dir + 2) % 4));
      used[index(nx, ny)] = true;
      frontier.push_back({nx, ny});
    }
  }

  void scramble(std::mt19937& random, int turnPercent) {
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x) {
        // With turnPercent 0 the comparison always holds, so nothing turns.
        if (isServer(x, y) || static_cast<int>(random() % 100) >= turnPercent) {
          continue;
        }
        std::uint8_t& c = connectors_[index(x, y)];
        // One to three quarter turns; a fourth would bring the tile back to its start.
        for (unsigned turns = 1 + random() % 3; turns > 0; --turns) {
          // Rotates the four bits by one, a clockwise quarter turn. Up and left, 9, becomes (18 |
          // 1) & 15 = 3, up and right.
          c = static_cast<std::uint8_t>(((c << 1) | (c >> 3)) & 15);
        }
      }
    }
  }

  // Starts from both halves because no connector joins them. Cells are taken from the back; the
  // order does not affect which ones end up powered.
  void spreadPower() {
    std::vector<std::pair<int, int>> queue = {{serverX, serverY}, {serverX, serverY + 1}};
    powered_[index(serverX, serverY)] = powered_[index(serverX, serverY + 1)] = true;
    while (!queue.empty()) {
      // This copies the pair, which pop_back then removes from the vector.
      auto [x, y] = queue.back();
      queue.pop_back();
      for (int dir = 0; dir < 4; ++dir) {
        int nx = x + dx[static_cast<std::size_t>(dir)];
        int ny = y + dy[static_cast<std::size_t>(dir)];
        bool out = (connectors_[index(x, y)] >> dir) & 1;
        // Turned tiles can point off the board, so inside must be tested before the neighbour's
        // flag is read.
        if (!out || !inside(nx, ny) || powered_[index(nx, ny)]) {
          continue;
        }
        // Power crosses an edge only if the neighbour has a connector pointing back.
        if ((connectors_[index(nx, ny)] >> ((dir + 2) % 4)) & 1) {
          powered_[index(nx, ny)] = true;
          queue.push_back({nx, ny});
        }
      }
    }
  }

  std::array<std::uint8_t, columns * rows> connectors_{};
  std::array<bool, columns * rows> powered_{};
};

struct ScreenMock {
  int width;
  int height;
  std::string_view tiles;
  int boardX;
  int boardY;
  std::string_view panel;
  int panelX;
  int panelY;
  // This and the following offsets count from the panel's top-left corner, not the screen's.
  int modeDX;
  int modeDY;
  int numberDX;
  int numberDY;
  int turnsDX;
  int turnsDY;
  bool hasHotspot;
};

// Draws three digits with leading zeros, so 26 appears as 026; thousands are dropped. The value
// must not be negative, as its digits index the width table.
void drawValue(IndexedImage& screen, const IndexedImage& digits, int x, int y, int value) {
  std::array<int, 3> places = {value / 100 % 10, value / 10 % 10, value % 10};
  for (int digit : places) {
    int offset = 0;
    // Glyphs differ in width, so a digit's left edge in the strip is the sum of the widths before
    // it.
    for (int i = 0; i < digit; ++i) {
      offset += digitWidths[static_cast<std::size_t>(i)];
    }
    int width = digitWidths[static_cast<std::size_t>(digit)];
    screen.paste(digits.crop(offset, 0, width, digitHeight), x, y);
    x += width;
  }
}

// Later layers cover earlier ones: background, tiles, cursor, hotspot, panel, then the values on
// the panel.
IndexedImage drawScreen(const std::vector<ArtworkFile>& files, const ScreenMock& mock, const MockBoard& board) {
  IndexedImage screen(mock.width, mock.height);
  const IndexedImage& pattern = picture(files, "background.gif");
  for (int y = 0; y < mock.height; ++y) {
    for (int x = 0; x < mock.width; ++x) {
      screen.set(x, y, static_cast<Colour>(pattern.at(x % pattern.width(), y % pattern.height())));
    }
  }
  const IndexedImage& strip = picture(files, mock.tiles);
  int tw = strip.width();
  // The strip stacks its frames vertically, so a frame's number times this height is its top row.
  int th = strip.height() / TileFrameCount;
  for (int y = 0; y < MockBoard::rows; ++y) {
    for (int x = 0; x < MockBoard::columns; ++x) {
      screen.paste(strip.crop(0, board.frameAt(x, y) * th, tw, th), mock.boardX + x * tw, mock.boardY + y * th);
    }
  }
  // The cursor outline on cell (2, 1), as the game draws it.
  screen.outline(mock.boardX + 2 * tw + 1, mock.boardY + th + 1, tw - 3, th - 3, White);
  if (mock.hasHotspot) {
    screen.paste(picture(files, "hotspot.gif"), 227, 136);
  }
  screen.paste(picture(files, mock.panel), mock.panelX, mock.panelY);
  const IndexedImage& modes = picture(files, "modes.gif");
  screen.paste(modes.crop(0, digitHeight, modes.width(), digitHeight), mock.panelX + mock.modeDX,
               mock.panelY + mock.modeDY);
  const IndexedImage& digits = picture(files, "digits.gif");
  drawValue(screen, digits, mock.panelX + mock.numberDX, mock.panelY + mock.numberDY, 26);
  drawValue(screen, digits, mock.panelX + mock.turnsDX, mock.panelY + mock.turnsDY, 189);
  return screen;
}

// One strip's frames in rows of seven, with a gap between frames.
IndexedImage drawFrameGrid(const IndexedImage& strip) {
  int th = strip.height() / TileFrameCount;
  // Room for 7 * 6 = 42 frames with a two-pixel border. Frame 9 goes to column 2 of row 1.
  IndexedImage grid(7 * (strip.width() + 2) + 2, 6 * (th + 2) + 2, PanelBlueDark);
  for (int frame = 0; frame < TileFrameCount; ++frame) {
    grid.paste(strip.crop(0, frame * th, strip.width(), th), 2 + (frame % 7) * (strip.width() + 2),
               2 + (frame / 7) * (th + 2));
  }
  return grid;
}

IndexedImage drawContactSheet(const std::vector<ArtworkFile>& files) {
  IndexedImage sheet(420, 330, PanelBlueDark);
  // Tile strips as grids of seven frames per row, with a gap between frames.
  IndexedImage large = drawFrameGrid(picture(files, "tiles24.gif"));
  sheet.paste(large, 2, 2);
  sheet.paste(drawFrameGrid(picture(files, "tiles23.gif")), large.width() + 8, 2);
  // Frames 24 pixels high make a grid of 6 * 26 + 2 = 158 rows, which from row 2 ends just above
  // this line.
  int y = 160;
  sheet.paste(picture(files, "panel_wide.gif"), 4, y);
  sheet.paste(picture(files, "panel_tall.gif"), 250, y);
  sheet.paste(picture(files, "digits.gif"), 4, y + 60);
  sheet.paste(picture(files, "modes.gif"), 90, y + 60);
  sheet.paste(picture(files, "hotspot.gif"), 160, y + 60);
  const IndexedImage& pattern = picture(files, "background.gif");
  // Repeating the pattern four by four brings its joins into view.
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      sheet.paste(pattern, 180 + col * pattern.width(), y + 60 + row * pattern.height());
    }
  }
  // The icon is searched for here because picture gives only a file's first picture, and two are
  // needed.
  for (const ArtworkFile& file : files) {
    if (file.name == "icon.ico") {
      sheet.paste(file.pictures[0], 4, y + 100);
      sheet.paste(file.pictures[1], 40, y + 100);
    }
  }
  return sheet;
}

// Both icon pictures on a light and on a dark ground, as a shell might show them.
IndexedImage drawIconSheet(const std::vector<ArtworkFile>& files) {
  IndexedImage sheet(120, 40, TileLight);
  sheet.fillRect(60, 0, 60, 40, PanelBlueDark);
  for (const ArtworkFile& file : files) {
    if (file.name != "icon.ico") {
      continue;
    }
    for (int ground : {0, 60}) {
      // Pairs a picture's index with its x offset in each half; picture 1 on the dark half starts
      // at 60 + 38 = 98.
      for (const auto& [index, x] : {std::pair{0, 4}, std::pair{1, 38}}) {
        const IndexedImage& icon = file.pictures[static_cast<std::size_t>(index)];
        for (int y = 0; y < icon.height(); ++y) {
          for (int col = 0; col < icon.width(); ++col) {
            if (icon.at(col, y) != Clear) {
              sheet.set(ground + x + col, 4 + y, static_cast<Colour>(icon.at(col, y)));
            }
          }
        }
      }
    }
  }
  return sheet;
}

}  // namespace

bool writePreviews(const std::vector<ArtworkFile>& files, const std::string& folder, std::string& error) {
  // The second and third mocks differ in the panel's place: at y 256 it lies below the 240-pixel
  // screen, at 136 it shows and covers what it overlaps.
  const std::array<ScreenMock, 4> mocks = {{
      {240, 320, "tiles24.gif", 0, 0, "panel_wide.gif", 0, 216, 118, 30, 87, 9, 210, 9, false},
      {240, 240, "tiles23.gif", -2, 0, "panel_wide.gif", 0, 256, 118, 30, 87, 9, 210, 9, true},
      {240, 240, "tiles23.gif", -2, 0, "panel_wide.gif", -1, 136, 118, 30, 87, 9, 210, 9, true},
      {320, 240, "tiles23.gif", 0, 2, "panel_tall.gif", 231, 1, 27, 74, 65, 26, 65, 118, false},
  }};
  // Both boards grow the same tree from seed 7; the second is left unturned, so all its cables are
  // powered.
  MockBoard scrambled(7, 45);
  MockBoard solved(7, 0);
  bool ok = savePng(drawContactSheet(files), 4, folder + "/contact.png") &&
            savePng(drawFrameGrid(picture(files, "tiles24.gif")), 6, folder + "/tiles24.png") &&
            savePng(drawFrameGrid(picture(files, "tiles23.gif")), 6, folder + "/tiles23.png") &&
            savePng(drawIconSheet(files), 8, folder + "/icons.png");
  for (std::size_t i = 0; i < mocks.size(); ++i) {
    // After a failure nothing more is drawn or saved, but files already written remain.
    ok = ok && savePng(drawScreen(files, mocks[i], i == 3 ? solved : scrambled), 3,
                       folder + "/screen" + std::to_string(i) + ".png");
  }
  if (!ok) {
    error = "cannot write the previews into " + folder;
  }
  return ok;
}

}  // namespace art
