// Finding and loading the program's modules.
#include "toolkit/modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <elf.h>
#include <memory>

namespace tk {

namespace {

    QString fileNameOf(const QString &module)
    {
        return QStringLiteral("lib") + module + QStringLiteral(".so");
    }

    bool readAt(QFile &file, quint64 offset, void *into, qint64 length)
    {
        return file.seek(qint64(offset)) && file.read(static_cast<char *>(into), length) == length;
    }

    // Whether an ELF file of one class holds everything its header describes: the program headers, the
    // section headers and each segment's bytes.
    template <typename Header, typename Segment> bool holdsItsContents(QFile &file)
    {
        const quint64 size = quint64(file.size());
        const auto within
            = [size](quint64 offset, quint64 length) { return offset <= size && length <= size - offset; };
        Header header;
        if (!readAt(file, 0, &header, sizeof header)
            || !within(header.e_phoff, quint64(header.e_phnum) * header.e_phentsize)
            || !within(header.e_shoff, quint64(header.e_shnum) * header.e_shentsize))
            return false;
        if (header.e_phnum > 0 && header.e_phentsize < sizeof(Segment))
            return false;
        for (quint64 i = 0; i < header.e_phnum; ++i) {
            Segment segment;
            if (!readAt(file, header.e_phoff + i * header.e_phentsize, &segment, sizeof segment)
                || !within(segment.p_offset, segment.p_filesz))
                return false;
        }
        return true;
    }

    // The loader maps a library's segments from its file; a file cut short (a broken copy, a full disk
    // during an upgrade) maps pages past its end, and the first touch of one kills the program. Such a file
    // is refused before it is loaded. A file that is not a library of this machine's byte order is left to
    // the loader, which refuses it with its own reason.
    bool cutShort(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray ident = file.read(EI_NIDENT);
        if (!ident.startsWith(QByteArray(ELFMAG, SELFMAG)))
            return false;
        if (ident.size() < EI_NIDENT)
            return true;
        const bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
        if (ident[EI_DATA] != (littleEndian ? ELFDATA2LSB : ELFDATA2MSB))
            return false;
        switch (ident[EI_CLASS]) {
        case ELFCLASS64:
            return !holdsItsContents<Elf64_Ehdr, Elf64_Phdr>(file);
        case ELFCLASS32:
            return !holdsItsContents<Elf32_Ehdr, Elf32_Phdr>(file);
        default:
            return false;
        }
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
        if (cutShort(path)) {
            if (error)
                *error = QCoreApplication::translate(
                    "Modules", "%1 is damaged: the file is shorter than it says.")
                             .arg(QDir::toNativeSeparators(path));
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
