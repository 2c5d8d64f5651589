// Writes and reads the data-file container byte by byte in big-endian order, checking every read
// against the file's length so that a damaged file gives an error message instead of a crash.
#include "tools/puzzles/pdb_file.h"

namespace puzzles {
namespace {

// Turns a pack into the bytes of a one-record database and back. The writer appends its fields in
// order, so the fixed offsets in the reader are the sums of the widths written before them, and a
// change to one side needs the same change on the other. On the way in, readPdbInfo checks the
// extents and fills a PdbInfo, and readPdb then decodes the puzzles from the offset and count
// found there.
constexpr size_t kRecord0Header = 6;

void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v >> 16);
  put16(out, v & 0xFFFF);
}

void putText(std::vector<uint8_t>& out, const std::string& text, size_t width) {
  // Text longer than the width is cut and shorter text is padded with zeros; text that fills the
  // width gets no terminator.
  for (size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

// Reads big-endian fields at fixed offsets, refusing any that would reach past the end.
class ByteReader {
 public:
  // Only a reference is kept, so the vector must outlive the reader.
  explicit ByteReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
  bool has(size_t offset, size_t width) const {
    // Subtracting instead of adding offset and width keeps a huge offset from wrapping round. In a
    // 100-byte file, offset 96 with width 6 fails because only 4 bytes remain.
    return offset <= bytes_.size() && width <= bytes_.size() - offset;
  }
  // The getters from here on index directly, so has() must have accepted the range beforehand.
  uint32_t u8(size_t offset) const { return bytes_[offset]; }
  uint32_t u16(size_t offset) const { return (u8(offset) << 8) | u8(offset + 1); }
  uint32_t u32(size_t offset) const { return (u16(offset) << 16) | u16(offset + 2); }
  std::string text(size_t offset, size_t width) const {
    std::string out;
    // Stops at the first zero byte, unlike bytes(), which keeps zeros as part of the field.
    for (size_t i = 0; i < width && bytes_[offset + i] != 0; ++i)
      out.push_back(static_cast<char>(bytes_[offset + i]));
    return out;
  }
  std::string bytes(size_t offset, size_t width) const {
    return std::string(bytes_.begin() + static_cast<long>(offset), bytes_.begin() + static_cast<long>(offset + width));
  }
  size_t size() const { return bytes_.size(); }

 private:
  const std::vector<uint8_t>& bytes_;
};

}  // namespace

std::vector<uint8_t> writePdb(const Pack& pack) {
  const PackHeader& h = pack.header;
  std::vector<uint8_t> out;
  // Cutting at 31 leaves at least one zero in the 32-byte field, which ends the name.
  putText(out, h.name.substr(0, 31), 32);
  put16(out, h.attributes);
  put16(out, h.version);
  put32(out, h.created);
  put32(out, h.modified);
  put32(out, h.backedUp);
  put32(out, h.modificationNumber);
  put32(out, 0);  // no application-info block
  put32(out, 0);  // no sort-info block
  putText(out, h.type, 4);
  putText(out, h.creator, 4);
  put32(out, h.uniqueIdSeed);
  put32(out, 0);  // no further record list
  put16(out, 1);  // one record
  // 78 + 8 + 2 = 88, which must equal the size of `out` when the record's first byte is appended
  // below.
  const uint32_t record0 = kPdbHeaderSize + kRecordEntrySize + 2;
  put32(out, record0);
  out.push_back(h.recordAttributes);
  // The 24-bit id goes out as its high byte and then its low 16 bits: 0x123456 becomes 12 34 56.
  out.push_back(static_cast<uint8_t>(h.recordId >> 16));
  put16(out, h.recordId & 0xFFFF);
  put16(out, 0);  // the customary two bytes between the record list and the data
  out.push_back(0);
  out.push_back(static_cast<uint8_t>(pack.puzzles.size()));
  put32(out, 0);
  for (const Puzzle& puzzle : pack.puzzles) {
    auto entry = toEntry(puzzle);
    out.insert(out.end(), entry.begin(), entry.end());
  }
  return out;
}

// On failure `info` may already be partly filled, since fields are stored as the checks advance.
bool readPdbInfo(const std::vector<uint8_t>& bytes, PdbInfo& info, std::string& error) {
  ByteReader in(bytes);
  // This one check covers every fixed read up to offset 77.
  if (!in.has(0, kPdbHeaderSize)) {
    error = "file of " + std::to_string(bytes.size()) + " bytes is shorter than the 78-byte header";
    return false;
  }
  PackHeader& h = info.header;
  h.name = in.text(0, 32);
  h.attributes = static_cast<uint16_t>(in.u16(32));
  h.version = static_cast<uint16_t>(in.u16(34));
  h.created = in.u32(36);
  h.modified = in.u32(40);
  h.backedUp = in.u32(44);
  h.modificationNumber = in.u32(48);
  info.appInfoOffset = in.u32(52);
  info.sortInfoOffset = in.u32(56);
  // Type and creator are four bytes each, kept whole (zeros and blanks included) so that every
  // container survives a trip through the text form.
  h.type = in.bytes(60, 4);
  h.creator = in.bytes(64, 4);
  h.uniqueIdSeed = in.u32(68);
  info.nextRecordList = in.u32(72);
  info.recordCount = static_cast<uint16_t>(in.u16(76));
  if (info.recordCount == 0) {
    error = "the record list is empty (0 records)";
    return false;
  }
  if (!in.has(kPdbHeaderSize, kRecordEntrySize)) {
    error = "the record list claims " + std::to_string(info.recordCount) +
            " records but the file ends inside its first entry";
    return false;
  }
  info.record0Offset = in.u32(78);
  h.recordAttributes = static_cast<uint8_t>(in.u8(82));
  h.recordId = (in.u8(83) << 16) | in.u16(84);
  // The record ends where the next one starts, provided that offset lies after record 0 and inside
  // the file; otherwise it runs to the file's end. With records at 96 and 1000 in a 1500-byte
  // file, the length is 904.
  size_t end = bytes.size();
  if (info.recordCount > 1 && in.has(kPdbHeaderSize + kRecordEntrySize, 4)) {
    uint32_t next = in.u32(kPdbHeaderSize + kRecordEntrySize);
    if (next > info.record0Offset && next < end) end = next;
  }
  if (!in.has(info.record0Offset, kRecord0Header)) {
    // The two cases are kept apart because the unsigned subtraction in the second message would
    // wrap for an offset past the end.
    if (info.record0Offset >= bytes.size())
      error = "record 0 at offset " + std::to_string(info.record0Offset) +
              " lies beyond the end of the " + std::to_string(bytes.size()) + "-byte file";
    else
      error = "record 0 at offset " + std::to_string(info.record0Offset) + " is cut off: the file ends " +
              std::to_string(bytes.size() - info.record0Offset) + " bytes into its 6-byte head";
    return false;
  }
  info.record0Length = static_cast<uint32_t>(end - info.record0Offset);
  info.puzzleCount = static_cast<int>(in.u8(info.record0Offset + 1));
  // Two puzzles need 6 + 2 * 92 = 190 bytes; a count of zero needs just the head and is accepted.
  size_t needed = kRecord0Header + static_cast<size_t>(kEntrySize) * info.puzzleCount;
  if (!in.has(info.record0Offset, needed)) {
    error = "record 0 claims " + std::to_string(info.puzzleCount) + " puzzles (" +
            std::to_string(needed) + " bytes) but only " +
            std::to_string(bytes.size() - info.record0Offset) + " bytes follow its start";
    return false;
  }
  return true;
}

bool readPdb(const std::vector<uint8_t>& bytes, Pack& pack, std::string& error) {
  PdbInfo info;
  if (!readPdbInfo(bytes, info, error)) return false;
  // Nothing in `pack` is touched until the whole layout has passed, so a failed read leaves it as
  // it was.
  pack.header = info.header;
  pack.puzzles.clear();
  for (int i = 0; i < info.puzzleCount; ++i)
    pack.puzzles.push_back(fromEntry(bytes.data() + info.record0Offset + kRecord0Header + kEntrySize * i));
  return true;
}

}  // namespace puzzles
