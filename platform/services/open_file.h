// The device's open files: the objects behind file handles, in their handle table.
#pragma once

#include "platform/core/handle_table.h"

namespace device {

// A host file descriptor with the access the program asked for; closes the descriptor when destroyed.
struct OpenFile {
  int descriptor = -1;
  bool canRead = false;
  bool canWrite = false;

  OpenFile(int fd, bool read, bool write) : descriptor(fd), canRead(read), canWrite(write) {}
  ~OpenFile();
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
};

HandleTable<OpenFile>& openFiles();

}  // namespace device
