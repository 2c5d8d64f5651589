// Fuzz-target support: the input split into the numbers and the bytes a target needs, and a scratch
// folder of the process's own for readers that take a file.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzz {

// Takes leading bytes as small numbers; what is left is the rest of the input.
class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }
  uint16_t word() { return static_cast<uint16_t>(byte() | (byte() << 8)); }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  const uint8_t* data_;
  size_t size_;
};

// A folder under the temporary folder for this process, made on first use.
inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("cablora-fuzz-" + std::to_string(getpid()));
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return path;
  }();
  return folder;
}

inline void writeFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// The device path (backslashes) of a host path.
inline std::u16string devicePathOf(const std::filesystem::path& path) {
  std::u16string device;
  for (char c : path.string()) device += c == '/' ? u'\\' : static_cast<char16_t>(static_cast<unsigned char>(c));
  return device;
}

}  // namespace fuzz
