// UTF-16 <-> UTF-8 conversion for the device layer.
#include "platform/services/utf8.h"

#include <cstdint>

namespace device {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// A host name's byte that is not part of good UTF-8 becomes the lone surrogate U+DC00 + byte.
constexpr char16_t kLoneByteBase = 0xDC00;

// Writes c without checking it: the callers replace lone surrogates first, since one passed here
// would come out as a malformed three-byte sequence.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Above U+FFFF the 20 bits left after subtracting 0x10000 are split in two: U+1F600 leaves 0xF600,
// which gives 0xD83D and then 0xDE00.
void appendUtf16(std::u16string& out, char32_t c) {
  if (c < 0x10000) {
    out += static_cast<char16_t>(c);
  } else {
    c -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (c >> 10));
    out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
  }
}

// Decodes one UTF-8 sequence at text[i], advancing i; returns U+FFFD (and sets ok false) for a bad one.
char32_t decodeUtf8(std::string_view text, size_t& i, bool& ok) {
  auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
  uint8_t lead = byte(i++);
  if (lead < 0x80) return lead;
  // extra is the number of continuation bytes. 0x80 to 0xBF cannot lead, and 0xC0 and 0xC1 could
  // only start overlong forms, so all of these give -1. Leads from 0xF5 up fall into the two-byte
  // arm here, and the next line turns them into -1.
  int extra = lead >= 0xF0 && lead <= 0xF4 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
  if (lead >= 0xF5) extra = -1;
  if (extra < 0) {
    ok = false;
    return kReplacement;
  }
  char32_t c = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The byte that breaks the sequence is not consumed, so the next call reads it as a lead: E2
    // 41 gives U+FFFD and then "A".
    if (i >= text.size() || (byte(i) & 0xC0) != 0x80) {
      ok = false;
      return kReplacement;
    }
    c = (c << 6) | (byte(i++) & 0x3F);
  }
  // Two-byte overlongs were already refused by their lead byte. E0 80 80 is caught here, as it
  // decodes to 0, and F4 90 80 80 by the upper bound, as it gives 0x110000.
  bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
  if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ok = false;
    return kReplacement;
  }
  return c;
}

}  // namespace

std::string utf8FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;
    }
    appendUtf8(out, c);
  }
  return out;
}

std::u16string utf16FromUtf8(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  // decodeUtf8 only ever clears ok, and nothing reads it here because a bad sequence has already
  // become U+FFFD.
  bool ok = true;
  for (size_t i = 0; i < text.size();) appendUtf16(out, decodeUtf8(text, i, ok));
  return out;
}

std::u16string utf16FromHostName(std::string_view name) {
  std::u16string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    const size_t start = i;
    bool ok = true;
    const char32_t c = decodeUtf8(name, i, ok);
    if (ok) {
      appendUtf16(out, c);
    } else {
      // Only the first byte of a bad sequence is taken; what follows may start a good one.
      out += static_cast<char16_t>(kLoneByteBase + static_cast<uint8_t>(name[start]));
      // E2 82 41 therefore becomes U+DCE2, U+DC82 and "A": the stray 82 is decoded again and fails
      // as a lead.
      i = start + 1;
    }
  }
  return out;
}

std::string hostNameFromUtf16(std::u16string_view name) {
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    const char16_t c = name[i];
    // A low surrogate from U+DC80 to U+DCFF can also end a real pair, as in U+10080 (D800 DC80),
    // so a pair is consumed whole and its second unit is never taken for a raw byte.
    const bool isPaired = c >= 0xD800 && c <= 0xDBFF && i + 1 < name.size() && name[i + 1] >= 0xDC00 && name[i + 1] <= 0xDFFF;
    if (!isPaired && c >= kLoneByteBase + 0x80 && c <= kLoneByteBase + 0xFF) out += static_cast<char>(c - kLoneByteBase);
    else if (isPaired) appendUtf8(out, 0x10000 + ((c - 0xD800) << 10) + (name[++i] - 0xDC00));
    else appendUtf8(out, c >= 0xD800 && c <= 0xDFFF ? kReplacement : c);
  }
  return out;
}

bool isValidUtf8(std::string_view text) {
  bool ok = true;
  for (size_t i = 0; i < text.size() && ok;) decodeUtf8(text, i, ok);
  return ok;
}

}  // namespace device
