// Test support: a fresh folder under the host's temporary folder, removed afterwards, with the device
// paths of the files in it (the host path with every '/' turned into '\').
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Owns its folder from construction to destruction. The path depends only on the test and the
// process, so a second object in the same test would wipe the first one's files.
class TempFolder {
 public:
  TempFolder() {
    // Null outside a running test, so construct the object inside a test body or fixture.
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("cablora-") + test->test_suite_name() + "-" + test->name() + "-" +
                       std::to_string(getpid());
    path_ = std::filesystem::temp_directory_path() / name;
    // Clears what an interrupted run with the same process id may have left.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  // A copy would delete the folder while the original still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path host(const std::string& name) const { return path_ / name; }

  std::u16string device(const std::string& name) const {
    std::u16string result;
    for (char c : host(name).string()) result.push_back(c == '/' ? u'\\' : static_cast<char16_t>(c));
    return result;
  }

  // Replaces the whole file, but does not create missing subfolders.
  void write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(host(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // A missing file reads as no bytes, just like an empty one; exists tells them apart.
  std::vector<uint8_t> read(const std::string& name) const {
    std::ifstream in(host(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  bool exists(const std::string& name) const { return std::filesystem::exists(host(name)); }

 private:
  std::filesystem::path path_;
};
