// The names of the catalogue: the label a data file is listed under, the path a label leads back to,
// and which found names can be listed at all.
#pragma once

#include "files/path_buffer.h"

// The file name without its last extension: "Cablora01.PDB" is listed as Cablora01, "a.b.pdb" as a.b
// and ".pdb" under the empty label.
PathBuffer catalogueLabel(const char16_t* fileName);
// The data path of a label: the program's own path with the label as its file name and ".pdb"
// appended (a plain append, so the label a.b gives a.b.pdb, and the extension is always lower case).
PathBuffer cataloguePath(const PathBuffer& programPath, const char16_t* label);
// Whether a found name can be listed: the path its label leads back to must fit, and the name must
// hold no character that a device path reads as something else (a separator or a wildcard), since
// such a file could be listed but never opened, and a remembered path to it would fail at every start.
bool isListableName(const PathBuffer& programPath, const char16_t* fileName);
