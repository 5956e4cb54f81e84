// The program's modules: parts it loads only when they are first needed, so that their libraries cost
// nothing at start-up.
#pragma once

#include <QFunctionPointer>
#include <QString>
#include <QStringList>

namespace tk {

// Where a module is looked for, in order: beside the executable, in the folder above it (where the build
// puts the modules for its tests and benchmarks) and in the installed module folder.
QStringList ModuleFolders();

// The file a module (e.g. "corvane-chart") is loaded from: the first folder that has it, or empty.
QString ModulePath(const QString &module);

// A function of a module, loaded at the first request and kept loaded for the rest of the run. Null when
// the module is missing, cannot be loaded or lacks the function; *error then says why.
QFunctionPointer ModuleFunction(const QString &module, const char *function, QString *error = nullptr);

} // namespace tk
