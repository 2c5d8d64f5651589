// Word-wrapping a text into lines no wider than a width.
#include "platform/text/word_wrap.h"

namespace device {
namespace {

class ParagraphWrapper {
 public:
  ParagraphWrapper(std::u16string_view text, FontStyle style, int maxWidth, std::vector<TextLine>& lines)
      : text_(text), style_(style), maxWidth_(maxWidth), lines_(lines) {}

  // Wraps text[begin, end), which holds no line break.
  void wrap(size_t begin, size_t end) {
    size_t lineStart = begin;
    while (true) {
      size_t lineEnd = fitLine(lineStart, end);
      emit(lineStart, trimTrailingSpaces(lineStart, lineEnd));
      if (lineEnd >= end) return;
      lineStart = lineEnd;
      while (lineStart < end && text_[lineStart] == u' ') ++lineStart;
      if (lineStart >= end) return;
    }
  }

 private:
  int advance(size_t i, size_t& units) const { return glyphFor(characterAt(text_, i, units), style_).data->advance; }

  // The end of the longest line from `start` that fits: after the last word that fits whole, or,
  // when not even the first word fits, after the last character that does (at least one).
  size_t fitLine(size_t start, size_t end) const {
    int width = 0;
    size_t lastBreak = start;  // end of the last word that fit, before its following spaces
    size_t lastFitting = start;
    for (size_t i = start, units = 0; i < end; i += units) {
      int w = advance(i, units);
      bool isSpace = text_[i] == u' ';
      if (!isSpace && width + w > maxWidth_) {
        if (lastBreak > start) return lastBreak;
        return lastFitting > start ? lastFitting : i + units;
      }
      width += w;
      lastFitting = i + units;
      if (isSpace && i > start && text_[i - 1] != u' ') lastBreak = i;
    }
    return end;
  }

  size_t trimTrailingSpaces(size_t start, size_t end) const {
    while (end > start && text_[end - 1] == u' ') --end;
    return end;
  }

  void emit(size_t start, size_t end) {
    lines_.push_back({start, end - start, measureText(text_.substr(start, end - start), style_)});
  }

  std::u16string_view text_;
  FontStyle style_;
  int maxWidth_;
  std::vector<TextLine>& lines_;
};

}  // namespace

std::vector<TextLine> wrapText(std::u16string_view text, FontStyle style, int maxWidth) {
  std::vector<TextLine> lines;
  ParagraphWrapper wrapper(text, style, maxWidth, lines);
  size_t begin = 0;
  while (true) {
    size_t end = text.find(u'\n', begin);
    size_t stop = end == std::u16string_view::npos ? text.size() : end;
    size_t contentEnd = stop > begin && text[stop - 1] == u'\r' ? stop - 1 : stop;
    if (contentEnd == begin) lines.push_back({begin, 0, 0});
    else wrapper.wrap(begin, contentEnd);
    if (end == std::u16string_view::npos) return lines;
    begin = end + 1;
  }
}

}  // namespace device
