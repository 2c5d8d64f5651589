// The device's open files: the objects behind file handles, in their handle table.
#pragma once

#include <optional>

#include "platform/core/handle_table.h"
#include "platform/services/file_replacement.h"

namespace device {

// A host file descriptor with the access the program asked for. A file opened to be rewritten whole
// carries its replacement, which closing the handle completes; a handle destroyed without being closed
// leaves the old file as it was.
struct OpenFile {
  int descriptor = -1;
  bool canRead = false;
  bool canWrite = false;
  std::optional<FileReplacement> replacement;

  OpenFile(int fd, bool read, bool write) : descriptor(fd), canRead(read), canWrite(write) {}
  ~OpenFile();
  // Closes the descriptor and completes a replacement; false when a replacement could not be completed.
  bool close();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
};

HandleTable<OpenFile>& openFiles();

}  // namespace device
