// JSON escaping for the event log.
#include "platform/services/json_object.h"

#include "platform/services/utf8.h"

namespace device {

// Returns the literal with its surrounding quotes, so callers can append it as a finished JSON
// value; an empty input gives "".
std::string jsonString(std::string_view utf8) {
  // A round trip through UTF-16 replaces what is not UTF-8, so the log stays readable as UTF-8 text.
  std::string clean = isValidUtf8(utf8) ? std::string(utf8) : utf8FromUtf16(utf16FromUtf8(utf8));
  std::string out = "\"";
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
        // Without the cast, where char is signed, the bytes of non-ASCII characters would be
        // negative and wrongly escaped here.
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out + "\"";
}

// The key is escaped here but `json` goes in unchecked, so it must already be one complete JSON
// value; a repeated key is appended again, not replaced.
JsonObject& JsonObject::addRaw(std::string_view key, std::string_view json) {
  if (!body_.empty()) body_ += ',';
  body_ += jsonString(key);
  body_ += ':';
  body_ += json;
  return *this;
}

JsonObject& JsonObject::add(std::string_view key, std::string_view utf8) { return addRaw(key, jsonString(utf8)); }

// Null is tested first because building a string_view from a null pointer is undefined.
JsonObject& JsonObject::add(std::string_view key, const char* utf8) {
  return utf8 ? add(key, std::string_view(utf8)) : addNull(key);
}

JsonObject& JsonObject::add(std::string_view key, std::u16string_view text) {
  return addRaw(key, jsonString(utf8FromUtf16(text)));
}

JsonObject& JsonObject::add(std::string_view key, const char16_t* text) {
  return text ? add(key, std::u16string_view(text)) : addNull(key);
}

JsonObject& JsonObject::add(std::string_view key, const JsonObject& object) { return addRaw(key, object.text()); }

// An empty vector gives [], not null.
JsonObject& JsonObject::add(std::string_view key, const std::vector<JsonObject>& objects) {
  std::string list = "[";
  for (size_t i = 0; i < objects.size(); ++i) {
    if (i > 0) list += ',';
    list += objects[i].text();
  }
  return addRaw(key, list + "]");
}

}  // namespace device
