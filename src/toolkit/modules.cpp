// Finding and loading the program's modules.
#include "toolkit/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <memory>

namespace tk {

namespace {

    QString fileNameOf(const QString &module)
    {
        return QStringLiteral("lib") + module + QStringLiteral(".so");
    }

    // The loaded modules by name; a library is never unloaded, since the objects it made may outlive
    // any owner the program could give it.
    QLibrary *loaded(const QString &module, QString *error)
    {
        static auto *const libraries = new QHash<QString, QLibrary *>;
        if (QLibrary *library = libraries->value(module))
            return library;
        const QString path = ModulePath(module);
        if (path.isEmpty()) {
            if (error)
                *error = QCoreApplication::translate("Modules", "%1 is not in any of these folders: %2")
                             .arg(fileNameOf(module), ModuleFolders().join(QStringLiteral(", ")));
            return nullptr;
        }
        // Every symbol is resolved at once, so that a module the program cannot serve fails here, with a
        // reason, rather than at its first call.
        auto library = std::make_unique<QLibrary>(path);
        library->setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (!library->load()) {
            if (error)
                *error = library->errorString();
            return nullptr;
        }
        libraries->insert(module, library.get());
        return library.release();
    }

} // namespace

QStringList ModuleFolders()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    return { appDir, QDir::cleanPath(appDir + QStringLiteral("/..")),
        QDir::cleanPath(appDir + QStringLiteral("/" CORVANE_MODULE_DIR_FROM_BIN)) };
}

QString ModulePath(const QString &module)
{
    for (const QString &folder : ModuleFolders()) {
        const QFileInfo candidate(folder + QLatin1Char('/') + fileNameOf(module));
        if (candidate.isFile())
            return candidate.canonicalFilePath();
    }
    return {};
}

QFunctionPointer ModuleFunction(const QString &module, const char *function, QString *error)
{
    QLibrary *library = loaded(module, error);
    if (!library)
        return nullptr;
    const QFunctionPointer resolved = library->resolve(function);
    if (!resolved && error)
        *error = QCoreApplication::translate("Modules", "%1 has no function %2")
                     .arg(library->fileName(), QLatin1String(function));
    return resolved;
}

} // namespace tk
