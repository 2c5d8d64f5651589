// Reading an HTML fragment into runs: tags, attributes, character references and the collapsing of
// white space, forgiving every kind of broken markup.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/htmlview/html_document.h"
#include "platform/htmlview/html_entities.h"

namespace device {
namespace {

bool isSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f'; }
bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isNameChar(char16_t c) { return isLetter(c) || (c >= u'0' && c <= u'9') || c == u'-' || c == u':'; }
char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

std::u16string lowered(std::u16string_view text) {
  std::u16string result(text);
  std::transform(result.begin(), result.end(), result.begin(), lower);
  return result;
}

void appendCharacter(std::u16string& text, char32_t c) {
  if (c < 0x10000) {
    text += static_cast<char16_t>(c);
  } else {
    text += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    text += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  }
}

// Text with its character references replaced; for attribute values.
std::u16string decodeReferences(std::u16string_view text) {
  std::u16string result;
  for (size_t i = 0; i < text.size();) {
    size_t length = 0;
    char32_t c = text[i] == u'&' ? readCharacterReference(text, i, length) : 0;
    if (c != 0) {
      appendCharacter(result, c);
      i += length;
    } else {
      result += text[i++];
    }
  }
  return result;
}

// One tag between '<' and '>': its lower-case name, whether it closes, and its attributes' text.
struct Tag {
  std::u16string name;
  bool isEnd = false;
  std::u16string_view attributes;

  // The value of an attribute by its lower-case name; empty when it is missing.
  bool attribute(std::u16string_view wanted, std::u16string& value) const;
};

bool Tag::attribute(std::u16string_view wanted, std::u16string& value) const {
  std::u16string_view rest = attributes;
  size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && (isSpace(rest[i]) || rest[i] == u'/')) ++i;
    const size_t nameStart = i;
    while (i < rest.size() && !isSpace(rest[i]) && rest[i] != u'=' && rest[i] != u'/') ++i;
    const std::u16string attributeName = lowered(rest.substr(nameStart, i - nameStart));
    while (i < rest.size() && isSpace(rest[i])) ++i;
    std::u16string_view raw;
    if (i < rest.size() && rest[i] == u'=') {
      ++i;
      while (i < rest.size() && isSpace(rest[i])) ++i;
      const char16_t quote = i < rest.size() && (rest[i] == u'"' || rest[i] == u'\'') ? rest[i] : 0;
      const size_t valueStart = quote ? i + 1 : i;
      size_t valueEnd = quote ? rest.find(quote, valueStart) : valueStart;
      if (quote && valueEnd == std::u16string_view::npos) valueEnd = rest.size();
      if (!quote)
        while (valueEnd < rest.size() && !isSpace(rest[valueEnd])) ++valueEnd;
      raw = rest.substr(valueStart, valueEnd - valueStart);
      i = quote && valueEnd < rest.size() ? valueEnd + 1 : valueEnd;
    }
    if (!attributeName.empty() && attributeName == wanted) {
      value = decodeReferences(raw);
      return true;
    }
    if (nameStart == i) ++i;  // a stray character such as a lone '=': step over it
  }
  return false;
}

// Where tags end, worked out for the whole source in one backward pass, so that a '<' without its
// '>' costs no more than any other character however many of them there are.
class MarkupIndex {
 public:
  explicit MarkupIndex(std::u16string_view source);

  // Where the markup that starts with '<' at `at` ends (the index after its '>'), or npos when the
  // '<' starts no markup and stands for itself.
  size_t markupEnd(size_t at) const;

 private:
  static constexpr uint32_t kNone = UINT32_MAX;
  std::u16string_view source_;
  std::vector<uint32_t> nextClose_;        // the first '>' at or after each index
  std::vector<uint32_t> closeOutsideQuotes_;  // the first '>' outside quoted values from each index
};

MarkupIndex::MarkupIndex(std::u16string_view source)
    : source_(source), nextClose_(source.size() + 1, kNone), closeOutsideQuotes_(source.size() + 1, kNone) {
  uint32_t nextDouble = kNone, nextSingle = kNone;
  for (size_t i = source.size(); i-- > 0;) {
    const char16_t c = source[i];
    nextClose_[i] = c == u'>' ? static_cast<uint32_t>(i) : nextClose_[i + 1];
    if (c == u'>') {
      closeOutsideQuotes_[i] = static_cast<uint32_t>(i);
    } else if (c == u'"' || c == u'\'') {
      // A quoted value runs to the next quote of its kind; the search goes on after it.
      const uint32_t valueEnd = c == u'"' ? nextDouble : nextSingle;
      closeOutsideQuotes_[i] = valueEnd == kNone ? kNone : closeOutsideQuotes_[valueEnd + 1];
    } else {
      closeOutsideQuotes_[i] = closeOutsideQuotes_[i + 1];
    }
    if (c == u'"') nextDouble = static_cast<uint32_t>(i);
    if (c == u'\'') nextSingle = static_cast<uint32_t>(i);
  }
}

size_t MarkupIndex::markupEnd(size_t at) const {
  const size_t next = at + 1;
  if (next >= source_.size()) return std::u16string_view::npos;
  const char16_t first = source_[next];
  if (source_.substr(at, 4) == u"<!--") {
    const size_t close = source_.find(u"-->", at + 4);
    return close == std::u16string_view::npos ? source_.size() : close + 3;
  }
  const bool startsTag = isLetter(first) || first == u'!' || first == u'?' ||
                         (first == u'/' && next + 1 < source_.size() && isLetter(source_[next + 1]));
  if (!startsTag) return std::u16string_view::npos;
  // A '>' inside a quoted attribute value does not end the tag; with unbalanced quotes the first '>'
  // does.
  const uint32_t close = closeOutsideQuotes_[next] != kNone ? closeOutsideQuotes_[next] : nextClose_[next];
  return close == kNone ? std::u16string_view::npos : size_t{close} + 1;
}

Tag readTag(std::u16string_view markup) {
  Tag tag;
  size_t i = 1;  // after '<'
  if (i < markup.size() && markup[i] == u'/') {
    tag.isEnd = true;
    ++i;
  }
  const size_t nameStart = i;
  while (i < markup.size() && isNameChar(markup[i])) ++i;
  tag.name = lowered(markup.substr(nameStart, i - nameStart));
  const size_t attributesEnd = markup.size() - (markup.back() == u'>' ? 1 : 0);
  tag.attributes = markup.substr(i, attributesEnd - i);
  return tag;
}

class HtmlReader {
 public:
  HtmlDocument read(std::u16string_view source);

 private:
  void text(char32_t c);
  void space();
  void lineEnd(HtmlRun::Kind kind);
  void image(std::u16string source);
  void tag(const Tag& tag);
  // A space waiting for the next character belongs to the style and link it was read in.
  void settleSpace();
  FontStyle style() const;
  HtmlRun& textRun();

  HtmlDocument document_;
  int bold_ = 0;
  int italic_ = 0;
  int link_ = -1;
  bool pendingSpace_ = false;
  bool atLineStart_ = true;
  bool lastWasSpace_ = false;
};

HtmlDocument HtmlReader::read(std::u16string_view source) {
  const MarkupIndex markup(source);
  for (size_t i = 0; i < source.size();) {
    const char16_t c = source[i];
    if (c == u'<') {
      const size_t end = markup.markupEnd(i);
      if (end != std::u16string_view::npos) {
        const std::u16string_view text = source.substr(i, end - i);
        if (text.size() > 1 && text[1] != u'!' && text[1] != u'?') tag(readTag(text));
        i = end;
        continue;
      }
    }
    size_t length = 0;
    const char32_t reference = c == u'&' ? readCharacterReference(source, i, length) : 0;
    if (reference != 0) {
      text(reference);
      i += length;
    } else {
      if (isSpace(c)) {
        space();
      } else if (c >= 0x20) {
        text(c);
      }
      ++i;
    }
  }
  return std::move(document_);
}

FontStyle HtmlReader::style() const {
  if (bold_ > 0 && italic_ > 0) return FontStyle::BoldItalic;
  if (bold_ > 0) return FontStyle::Bold;
  return italic_ > 0 ? FontStyle::Italic : FontStyle::Regular;
}

HtmlRun& HtmlReader::textRun() {
  std::vector<HtmlRun>& runs = document_.runs;
  if (runs.empty() || runs.back().kind != HtmlRun::Kind::Text || runs.back().style != style() ||
      runs.back().link != link_) {
    HtmlRun run;
    run.style = style();
    run.link = link_;
    runs.push_back(run);
  }
  return runs.back();
}

void HtmlReader::settleSpace() {
  if (!pendingSpace_) return;
  pendingSpace_ = false;
  textRun().text += u' ';
  lastWasSpace_ = true;
}

void HtmlReader::text(char32_t c) {
  settleSpace();
  appendCharacter(textRun().text, c);
  atLineStart_ = false;
  lastWasSpace_ = false;
}

void HtmlReader::space() {
  if (!atLineStart_ && !lastWasSpace_) pendingSpace_ = true;
}

void HtmlReader::lineEnd(HtmlRun::Kind kind) {
  pendingSpace_ = false;
  atLineStart_ = true;
  lastWasSpace_ = false;
  HtmlRun run;
  run.kind = kind;
  document_.runs.push_back(run);
}

void HtmlReader::image(std::u16string source) {
  settleSpace();
  HtmlRun run;
  run.kind = HtmlRun::Kind::Image;
  run.link = link_;
  run.image = static_cast<int>(document_.images.size());
  document_.images.push_back(std::move(source));
  document_.runs.push_back(run);
  atLineStart_ = false;
  lastWasSpace_ = false;
}

void HtmlReader::tag(const Tag& tag) {
  const std::u16string& name = tag.name;
  const bool isBlock = name == u"p" || name == u"div" || name == u"ul" || name == u"ol" || name == u"table" ||
                       name == u"blockquote" || name == u"center" ||
                       (name.size() == 2 && name[0] == u'h' && name[1] >= u'1' && name[1] <= u'6');
  if (isBlock) return lineEnd(HtmlRun::Kind::ParagraphBreak);
  if (name == u"br" || ((name == u"li" || name == u"tr") && !tag.isEnd)) return lineEnd(HtmlRun::Kind::LineBreak);
  if (name == u"img") {
    std::u16string source;
    tag.attribute(u"src", source);
    return image(std::move(source));
  }
  const int step = tag.isEnd ? -1 : 1;
  if (name == u"b" || name == u"strong") {
    settleSpace();
    bold_ = std::max(0, bold_ + step);
  } else if (name == u"i" || name == u"em") {
    settleSpace();
    italic_ = std::max(0, italic_ + step);
  } else if (name == u"a") {
    settleSpace();
    std::u16string target;
    link_ = -1;
    if (!tag.isEnd && tag.attribute(u"href", target)) {
      link_ = static_cast<int>(document_.links.size());
      document_.links.push_back(std::move(target));
    }
  }
}

}  // namespace

HtmlDocument parseHtml(std::u16string_view source) { return HtmlReader().read(source); }

}  // namespace device
