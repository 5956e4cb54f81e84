// Where the program's data (its sound, its translations) lives.
#pragma once

#include <QStringList>

namespace tk {

// The folders that may hold the program's data, in the order they are searched: beside the executable, the
// folder above it (where the build puts the data for its tests and benchmarks) and the installed data
// folder <bin>/../share/corvane-hydraulics.
QStringList DataFolders();

} // namespace tk
