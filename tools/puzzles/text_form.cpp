// Reads and writes the text form of packs and recipes. Pieces are drawn with light box-drawing
// characters, a server's lower half with heavy ones and its top half as `S`, so that a grid shows
// the network; any byte without such a picture is written `%hh`, so every byte survives.
#include "tools/puzzles/text_form.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace puzzles {
namespace {

// Index: the connector set 0..15.
const char* const kLightGlyphs[16] = {"?", "╵", "╶", "└", "╷", "│", "┌", "├",
                                      "╴", "┘", "─", "┴", "┐", "┤", "┬", "┼"};
// Indexed by connector set like the light table, but entry 0 is a real picture here: a server's
// lower half without connectors. The light table's `?` is neither read nor written, since an empty
// cell is `.`.
const char* const kHeavyGlyphs[16] = {"■", "╹", "╺", "┗", "╻", "┃", "┏", "┣",
                                      "╸", "┛", "━", "┻", "┓", "┫", "┳", "╋"};

// Splits at any run of whitespace. A blank line gives an empty list, so callers test for that
// before they look at the first word; a word in the list is never empty.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Base 0 lets a file write 255 or 0xFF, but a leading zero means octal, so `010` reads as 8.
// strtoul would accept a minus sign and wrap the value round, hence the test of the first
// character. `value` is overwritten even when the result is false.
bool parseNumber(const std::string& text, unsigned long max, unsigned long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoul sets errno on overflow but never clears it, so an old ERANGE would otherwise reject a
  // good number.
  errno = 0;
  value = std::strtoul(text.c_str(), &end, 0);
  return *end == '\0' && errno != ERANGE && value <= max && text[0] != '-';
}

// "0.35" or "1" as thousandths, without floating point so that recipes read the same everywhere.
bool parsePermille(const std::string& text, int& value) {
  size_t dot = text.find('.');
  std::string whole = text.substr(0, dot);
  std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);
  // `1.` and `.5` pass, a lone `.` does not. A fourth decimal is refused rather than rounded.
  if (frac.size() > 3 || (whole.empty() && frac.empty())) return false;
  unsigned long w = 0, f = 0;
  if (!whole.empty() && !parseNumber(whole, 1, w)) return false;
  if (!frac.empty() && frac.find_first_not_of("0123456789") != std::string::npos) return false;
  // Base 10 is given outright so that the leading zero in `0.050` does not turn the fraction into
  // octal.
  if (!frac.empty()) f = std::strtoul(frac.c_str(), nullptr, 10);
  // Missing decimals count as zeros: `0.35` gives f = 35 with two digits, one pass makes it 350,
  // and the result is 0 * 1000 + 350. The final range check turns away `1.5`, which comes to 1500.
  for (size_t i = frac.size(); i < 3; ++i) f *= 10;
  value = static_cast<int>(w * 1000 + f);
  return value <= 1000;
}

// Turns one grid word into a cell byte. A top half `S` depends on the row below, which has not
// been read yet, so it gets a placeholder without connectors and `isTop` tells grid() to complete
// it.
bool parseCellToken(const std::string& token, uint8_t& cell, bool& isTop) {
  isTop = false;
  if (token == "." || token == "·") return (cell = 0), true;
  if (token == "S") return (cell = serverTopCell(0)), (isTop = true), true;
  // The box-drawing pictures are also three bytes long in UTF-8, so the length alone does not mark
  // a raw byte; the `%` does.
  if (token.size() == 3 && token[0] == '%') {
    unsigned long v = 0;
    if (!parseNumber("0x" + token.substr(1), 255, v)) return false;
    cell = static_cast<uint8_t>(v);
    return true;
  }
  for (int set = 0; set < 16; ++set) {
    // A light picture stands for a cell byte that is just its connector set: `└` is index 3, Up
    // and Right, and gives byte 3. Set 0 is skipped so that `?` stays an unknown cell.
    if (set > 0 && token == kLightGlyphs[set]) return (cell = static_cast<uint8_t>(set)), true;
    if (token == kHeavyGlyphs[set]) return (cell = serverBottomCell(static_cast<uint8_t>(set))), true;
  }
  return false;
}

// Any byte is accepted as a number, not just the two named modes, because formatPackText writes
// modes above 1 that way and they must read back unchanged.
bool parseMode(const std::string& text, uint8_t& mode) {
  unsigned long v = 0;
  if (text == "standard") v = 0;
  else if (text == "wrap") v = 1;
  else if (!parseNumber(text, 255, v)) return false;
  mode = static_cast<uint8_t>(v);
  return true;
}

// A four-byte container field as one word: bytes that are not printable, blanks and `%` are written
// `%hh`, so a field of zeros, blanks or any other bytes reads back unchanged.
std::string escapeField(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    // A blank has to be escaped because words() would split the field there, and `%` because it
    // starts an escape. Four zero bytes become `%00%00%00%00`.
    if (c > 0x20 && c < 0x7F && c != '%') {
      out += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      out += escaped;
    }
  }
  return out;
}

bool unescapeField(const std::string& word, std::string& bytes) {
  bytes.clear();
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      bytes += word[i];
      continue;
    }
    unsigned long v = 0;
    // A `%` needs two hex digits after it within the word, so a `%` cut short at the end fails
    // instead of reading past it.
    if (i + 2 >= word.size() || !std::isxdigit(static_cast<unsigned char>(word[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(word[i + 2])) || !parseNumber("0x" + word.substr(i + 1, 2), 255, v))
      return false;
    bytes += static_cast<char>(v);
    i += 2;
  }
  return true;
}

// A recipe names its data file relative to itself, and packs sit in the folder above their recipes.
// A recipe may write nowhere else: no absolute path, no other step up, and only a .pdb file.
bool isOutputWithinReach(const std::string& output) {
  // At most one leading `../` is taken off. In `../../x.pdb` a second one remains and is refused
  // below as a `..` element.
  std::string rest = output.rfind("../", 0) == 0 ? output.substr(3) : output;
  if (rest.empty() || rest[0] == '/' || rest.find('\\') != std::string::npos) return false;
  // The bound includes start == size so that a trailing slash yields one last, empty element,
  // which is refused. Without a trailing slash, start ends at size + 1 and the loop stops.
  for (size_t start = 0; start <= rest.size();) {
    size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    std::string element = rest.substr(start, end - start);
    if (element.empty() || element == "." || element == "..") return false;
    start = end + 1;
  }
  std::string extension = rest.size() >= 4 ? rest.substr(rest.size() - 4) : "";
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".pdb";
}

bool isBlankOrComment(const std::string& line) {
  std::vector<std::string> w = words(line);
  return w.empty() || w[0][0] == '#';
}

// Walks the lines with one shared cursor, `next_`. run() moves it past a statement's line before
// handling it, so within a statement `next_` is that line's number counted from 1 and
// `lines_[next_ - 1]` its text. grid() moves the cursor on over the rows, and run() resumes after
// them.
class Parser {
 public:
  Parser(const std::string& text, PackSource& source) : source_(source) {
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      // getline keeps the carriage return of a file with CRLF line ends.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(line);
    }
  }

  bool run(std::string& error) {
    for (next_ = 0; next_ < lines_.size();) {
      size_t number = next_ + 1;
      std::vector<std::string> w = words(lines_[next_++]);
      if (w.empty() || w[0][0] == '#') continue;  // blank or comment
      std::string problem;
      if (!statement(w, problem)) {
        error = "line " + std::to_string(number) + ": " + problem;
        return false;
      }
    }
    return true;
  }

 private:
  bool statement(const std::vector<std::string>& w, std::string& problem) {
    if (w[0] == "puzzle") return puzzle(w, problem);
    if (w[0] == "generate") return generate(w, problem);
    // These two keys come before the two-word check because their values may contain blanks, so
    // the raw line is used instead of the split words. An empty name is accepted, an empty output
    // is not.
    if (w[0] == "name" || w[0] == "output") {
      std::string value = restOfLine(lines_[next_ - 1], w[0]);
      if (w[0] == "output" && !isOutputWithinReach(value))
        return (problem = "the output must be a .pdb file within the folder above the recipe"), false;
      if (w[0] == "output") source_.output = value;
      else if (value.size() > 31) return (problem = "the name is longer than 31 characters"), false;
      else source_.header.name = value;
      return true;
    }
    if (w.size() != 2) return (problem = "expected `key value`"), false;
    return headerField(w[0], w[1], problem);
  }

  // The value after the key, without the blanks and carriage returns around it, which a written
  // line could not carry back.
  static std::string restOfLine(const std::string& line, const std::string& key) {
    size_t start = line.find(key) + key.size();
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t' || line[start] == '\r')) ++start;
    // With a key alone, the last non-blank is the key's own last letter, so end < start and the
    // value is empty. For `name  My pack ` start is 6 and end is 12, which gives the seven
    // characters `My pack`.
    size_t end = line.find_last_not_of(" \t\r");
    return end == std::string::npos || end < start ? "" : line.substr(start, end - start + 1);
  }

  bool headerField(const std::string& key, const std::string& value, std::string& problem) {
    PackHeader& h = source_.header;
    if (key == "type" || key == "creator") {
      std::string bytes;
      // The length is checked after unescaping: `%00%00%00%00` is twelve characters in the file
      // but four bytes.
      if (!unescapeField(value, bytes) || bytes.size() != 4) return (problem = key + " must be four characters"), false;
      (key == "type" ? h.type : h.creator) = bytes;
      return true;
    }
    unsigned long v = 0;
    // Each maximum fits the type its field is cast to below, so the casts lose nothing. A new
    // numeric key needs both an entry here and an assignment in the chain; with the entry alone it
    // would be accepted and dropped.
    const std::pair<const char*, unsigned long> limits[] = {
        {"attributes", 0xFFFF}, {"version", 0xFFFF}, {"created", 0xFFFFFFFF},
        {"modified", 0xFFFFFFFF}, {"backed-up", 0xFFFFFFFF}, {"modification-number", 0xFFFFFFFF},
        {"unique-id-seed", 0xFFFFFFFF}, {"record-attributes", 0xFF}, {"record-id", 0xFFFFFF}};
    for (const auto& [name, max] : limits) {
      if (key != name) continue;
      if (!parseNumber(value, max, v)) return (problem = "bad value for " + key), false;
      if (key == "attributes") h.attributes = static_cast<uint16_t>(v);
      if (key == "version") h.version = static_cast<uint16_t>(v);
      if (key == "created") h.created = static_cast<uint32_t>(v);
      if (key == "modified") h.modified = static_cast<uint32_t>(v);
      if (key == "backed-up") h.backedUp = static_cast<uint32_t>(v);
      if (key == "modification-number") h.modificationNumber = static_cast<uint32_t>(v);
      if (key == "unique-id-seed") h.uniqueIdSeed = static_cast<uint32_t>(v);
      if (key == "record-attributes") h.recordAttributes = static_cast<uint8_t>(v);
      if (key == "record-id") h.recordId = static_cast<uint32_t>(v);
      return true;
    }
    problem = "unknown key `" + key + "`";
    return false;
  }

  bool puzzle(const std::vector<std::string>& w, std::string& problem) {
    SourceItem item;
    item.line = static_cast<int>(next_);
    // Starts after the puzzle's number, which is not read: the order of the statements decides the
    // order in the pack. Mode and limit may come in either order, and one left out stays 0.
    for (size_t i = 2; i < w.size(); i += 2) {
      if (i + 1 >= w.size()) return (problem = "expected `puzzle N mode M limit L`"), false;
      unsigned long v = 0;
      if (w[i] == "mode" && parseMode(w[i + 1], item.puzzle.mode)) continue;
      if (w[i] == "limit" && parseNumber(w[i + 1], 255, v)) {
        item.puzzle.turnLimit = static_cast<uint8_t>(v);
        continue;
      }
      return (problem = "bad `" + w[i] + "` in the puzzle line"), false;
    }
    if (!grid(item.puzzle, problem)) return false;
    source_.items.push_back(item);
    return true;
  }

  // Works in two passes: first every word becomes a byte, then the `S` cells are completed from
  // the row below them. Blank and comment lines between rows are skipped.
  bool grid(Puzzle& puzzle, std::string& problem) {
    bool isTop[kCells] = {};
    for (int row = 0; row < kRows; ++row) {
      while (next_ < lines_.size() && isBlankOrComment(lines_[next_])) ++next_;
      if (next_ >= lines_.size()) return (problem = "the grid ends after " + std::to_string(row) + " rows"), false;
      std::vector<std::string> cells = words(lines_[next_++]);
      if (cells.size() != kColumns)
        return (problem = "grid row " + std::to_string(row) + " has " + std::to_string(cells.size()) +
                          " cells instead of 10 (line " + std::to_string(next_) + ")"), false;
      for (int x = 0; x < kColumns; ++x) {
        int i = row * kColumns + x;
        if (!parseCellToken(cells[x], puzzle.cells[i], isTop[i]))
          return (problem = "unknown cell `" + cells[x] + "` on line " + std::to_string(next_)), false;
      }
    }
    for (int i = 0; i + kColumns < kCells; ++i) {
      // Only `S` cells are completed; a top half written as `%hh` keeps its exact byte. Above `┗`
      // (set 3, Up and Right) the top gets the Up bit, above `┏` (set 6, Right and Down) it gets
      // no connector.
      if (!isTop[i]) continue;
      uint8_t below = puzzle.cells[i + kColumns];
      if (stateOf(below) != kServerBottom) return (problem = "a server top `S` without its lower half below"), false;
      puzzle.cells[i] = serverTopCell(connectorsOf(below));
    }
    // The loop above stops one row early because the bottom row has no row below to look at, so an
    // `S` there is caught here.
    for (int i = kCells - kColumns; i < kCells; ++i)
      if (isTop[i]) return (problem = "a server top `S` in the bottom row"), false;
    return true;
  }

  bool generate(const std::vector<std::string>& w, std::string& problem) {
    SourceItem item;
    item.isGenerated = true;
    item.line = static_cast<int>(next_);
    item.count = 1;
    for (size_t i = 1; i < w.size(); i += 2) {
      if (i + 1 >= w.size()) return (problem = "`" + w[i] + "` has no value"), false;
      const std::string& key = w[i];
      const std::string& value = w[i + 1];
      unsigned long v = 0;
      bool ok = true;
      GenerateParams& p = item.params;
      // In this chain the comma runs the check first and then stores the value, even a bad one.
      // That does no harm, since `!ok` returns before the item is added to the source.
      if (key == "count") ok = parseNumber(value, 255, v) && v > 0, item.count = static_cast<int>(v);
      else if (key == "mode") ok = value == "standard" || value == "wrap", p.wrap = value == "wrap";
      else if (key == "computers") ok = parseNumber(value, 80, v), p.computers = static_cast<int>(v);
      else if (key == "servers") ok = parseNumber(value, 4, v), p.servers = static_cast<int>(v);
      else if (key == "seed") ok = parseNumber(value, ~0ul, v), p.seed = v;
      else if (key == "branching") ok = parsePermille(value, p.branchingPermille);
      else if (key == "empty") ok = parsePermille(value, p.emptyPermille);
      else if (key == "slack") {
        // -1 stands for `none` and cannot be written as a number, so it stays distinct from a
        // slack of 0.
        if (value == "none") p.slack = -1;
        else ok = parseNumber(value, 255, v), p.slack = static_cast<int>(v);
      } else {
        return (problem = "unknown generate option `" + key + "`"), false;
      }
      if (!ok) return (problem = "bad value `" + value + "` for " + key), false;
    }
    source_.items.push_back(item);
    return true;
  }

  PackSource& source_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

}  // namespace

// Generate lines are only recorded here; buildPack runs them. Statements go into `source` as they
// are read, so after a failure it still holds those before the bad line.
bool parsePackText(const std::string& text, PackSource& source, std::string& error) {
  Parser parser(text, source);
  return parser.run(error);
}

bool buildPack(const PackSource& source, Pack& pack, std::string& error) {
  pack.header = source.header;
  pack.puzzles.clear();
  for (const SourceItem& item : source.items) {
    if (!item.isGenerated) {
      pack.puzzles.push_back(item.puzzle);
      continue;
    }
    for (int i = 0; i < item.count; ++i) {
      GenerateParams params = item.params;
      // Each puzzle of a line has its own seed: seed 100 with count 3 uses 100, 101 and 102. The
      // error names the seed that failed, so that one puzzle can be tried alone.
      params.seed = item.params.seed + static_cast<uint64_t>(i);
      Puzzle puzzle;
      std::string why;
      if (!generatePuzzle(params, puzzle, nullptr, why)) {
        error = "generate line " + std::to_string(item.line) + ", seed " + std::to_string(params.seed) + ": " + why;
        return false;
      }
      pack.puzzles.push_back(puzzle);
    }
  }
  // Checked on the total because the parser limits only single lines: two lines with counts 200
  // and 100 each pass there but make 300 puzzles.
  if (pack.puzzles.size() > 255) {
    error = "a pack holds at most 255 puzzles, this one " + std::to_string(pack.puzzles.size());
    return false;
  }
  return true;
}

// The reverse of parseCellToken and grid(). A picture is used only where reading it gives the same
// byte again; all other cells fall through to `%hh`.
std::string formatCell(uint8_t cell, uint8_t cellBelow) {
  if (cell == 0) return ".";
  if ((cell & 0xC0) == 0) {
    uint8_t set = connectorsOf(cell);
    switch (stateOf(cell)) {
      case kUnpowered:
        if (set != 0) return kLightGlyphs[set];
        break;
      case kServerTop:
        // `S` carries no connectors of its own, so it is written only if the byte equals what
        // grid() would derive from the lower half. A top that lacks the Up bit its lower half has
        // is written as `%hh`.
        if (stateOf(cellBelow) == kServerBottom && cell == serverTopCell(connectorsOf(cellBelow))) return "S";
        break;
      case kServerBottom:
        return kHeavyGlyphs[set];
      default:
        break;
    }
  }
  char raw[8];
  std::snprintf(raw, sizeof raw, "%%%02X", cell);
  return raw;
}

std::string formatGrid(const Puzzle& puzzle) {
  std::string out;
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      // Below the bottom row 0 is passed, an empty cell, so a top half there is written as `%hh`
      // and not as the `S` that grid() refuses in that row.
      uint8_t below = y + 1 < kRows ? puzzle.at(x, y + 1) : 0;
      if (x > 0) out += ' ';
      out += formatCell(puzzle.at(x, y), below);
    }
    out += '\n';
  }
  return out;
}

// Writes every puzzle as a full grid, whether it was drawn or generated, since a Pack no longer
// holds the generate lines or the output path.
std::string formatPackText(const Pack& pack) {
  const PackHeader& h = pack.header;
  std::ostringstream out;
  out << "# Cablora puzzle pack in text form (tools/puzzles/README.md).\n";
  out << "name " << h.name << "\n";
  out << "type " << escapeField(h.type) << "\ncreator " << escapeField(h.creator) << "\n";
  out << "attributes " << h.attributes << "\nversion " << h.version << "\n";
  out << "created " << h.created << "\nmodified " << h.modified << "\nbacked-up " << h.backedUp << "\n";
  out << "modification-number " << h.modificationNumber << "\nunique-id-seed " << h.uniqueIdSeed << "\n";
  // The cast is needed because a stream prints a uint8_t as a character, not as a number; mode and
  // limit below are cast for the same reason.
  out << "record-attributes " << static_cast<int>(h.recordAttributes) << "\nrecord-id " << h.recordId << "\n";
  for (size_t i = 0; i < pack.puzzles.size(); ++i) {
    const Puzzle& p = pack.puzzles[i];
    out << "\npuzzle " << i + 1 << " mode ";
    if (p.mode <= 1) out << (p.mode ? "wrap" : "standard");
    else out << static_cast<int>(p.mode);
    out << " limit " << static_cast<int>(p.turnLimit) << "\n" << formatGrid(p);
  }
  return out.str();
}

}  // namespace puzzles
