// Test support: a fresh folder of its own under the host's temporary folder (made by mkdtemp, so
// tests running side by side never share one), removed with everything in it at the end.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace support {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cablora-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path host(const std::string& name) const { return path_ / name; }

  // The device path of a file in the folder: the host path with every '/' turned into '\'.
  std::u16string device(const std::string& name) const {
    std::u16string result;
    for (char c : host(name).string()) result.push_back(c == '/' ? u'\\' : static_cast<char16_t>(c));
    return result;
  }

  void write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(host(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::vector<uint8_t> read(const std::string& name) const {
    std::ifstream in(host(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  bool exists(const std::string& name) const { return std::filesystem::exists(host(name)); }

 private:
  std::filesystem::path path_;
};

}  // namespace support
