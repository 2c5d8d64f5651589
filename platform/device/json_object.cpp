// JSON escaping for the event log.
#include "platform/device/json_object.h"

#include "platform/services/utf8.h"

namespace device {

namespace {

void appendHex4(std::string& out, unsigned value) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

// Works byte by byte: the bytes of a multi-byte UTF-8 character are all 0x80 or above, so they
// match no case and pass through unchanged.
void appendEscaped(std::string& out, std::string_view clean) {
  for (char c : clean) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        // The cast matters where char is signed: byte 0xC3 would be negative there, compare below
        // 0x20 and be escaped as a control character.
        if (static_cast<unsigned char>(c) < 0x20) appendHex4(out, static_cast<unsigned char>(c));
        else out += c;
    }
  }
}

// In D800 D800 DC00 only index 0 is lone, since the other two form a pair.
bool isLoneSurrogate(std::u16string_view text, size_t i) {
  const char16_t c = text[i];
  if (c >= 0xD800 && c <= 0xDBFF) return i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF;
  if (c >= 0xDC00 && c <= 0xDFFF) return i == 0 || text[i - 1] < 0xD800 || text[i - 1] > 0xDBFF;
  return false;
}

}  // namespace

std::string jsonString(std::string_view utf8) {
  // A round trip through UTF-16 replaces what is not UTF-8, so the log stays readable as UTF-8 text.
  std::string out = "\"";
  appendEscaped(out, isValidUtf8(utf8) ? std::string(utf8) : utf8FromUtf16(utf16FromUtf8(utf8)));
  return out + "\"";
}

std::string jsonString(std::u16string_view text) {
  // A lone surrogate (a host name's byte that is not UTF-8) is kept as its escape, which JSON allows.
  std::string out = "\"";
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !isLoneSurrogate(text, i)) continue;
    appendEscaped(out, utf8FromUtf16(text.substr(start, i - start)));
    if (i < text.size()) appendHex4(out, text[i]);
    start = i + 1;
  }
  return out + "\"";
}

JsonObject& JsonObject::addRaw(std::string_view key, std::string_view json) {
  // An empty body means no field yet, so the first field gets no comma. The value goes in as it
  // stands: callers must pass finished JSON.
  if (!body_.empty()) body_ += ',';
  body_ += jsonString(key);
  body_ += ':';
  body_ += json;
  return *this;
}

JsonObject& JsonObject::add(std::string_view key, std::string_view utf8) { return addRaw(key, jsonString(utf8)); }

JsonObject& JsonObject::add(std::string_view key, const char* utf8) {
  // The explicit string_view selects the other overload; passing the bare pointer would call this
  // one again without end.
  return utf8 ? add(key, std::string_view(utf8)) : addNull(key);
}

JsonObject& JsonObject::add(std::string_view key, std::u16string_view text) {
  return addRaw(key, jsonString(text));
}

JsonObject& JsonObject::add(std::string_view key, const char16_t* text) {
  return text ? add(key, std::u16string_view(text)) : addNull(key);
}

JsonObject& JsonObject::add(std::string_view key, const JsonObject& object) { return addRaw(key, object.text()); }

JsonObject& JsonObject::add(std::string_view key, const std::vector<JsonObject>& objects) {
  std::string list = "[";
  for (size_t i = 0; i < objects.size(); ++i) {
    if (i > 0) list += ',';
    list += objects[i].text();
  }
  return addRaw(key, list + "]");
}

}  // namespace device
