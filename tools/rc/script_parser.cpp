// Reading a resource script into compiled resources: statements, menus, words, files and icons.
#include "script_parser.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "icon_file.h"
#include "menu_template.h"
#include "utf16_text.h"

namespace rc {
namespace {

// Turns a resource script into compiled resources in two passes. First the lines are joined into
// statements and split into tokens; then Compiler walks the statements and collects the resources
// and warnings in its result. A ScriptError thrown in either pass stops the work and becomes the
// error text of that result. Resources added before the error stay in it, so a caller has to look
// at the error first.
struct Token {
  std::string text;
  bool quoted = false;
};

// One logical line, numbered by the line it starts on. readStatements drops those without tokens,
// so the compiler reads tokens[0] without a check.
struct Statement {
  int line = 0;
  std::vector<Token> tokens;
};

// Errors inside the parser carry the line they belong to; compileScript turns them into a result.
struct ScriptError : std::runtime_error {
  ScriptError(int lineNumber, const std::string& what) : std::runtime_error(what), line(lineNumber) {}
  int line;
};

// On entry i is at the opening quote; on return it is just past the closing one, where tokenize
// goes on.
std::string unescape(const std::string& raw, size_t& i, int line) {
  std::string out;
  for (++i; i < raw.size() && raw[i] != '"'; ++i) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    // A backslash as the last character leaves i at the end, so the missing quote is reported
    // below.
    if (++i == raw.size()) break;
    switch (raw[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      default: throw ScriptError(line, std::string("unknown escape \\") + raw[i]);
    }
  }
  if (i >= raw.size()) throw ScriptError(line, "text without its closing quote");
  ++i;
  return out;
}

// The quoted flag is what later tells a text from a number or keyword, and it keeps an empty "" as
// a token of its own. A quote also ends a bare word, so ab"c" gives two tokens.
std::vector<Token> tokenize(const std::string& text, int line) {
  std::vector<Token> tokens;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
    } else if (text[i] == '"') {
      tokens.push_back({unescape(text, i, line), true});
    } else {
      size_t start = i;
      while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '"') ++i;
      tokens.push_back({text.substr(start, i - start), false});
    }
  }
  return tokens;
}

// Lines that end with a backslash go on in the next line; '#' at the start of a line is a comment.
std::vector<Statement> readStatements(std::istream& in) {
  std::vector<Statement> statements;
  std::string line;
  std::string pending;
  int number = 0;
  int start = 0;
  while (std::getline(in, line)) {
    ++number;
    // The script is opened in binary mode, so a CRLF file keeps its carriage return here; left in
    // place, it would hide a backslash at the end of the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    // Only the first line of a continued statement sets the start, which is the line that its
    // errors name.
    if (pending.empty()) start = number;
    if (first == std::string::npos || line[first] == '#') {
      if (pending.empty()) continue;
      // A blank or comment line after a continued one adds nothing, and having no backslash it
      // ends the statement.
      line.clear();
    }
    bool continues = !line.empty() && line.back() == '\\';
    // The backslash becomes a space, so words on either side of the break stay apart: "1\"
    // followed by "2" gives 1 and 2, not 12.
    pending += continues ? line.substr(0, line.size() - 1) + " " : line;
    if (continues) continue;
    std::vector<Token> tokens = tokenize(pending, start);
    if (!tokens.empty()) statements.push_back({start, std::move(tokens)});
    pending.clear();
  }
  if (!pending.empty()) throw ScriptError(start, "the last line goes on past the end of the script");
  return statements;
}

// Base 0 lets the prefix choose the notation: 16 and 0x10 are both sixteen, and 010 is eight.
uint16_t parseNumber(const Token& token, int line) {
  if (token.quoted || token.text.empty()) throw ScriptError(line, "a number was expected, not \"" + token.text + "\"");
  size_t used = 0;
  unsigned long value = 0;
  try {
    value = std::stoul(token.text, &used, 0);
  } catch (const std::exception&) {
    // Text that is no number and a value too large for stoul both end here; 0 characters used
    // never matches the non-empty text, so the test below rejects them.
    used = 0;
  }
  if (used != token.text.size() || value > 0xFFFF) throw ScriptError(line, "not a 16-bit number: " + token.text);
  return static_cast<uint16_t>(value);
}

// A bare token is a numeric name, a quoted one a string name. An empty string is refused because
// ResourceKey takes an empty text to mean a number.
ResourceKey parseName(const Token& token, int line) {
  if (!token.quoted) return {"", parseNumber(token, line)};
  if (token.text.empty()) throw ScriptError(line, "a string name may not be empty");
  for (char c : token.text)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') throw ScriptError(line, "string names are A-Z, 0-9 and _");
  return {token.text, 0};
}

ResourceKey parseType(const Token& token, int line) {
  static const std::pair<const char*, uint16_t> kStandard[] = {{"ICON", kTypeIcon},     {"MENU", kTypeMenu},
                                                                {"STRING", kTypeString}, {"RCDATA", kTypeRcData},
                                                                {"GROUP_ICON", kTypeGroupIcon}, {"HTML", kTypeHtml}};
  // Only bare words match the standard types: ICON becomes number 3, while a quoted "ICON" stays a
  // string type.
  if (!token.quoted)
    for (const auto& [name, id] : kStandard)
      if (token.text == name) return {"", id};
  return parseName(token, line);
}

std::u16string parseText(const Token& token, int line) {
  if (!token.quoted) throw ScriptError(line, "a quoted text was expected, not " + token.text);
  std::optional<std::u16string> text = utf16FromUtf8(token.text);
  if (!text) throw ScriptError(line, "the text is not valid UTF-8");
  return *text;
}

class Compiler {
 public:
  Compiler(std::filesystem::path folder, const ScriptOptions& options) : folder_(std::move(folder)), options_(options) {}

  // The position is a member because a menu statement moves it on over its own lines. It stops on
  // the closing end, and the increment here then steps past it.
  void run(const std::vector<Statement>& statements) {
    for (index_ = 0; index_ < statements.size(); ++index_) statement(statements);
  }

  ScriptResult result;

 private:
  void statement(const std::vector<Statement>& all) {
    const Statement& s = all[index_];
    const std::string& keyword = s.tokens[0].text;
    if (keyword == "string") return stringStatement(s);
    if (keyword == "menu") return menuStatement(all);
    if (keyword == "words") return wordsStatement(s);
    if (keyword == "file") return fileStatement(s);
    if (keyword == "icon") return iconStatement(s);
    throw ScriptError(s.line, "unknown statement: " + keyword);
  }

  // The count includes the keyword, so a count of 3 is reported as "takes 2 values".
  void expectCount(const Statement& s, size_t count) {
    if (s.tokens.size() != count) throw ScriptError(s.line, s.tokens[0].text + " takes " + std::to_string(count - 1) + " values");
  }

  void stringStatement(const Statement& s) {
    expectCount(s, 3);
    CompiledResource text{{"", kTypeString}, {"", parseNumber(s.tokens[1], s.line)}, 0, {}, origin(s)};
    appendUtf16(text.bytes, parseText(s.tokens[2], s.line), false);
    add(std::move(text), s.line);
  }

  void menuStatement(const std::vector<Statement>& all) {
    const Statement& head = all[index_];
    expectCount(head, 2);
    CompiledResource menu{{"", kTypeMenu}, {"", parseNumber(head.tokens[1], head.line)}, 0, {}, origin(head)};
    // Steps from the menu line to its first item, where menuLevel expects to start.
    ++index_;
    menu.bytes = menuTemplateBytes(menuLevel(all, head.line));
    add(std::move(menu), head.line);
  }

  // The items up to the matching `end`; index_ is left on that `end`.
  std::vector<MenuNode> menuLevel(const std::vector<Statement>& all, int openedAt) {
    std::vector<MenuNode> items;
    for (; index_ < all.size(); ++index_) {
      const Statement& s = all[index_];
      const std::string& keyword = s.tokens[0].text;
      if (keyword == "end") {
        expectCount(s, 1);
        // The end of a level is marked by a flag on its last item, so an empty level could not be
        // written.
        if (items.empty()) throw ScriptError(s.line, "a menu level needs at least one item");
        return items;
      }
      if (keyword == "popup") {
        expectCount(s, 2);
        MenuNode popup{MenuNode::Kind::Popup, parseText(s.tokens[1], s.line), 0, {}};
        // The nested call starts on the popup's first item and returns with index_ on the popup's
        // own end; the loop's increment then moves to the next sibling.
        ++index_;
        popup.children = menuLevel(all, s.line);
        items.push_back(std::move(popup));
      } else if (keyword == "item") {
        expectCount(s, 3);
        items.push_back({MenuNode::Kind::Item, parseText(s.tokens[1], s.line), parseNumber(s.tokens[2], s.line), {}});
      } else if (keyword == "separator") {
        expectCount(s, 1);
        items.push_back({MenuNode::Kind::Separator, u"", 0, {}});
      } else {
        throw ScriptError(s.line, "inside a menu only popup, item, separator and end are allowed");
      }
    }
    // The statements ran out before the end, so the error names the line that opened this level.
    // With nested levels left open, the innermost one is reported.
    throw ScriptError(openedAt, "menu or popup without its end");
  }

  // TYPE NAME [language N]: fills the key fields and returns the index of the next token.
  size_t header(const Statement& s, CompiledResource& r) {
    if (s.tokens.size() < 4) throw ScriptError(s.line, s.tokens[0].text + " needs a type, a name and its contents");
    r.type = parseType(s.tokens[1], s.line);
    r.name = parseName(s.tokens[2], s.line);
    r.origin = origin(s);
    size_t next = 3;
    // Only the bare word counts, so a quoted path "language" is still contents. For words RCDATA 5
    // language 7 1 2 the language is 7 and the result is 5, the index of the token 1.
    if (!s.tokens[3].quoted && s.tokens[3].text == "language") {
      if (s.tokens.size() < 6) throw ScriptError(s.line, "language needs a number and is followed by the contents");
      r.language = parseNumber(s.tokens[4], s.line);
      next = 5;
    }
    return next;
  }

  void wordsStatement(const Statement& s) {
    CompiledResource r;
    for (size_t i = header(s, r); i < s.tokens.size(); ++i) appendWord(r.bytes, parseNumber(s.tokens[i], s.line));
    add(std::move(r), s.line);
  }

  void fileStatement(const Statement& s) {
    CompiledResource r;
    size_t next = header(s, r);
    if (next + 1 != s.tokens.size() || !s.tokens[next].quoted) throw ScriptError(s.line, "file takes one quoted path");
    // A missing file in a script that is not strict has already been warned about, so the
    // statement ends without adding a resource.
    if (!readFile(s.tokens[next].text, s.line, r.bytes)) return;
    r.origin = s.tokens[next].text;
    add(std::move(r), s.line);
  }

  void iconStatement(const Statement& s) {
    expectCount(s, 3);
    uint16_t id = parseNumber(s.tokens[1], s.line);
    std::vector<uint8_t> file;
    if (!s.tokens[2].quoted) throw ScriptError(s.line, "icon takes a quoted path");
    if (!readFile(s.tokens[2].text, s.line, file)) return;
    std::vector<CompiledResource> parts;
    std::string error;
    // On failure the images already split off are dropped with parts, since nothing has been added
    // to the result yet.
    if (!splitIconFile(file, id, nextIconImageId_, parts, error)) throw ScriptError(s.line, s.tokens[2].text + ": " + error);
    // Image ids run on through the whole script so that icons do not share them. The parts are the
    // images plus one group: an icon of 3 images gives 4 parts, uses ids 1 to 3 and leaves 4 for
    // the next icon.
    nextIconImageId_ = static_cast<uint16_t>(nextIconImageId_ + parts.size() - 1);
    for (CompiledResource& part : parts) add(std::move(part), s.line);
  }

  // False (after a warning) when the file is missing and the script is not strict.
  bool readFile(const std::string& relative, int line, std::vector<uint8_t>& bytes) {
    std::filesystem::path path = folder_ / relative;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::string message = "missing file " + relative;
      if (options_.strict) throw ScriptError(line, message);
      result.warnings.push_back("line " + std::to_string(line) + ": " + message + "; its resource is left out");
      return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
  }

  // The key holds both the text and the number of type and name, so a numeric name and a string
  // name never clash. The same type and name may appear again under another language.
  void add(CompiledResource resource, int line) {
    auto key = std::make_tuple(resource.type.text, resource.type.id, resource.name.text, resource.name.id, resource.language);
    if (!keys_.insert(key).second) throw ScriptError(line, "a resource of this type, name and language exists already");
    result.resources.push_back(std::move(resource));
  }

  static std::string origin(const Statement& s) { return "script line " + std::to_string(s.line); }

  std::filesystem::path folder_;
  ScriptOptions options_;
  size_t index_ = 0;
  uint16_t nextIconImageId_ = 1;
  std::set<std::tuple<std::string, uint16_t, std::string, uint16_t, uint16_t>> keys_;
};

}  // namespace

ScriptResult compileScript(const std::filesystem::path& script, const ScriptOptions& options) {
  // The paths in the script are resolved against the script's own folder, not the working
  // directory.
  Compiler compiler(script.parent_path(), options);
  std::ifstream in(script, std::ios::binary);
  if (!in) {
    compiler.result.error = script.string() + ": cannot be read";
    return compiler.result;
  }
  try {
    // All statements are read before the first is compiled, so an unclosed quote anywhere in the
    // script is reported before any resource is made.
    compiler.run(readStatements(in));
  } catch (const ScriptError& error) {
    compiler.result.error = script.string() + ":" + std::to_string(error.line) + ": " + error.what();
  }
  return compiler.result;
}

}  // namespace rc
