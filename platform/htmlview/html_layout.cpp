// Wrapping a read HTML page into lines: words are measured in their styles and placed one after the
// other, a word that spans several runs (styles or links) moving to the next line as a whole.
#include "platform/htmlview/html_layout.h"

#include <algorithm>

#include "platform/text/font.h"

namespace device {
namespace {

// A part of a word that lies in one run.
struct Piece {
  const HtmlRun* run;
  std::u16string text;
  int width;
};

class LineBuilder {
 public:
  LineBuilder(int width, HtmlLayout& layout) : width_(std::max(width, 1)), layout_(layout) {}

  void addRun(const HtmlRun& run);
  void finish();

 private:
  void addText(const HtmlRun& run);
  void flushWord();
  void placeBrokenWord();
  void place(const HtmlRun& run, std::u16string text, int width);
  void endLine();
  void blockBreak();

  int width_;
  HtmlLayout& layout_;
  std::vector<Piece> word_;
  const HtmlRun* spaceRun_ = nullptr;  // the run of the space before the word, if there is one
  int x_ = 0;
  int y_ = 0;
  bool lineOpen_ = false;
  bool blockHasContent_ = false;  // something was placed since the last gap (or the start)
  bool gapDue_ = false;
};

void LineBuilder::addRun(const HtmlRun& run) {
  switch (run.kind) {
    case HtmlRun::Kind::Text:
      return addText(run);
    case HtmlRun::Kind::Image:
      word_.push_back(Piece{&run, {}, kImagePlaceholderSize});
      return;
    case HtmlRun::Kind::LineBreak:
      flushWord();
      // A break on an empty line makes an empty line, as two br in a row do.
      if (!lineOpen_) y_ += layout_.lineHeight;
      endLine();
      return;
    case HtmlRun::Kind::ParagraphBreak:
      blockBreak();
      return;
  }
}

void LineBuilder::addText(const HtmlRun& run) {
  const std::u16string& text = run.text;
  size_t start = 0;
  while (start <= text.size()) {
    size_t space = text.find(u' ', start);
    const size_t end = space == std::u16string::npos ? text.size() : space;
    if (end > start) {
      std::u16string part = text.substr(start, end - start);
      const int partWidth = measureText(part, run.style);
      word_.push_back(Piece{&run, std::move(part), partWidth});
    }
    if (space == std::u16string::npos) break;
    flushWord();
    spaceRun_ = &run;
    start = space + 1;
  }
}

void LineBuilder::flushWord() {
  if (word_.empty()) return;
  int wordWidth = 0;
  for (const Piece& piece : word_) wordWidth += piece.width;
  const int spaceWidth = lineOpen_ && spaceRun_ ? measureText(u" ", spaceRun_->style) : 0;
  if (lineOpen_ && x_ + spaceWidth + wordWidth > width_) endLine();
  if (lineOpen_ && spaceRun_) place(*spaceRun_, u" ", spaceWidth);
  if (!lineOpen_ && wordWidth > width_) {
    placeBrokenWord();
  } else {
    for (Piece& piece : word_) place(*piece.run, std::move(piece.text), piece.width);
  }
  word_.clear();
  spaceRun_ = nullptr;
}

// A word wider than a whole line is split between characters, each line holding at least one.
void LineBuilder::placeBrokenWord() {
  for (Piece& piece : word_) {
    if (piece.run->kind == HtmlRun::Kind::Image) {
      if (lineOpen_ && x_ + piece.width > width_) endLine();
      place(*piece.run, {}, piece.width);
      continue;
    }
    const std::u16string_view text = piece.text;
    for (size_t i = 0; i < text.size();) {
      size_t units = 1;
      characterAt(text, i, units);
      const std::u16string character(text.substr(i, units));
      const int characterWidth = measureText(character, piece.run->style);
      if (lineOpen_ && x_ + characterWidth > width_) endLine();
      place(*piece.run, character, characterWidth);
      i += units;
    }
  }
}

void LineBuilder::place(const HtmlRun& run, std::u16string text, int width) {
  if (gapDue_) {
    y_ += layout_.lineHeight / 2;
    gapDue_ = false;
  }
  std::vector<HtmlFragment>& fragments = layout_.fragments;
  const bool isImage = run.kind == HtmlRun::Kind::Image;
  // Neighbours in the same style and link make one fragment, so a line is drawn in few calls.
  if (lineOpen_ && !isImage && !fragments.empty()) {
    HtmlFragment& last = fragments.back();
    if (last.y == y_ && last.image < 0 && last.style == run.style && last.link == run.link &&
        last.x + last.width == x_) {
      last.text += text;
      last.width += width;
      x_ += width;
      return;
    }
  }
  HtmlFragment fragment;
  fragment.x = x_;
  fragment.y = y_;
  fragment.width = width;
  fragment.text = std::move(text);
  fragment.style = run.style;
  fragment.link = run.link;
  fragment.image = isImage ? run.image : -1;
  fragments.push_back(std::move(fragment));
  x_ += width;
  lineOpen_ = true;
  blockHasContent_ = true;
}

void LineBuilder::endLine() {
  if (lineOpen_) y_ += layout_.lineHeight;
  lineOpen_ = false;
  x_ = 0;
  spaceRun_ = nullptr;
}

void LineBuilder::blockBreak() {
  flushWord();
  endLine();
  if (blockHasContent_) gapDue_ = true;
  blockHasContent_ = false;
}

void LineBuilder::finish() {
  flushWord();
  endLine();
  layout_.height = y_;
}

}  // namespace

HtmlLayout layoutHtml(const HtmlDocument& document, int width) {
  HtmlLayout layout;
  for (int style = 0; style < kFontStyleCount; ++style)
    layout.lineHeight = std::max(layout.lineHeight, fontMetrics(static_cast<FontStyle>(style)).lineHeight);
  LineBuilder builder(width, layout);
  for (const HtmlRun& run : document.runs) builder.addRun(run);
  builder.finish();
  return layout;
}

int linkAt(const HtmlLayout& layout, int x, int y) {
  for (const HtmlFragment& fragment : layout.fragments) {
    if (fragment.link < 0) continue;
    const int height = fragment.image >= 0 ? std::max(layout.lineHeight, kImagePlaceholderSize) : layout.lineHeight;
    if (x >= fragment.x && x < fragment.x + fragment.width && y >= fragment.y && y < fragment.y + height)
      return fragment.link;
  }
  return -1;
}

}  // namespace device
