// A real temporary host folder for file tests, removed with everything in it at the end of the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/services/device_paths.h"

namespace device::testing {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cablora-test-XXXXXX").string();
    host_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(host_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& host() const { return host_; }
  // The device path of a name inside the folder ("" for the folder itself).
  std::u16string device(const std::u16string& name = u"") const {
    std::u16string folder = devicePathFromHostPath(host_);
    return name.empty() ? folder : folder + u'\\' + name;
  }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(host_ + "/" + name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(host_ + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void makeFolder(const std::string& name) const { std::filesystem::create_directories(host_ + "/" + name); }
  std::set<std::string> names() const {
    std::set<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator(host_)) result.insert(entry.path().filename().string());
    return result;
  }

 private:
  std::string host_;
};

}  // namespace device::testing
