// End-to-end test support: runs the real game on the headless device in a fresh temporary folder.
#include "e2e/game_device.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "support/child_process.h"

namespace e2e {

namespace fs = std::filesystem;

// Both x and y must be at least 1. With x = 0 the server's cells would land in column 9 of the
// rows above, and with y = 0 its upper half would get a negative index.
TestPuzzle oneTurnPuzzle(int x, int y) {
  TestPuzzle puzzle;
  puzzle.set(x - 1, y - 1, 0x20);  // server, upper half
  puzzle.set(x - 1, y, 0x32);      // server, lower half, facing right
  puzzle.set(x, y, 0x01);          // computer facing up
  return puzzle;
}

Rgb Screenshot::at(int x, int y) const {
  // Rows are packed without padding, three bytes a pixel: in a shot 240 wide, (2, 1) starts at
  // (240 + 2) * 3 = 726. Nothing checks the range, so callers must stay inside the picture.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
  return Rgb{pixels[i], pixels[i + 1], pixels[i + 2]};
}

int Screenshot::count(int left, int top, int right, int bottom, Rgb color) const {
  int found = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) found += at(x, y) == color ? 1 : 0;
  return found;
}

std::ostream& operator<<(std::ostream& out, const Rgb& color) {
  return out << "(" << color.r << ", " << color.g << ", " << color.b << ")";
}

bool Screenshot::sameArea(const Screenshot& other, int left, int top, int right, int bottom) const {
  // Each shot finds its pixels by its own width, so the sizes may differ as long as the rectangle
  // lies inside both. An empty rectangle counts as the same.
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (!(at(x, y) == other.at(x, y))) return false;
  return true;
}

GameDevice::GameDevice() = default;

GameDevice::~GameDevice() = default;

std::string GameDevice::devicePath(const std::string& name) const {
  std::string path = (folder() / name).string();
  for (char& c : path)
    if (c == '/') c = '\\';
  return path;
}

namespace {

void putBigEndian(std::vector<uint8_t>& bytes, size_t offset, uint32_t value, int width) {
  // The most significant byte goes first: the value 1 in two bytes is shifted by 8, then by 0,
  // giving 00 01.
  for (int i = 0; i < width; ++i) bytes[offset + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * (width - 1 - i)));
}

void writeBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// A container with one record: the header, one record-list entry, two bytes of gap, then record 0.
void GameDevice::writeDataFile(const std::string& name, const std::vector<TestPuzzle>& puzzles) const {
  // The header takes 78 bytes, the list entry 8 and the gap 2, so record 0 starts at 88.
  constexpr size_t record0 = 78 + 8 + 2;
  // A puzzle takes 92 bytes: mode, turn limit and 90 cells. Whatever is not written below stays 0,
  // including the end of the name.
  std::vector<uint8_t> bytes(record0 + 6 + 92 * puzzles.size(), 0);
  std::copy_n("TestPuzzles", 11, bytes.begin());
  putBigEndian(bytes, 76, 1, 2);
  putBigEndian(bytes, 78, record0, 4);
  // The count is written as a single byte, so a file made here can announce at most 255 puzzles.
  bytes[record0 + 1] = static_cast<uint8_t>(puzzles.size());
  for (size_t i = 0; i < puzzles.size(); ++i) {
    const size_t entry = record0 + 6 + 92 * i;
    bytes[entry] = puzzles[i].mode;
    bytes[entry + 1] = puzzles[i].turnLimit;
    std::copy(puzzles[i].cells.begin(), puzzles[i].cells.end(), bytes.begin() + static_cast<long>(entry + 2));
  }
  writeBytes(folder() / name, bytes);
}

void GameDevice::copyShippedPack(const std::string& name) const {
  fs::copy_file(fs::path(CABLORA_SOURCE_DIR) / "data" / name, folder() / name, fs::copy_options::overwrite_existing);
}

// The 40 bytes are 8 of header and 32 of solved bits, one per puzzle, so each solved index must be
// below 256.
void GameDevice::writeProgress(const std::string& name, uint32_t savedIndex, const std::vector<uint32_t>& solved) const {
  std::vector<uint8_t> bytes(40, 0);
  bytes[1] = 1;  // the tag, 256
  // Least significant byte first, the reverse of the data file's order.
  for (int i = 0; i < 4; ++i) bytes[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(savedIndex >> (8 * i));
  // Puzzle 0 is the top bit of byte 8. Puzzle 10, for example, sets 0x80 >> 2 = 0x20 in byte 9.
  for (uint32_t index : solved) bytes[8 + index / 8] |= static_cast<uint8_t>(0x80 >> (index % 8));
  writeBytes(folder() / name, bytes);
}

std::vector<uint8_t> GameDevice::readFile(const std::string& name) const {
  // A file that cannot be opened reads as an empty vector, so tests that need content should check
  // the size.
  std::ifstream in(folder() / name, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool GameDevice::exists(const std::string& name) const { return fs::exists(folder() / name); }

int GameDevice::run(const std::vector<std::string>& script, const std::string& screen) {
  {
    // The inner block closes the stream, which flushes the whole script to disk before the game
    // starts reading it.
    std::ofstream out(folder() / "script.txt");
    for (const std::string& line : script) out << line << "\n";
  }
  support::ChildRun game{support::gameArguments(CABLORA_EXECUTABLE, folder(), folder() / "script.txt", folder() / "log.jsonl")};
  // The screen option goes in right after the first argument, the program itself.
  game.arguments.insert(game.arguments.begin() + 1, {"--screen", screen});
  game.errorFile = folder() / "errors.txt";
  return support::runChild(game).exitCode;
}

std::string GameDevice::errors() const {
  std::ifstream in(folder() / "errors.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string GameDevice::log() const {
  std::ifstream in(folder() / "log.jsonl");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The log is read afresh on every call and its lines keep their order. A test that starts the game
// without run() can use this too, provided it logs to log.jsonl in this folder.
std::vector<std::string> GameDevice::events(const std::string& kind) const {
  std::vector<std::string> found;
  std::ifstream in(folder() / "log.jsonl");
  for (std::string line; std::getline(in, line);) {
    if (hasField(line, "event", kind)) found.push_back(line);
  }
  return found;
}

Screenshot decodeImage(const fs::path& path) {
  Screenshot image;
  int channels = 0;
  // The last argument makes the decoder deliver three channels whatever the file holds, which is
  // why the size below uses 3 and not the channel count.
  unsigned char* data = stbi_load(path.string().c_str(), &image.width, &image.height, &channels, 3);
  if (!data) return Screenshot{};
  image.pixels.assign(data, data + static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3);
  stbi_image_free(data);
  return image;
}

Screenshot GameDevice::shot(const std::string& name) const { return decodeImage(folder() / name); }

bool hasField(const std::string& line, const std::string& key, const std::string& value) {
  // The closing quote makes the value match as a whole, not as a prefix.
  return line.find("\"" + key + "\":\"" + value + "\"") != std::string::npos;
}

bool hasNumber(const std::string& line, const std::string& key, long value) {
  const std::string field = "\"" + key + "\":" + std::to_string(value);
  const size_t at = line.find(field);
  // The character after the number must not be a digit, or a search for 1 would also accept 12.
  // Only the first place where the field text occurs is looked at.
  return at != std::string::npos && (at + field.size() == line.size() || !std::isdigit(line[at + field.size()]));
}

int countWithText(const std::vector<std::string>& lines, const std::string& prefix) {
  int count = 0;
  // No closing quote here, so the rest of the text is free. A line adds at most 1, however many
  // texts it holds.
  for (const std::string& line : lines) count += line.find("\"text\":\"" + prefix) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace e2e
