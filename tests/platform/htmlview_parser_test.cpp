// Tests of the HTML view's reading of markup: tags, character references, white space, links and
// images, and a table of broken inputs that must read as sensible text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/htmlview/html_document.h"
#include "platform/htmlview/html_entities.h"

namespace device {
namespace {

// The runs as one line of text: "|" for a block break, "\n" for a line break, "[img0]" for an image,
// and a styled or linked run as <b>..</>, <i>..</>, <bi>..</> or <a0>..</> (a link in bold: <a0b>).
std::u16string describe(const HtmlDocument& document) {
  std::u16string out;
  for (const HtmlRun& run : document.runs) {
    // Breaks and images write their mark and go on to the next run with continue. Only text leaves
    // the switch and reaches the tag code below.
    switch (run.kind) {
      case HtmlRun::Kind::LineBreak: out += u"\n"; continue;
      case HtmlRun::Kind::ParagraphBreak: out += u"|"; continue;
      // One digit only: the index is added to '0', so the notation is readable for images 0 to 9.
      // Links are written the same way.
      case HtmlRun::Kind::Image: out += u"[img" + std::u16string(1, char16_t(u'0' + run.image)) + u"]"; continue;
      case HtmlRun::Kind::Text: break;
    }
    std::u16string tag;
    // The link comes before the style, so a bold link reads "a0b". A run with neither is written
    // bare.
    if (run.link >= 0) tag += u"a" + std::u16string(1, char16_t(u'0' + run.link));
    if (run.style == FontStyle::Bold) tag += u"b";
    if (run.style == FontStyle::Italic) tag += u"i";
    if (run.style == FontStyle::BoldItalic) tag += u"bi";
    out += tag.empty() ? run.text : u"<" + tag + u">" + run.text + u"</>";
  }
  return out;
}

std::u16string read(std::u16string_view source) { return describe(parseHtml(source)); }

struct Case {
  const char* name;
  std::u16string source;
  std::u16string expected;
};

// Uses EXPECT, so one failing case does not hide those after it; the name tells them apart.
void expectAll(const std::vector<Case>& cases) {
  for (const Case& test : cases) EXPECT_EQ(read(test.source), test.expected) << test.name;
}

TEST(HtmlParserTest, CollapsesWhiteSpaceAsABrowserDoes) {
  // A run of white space becomes one space, even when a tag stands in the middle of it, and
  // vanishes next to a break or at either end of the text. The last source needs its length of 5
  // given, since the zero character would otherwise end the string after "b".
  expectAll({
      {"runs of spaces", u"Hello   world", u"Hello world"},
      {"line ends and tabs", u"a\r\n  b\tc\n", u"a b c"},
      {"leading space of the text", u"  \r\n lead", u"lead"},
      {"spaces around a paragraph's text", u"<p>  x  </p>", u"|x|"},
      {"spaces around a line break", u"a <br> b", u"a\nb"},
      {"space kept across a tag", u"a <b>b</b>", u"a <b>b</>"},
      {"one space where two meet across tags", u"a <b> b</b>", u"a <b>b</>"},
      {"no-break spaces are kept", u"a&nbsp;&nbsp;b", u"a\u00A0\u00A0b"},
      {"control characters are dropped", std::u16string(u"a\u0001b\0c", 5), u"abc"},
  });
}

TEST(HtmlParserTest, ReadsTheTagsOfThePages) {
  // Opening and closing tags of a block each give a break, hence "||" between two paragraphs. List
  // items give line breaks instead: in the last case the list's own tags write "|" and each <li>
  // writes "\n".
  expectAll({
      {"paragraphs", u"<p>one</p><p>two</p>", u"|one||two|"},
      {"upper-case tags", u"<P>up</P><BR>x", u"|up|\nx"},
      {"line breaks in three spellings", u"a<br>b<br/>c<br />d", u"a\nb\nc\nd"},
      {"bold and italic", u"<b>b</b> <i>i</i> <b><i>bi</i></b>", u"<b>b</> <i>i</> <bi>bi</>"},
      {"strong and em", u"<strong>s</strong><em>e</em>", u"<b>s</><i>e</>"},
      {"a word across styles stays one word", u"xx<b>yy</b>zz", u"xx<b>yy</>zz"},
      {"unknown tags are skipped", u"<font color=red>red</font> <span>s</span>", u"red s"},
      {"comments are skipped", u"<!-- <b>not bold</b> -->text", u"text"},
      {"declarations are skipped", u"<!DOCTYPE html><?xml?>text", u"text"},
      {"headings and lists are blocks", u"<h1>T</h1><ul><li>a<li>b</ul>", u"|T||\na\nb|"},
  });
}

TEST(HtmlParserTest, ReadsCharacterReferences) {
  // Names are case-sensitive and the semicolon is required; whatever fails to match stays as
  // typed. 128512 is 0x1F600, and 1114112 is 0x110000, one past the last code point, so it reads
  // as U+FFFD like zero and the surrogates.
  expectAll({
      {"markup entities", u"&quot;Select&quot; &amp; &lt;x&gt; &apos;y&apos;", u"\"Select\" & <x> 'y'"},
      {"latin-1 names", u"&copy; &eacute; &szlig;", u"\u00A9 \u00E9 \u00DF"},
      {"decimal and hexadecimal", u"&#65;&#x42;&#X43;&#x20ac;", u"ABC\u20AC"},
      {"beyond the basic plane", u"&#128512;", u"\U0001F600"},
      {"zero, surrogate and out of range", u"&#0;&#xD800;&#1114112;&#9999999;", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"unknown name stays text", u"&unknown; &AMP;", u"&unknown; &AMP;"},
      {"no semicolon stays text", u"AT&T &amp &#65", u"AT&T &amp &#65"},
      {"no digits stays text", u"&#; &#x; &#xZ;", u"&#; &#x; &#xZ;"},
      {"semicolon too far away", u"& this is not an entity;", u"& this is not an entity;"},
  });
}

TEST(HtmlParserTest, BrokenMarkupReadsAsText) {
  // A "<" that opens no complete tag is kept as text, but an unclosed comment drops all that
  // follows it. The stray end tags must leave no trace in the style state: the <b> after them
  // still turns bold on, and its end tag turns it off. Closing an inner link does not return to
  // the outer one, so "c" is unlinked.
  expectAll({
      {"lone angle brackets", u"a < b > c", u"a < b > c"},
      {"less-than before a digit", u"x<3", u"x<3"},
      {"a tag that never ends", u"unclosed <b", u"unclosed <b"},
      {"lone characters", u"<", u"<"},
      {"lone ampersand", u"&", u"&"},
      {"end-tag opener alone", u"</", u"</"},
      {"empty tag", u"a<>b", u"a<>b"},
      {"unclosed bold runs to the end", u"<b>never closed", u"<b>never closed</>"},
      {"stray end tags do nothing", u"</b></i></a></b><b>x</b>y", u"<b>x</>y"},
      {"unterminated comment swallows the rest", u"a<!-- open", u"a"},
      {"unbalanced quote ends at the first '>'", u"<a href=\"open>x</a>", u"<a0>x</>"},
      {"attribute without a value", u"<a href>x</a>", u"<a0>x</>"},
      {"a lone '=' swallows the next attribute", u"<a = href=z>x</a>", u"x"},
      {"nested links: the inner one wins", u"<a href=1>a<a href=2>b</a>c</a>", u"<a0>a</><a1>b</>c"},
  });
}

TEST(HtmlParserTest, LinksKeepTheirDecodedTargets) {
  struct LinkCase {
    const char* name;
    std::u16string source;
    std::vector<std::u16string> links;
  };
  // Character references in a target are decoded, so "&amp;" arrives as "&". A ">" between matched
  // quotes belongs to the value, whereas with an unbalanced quote the tag ends at the first ">".
  const std::vector<LinkCase> cases = {
      {"double quotes", u"<a href=\"http://x.org/\">x</a>", {u"http://x.org/"}},
      {"single quotes and references", u"<a href='q?a=1&amp;b=2'>x</a>", {u"q?a=1&b=2"}},
      {"unquoted, upper-case attribute", u"<A HREF=plain title=t>x</A>", {u"plain"}},
      {"'>' inside quotes", u"<a href=\"a>b\">x</a>", {u"a>b"}},
      {"spaces around '='", u"<a href = \"s\" >x</a>", {u"s"}},
      {"an anchor without href is no link", u"<a name=top>x</a>", {}},
  };
  for (const LinkCase& test : cases) EXPECT_EQ(parseHtml(test.source).links, test.links) << test.name;
  EXPECT_EQ(read(u"see <a href=x>here</a> now"), u"see <a0>here</> now");
  // It is the presence of href that makes a link, not its value: <a href> without a value still
  // counts as one.
  EXPECT_EQ(read(u"<a name=top>x</a>"), u"x");
  EXPECT_EQ(read(u"<a href=x><b>bold link</b></a>"), u"<a0b>bold link</>");
}

TEST(HtmlParserTest, ImagesBecomePlaceholdersWithTheirSources) {
  const HtmlDocument document = parseHtml(u"a <img src=\"pic.gif\" alt=\"p\"> b<IMG>");
  EXPECT_EQ(describe(document), u"a [img0] b[img1]");
  // An image without a source still takes a place in the list, with an empty string, so the index
  // in a run keeps matching its entry.
  EXPECT_EQ(document.images, (std::vector<std::u16string>{u"pic.gif", u""}));
}

TEST(HtmlParserTest, CharacterReferenceLengths) {
  size_t length = 0;
  // Reading starts at the position given, which must be that of the "&". The length counts the
  // whole reference from "&" to ";", here five units.
  EXPECT_EQ(readCharacterReference(u"x&amp;y", 1, length), U'&');
  EXPECT_EQ(length, 5u);
  EXPECT_EQ(readCharacterReference(u"&#x41;", 0, length), U'A');
  EXPECT_EQ(length, 6u);
  // Zero means that no reference was read. It cannot be mistaken for a decoded character, because
  // "&#0;" gives U+FFFD.
  EXPECT_EQ(readCharacterReference(u"&amp", 0, length), 0u);
  EXPECT_EQ(readCharacterReference(u"amp;", 0, length), 0u);
  EXPECT_EQ(readCharacterReference(u"&", 5, length), 0u);  // past the end
}

}  // namespace
}  // namespace device
