// Painting the HTML view: white paper, the laid-out text with blue underlined links, placeholder
// boxes for images and a slim scroll bar when the text is longer than the view.
#include <algorithm>

#include "device_gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/htmlview/html_view.h"
#include "platform/text/font.h"
#include "platform/text/text_drawing.h"

namespace device {
namespace {

// Colours are written as 0xRRGGBB, so kLink, with only its lowest byte set, comes out blue.
constexpr Pixel kPaper = 0xFFFFFF;
constexpr Pixel kText = 0x000000;
constexpr Pixel kLink = 0x0000CC;
constexpr Pixel kPlaceholder = 0x808080;
constexpr Pixel kScrollTrack = 0xE0E0E0;
constexpr Pixel kScrollThumb = 0x808080;

// Drawing in the view's client coordinates on the paint's context.
class ViewCanvas {
 public:
  // The canvas keeps a reference to the context, so it must not outlive it. The clip is a copy, so
  // narrowing it here leaves the context's own clip as it was. It serves text() only, as fill()
  // goes through drawParts instead.
  explicit ViewCanvas(DeviceContext& dc) : dc_(dc) {
    clip_ = dc.clip ? *dc.clip : Region(RECT{0, 0, dc.surface->width, dc.surface->height});
    // Whatever clip the context carries, text is also held to the surface's bounds.
    clip_.intersect(RECT{0, 0, dc.surface->width, dc.surface->height});
  }

  void fill(const RECT& rect, Pixel color) {
    if (rect.left >= rect.right || rect.top >= rect.bottom) return;
    // The parts come back in surface coordinates, which is why they index the surface's rows
    // directly.
    dc_.drawParts(dc_.toSurface(rect), [&](const RECT& part) {
      for (int y = part.top; y < part.bottom; ++y) std::fill(dc_.surface->row(y) + part.left, dc_.surface->row(y) + part.right, color);
    });
  }
  // A one-pixel outline, drawn only where it lies inside `area`.
  void frame(const RECT& rect, Pixel color, const RECT& area) {
    // Right and bottom are exclusive, as in every RECT here: a box from x = 10 to 26 has its right
    // edge in column 25.
    const RECT edges[] = {{rect.left, rect.top, rect.right, rect.top + 1},
                          {rect.left, rect.bottom - 1, rect.right, rect.bottom},
                          {rect.left, rect.top, rect.left + 1, rect.bottom},
                          {rect.right - 1, rect.top, rect.right, rect.bottom}};
    // Each edge is taken by value because IntersectRect writes the cut rectangle back into it. An
    // edge wholly outside the area yields FALSE and is skipped.
    for (RECT edge : edges)
      if (IntersectRect(&edge, &edge, &area)) fill(edge, color);
  }
  void text(int x, int y, std::u16string_view text, FontStyle style, Pixel color, const RECT& area) {
    Region clip = clip_;
    clip.intersect(dc_.toSurface(area));
    // The area reported as drawn is the bounds of the whole clip, not of the glyphs, so it may be
    // larger than what the text touches.
    if (dc_.drawnArea) dc_.drawnArea->add(clip.bounds());
    drawText(*dc_.surface, x + dc_.origin.x, y + dc_.origin.y, text, style, color, clip);
  }

 private:
  DeviceContext& dc_;
  Region clip_;
};

void paintFragment(ViewCanvas& canvas, const HtmlFragment& fragment, int left, int top, int lineHeight,
                   const RECT& area) {
  const int x = left + fragment.x;
  const int y = top + fragment.y;
  if (fragment.image >= 0) {
    const int boxTop = y + std::max(0, (lineHeight - kImagePlaceholderSize) / 2);
    canvas.frame(RECT{x, boxTop, x + fragment.width, boxTop + kImagePlaceholderSize}, kPlaceholder, area);
    return;
  }
  const Pixel color = fragment.link >= 0 ? kLink : kText;
  canvas.text(x, y, fragment.text, fragment.style, color, area);
  if (fragment.link >= 0) {
    // The underline is a single row, one pixel below the baseline row that the font's ascent
    // gives.
    const int underline = y + fontMetrics(fragment.style).ascent + 1;
    RECT line{x, underline, x + fragment.width, underline + 1};
    if (IntersectRect(&line, &line, &area)) canvas.fill(line, kLink);
  }
}

void paintScrollBar(ViewCanvas& canvas, const HtmlViewState& state) {
  const int total = state.layout.height + 2 * kHtmlViewMargin;
  const int track = state.clientHeight;
  if (total <= 0 || track <= 0) return;
  const int left = state.clientWidth - kHtmlScrollBarWidth;
  canvas.fill(RECT{left, 0, state.clientWidth, track}, kScrollTrack);
  // The thumb takes the share of the track that the view shows of the text: a track of 200 and a
  // total of 800 give 200 * 200 / 800 = 50. Very long pages still get a thumb of 8 pixels.
  const int thumbHeight = std::max(8, track * track / total);
  // At least 1, because the next line divides by it.
  const int range = std::max(1, state.maxScroll());
  // With the same numbers the range is 600: scrollY 300 puts the thumb at 150 * 300 / 600 = 75,
  // and scrollY 600 at 150, so that it ends exactly at the track's foot.
  const int thumbTop = (track - thumbHeight) * state.scrollY / range;
  canvas.fill(RECT{left, thumbTop, state.clientWidth, thumbTop + thumbHeight}, kScrollThumb);
}

}  // namespace

void paintHtmlView(HWND view, const HtmlViewState& state) {
  PAINTSTRUCT paint;
  HDC hdc = BeginPaint(view, &paint);
  DeviceContext* dc = findDeviceContext(hdc);
  if (dc && dc->surface) {
    ViewCanvas canvas(*dc);
    canvas.fill(RECT{0, 0, state.clientWidth, state.clientHeight}, kPaper);
    // The text keeps off the side margins and the scroll bar; it scrolls through the top and bottom ones.
    const int textRight = state.clientWidth - kHtmlViewMargin - (state.hasScrollBar ? kHtmlScrollBarWidth : 0);
    // In a view too narrow for any text the right side stops at the left one, which makes the area
    // empty rather than inverted.
    const RECT area{kHtmlViewMargin, 0, std::max(kHtmlViewMargin, textRight), state.clientHeight};
    const int top = kHtmlViewMargin - state.scrollY;
    for (const HtmlFragment& fragment : state.layout.fragments) {
      const int y = top + fragment.y;
      // Only lines wholly above or below the view are skipped; one that is partly visible is
      // painted and cut by the area.
      if (y + state.layout.lineHeight <= 0 || y >= state.clientHeight) continue;
      paintFragment(canvas, fragment, kHtmlViewMargin, top, state.layout.lineHeight, area);
    }
    if (state.hasScrollBar) paintScrollBar(canvas, state);
  }
  // Runs even when no surface was found, since each BeginPaint needs its EndPaint.
  EndPaint(view, &paint);
}

}  // namespace device
