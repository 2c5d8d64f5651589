// The HTML view's reading of a page: the text split into runs of one style and one link, with the
// breaks between blocks and lines, as the view's layout consumes it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/font_data.h"

namespace device {

struct HtmlRun {
  enum class Kind {
    Text,            // `text` in `style`; white space already collapsed to single spaces
    LineBreak,       // br: the line ends here
    ParagraphBreak,  // the start or end of a block (p): the line ends and a gap may follow
    Image,           // img: a placeholder box; `image` indexes HtmlDocument::images
  };
  Kind kind = Kind::Text;
  std::u16string text;
  FontStyle style = FontStyle::Regular;
  int link = -1;   // index into HtmlDocument::links, or -1 outside links
  int image = -1;  // for an Image run
};

struct HtmlDocument {
  std::vector<HtmlRun> runs;
  std::vector<std::u16string> links;   // the href of every link, in order of appearance
  std::vector<std::u16string> images;  // the src of every img, in order of appearance
};

// Reads an HTML fragment. Never fails: unknown tags are skipped, and what is not well-formed markup
// (a '<' that starts no tag, a tag without its '>', an '&' that names no entity) is read as text.
HtmlDocument parseHtml(std::u16string_view source);

}  // namespace device
