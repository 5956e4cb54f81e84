// The model in other languages: the choice of language from the locale, every text translated, the
// translation files complete, and every caption fitting its control in every shipped language.
#include "support/lessonplay.h"
#include "support/model.h"

#include "app/translations.h"
#include "toolkit/application.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

namespace {

// Run as `tst_translations --language`, this program only chooses the language from its environment, as
// the program does, and prints the language and the caption of the engine button.
constexpr const char *LanguageProbe = "--language";

const QStringList LocaleVariables = { QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"),
    QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG") };

// ---- the texts a user reads ----

QString keyOf(const QObject *object)
{
    QString key;
    for (const QObject *o = object; o; o = o->parent()) {
        QString part = o->objectName();
        if (part.isEmpty() && o->parent())
            part = QString::number(o->parent()->children().indexOf(const_cast<QObject *>(o)));
        key.prepend(QLatin1Char('/') + part);
    }
    return key;
}

// Every text of the window and the About box, by where it is shown. Numbers are left out: they read the
// same in every language.
QMap<QString, QString> textsOf(const Model &model)
{
    static const QRegularExpression numberOnly(QStringLiteral("^[0-9 ]*(psi)?$"));
    QMap<QString, QString> texts;
    const auto add = [&](const QString &key, const QString &text) {
        if (!numberOnly.match(text).hasMatch())
            texts.insert(key, text);
    };
    for (QWidget *top : std::initializer_list<QWidget *> { model.frm, model.about }) {
        add(keyOf(top) + QStringLiteral(" caption"), top->windowTitle());
        for (QWidget *w : top->findChildren<QWidget *>()) {
            const QString key = keyOf(w);
            if (auto *label = qobject_cast<QLabel *>(w))
                add(key + QStringLiteral(" text"), label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                add(key + QStringLiteral(" text"), button->text());
            if (auto *group = qobject_cast<QGroupBox *>(w))
                add(key + QStringLiteral(" title"), group->title());
            add(key + QStringLiteral(" hint"), tk::hintOf(w));
            add(key + QStringLiteral(" accessible name"), w->accessibleName());
            add(key + QStringLiteral(" accessible description"), w->accessibleDescription());
        }
    }
    for (QAction *menu : model.frm->menuBar()->actions()) {
        add(keyOf(menu->menu()), menu->text());
        for (QAction *item : menu->menu()->actions())
            add(keyOf(item), item->text());
    }
    return texts;
}

// ---- the room a caption has ----

QStyleOptionGroupBox groupBoxOption(const QGroupBox *group)
{
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!group->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    return option;
}

// The width a push button needs for its text: the text (without its mnemonic marker) and the style's
// margins and frame around it.
int neededWidth(const QPushButton *button)
{
    const QStyle *style = button->style();
    QStyleOptionButton option;
    option.initFrom(button);
    const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    return text + style->pixelMetric(QStyle::PM_ButtonMargin, &option, button)
        + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
}

QString describe(const QWidget *widget, const QString &text)
{
    return widget->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');
}

void checkButton(const QPushButton *button, QStringList &problems)
{
    const int needed = neededWidth(button);
    if (needed > button->width())
        problems << QStringLiteral("%1 needs %2 px of %3")
                        .arg(describe(button, button->text()))
                        .arg(needed)
                        .arg(button->width());
}

// A group's title must leave the frame's right corner showing, and every item (the style's indicator and
// the spacing after it, then the text) must fit in the room inside the frame with two pixels to spare, so
// that no text touches the frame.
void checkGroup(const QGroupBox *group, QStringList &problems)
{
    const QStyle *style = group->style();
    const QStyleOptionGroupBox option = groupBoxOption(group);
    const QRect frame = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, group);
    const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    if (title.right() >= frame.right() - 1)
        problems << QStringLiteral("%1 title reaches x %2, the frame ends at %3")
                        .arg(describe(group, group->title()))
                        .arg(title.right())
                        .arg(frame.right());
    const QRect contents
        = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, group);
    for (const QRadioButton *item : group->findChildren<QRadioButton *>()) {
        const int needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, item)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, item)
            + item->fontMetrics().horizontalAdvance(item->text()) + 2;
        if (needed > contents.width())
            problems << QStringLiteral("%1 item \"%2\" needs %3 px of %4")
                            .arg(group->objectName(), item->text())
                            .arg(needed)
                            .arg(contents.width());
    }
}

// A legend panel paints its caption centred over its face: the text stays clear of the one-pixel frame
// by a pixel on each side.
void checkPanelCaption(const QWidget *panel, QStringList &problems)
{
    const int needed = panel->fontMetrics().horizontalAdvance(panel->accessibleName()) + 2 * 2;
    if (needed > panel->width())
        problems << QStringLiteral("%1 needs %2 px of %3")
                        .arg(describe(panel, panel->accessibleName()))
                        .arg(needed)
                        .arg(panel->width());
}

// A label sizes itself to its text; it must stay in the window and run into no other component, except
// that it may lie inside a bevel's frame.
void checkLabel(const tk::TLabel *label, QStringList &problems)
{
    const QWidget *client = label->parentWidget();
    const QRect box = label->geometry();
    if (!client->rect().contains(box))
        problems << QStringLiteral("%1 leaves the window").arg(describe(label, label->text()));
    for (const QObject *object : client->children()) {
        const auto *other = qobject_cast<const QWidget *>(object);
        if (!other || other == label || other->isHidden() || !other->geometry().intersects(box))
            continue;
        if (qobject_cast<const tk::TBevel *>(other) && other->geometry().adjusted(1, 1, -1, -1).contains(box))
            continue;
        if (const auto *shape = qobject_cast<const tk::TShape *>(other);
            shape && !shape->figureBox().translated(shape->pos()).intersects(box))
            continue;
        problems
            << QStringLiteral("%1 runs into %2").arg(describe(label, label->text()), other->objectName());
    }
}

// The About box's lines must fit their labels and stay inside the panel's two-pixel bevel; the
// word-wrapped comment must fit its box.
void checkAboutLabel(const QLabel *label, QStringList &problems)
{
    const QFontMetrics metrics = label->fontMetrics();
    const QRect needed = label->wordWrap()
        ? metrics.boundingRect(QRect(0, 0, label->width(), 1000), Qt::TextWordWrap, label->text())
        : QRect(0, 0, metrics.horizontalAdvance(label->text()), metrics.height());
    if (label->geometry().right() >= label->parentWidget()->width() - 2)
        problems << QStringLiteral("%1 leaves its panel").arg(describe(label, label->text()));
    if (needed.width() > label->width() || needed.height() > label->height())
        problems << QStringLiteral("%1 needs %2 x %3 px of %4 x %5")
                        .arg(describe(label, label->text()))
                        .arg(needed.width())
                        .arg(needed.height())
                        .arg(label->width())
                        .arg(label->height());
}

QStringList misfits(const Model &model)
{
    QStringList problems;
    TfrmMain *f = model.frm;
    for (const QPushButton *button : { f->btnStartEngine, f->btnPushPedal, model.about->OKButton })
        checkButton(button, problems);
    for (const QGroupBox *group : std::initializer_list<const QGroupBox *> {
             f->BootLoad, f->Doors, f->rgrGear, f->BrakePedal, f->GroupBox1 })
        checkGroup(group, problems);
    for (const QWidget *panel : { f->Panel1, f->Panel2, f->Panel3, f->Panel4, f->Panel5 })
        checkPanelCaption(panel, problems);
    for (const tk::TLabel *label : f->clientArea()->findChildren<tk::TLabel *>(Qt::FindDirectChildrenOnly))
        checkLabel(label, problems);
    for (const QLabel *label :
        { model.about->ProductName, model.about->Version, model.about->Copyright, model.about->Comments })
        checkAboutLabel(label, problems);
    return problems;
}

// Rests the mouse on a point of a component where the user reaches it (shown for the moment if it is hidden)
// and measures the explanation the status bar then shows against the room of its panel.
QString hintMisfit(Model &model, QWidget *component)
{
    TfrmMain *f = model.frm;
    // The model shows one picture of a pair at a time: the other one, in the same box, hides for the moment.
    QList<QWidget *> hiddenPartners;
    for (QWidget *other : f->clientArea()->findChildren<QWidget *>()) {
        if (other != component && other->isVisible() && other->geometry() == component->geometry()) {
            other->hide();
            hiddenPartners << other;
        }
    }
    const bool hidden = component->isHidden();
    component->show();
    QString problem;
    const QRect box = component->rect();
    std::optional<QPoint> reached;
    for (int y = box.top(); y <= box.bottom() && !reached; ++y) {
        for (int x = box.left(); x <= box.right() && !reached; ++x) {
            if (tk::componentAt(f, component->mapTo(f, QPoint(x, y))) == component)
                reached = QPoint(x, y);
        }
    }
    if (reached) {
        // Sent to this window's component, whatever other window lies at the same place of the screen.
        QMouseEvent move(QEvent::MouseMove, QPointF(*reached), component->mapToGlobal(QPointF(*reached)),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(component, &move);
        model.clock.processMessages();
        const QLabel *panel = f->StatusPanel0;
        const int room = panel->contentsRect().width() - 2 * panel->margin();
        const int needed = panel->fontMetrics().horizontalAdvance(panel->text());
        if (panel->text() != tk::longHint(tk::hintOf(component)))
            problem = component->objectName() + QStringLiteral("'s hint does not show");
        else if (needed > room)
            problem = QStringLiteral("%1 needs %2 px of %3")
                          .arg(describe(component, panel->text()))
                          .arg(needed)
                          .arg(room);
    } else {
        problem = component->objectName() + QStringLiteral(" cannot be reached with the mouse");
    }
    component->setVisible(!hidden);
    for (QWidget *other : hiddenPartners)
        other->show();
    return problem;
}

// Measures every hint beside the speed field at each speed, running or paused.
void hintsFitAtEverySpeed(Model &model, bool paused, QSize size, QStringList &problems)
{
    TfrmMain *f = model.frm;
    for (QAction *speed : f->Speed1->actions()) {
        speed->trigger();
        const QString where = speed->text() + (paused ? QStringLiteral(", paused: ") : QStringLiteral(": "));
        int hints = 0;
        for (QWidget *component : f->clientArea()->findChildren<QWidget *>()) {
            if (tk::hintOf(component).isEmpty())
                continue;
            ++hints;
            if (const QString problem = hintMisfit(model, component); !problem.isEmpty())
                problems << where + problem;
            if (f->size() != size || f->minimumSizeHint().width() > size.width())
                problems << QStringLiteral("%1the hint of %2 resized the window to %3 x %4")
                                .arg(where, component->objectName())
                                .arg(f->width())
                                .arg(f->height());
        }
        QCOMPARE(hints, 31);
    }
}

// ---- the translation files ----

struct Message {
    QString source;
    QString translation;
    bool finished = false;
};

QList<Message> messagesOf(const QString &tsFile)
{
    QList<Message> messages;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    // In a .ts file each message holds its source, then its translation.
    QXmlStreamReader xml(&file);
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << std::exchange(message, {});
        }
    }
    return messages;
}

// ---- the keys page ----

QString keyText(const QKeySequence &keys)
{
    return keys.toString(QKeySequence::NativeText);
}

// What the menus' own texts and shortcuts make of the keys, a row "keys|item" each: a menu's Alt letter,
// each item's letters from the menu bar, and its shortcut.
void menuKeys(QStringList &rows, const QMenu *menu, const QString &path)
{
    for (const QAction *item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        const QString shown = QString(item->text()).remove(QLatin1Char('&'));
        const QKeySequence letter = QKeySequence::mnemonic(item->text());
        const QString itemPath = path + QStringLiteral(", ") + keyText(QKeySequence(letter[0].key()));
        if (!letter.isEmpty())
            rows << itemPath + QLatin1Char('|') + shown;
        if (!item->shortcut().isEmpty())
            rows << keyText(item->shortcut()) + QLatin1Char('|') + shown;
        if (item->menu())
            menuKeys(rows, item->menu(), itemPath);
    }
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitializeTestApplication(); }
    void cleanup() { InstallTranslations(QLocale(QLocale::English)); }
    void languageFollowsTheEnvironment_data();
    void languageFollowsTheEnvironment();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void messageBoxSpeaksTheLanguage_data();
    void messageBoxSpeaksTheLanguage();
    void translationFilesAreCompleteAndCurrent_data();
    void translationFilesAreCompleteAndCurrent();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void hintsFitTheStatusBar_data();
    void hintsFitTheStatusBar();
    void levellingModeReadsInTheLanguagesOrder_data();
    void levellingModeReadsInTheLanguagesOrder();
    void keysPageListsTheKeysOfTheLanguage_data();
    void keysPageListsTheKeysOfTheLanguage();
};

void tst_Translations::languageFollowsTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("engineButton");
    QTest::newRow("LANG German") << QStringList { "LANG=de_DE.UTF-8" } << "de"
                                 << "Motor starten";
    QTest::newRow("LANG Spanish") << QStringList { "LANG=es_ES.UTF-8" } << "es"
                                  << "Arrancar";
    QTest::newRow("another country's German") << QStringList { "LANG=de_AT.UTF-8" } << "de"
                                              << "Motor starten";
    QTest::newRow("another country's Spanish") << QStringList { "LANG=es_MX.UTF-8" } << "es"
                                               << "Arrancar";
    QTest::newRow("LC_ALL over LANG") << QStringList { "LC_ALL=es_ES.UTF-8", "LANG=de_DE.UTF-8" } << "es"
                                      << "Arrancar";
    QTest::newRow("LANGUAGE over LC_ALL") << QStringList { "LANGUAGE=de", "LC_ALL=es_ES.UTF-8" } << "de"
                                          << "Motor starten";
    QTest::newRow("first language we speak") << QStringList { "LANGUAGE=fr:es:de" } << "es"
                                             << "Arrancar";
    QTest::newRow("English first stays English")
        << QStringList { "LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8" } << "en"
        << "Start engine";
    QTest::newRow("no translation") << QStringList { "LANG=fr_FR.UTF-8" } << "en"
                                    << "Start engine";
    QTest::newRow("C locale") << QStringList { "LANG=C" } << "en"
                              << "Start engine";
    QTest::newRow("nothing set") << QStringList {} << "en"
                                 << "Start engine";
}

void tst_Translations::languageFollowsTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, engineButton);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : LocaleVariables)
        env.remove(variable);
    for (const QString &setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(LanguageProbe) });
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), language);
    QCOMPARE(lines.value(1), engineButton);
}

void tst_Translations::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    // Texts that read the same in the language as in English.
    QTest::addColumn<QStringList>("same");
    QTest::newRow("German") << "de"
                            << QStringList { "P/N", "D/R", "System:", "OK", "\u00a9 2005 E. Marsh Ltd." };
    QTest::newRow("Spanish") << "es" << QStringList { "P/N", "D/R", "\u00a9 2005 E. Marsh Ltd." };
}

void tst_Translations::everyTextIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(QStringList, same);
    QMap<QString, QString> english;
    {
        Model model;
        english = textsOf(model);
    }
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    Model model;
    const QMap<QString, QString> translated = textsOf(model);
    QCOMPARE(translated.keys(), english.keys());
    QStringList untranslated;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (translated.value(it.key()) == it.value() && !same.contains(it.value()))
            untranslated << it.key() + QStringLiteral(": ") + it.value();
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // Hints keep their split into the tooltip's short name and the status bar's explanation.
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        if (it.key().endsWith(QLatin1String(" hint")))
            QCOMPARE(translated.value(it.key()).count(QLatin1Char('|')), it.value().count(QLatin1Char('|')));
    }
}

void tst_Translations::messageBoxSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("okButton");
    QTest::newRow("German") << "de"
                            << "OK";
    QTest::newRow("Spanish") << "es"
                             << "Aceptar";
}

// The one message box: its text in the language, and its button in Qt's translation where the system
// has one.
void tst_Translations::messageBoxSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, okButton);
    InstallTranslations(QLocale(language));
    Model model;
    model.frm->MediaPlayer1.Close();
    model.click(model.frm->btnStartEngine);
    model.choose(model.frm->Doors, DoorsItem::Open);
    QString text, button;
    model.clock.scheduleAfter(50, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                text = box->text();
                button = box->button(QMessageBox::Ok)->text();
                model.click(box->button(QMessageBox::Ok));
            }
        }
    });
    model.choose(model.frm->rgrGear, GearItem::Drive);
    QCOMPARE(text, QCoreApplication::translate("TfrmMain", "Driving with open doors....?"));
    QVERIFY(text != QLatin1String("Driving with open doors....?"));
    const bool systemHasQtTranslation = QFile::exists(
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_%1.qm").arg(language));
    QCOMPARE(button, systemHasQtTranslation ? okButton : QStringLiteral("OK"));
}

void tst_Translations::translationFilesAreCompleteAndCurrent_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("Spanish") << "es";
}

// lupdate run over today's sources finds nothing new to translate and nothing gone; every translation
// keeps the hint's "|", the menu's access key and the number's place of its source.
void tst_Translations::translationFilesAreCompleteAndCurrent()
{
    QFETCH(QString, language);
    const QString shipped = QStringLiteral(CORVANE_SOURCE_DIR "/translations/corvane_%1.ts").arg(language);
    QTemporaryDir scratch;
    const QString updated = scratch.filePath(QStringLiteral("corvane_%1.ts").arg(language));
    QVERIFY(QFile::copy(shipped, updated));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(CORVANE_LUPDATE),
        { QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
            QStringLiteral(CORVANE_SOURCE_DIR "/src"), QStringLiteral("-ts"), updated });
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    const QList<Message> before = messagesOf(shipped);
    const QList<Message> after = messagesOf(updated);
    QVERIFY(!before.isEmpty());
    QCOMPARE(after.size(), before.size()); // no text gone from the sources
    QStringList problems;
    for (const Message &message : after) {
        if (!message.finished || message.translation.isEmpty())
            problems << QStringLiteral("untranslated: ") + message.source;
        for (const QString mark : { QStringLiteral("|"), QStringLiteral("&"), QStringLiteral("%1") }) {
            if (message.translation.count(mark) != message.source.count(mark))
                problems << QStringLiteral("%1 lost or gained \"%2\": %3")
                                .arg(message.source, mark, message.translation);
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_Translations::captionsFitTheirControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("Spanish") << "es";
}

// Measured with the real font in the window's two sets of captions: as it starts, and with the engine
// running (the engine button, its label and the levelling mode change their texts).
void tst_Translations::captionsFitTheirControls()
{
    QFETCH(QString, language);
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    Model model;
    model.frm->MediaPlayer1.Close();
    QStringList problems = misfits(model);
    model.click(model.frm->btnStartEngine);
    QVERIFY(model.frm->EngineRunning && model.frm->FastLevelling);
    problems << misfits(model);
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_Translations::hintsFitTheStatusBar_data()
{
    captionsFitTheirControls_data();
}

// Every hint's explanation reads whole in the status bar at the window's width, beside the speed field at
// each of the speeds, and showing it leaves the window's size as it was.
void tst_Translations::hintsFitTheStatusBar()
{
    QFETCH(QString, language);
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    Model model;
    TfrmMain *f = model.frm;
    const QSize size = f->size();
    QStringList problems;
    for (const bool paused : { false, true }) {
        if (paused)
            f->Pause1->trigger();
        hintsFitAtEverySpeed(model, paused, size, problems);
    }
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void tst_Translations::levellingModeReadsInTheLanguagesOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("slow");
    QTest::addColumn<QStringList>("fast");
    QTest::newRow("English") << "en" << QStringList { "Slow", "leveling" }
                             << QStringList { "Fast", "leveling" };
    QTest::newRow("German") << "de" << QStringList { "Niveaureg.", "langsam" }
                            << QStringList { "Niveaureg.", "schnell" };
    QTest::newRow("Spanish") << "es" << QStringList { "Nivelación", "lenta" }
                             << QStringList { "Nivelación", "rápida" };
}

// The two labels of the levelling mode read top to bottom in the language's word order, at start, in fast
// levelling and after a reset.
void tst_Translations::levellingModeReadsInTheLanguagesOrder()
{
    QFETCH(QString, language);
    QFETCH(QStringList, slow);
    QFETCH(QStringList, fast);
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    Model model;
    TfrmMain *f = model.frm;
    f->MediaPlayer1.Close();
    const auto shown = [f] { return QStringList { f->lblLevelling->text(), f->Label3->text() }; };
    QCOMPARE(shown(), slow);
    model.click(f->btnStartEngine); // in P/N: fast levelling
    QVERIFY(f->FastLevelling);
    QCOMPARE(shown(), fast);
    f->Reset1->trigger();
    QCOMPARE(shown(), slow);
}

void tst_Translations::keysPageListsTheKeysOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("altA"); // the menu that Alt+A opens
    QTest::addColumn<QString>("events"); // the key of the chart's Events tab
    QTest::newRow("English") << "en"
                             << "Faults"
                             << "Alt+E";
    QTest::newRow("German") << "de"
                            << "Ansicht"
                            << "Alt+N";
    QTest::newRow("Spanish") << "es"
                             << "Archivo"
                             << "Alt+E";
}

// F1 opens a page that lists, in the language in use, exactly the keys the menus and controls have, each
// whole.
void tst_Translations::keysPageListsTheKeysOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, altA);
    QFETCH(QString, events);
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    Model model;
    TfrmMain *f = model.frm;
    f->PressureChart1->trigger();
    QVERIFY(f->pressureChart());
    answerLessonDialogs(f);
    QVERIFY(f->OpenBuiltInLesson(QStringLiteral("2-braking")));
    QApplication::setActiveWindow(f);
    QTest::keyClick(f, Qt::Key_F1);
    auto *page = f->findChild<QDialog *>(QStringLiteral("KeysPage"));
    QVERIFY(page && page->isVisible());
    auto *list = page->findChild<QTreeWidget *>(QStringLiteral("KeysList"));
    QVERIFY(list);
    QCOMPARE(list->accessibleName(), page->windowTitle());

    QMap<QString, QStringList> sections; // "keys|what they do" rows by section
    QStringList sectionOrder;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *section = list->topLevelItem(i);
        sectionOrder << section->text(0);
        for (int row = 0; row < section->childCount(); ++row)
            sections[section->text(0)]
                << section->child(row)->text(0) + QLatin1Char('|') + section->child(row)->text(1);
    }
    // The menus: a section each, in the menu bar's order, with exactly the keys their texts and shortcuts
    // give.
    const QList<QAction *> menus = f->menuBar()->actions();
    for (qsizetype i = 0; i < menus.size(); ++i) {
        const QString title = sectionOrder.value(i);
        QVERIFY2(title.contains(QString(menus[i]->text()).remove(QLatin1Char('&'))), qPrintable(title));
        const QKeySequence opens = QKeySequence::mnemonic(menus[i]->text());
        QStringList expected { keyText(opens) + QLatin1Char('|')
            + sections[title].value(0).section(QLatin1Char('|'), 1) };
        menuKeys(expected, menus[i]->menu(), keyText(opens));
        QCOMPARE(sections[title], expected);
        if (keyText(opens) == QLatin1String("Alt+A"))
            QVERIFY2(title.contains(altA), qPrintable(title));
    }
    // The diagram's controls in their Tab order, and the chart's keys, which the chart window has open.
    const QStringList diagram = sections[sectionOrder.value(menus.size())];
    QCOMPARE(diagram.value(2).section(QLatin1Char('|'), 1), f->btnStartEngine->text());
    QVERIFY(diagram.value(2).startsWith(keyText(QKeySequence(Qt::Key_Space))));
    QCOMPARE(diagram.value(5).section(QLatin1Char('|'), 1), f->rgrGear->title());
    QCOMPARE(sectionOrder.value(menus.size() + 1), f->pressureChart()->windowTitle());
    const QStringList chart = sections[f->pressureChart()->windowTitle()];
    const auto listed = [&chart](const QString &keys) {
        return std::any_of(chart.begin(), chart.end(),
            [&keys](const QString &row) { return row.startsWith(keys + QLatin1Char('|')); });
    };
    QVERIFY2(listed(events), qPrintable(chart.join(QLatin1Char('\n'))));
    const QTabBar *tabs = f->pressureChart()->findChild<QTabBar *>();
    QVERIFY(tabs && tabs->count() > 1);
    for (int tab = 0; tab < tabs->count(); ++tab)
        QVERIFY2(listed(keyText(QKeySequence::mnemonic(tabs->tabText(tab)))), qPrintable(tabs->tabText(tab)));
    QVERIFY2(listed(keyText(QKeySequence::Save)), qPrintable(chart.join(QLatin1Char('\n'))));
    // The lesson panel's: its buttons' letters, and the steps' list worked from the keyboard.
    const QWidget *panel = f->BesideDiagram();
    QCOMPARE(sectionOrder.value(menus.size() + 2), panel->accessibleName());
    const QStringList lesson = sections[panel->accessibleName()];
    const auto inLesson = [&lesson](const QString &row) { return lesson.contains(row); };
    for (const QAbstractButton *button : panel->findChildren<QAbstractButton *>()) {
        if (!QKeySequence::mnemonic(button->text()).isEmpty())
            QVERIFY2(inLesson(keyText(QKeySequence::mnemonic(button->text())) + QLatin1Char('|')
                         + QString(button->text()).remove(QLatin1Char('&'))),
                qPrintable(lesson.join(QLatin1Char('\n'))));
    }
    const auto *steps = panel->findChild<QListWidget *>(QStringLiteral("LessonSteps"));
    QVERIFY(steps);
    QVERIFY2(std::any_of(lesson.begin(), lesson.end(),
                 [&](const QString &row) {
                     return row.contains(keyText(QKeySequence(Qt::Key_Return)))
                         && row.endsWith(QLatin1Char('|') + steps->accessibleName());
                 }),
        qPrintable(lesson.join(QLatin1Char('\n'))));

    // Every text whole, and the page on the screen.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *section = list->topLevelItem(i);
        for (int row = 0; row < section->childCount(); ++row) {
            const QTreeWidgetItem *item = section->child(row);
            for (int column = 0; column < list->columnCount(); ++column) {
                const int needed = QFontMetrics(item->font(column)).horizontalAdvance(item->text(column))
                    + margins + (column == 0 ? list->indentation() : 0);
                QVERIFY2(list->columnWidth(column) >= needed, qPrintable(item->text(column)));
            }
        }
    }
    QVERIFY(!list->horizontalScrollBar()->isVisible());
    const QRect screen = page->screen()->availableGeometry(), frame = page->frameGeometry();
    QVERIFY2(screen.contains(frame),
        qPrintable(QStringLiteral("%1,%2 %3 x %4")
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())));
}

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], LanguageProbe) == 0) {
        QCoreApplication app(argc, argv);
        const QString language = InstallTranslations(QLocale::system());
        std::printf("%s\n%s\n", qPrintable(language),
            QCoreApplication::translate("TfrmMain", "Start engine").toUtf8().constData());
        return 0;
    }
    QApplication app(argc, argv);
    tst_Translations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
