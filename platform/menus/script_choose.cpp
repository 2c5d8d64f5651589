// The headless script's `choose` command: it finds the foreground window's menu bar button by its
// text and presses it the way a tap would; the menu UI then picks the items by their texts.
#include "platform/menus/script_choose.h"

#include "device_window.h"
#include "platform/services/utf8.h"
#include "platform/menus/menu_bar.h"
#include "platform/window/window_hooks.h"

namespace device {
namespace {

// A script line enters at runChooseCommand, which has chooseCommandPath split it, finds the button
// and hands the remaining elements to pressMenuBarButtonForScript. A line that yields no path
// returns false; a missing bar or button ends the run through failLine. The runner reaches this
// code only after registerChooseCommand has set the handler.
constexpr std::string_view kCommandWord = "choose";

std::string trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Since this never returns, runChooseCommand can use the bar and button index right after its
// checks.
[[noreturn]] void failLine(const std::string& line, int lineNumber, const std::string& error) {
  failRun("script line " + std::to_string(lineNumber) + " (" + line + "): " + error);
}

bool runChooseCommand(const std::string& line, int lineNumber) {
  std::optional<std::vector<std::string>> path = chooseCommandPath(line);
  if (!path) return false;
  HWND bar = menuBarFor(GetForegroundWindow());
  if (!bar) failLine(line, lineNumber, "no menu bar is shown");
  int button = menuBarButtonNamed(bar, utf16FromUtf8(path->front()));
  if (button < 0) failLine(line, lineNumber, "the menu bar has no button \"" + path->front() + "\"");
  std::vector<std::u16string> items;
  // Element 0 is the button, so "choose Game" passes an empty item list.
  for (size_t i = 1; i < path->size(); ++i) items.push_back(utf16FromUtf8((*path)[i]));
  pressMenuBarButtonForScript(bar, button, std::move(items), lineNumber, line);
  return true;
}

}  // namespace

void registerChooseCommand() { setScriptCommandHandler(runChooseCommand); }

std::optional<std::vector<std::string>> chooseCommandPath(const std::string& line) {
  std::string text = trimmed(line);
  // The length test rejects a bare "choose" and keeps the index below in range; "chooser" then
  // fails the blank test.
  if (text.rfind(kCommandWord, 0) != 0 || text.size() <= kCommandWord.size()) return std::nullopt;
  if (text[kCommandWord.size()] != ' ' && text[kCommandWord.size()] != '\t') return std::nullopt;
  std::vector<std::string> path;
  std::string rest = text.substr(kCommandWord.size());
  for (size_t start = 0;;) {
    size_t slash = rest.find('/', start);
    std::string element = trimmed(rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    // "Game//Load" and a trailing slash, as in "Game/", both end here, so the whole line is
    // refused.
    if (element.empty()) return std::nullopt;
    path.push_back(element);
    if (slash == std::string::npos) return path;
    start = slash + 1;
  }
}

}  // namespace device
