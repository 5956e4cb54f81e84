// The search order of the program's data folders.
#include "toolkit/datafolders.h"

#include <QCoreApplication>

namespace tk {

QStringList DataFolders()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return { appDir, appDir + QStringLiteral("/.."),
        appDir + QStringLiteral("/../share/corvane-hydraulics") };
}

} // namespace tk
