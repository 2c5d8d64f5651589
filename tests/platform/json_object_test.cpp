// Tests of the event log's JSON lines: escaping, UTF-16 and malformed UTF-8 texts, nesting, and the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/event_log.h"
#include "support/temp_folder.h"

namespace {

using device::jsonString;
using device::JsonObject;

// Holds jsonString to its exact output, quotes included. Each quote, backslash and control
// character below 0x20 becomes an escape, while DEL (0x7f) and well-formed UTF-8 pass through as
// they are.
TEST(JsonObject, StringsAreEscaped) {
  struct Case {
    std::string text;
    std::string json;
  };
  // The length 5 is passed for the NUL case because a string made from the literal alone would end
  // at the NUL. Malformed input turns into U+FFFD (EF BF BD): one for the stray FF byte, and a
  // single one for the two bytes of a cut three-byte character.
  const Case cases[] = {
      {"", R"("")"},
      {"plain", R"("plain")"},
      {"say \"yes\"", R"("say \"yes\"")"},
      {"C:\\games\\a.pdb", R"("C:\\games\\a.pdb")"},
      {"line\nnext\r\ttab", R"("line\nnext\r\ttab")"},
      {"\b\f", R"("\b\f")"},
      {std::string("nul\0x", 5), R"("nul\u0000x")"},
      {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
      {"caf\xc3\xa9 \xe2\x82\xac", "\"caf\xc3\xa9 \xe2\x82\xac\""},
      {"bad \xff byte", "\"bad \xef\xbf\xbd byte\""},
      {"cut \xe2\x82", "\"cut \xef\xbf\xbd\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(jsonString(c.text), c.json);
  }
}

TEST(JsonObject, Utf16TextsBecomeUtf8) {
  struct Case {
    std::u16string text;
    std::string json;
  };
  const Case cases[] = {
      {u"No data file!", R"({"text":"No data file!"})"},
      {u"Gr\u00fc\u00dfe \"\u20ac\"", "{\"text\":\"Gr\xc3\xbc\xc3\x9f" "e \\\"\xe2\x82\xac\\\"\"}"},
      {u"\U0001F600", "{\"text\":\"\xf0\x9f\x98\x80\"}"},
      // A lone surrogate (a host name's byte that is not UTF-8) keeps its escape, still valid JSON.
      {std::u16string(1, u'\xD800') + u"x", R"({"text":"\ud800x"})"},
      {u"caf" + std::u16string(1, u'\xDCE8') + u".pdb", R"({"text":"caf\udce8.pdb"})"},
      {std::u16string(1, u'\xDCFF') + u"\u00e9" + std::u16string(1, u'\xDBFF'), "{\"text\":\"\\udcff\xc3\xa9\\udbff\"}"},
      {u"two\r\nlines", R"({"text":"two\r\nlines"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(JsonObject().add("text", std::u16string_view(c.text)).text(), c.json);
  }
}

TEST(JsonObject, FieldsKeepTheirOrderAndTypes) {
  std::vector<JsonObject> items;
  items.push_back(JsonObject().add("id", 40001).add("text", u"&New game").add("checked", false));
  items.push_back(JsonObject().add("id", 0u).add("separator", true));
  // The expected text lists the fields in the order they were added, with "event" first because
  // logEvent puts it there.
  JsonObject event = device::logEvent("menu");
  // 1 << 40 does not fit in 32 bits, so the full 1099511627776 shows that nothing was cut. The
  // cast gives the null a text pointer type; it must come out as null, not as an empty string.
  event.add("x", -3).add("big", uint64_t{1} << 40).add("title", static_cast<const char16_t*>(nullptr));
  event.add("caption", "Cablora").add("items", items).add("rect", JsonObject().add("left", 0).add("top", 26));
  // An empty list and an empty object keep their kinds, [] and {}.
  event.add("none", std::vector<JsonObject>{}).add("empty", JsonObject());
  EXPECT_EQ(event.text(),
            R"({"event":"menu","x":-3,"big":1099511627776,"title":null,"caption":"Cablora",)"
            R"("items":[{"id":40001,"text":"&New game","checked":false},{"id":0,"separator":true}],)"
            R"("rect":{"left":0,"top":26},"none":[],"empty":{}})");
}

TEST(EventLog, WritesOneFlushedLinePerEventAndNothingWhenClosed) {
  support::TempFolder folder;
  device::EventLog log;
  // The log is not open yet, so this event must be dropped and not kept for later; the comparison
  // of the whole file below would show it.
  log.write(device::logEvent("lost"));
  std::string error;
  ASSERT_TRUE(log.open(folder.host() + "/run.jsonl", error)) << error;
  log.write(device::logEvent("messagebox").add("text", u"Line 1\nLine 2"));
  log.write(device::logEvent("exit").add("code", 0));
  // The file is read while the log is still open, so each line must have reached it by the time
  // write returned. The line break inside the text stays escaped, which keeps one event on one
  // line.
  EXPECT_EQ(folder.read("run.jsonl"), "{\"event\":\"messagebox\",\"text\":\"Line 1\\nLine 2\"}\n{\"event\":\"exit\",\"code\":0}\n");
  log.close();
  log.write(device::logEvent("after"));
  EXPECT_EQ(folder.read("run.jsonl").find("after"), std::string::npos);
  // Opening fails when the folder does not exist, and the error must name the file.
  EXPECT_FALSE(log.open(folder.host() + "/no/such/folder/run.jsonl", error));
  EXPECT_NE(error.find("run.jsonl"), std::string::npos);
}

}  // namespace
