// Pack files on disk, in either form, read and written whole.
#include "tools/puzzles/pack_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "tools/puzzles/pdb_file.h"
#include "tools/puzzles/text_form.h"

namespace puzzles {

namespace {

// Reads the open file to its end, refusing one that grows beyond the cap while it is read.
bool readToEnd(int fd, const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  bytes.clear();
  uint8_t buffer[65536];
  for (;;) {
    ssize_t count = read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return (error = path + ": cannot be read (" + std::strerror(errno) + ")"), false;
    if (count == 0) return true;
    if (bytes.size() + static_cast<size_t>(count) > kMaxInputBytes)
      return (error = path + ": larger than " + std::to_string(kMaxInputBytes) + " bytes"), false;
    bytes.insert(bytes.end(), buffer, buffer + count);
  }
}

}  // namespace

// Only regular files are read: a folder, a device such as /dev/zero or a pipe is refused before a
// read could fail, run without end or wait for a writer.
bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return (error = path + ": cannot be opened (" + std::strerror(errno) + ")"), false;
  struct stat info {};
  bool ok = false;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    error = path + ": not a regular file";
  else if (static_cast<uint64_t>(info.st_size) > kMaxInputBytes)
    error = path + ": larger than " + std::to_string(kMaxInputBytes) + " bytes";
  else
    ok = readToEnd(fd, path, bytes, error);
  close(fd);
  return ok;
}

bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

bool hasPdbExtension(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == ".pdb";
}

bool loadPackFile(const std::string& path, Pack& pack, std::string& error) {
  std::vector<uint8_t> bytes;
  if (!readFileBytes(path, bytes, error)) return false;
  std::string why;
  if (hasPdbExtension(path)) {
    if (readPdb(bytes, pack, why)) return true;
  } else {
    PackSource source;
    if (parsePackText(std::string(bytes.begin(), bytes.end()), source, why) && buildPack(source, pack, why))
      return true;
  }
  error = path + ": " + why;
  return false;
}

bool savePackFile(const std::string& path, const Pack& pack, std::string& error) {
  if (hasPdbExtension(path)) return writeFileBytes(path, writePdb(pack), error);
  std::string text = formatPackText(pack);
  return writeFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

}  // namespace puzzles
