// Test support: the one temporary folder every test uses, a fresh folder of its own under the host's
// temporary folder (made by mkdtemp, so tests running side by side never share one), removed with
// everything in it at the end; it reads and writes its files and names them as the device does.
#pragma once

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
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
  // The folder's host path as a string, and the host path of a name inside it.
  std::string host() const { return path_.string(); }
  std::filesystem::path host(const std::string& name) const { return path_ / name; }

  // The device path of a name inside the folder ("" for the folder itself): the host path with every
  // '/' turned into '\' (the folder's own path is ASCII: mkdtemp under the temporary folder).
  std::u16string device(const std::u16string& name = u"") const {
    std::u16string folder;
    for (char c : host()) folder.push_back(c == '/' ? u'\\' : static_cast<char16_t>(c));
    return name.empty() ? folder : folder + u'\\' + name;
  }
  std::u16string device(const std::string& name) const { return device(std::u16string(name.begin(), name.end())); }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(host(name), std::ios::binary | std::ios::trunc) << bytes;
  }
  void write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    write(name, std::string(bytes.begin(), bytes.end()));
  }
  std::string read(const std::string& name) const {
    std::ifstream in(host(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<uint8_t> readBytes(const std::string& name) const {
    const std::string text = read(name);
    return std::vector<uint8_t>(text.begin(), text.end());
  }

  bool exists(const std::string& name) const { return std::filesystem::exists(host(name)); }
  void makeFolder(const std::string& name) const { std::filesystem::create_directories(host(name)); }
  // The names in the folder itself (not in the folders inside it).
  std::set<std::string> names() const {
    std::set<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) result.insert(entry.path().filename().string());
    return result;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace support
