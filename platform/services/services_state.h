// The part of the running device that the services keep: the open files and folder searches behind
// their handles, the program's path and the task allocator's limit. The Device
// (platform/device/device.h) holds it, so a new device starts with none of it.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "device_files.h"
#include "platform/core/handle_table.h"
#include "platform/services/open_file.h"
#include "platform/services/task_allocator.h"

namespace device {

// A search takes its snapshot of the folder when it starts and hands the records out one by one.
struct FolderSearch {
  std::vector<WIN32_FIND_DATAW> found;
  size_t next = 0;
};

// The folder and name the device was given; without them the running executable's own.
struct ProgramPathSettings {
  std::optional<std::string> folder;
  std::optional<std::string> name;
};

struct ServicesState {
  HandleTable<OpenFile> openFiles{HandleKind::File};
  HandleTable<FolderSearch> folderSearches{HandleKind::Search};
  ProgramPathSettings programPath;
  size_t taskBlockLimit = kDefaultTaskBlockLimit;
  // The player is told once per run that a folder keeps nothing written in it.
  bool hasReportedUnwritableFolder = false;
  // ... and once about each file that cannot be saved for another reason (a folder, a fifo, a loop of
  // links) or that a folder search leaves out (its path is too long for the device): the host paths.
  std::set<std::string> reportedFiles;
};

// The running device's services: the part that the device points runningServices at when it makes one
// (core/running_device.h), so the services never include the layers above them.
extern ServicesState* runningServices;
ServicesState& servicesState();

}  // namespace device
