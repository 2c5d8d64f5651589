// Parsing of headless script lines: words separated by blanks, numbers in decimal, key names.
#include "platform/backends/headless/script_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

namespace device {
namespace {

// Turns one line of text into a ScriptLine. parseScriptLine trims the line, splits it into words
// and picks a parser by the first word; that parser checks its arguments and returns either a
// filled line or one built by failure, so bad input comes back as a value of kind Error. The words
// are views into the caller's text, which must stay alive during parsing; what the result keeps is
// copied. No state is held between calls.
bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view text) {
  while (!text.empty() && (isBlank(text.front()) || text.front() == '\r')) text.remove_prefix(1);
  while (!text.empty() && (isBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isBlank(text[i])) ++i;
    size_t start = i;
    while (i < text.size() && !isBlank(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

// A plain non-negative decimal number: no sign, no fraction, no leading blanks, within int.
bool parseCount(std::string_view word, int& value) {
  // from_chars would accept a minus sign itself, so the first character must be a digit.
  if (word.empty() || !std::isdigit(static_cast<unsigned char>(word.front()))) return false;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Both tests are needed: "12px" converts but stops at the p, while a number too large for int is
  // consumed whole and reports an error.
  return error == std::errc() && end == word.data() + word.size();
}

bool isCommandWord(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

ScriptLine failure(std::string message) {
  ScriptLine line;
  line.kind = ScriptLine::Kind::Error;
  line.error = std::move(message);
  return line;
}

bool endsWithPng(std::string_view path) {
  // Without this, size() - 4 would wrap around for a shorter path and substr would throw.
  if (path.size() < 4) return false;
  std::string_view ending = path.substr(path.size() - 4);
  std::string lower;
  for (char c : ending) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == ".png";
}

ScriptLine parseTap(const std::vector<std::string_view>& words) {
  ScriptLine line;
  line.kind = ScriptLine::Kind::Tap;
  // The size is tested first, so the indexing stays in range. Coordinates already stored when a
  // later word fails are dropped, since failure builds a fresh line.
  if (words.size() != 3 || !parseCount(words[1], line.x) || !parseCount(words[2], line.y)) {
    return failure("tap takes two screen coordinates: tap X Y");
  }
  return line;
}

// A signed decimal number: an optional minus, then digits.
bool parseSigned(std::string_view word, int& value) {
  // For "-2" the minus is cut off, 2 is parsed and then negated; "--2" fails because parseCount
  // wants a digit first. The magnitude is at most the largest int, so the negation cannot
  // overflow.
  bool isNegative = !word.empty() && word.front() == '-';
  if (isNegative) word.remove_prefix(1);
  if (!parseCount(word, value)) return false;
  if (isNegative) value = -value;
  return true;
}

ScriptLine parseWheel(const std::vector<std::string_view>& words) {
  ScriptLine line;
  line.kind = ScriptLine::Kind::Wheel;
  if (words.size() != 4 || !parseCount(words[1], line.x) || !parseCount(words[2], line.y) ||
      !parseSigned(words[3], line.notches)) {
    return failure("wheel takes a screen point and a number of notches: wheel X Y -2");
  }
  return line;
}

ScriptLine parseKey(const std::vector<std::string_view>& words) {
  if (words.size() != 2) return failure("key takes one key name: key RETURN");
  ScriptLine line;
  line.kind = ScriptLine::Kind::Key;
  line.key = scriptKeyNamed(words[1]);
  if (line.key == DeviceKey::None) {
    return failure("unknown key '" + std::string(words[1]) +
                   "' (RETURN LEFT RIGHT UP DOWN ESCAPE TAB F1 F2, a letter or a digit)");
  }
  return line;
}

ScriptLine parseWait(const std::vector<std::string_view>& words) {
  ScriptLine line;
  line.kind = ScriptLine::Kind::Wait;
  if (words.size() != 2 || !parseCount(words[1], line.ms)) {
    return failure("wait takes a number of milliseconds: wait 500");
  }
  return line;
}

// The file name is the rest of the line, so it may hold blanks.
ScriptLine parseShot(std::string_view rest) {
  ScriptLine line;
  line.kind = ScriptLine::Kind::Shot;
  // For "shot my screen.png" the path is "my screen.png", with the blanks inside it kept.
  line.path = std::string(trim(rest));
  if (line.path.empty() || !endsWithPng(line.path)) return failure("shot takes a PNG file name: shot screen.png");
  return line;
}

}  // namespace

DeviceKey scriptKeyNamed(std::string_view name) {
  std::string upper;
  for (char c : name) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  static constexpr struct {
    const char* name;
    DeviceKey key;
  } kNamedKeys[] = {
      {"RETURN", DeviceKey::Return}, {"LEFT", DeviceKey::Left},     {"RIGHT", DeviceKey::Right},
      {"UP", DeviceKey::Up},         {"DOWN", DeviceKey::Down},     {"ESCAPE", DeviceKey::Escape},
      {"TAB", DeviceKey::Tab},       {"F1", DeviceKey::SoftLeft},   {"F2", DeviceKey::SoftRight},
  };
  for (const auto& named : kNamedKeys) {
    if (upper == named.name) return named.key;
  }
  // A letter or digit has its uppercase character code as its key value, so "a" and "A" both give
  // 65.
  if (upper.size() == 1 && std::isalnum(static_cast<unsigned char>(upper[0]))) {
    return static_cast<DeviceKey>(static_cast<unsigned char>(upper[0]));
  }
  return DeviceKey::None;
}

ScriptLine parseScriptLine(std::string_view text) {
  text = trim(text);
  if (text.empty() || text.front() == '#') return ScriptLine{};
  std::vector<std::string_view> words = splitWords(text);
  // There is at least one word here, as the trimmed text is not empty and does not start with a
  // blank.
  std::string_view command = words.front();
  if (command == "tap") return parseTap(words);
  if (command == "key") return parseKey(words);
  if (command == "wheel") return parseWheel(words);
  if (command == "wait") return parseWait(words);
  // Passes the raw text after the command, not the words, which would lose the blanks inside a
  // file name.
  if (command == "shot") return parseShot(text.substr(command.size()));
  // Commands are case-sensitive: "Tap" is an error, while an unknown lowercase word such as "tapp"
  // passes through as a Command.
  if (!isCommandWord(command)) return failure("'" + std::string(command) + "' is not a script command");
  ScriptLine line;
  line.kind = ScriptLine::Kind::Command;
  line.text = std::string(text);
  return line;
}

}  // namespace device
