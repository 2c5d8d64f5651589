// The catalogue's search of the program's folder and its sorted insertion.
#include "files/catalogue_list.h"

#include <cstring>

#include "files/catalogue_names.h"

// The folder search hands each listable name to the insertion, which leaves the records sorted
// after every call, so the order in which names are found does not matter. An accepted name may
// move the whole block, so no pointer into it may be kept across an insertion.
void CatalogueList::insert(const WIN32_FIND_DATAW& found) {
  uint32_t lo = 0;
  uint32_t hi = count;
  bool isDuplicate = false;
  while (lo < hi) {
    const uint32_t mid = (lo + hi) / 2;
    const int order = _wcsicmp(found.cFileName, records[mid].cFileName);
    if (order == 0) isDuplicate = true;
    if (order <= 0) hi = mid;
    else lo = mid + 1;
  }
  if (isDuplicate) return;
  void* grown = CoTaskMemRealloc(records, sizeof(WIN32_FIND_DATAW) * (count + 1));
  if (!grown) return;  // the name is left out; the search goes on
  records = static_cast<WIN32_FIND_DATAW*>(grown);
  // The ranges overlap, hence memmove: with count 3 and lo 1, records 1 and 2 move to 2 and 3.
  std::memmove(&records[lo + 1], &records[lo], sizeof(WIN32_FIND_DATAW) * (count - lo));
  records[lo] = found;
  ++count;
}

void findDataFiles(const PathBuffer& programPath, CatalogueList& files) {
  PathBuffer pattern = programPath;
  // Removing the file name takes its backslash too, so the pattern brings its own.
  pattern.replaceFileName(nullptr).append(u"\\*.pdb");
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW(pattern.chars, &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (isListableName(programPath, found.cFileName)) files.insert(found);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}
