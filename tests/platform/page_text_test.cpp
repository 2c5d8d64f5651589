// Tests of the help pages: their files are single-byte text with CR LF line ends and exactly the
// texts the game shows, and the resources embed those bytes unchanged.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform.h"
#include "platform/resources/program_module.h"

namespace {

// One help page: its resource number, its file name under resources/pages, and the lines it must
// hold.
struct Page {
  WORD id;
  const char* file;
  std::vector<std::string> lines;  // without their CR LF
};

// Page 101 ends with the credits paragraph and an empty line, checked on their own below.
const std::vector<Page>& pages() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Spaces at line ends are part of the text, and the `%%VERSION%%` mark is compared as it
  // stands. An empty string is an empty line, so a page whose list ends with one has two CR LF
  // pairs at its end. Neighbouring literals without a comma between them form a single line.
  static const std::vector<Page> all = {
      {101,
       "about.html",
       {"<p>",
        "Cablora for Windows Mobile<br />",
        "Version %%VERSION%%",
        "</p>",
        "<p>Cablora is a board puzzle game. <br>",
        "The goal is to restore the network on the playing field so that every computer ",
        "gets connected to the server. Server connectors, computer inputs and cable ",
        "connectors can all be adjusted.<br>",
        "There are two types of puzzles - standard and advanced; in advanced mode, ",
        "the playing field represents a two-dimensional projection of a closed surface (sphere)",
        "and connectors pointing outside of the border cells can actually carry the signal",
        "and connect with connectors pointing in the reverse direction at the opposite end of",
        "the board. In other words every row and column's start and end are virtually connected.<br>",
        "Some puzzles have a limit on the adjustment turns needed to solve the puzzle.</p>",
        "<p>Note: on some devices there may not be sufficient display real estate to ",
        "display playing field <i>and</i> puzzle info; in such cases, there will be ",
        "an additional entry in the application's menu and there will be a hotspot ",
        "somewhere on the display which will cause an extra pop-up window with current ",
        "puzzle statistics to display for a short period of time.</p>",
        "<p>Happy cabloraing!</p>"}},
      {104,
       "tutorial1.html",
       {"<p>Welcome to Cablora!</p>",
        "<p>The purpose of the game is to connect all computers to the network server.</p>",
        "<p>To get started, use the direction buttons to highlight the computer, then hit the &quot;Select&quot; "
        "button located between them.</p>",
        "<p>This changes the computer's input direction.</p>"}},
      {105,
       "tutorial2.html",
       {"<p>The network lines can also be adjusted.</p>", "<p>Notice how they glow when connected to a server.</p>"}},
      {106, "tutorial3.html", {"<p>Server outputs can also be adjusted...</p>", ""}},
      {107, "tutorial4.html", {"<p>Are you getting the hang of it yet?</p>", "", "<p>Well then, here comes the real stuff...</p>"}},
  };
  return all;
}

std::string readPage(const char* file) {
  // Binary mode keeps CR LF as two bytes on systems that would otherwise turn them into one. A
  // file that cannot be opened reads as an empty string, which the exact-text test reports by
  // name.
  std::ifstream in(std::string(CABLORA_SOURCE_DIR) + "/resources/pages/" + file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Splits at CR LF; false when a CR or LF stands anywhere else or the text does not end with CR LF.
bool splitCrLf(const std::string& text, std::vector<std::string>& lines) {
  size_t start = 0;
  // Each round takes the text up to the next CR LF: "a\r\n\r\nb\r\n" gives "a", "" and "b". An
  // empty text passes with no lines at all. After a failure, `lines` keeps what was found so far.
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    // Text is left over after the last CR LF, so the final line has no proper end.
    if (end == std::string::npos) return false;
    std::string line = text.substr(start, end - start);
    // Catches a stray CR or LF inside a line: in "a\nb\r\n" the first CR LF comes after "a\nb",
    // which still holds a line feed.
    if (line.find_first_of("\r\n") != std::string::npos) return false;
    lines.push_back(line);
    start = end + 2;
  }
  return true;
}

TEST(PageText, FilesHoldTheExactTextsWithCrLf) {
  for (const Page& page : pages()) {
    std::string text = readPage(page.file);
    // Stops here on a missing or empty file, because the next checks read the first byte.
    ASSERT_FALSE(text.empty()) << page.file;
    // The pages are single-byte text. 0xEF is the first byte of a UTF-8 byte order mark and 0xFF
    // that of a little-endian UTF-16 one; either would end up in front of the page's opening tag.
    EXPECT_NE(static_cast<unsigned char>(text[0]), 0xEF) << page.file << " starts with a UTF-8 mark";
    EXPECT_NE(static_cast<unsigned char>(text[0]), 0xFF) << page.file << " starts with a UTF-16 mark";
    std::vector<std::string> lines;
    ASSERT_TRUE(splitCrLf(text, lines)) << page.file << " has a line that does not end with CR LF";
    if (page.id == 101) {
      // The about page has to go on for at least two lines after the listed ones: the credits and
      // the final empty line. Those are cut off here so that the rest can be compared exactly.
      ASSERT_GT(lines.size(), page.lines.size() + 1);
      lines.resize(page.lines.size());
    }
    EXPECT_EQ(lines, page.lines) << page.file;
  }
}

TEST(PageText, AboutPageEndsWithOneCreditsParagraphAndAnEmptyLine) {
  std::vector<std::string> lines;
  ASSERT_TRUE(splitCrLf(readPage("about.html"), lines));
  // Leaves out the 20 lines listed for page 101 and the empty last line. The 20 must change
  // together with that list, or listed text would be taken for credits.
  std::vector<std::string> credits(lines.begin() + 20, lines.end() - 1);
  EXPECT_EQ(lines.back(), "");
  ASSERT_FALSE(credits.empty());
  std::string paragraph;
  // Joined without line ends, so the checks below hold however the paragraph is spread over lines.
  for (const std::string& line : credits) paragraph += line;
  EXPECT_TRUE(paragraph.starts_with("<p>")) << paragraph;
  EXPECT_TRUE(paragraph.ends_with("</p>")) << paragraph;
  // The search starts at 1 to step over the opening tag at 0; a second one would mean a second
  // paragraph.
  EXPECT_EQ(paragraph.find("<p>", 1), std::string::npos) << "one paragraph";
  EXPECT_NE(paragraph.find("<a href=\"more-puzzles.html\">"), std::string::npos) << "a link to the shipped page";
}

TEST(PageText, ResourcesEmbedTheFilesUnchanged) {
  HMODULE program = device::programInstance();
  for (const Page& page : pages()) {
    // Resources are looked up by number and type, so this also proves that each page is filed
    // under its own id as HTML.
    HRSRC resource = FindResourceW(program, MAKEINTRESOURCEW(page.id), RT_HTML);
    ASSERT_NE(resource, nullptr) << page.id;
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(program, resource)));
    // The embedded bytes are taken with their stored size, since a resource need not end with a
    // zero. Comparing with the file read in binary shows any changed line end or added byte.
    EXPECT_EQ(std::string(bytes, SizeofResource(program, resource)), readPage(page.file)) << page.id;
  }
}

}  // namespace
