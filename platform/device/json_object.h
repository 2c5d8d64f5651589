// A small builder for one JSON object on one line, as the device's event log writes them: strings are
// escaped and UTF-16 texts converted to UTF-8, so every line is valid JSON.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace device {

class JsonObject {
 public:
  // Fields appear in the order they are added.
  JsonObject& add(std::string_view key, std::string_view utf8);
  JsonObject& add(std::string_view key, const char* utf8);  // null gives null
  JsonObject& add(std::string_view key, std::u16string_view text);
  JsonObject& add(std::string_view key, const char16_t* text);  // null gives null
  JsonObject& add(std::string_view key, const JsonObject& object);
  JsonObject& add(std::string_view key, const std::vector<JsonObject>& objects);
  template <std::integral T>
  JsonObject& add(std::string_view key, T value) {
    if constexpr (std::same_as<T, bool>) {
      return addRaw(key, value ? "true" : "false");
    } else {
      return addRaw(key, std::to_string(value));
    }
  }
  JsonObject& addNull(std::string_view key) { return addRaw(key, "null"); }

  // The object as text, with no line end: {"event":"exit","code":0}
  std::string text() const { return "{" + body_ + "}"; }

 private:
  JsonObject& addRaw(std::string_view key, std::string_view json);

  std::string body_;
};

// A JSON string literal, quotes included. Malformed UTF-8 becomes U+FFFD.
std::string jsonString(std::string_view utf8);
// A UTF-16 text as a JSON string: UTF-8, with each lone surrogate written as its \u escape.
std::string jsonString(std::u16string_view text);

}  // namespace device
