// Choosing and installing the translation that fits the user's locale.
#include "app/translations.h"

#include "toolkit/datafolders.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <memory>

namespace {

// The program's translations and Qt's, kept so that a later call can take them out again.
QPointer<QTranslator> &installed(bool qt)
{
    static QPointer<QTranslator> program, qtBase;
    return qt ? qtBase : program;
}

void removeInstalled()
{
    for (const bool qt : { false, true }) {
        if (QTranslator *translator = installed(qt)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

// Loads the translation file for a language (e.g. "de_AT", falling back to "de") from the first folder
// that has it; null when none has.
QTranslator *load(const QString &name, const QString &language, const QStringList &folders)
{
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    for (const QString &folder : folders) {
        for (QString candidate = language; !candidate.isEmpty();
             candidate.truncate(std::max<qsizetype>(0, candidate.lastIndexOf(QLatin1Char('_'))))) {
            const QString path
                = folder + QLatin1Char('/') + name + QLatin1Char('_') + candidate + QStringLiteral(".qm");
            if (QFile::exists(path) && translator->load(path))
                return translator.release();
        }
    }
    return nullptr;
}

} // namespace

QStringList TranslationFolders()
{
    QStringList folders;
    for (const QString &dataFolder : tk::DataFolders())
        folders << dataFolder + QStringLiteral("/translations");
    return folders;
}

QString InstallTranslations(const QLocale &locale)
{
    removeInstalled();
    // The user's languages in the order of preference; the first one we speak wins, English included,
    // so that "en:de" stays English and "fr:de" becomes German.
    for (const QString &uiLanguage : locale.uiLanguages()) {
        const QLocale candidate(uiLanguage);
        if (candidate.language() == QLocale::English) {
            QLocale::setDefault(candidate);
            return QStringLiteral("en");
        }
        if (candidate.language() == QLocale::C)
            continue;
        QTranslator *program = load(QStringLiteral("corvane"), candidate.name(), TranslationFolders());
        if (!program)
            continue;
        QCoreApplication::installTranslator(program);
        installed(false) = program;
        // Numbers read in the language of the texts around them: "68,9 bar" in German, whatever the
        // system's number format.
        QLocale::setDefault(candidate);
        // Qt's own texts (the OK of the message box) follow, if the system has their translation.
        if (QTranslator *qtBase = load(QStringLiteral("qtbase"), candidate.name(),
                { QLibraryInfo::path(QLibraryInfo::TranslationsPath) })) {
            QCoreApplication::installTranslator(qtBase);
            installed(true) = qtBase;
        }
        return QLocale::languageToCode(candidate.language());
    }
    QLocale::setDefault(QLocale(QLocale::English));
    return QStringLiteral("en");
}
