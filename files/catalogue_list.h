// The catalogue while the main window is built: the data files found in the program's folder, as
// find records kept sorted by name without regard to case, with duplicates and unlistable names left out.
#pragma once

#include <cstdint>

#include "files/path_buffer.h"
#include "platform.h"

// One block of the task allocator that grows by one record per name.
struct CatalogueList {
  WIN32_FIND_DATAW* records = nullptr;
  uint32_t count = 0;

  CatalogueList() = default;
  CatalogueList(const CatalogueList&) = delete;
  CatalogueList& operator=(const CatalogueList&) = delete;
  ~CatalogueList() { CoTaskMemFree(records); }

  // Inserts the record at its place by binary search. A name equal to a listed one but for case is
  // dropped; when the list cannot grow the name is left out.
  void insert(const WIN32_FIND_DATAW& found);
};

// Adds every "*.pdb" entry of the folder of the program's path (folders included) that can be listed.
void findDataFiles(const PathBuffer& programPath, CatalogueList& files);
