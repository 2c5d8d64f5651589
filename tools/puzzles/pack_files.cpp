// Pack files on disk, in either form, read and written whole.
#include "tools/puzzles/pack_files.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include "tools/puzzles/pdb_file.h"
#include "tools/puzzles/text_form.h"

namespace puzzles {

bool readFileBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be opened";
    return false;
  }
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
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
