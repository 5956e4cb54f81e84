// The "Lessons" menu: a lesson opened from a file or among the built-in ones, its panel beside the diagram,
// the student's name asked at its start; File > Save results and Lessons > Class results.
#include "window/mainunit.h"

#include "lessons/classresults.h"
#include "lessons/lessonpanel.h"
#include "lessons/lessonsession.h"
#include "model/lessonresults.h"
#include "toolkit/clock.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollArea>

namespace {

// Where the built-in lessons lie among the program's resources, one file each.
QString builtInFolder()
{
    return QStringLiteral(":/lessons");
}

// Sorted by file name, which fixes the order of the menu's numbers. Only the last suffix is
// dropped, so a name may itself contain dots.
QStringList builtInNames()
{
    QStringList names;
    const QStringList files
        = QDir(builtInFolder()).entryList({ QStringLiteral("*.corvane-lesson") }, QDir::Files, QDir::Name);
    for (const QString &file : files)
        names << QFileInfo(file).completeBaseName();
    return names;
}

QString lessonFilter()
{
    return TfrmMain::tr("Lessons (*.corvane-lesson);;All files (*)");
}

// Applied both in the dialog's field and in cleanName, since a name from AskStudentName does not
// pass through the field.
constexpr int StudentNameMaxLength = 100;

// The student's name, one line of printable characters; nothing when the dialog is cancelled.
std::optional<QString> askName(TfrmMain *frm)
{
    // The dialog is a child of the window and could be destroyed with it while the modal loop
    // runs. The QPointer then turns null, so the field is not read and the delete below does
    // nothing.
    QPointer<QDialog> dialog = new QDialog(frm);
    dialog->setObjectName(QStringLiteral("StudentNameDialog"));
    dialog->setWindowTitle(TfrmMain::tr("Start the lesson"));
    auto *form = new QFormLayout(dialog);
    auto *name = new QLineEdit(dialog);
    name->setObjectName(QStringLiteral("StudentName"));
    name->setMaxLength(StudentNameMaxLength);
    form->addRow(TfrmMain::tr("Your &name:"), name);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    form->addRow(buttons);
    const int answer = tk::clock().runModal(dialog);
    std::optional<QString> given;
    if (dialog && answer == QDialog::Accepted)
        given = name->text();
    delete dialog.data();
    return given;
}

// A name as the results keep it: one line without control characters.
QString cleanName(const QString &name)
{
    QString kept;
    // simplified() trims the ends and turns each run of white space, line breaks included, into
    // one space: a tab between two words becomes a space. Going by whole code points keeps
    // characters outside the 16-bit range from being split and dropped.
    for (const char32_t c : name.simplified().toUcs4()) {
        if (QChar::isPrint(c))
            kept += QString::fromUcs4(&c, 1);
    }
    return kept.left(StudentNameMaxLength);
}

// Null when no lesson is open, which callers must check.
TLessonSession *sessionOf(const TfrmMain &frm)
{
    return qobject_cast<TLessonSession *>(frm.LessonSession.data());
}

} // namespace

void TfrmMain::CreateLessonsMenu()
{
    // Between Faults and Help: L opens it, O, C and R choose its items, the digits the built-in lessons.
    Lessons1 = menuBar()->addMenu(tr("&Lessons"));
    Lessons1->setObjectName(QStringLiteral("Lessons1"));
    OpenLesson1 = Lessons1->addAction(tr("&Open lesson..."));
    OpenLesson1->setObjectName(QStringLiteral("OpenLesson1"));
    Lessons1->addSeparator();
    const QStringList names = builtInNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = names[i];
        // The title in the user's language, read from the lesson itself.
        QFile file(builtInFolder() + QLatin1Char('/') + name + QStringLiteral(".corvane-lesson"));
        // The file's name stands in for the title when the lesson cannot be read or parsed, so the
        // item still appears.
        QString title = name;
        if (file.open(QIODevice::ReadOnly)) {
            const model::ParsedLesson parsed = model::parseLesson(file.readAll());
            if (parsed.lesson)
                title = parsed.lesson->title.at(
                    std::size_t(parsed.lesson->languageFor(QLocale().uiLanguages())));
        }
        // A single & in a menu text marks the shortcut letter, so one in the title is doubled to
        // be shown as it is.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The first lesson becomes "&1" and its title. The title is put in last, so a %1 inside it
        // is not taken for a placeholder.
        QAction *item = Lessons1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(title));
        item->setObjectName(QStringLiteral("BuiltInLesson_%1").arg(name));
        item->setData(name);
        // The name is captured by value because the loop's variable is gone when the item is
        // chosen.
        connect(item, &QAction::triggered, this, [this, name] { OpenBuiltInLesson(name); });
        BuiltInLessons << item;
    }
    Lessons1->addSeparator();
    CloseLesson1 = Lessons1->addAction(tr("&Close lesson"));
    CloseLesson1->setObjectName(QStringLiteral("CloseLesson1"));
    // Closing a lesson and saving results are enabled by startLesson and disabled again by
    // CloseLesson.
    CloseLesson1->setEnabled(false);
    ClassResults1 = Lessons1->addAction(tr("Class &results..."));
    ClassResults1->setObjectName(QStringLiteral("ClassResults1"));
    connect(OpenLesson1, &QAction::triggered, this, [this] { OpenLesson1Click(OpenLesson1); });
    connect(ClassResults1, &QAction::triggered, this, [this] { ClassResults1Click(ClassResults1); });
    // File > Save results, above the separator before Exit.
    SaveResults1 = new QAction(tr("Save res&ults..."), File1);
    SaveResults1->setObjectName(QStringLiteral("SaveResults1"));
    SaveResults1->setEnabled(false);
    // File1 and N1 must exist before this method runs, as the item goes into the File menu just
    // before N1.
    File1->insertAction(N1, SaveResults1);
    connect(SaveResults1, &QAction::triggered, this, [this] { SaveResults1Click(SaveResults1); });
    connect(CloseLesson1, &QAction::triggered, this, [this] { CloseLesson1Click(CloseLesson1); });
}

void TfrmMain::OpenLesson1Click(QObject *)
{
    if (Closing)
        return;
    // AskLessonToOpen, when set, takes the place of the file dialog. An empty path means that
    // nothing was chosen, and nothing changes.
    const QString path = AskLessonToOpen
        ? AskLessonToOpen()
        : QFileDialog::getOpenFileName(this, tr("Open lesson"), QString(), lessonFilter());
    if (!path.isEmpty())
        OpenLessonFile(path);
}

namespace {

// Common end of both ways to open a lesson. It returns false when the name is not given, and true
// once the new session is in place.
bool startLesson(TfrmMain &frm, const model::Lesson &lesson, const QString &name)
{
    // Asked before the open lesson is closed, so cancelling leaves that lesson running. Closing is
    // checked afterwards because the window may begin to close while the dialog is open. An empty
    // name is accepted; only a missing one stops the start.
    const std::optional<QString> student = frm.AskStudentName ? frm.AskStudentName() : askName(&frm);
    if (!student || frm.Closing)
        return false;
    // The old session goes before the new one is made, so the two never exist side by side.
    frm.CloseLesson();
    auto *session = new TLessonSession(frm, lesson, name, cleanName(*student));
    frm.LessonSession = session;
    frm.CloseLesson1->setEnabled(true);
    frm.SaveResults1->setEnabled(true);
    // The window is the context of both the connection and the queued call. If the lesson has been
    // closed by the time the call runs, SaveResults1Click finds no session and returns.
    QObject::connect(session, &TLessonSession::finished, &frm, [&frm] {
        // At the lesson's end the results are offered for saving, once the change that ended it is over.
        QMetaObject::invokeMethod(
            &frm, [&frm] { frm.SaveResults1Click(frm.SaveResults1); }, Qt::QueuedConnection);
    });
    frm.FitLessonPanel();
    return true;
}

} // namespace

bool TfrmMain::OpenLessonFile(const QString &path)
{
    if (Closing)
        return false;
    // The file is parsed in full before the student is asked or the open lesson closed, so a
    // faulty file changes neither.
    const model::ParsedLesson parsed = model::readLessonFile(path);
    if (!parsed.lesson) {
        QStringList errors;
        for (const model::FileError &error : parsed.errors)
            errors << error.print();
        ShowPlainMessage(tr("The lesson \"%1\" cannot be opened; the model stays as it was.\n\n%2")
                             .arg(QFileInfo(path).fileName(), errors.join(QLatin1Char('\n'))));
        return false;
    }
    // The lesson goes by its file's name without folder and last suffix; this name later begins
    // the proposed name of the results file.
    return startLesson(*this, *parsed.lesson, QFileInfo(path).completeBaseName());
}

bool TfrmMain::OpenBuiltInLesson(const QString &name)
{
    if (Closing)
        return false;
    // Opens by the file's base name, not by the title the menu shows. Failure is told only by the
    // result, without a message.
    QFile file(builtInFolder() + QLatin1Char('/') + name + QStringLiteral(".corvane-lesson"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const model::ParsedLesson parsed = model::parseLesson(file.readAll());
    if (!parsed.lesson)
        return false;
    return startLesson(*this, *parsed.lesson, name);
}

void TfrmMain::CloseLesson()
{
    // May be called with no lesson open, as startLesson does before the first one.
    if (!LessonSession)
        return;
    delete LessonSession.data();
    CloseLesson1->setEnabled(false);
    SaveResults1->setEnabled(false);
    // Comes after the session is deleted, so that the window is fitted to what remains.
    FitLessonPanel();
}

void TfrmMain::CloseLesson1Click(QObject *)
{
    CloseLesson();
}

void TfrmMain::FitLessonPanel()
{
    // At a fixed zoom the window takes the panel's width beside the diagram (ApplyZoom); "Fit to window" and
    // full screen keep the window's size.
    if (ZoomFit1->isChecked() || FullScreen1->isChecked())
        return;
    // Applies the chosen zoom once more for its effect on the window's size; 100 serves when no
    // zoom item is checked.
    ApplyZoom(ZoomGroup->checkedAction() ? ZoomGroup->checkedAction()->data().toInt() : 100);
}

void TfrmMain::SaveResults1Click(QObject *)
{
    // The call queued at a lesson's end can arrive after the lesson was closed, so the session is
    // looked up afresh here.
    TLessonSession *session = sessionOf(*this);
    if (Closing || !session)
        return;
    // All that is needed from the session is read before the file dialog opens. The session is not
    // touched afterwards, so it may end while the dialog is open.
    const model::LessonResult result = model::resultOf(
        session->run(), session->name(), session->title(), session->student(), session->started());
    // The proposal names the lesson and the student; a name's characters that a file name cannot hold go.
    QString proposal = QStringLiteral("%1-%2.csv").arg(session->name(), session->student());
    // Each such character becomes an underscore: lesson "brakes" and student "A/B" propose
    // "brakes-A_B.csv".
    proposal.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
    QString path = AskResultsFileName ? AskResultsFileName(proposal)
                                      : QFileDialog::getSaveFileName(this, tr("Save results"), proposal,
                                          tr("Results (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    // A name typed without a suffix gets .csv, while "results.txt" stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    // saveText returns a value only on failure, and that value is the reason shown to the user.
    if (const auto why = model::saveText(path, model::printResult(result)))
        ShowPlainMessage(
            tr("The results cannot be written to \"%1\": %2").arg(QFileInfo(path).fileName(), *why));
}

void TfrmMain::ClassResults1Click(QObject *)
{
    if (Closing)
        return;
    const QString folder = AskResultsFolder
        ? AskResultsFolder()
        : QFileDialog::getExistingDirectory(this, tr("Open a folder of results"));
    if (folder.isEmpty())
        return;
    // Read before the old window is deleted, so cancelling the folder dialog leaves the earlier
    // results on show.
    const model::ClassFolder read = model::readClassFolder(folder);
    // At most one results window stays open: an earlier one is deleted, and with none the null
    // pointer makes this do nothing.
    delete findChild<TClassResults *>();
    // Files that were refused are handed to the window along with the table built from the others.
    auto *window = new TClassResults(this, model::classTableOf(read.results), read.refused);
    // A closed window deletes itself and so leaves the main window's children, where the search
    // above looks.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}
