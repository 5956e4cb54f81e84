// File > set-ups: the model saved at rest with a title, a note and the class's locks; a set-up opened as a
// reset to its state; the last five files; the title in the status bar and the note in a box. Everything a
// file says is shown as plain text.
#include "window/mainunit.h"

#include "toolkit/application.h"
#include "toolkit/clock.h"
#include "toolkit/controls.h"
#include "window/itemgroups.h"
#include "window/performaction.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStatusBar>
#include <QTextDocument>

using namespace tk;

namespace {

// Applied both when the list is read and when it is written. A one-digit count also gives each
// entry of the submenu its own digit as a mnemonic, 1 to 5.
constexpr int RecentSetupCount = 5;
// Limits the label itself and, less its margins, the width to which ShowSetup cuts the title.
constexpr int SetupFieldMaxWidth = 240;
constexpr int TitleMaxLength = 200;

// The same store as the zoom's setting. A QSettings cannot be copied, so it is built straight into
// the caller's expression, and its destructor hands on what was changed.
QSettings setupSettings()
{
    return QSettings(QApplication::applicationName(), QApplication::applicationName());
}

QString recentKey()
{
    return QStringLiteral("setups/recent");
}

QString fileFilter()
{
    return TfrmMain::tr("Set-ups (*.corvane-setup);;All files (*)");
}

// The text without the characters a set-up does not hold (control characters pasted in), keeping line breaks
// and tabs where `multiline`.
QString printableText(const QString &text, bool multiline)
{
    // Walks whole code points, not QChars: a character beyond U+FFFF is two surrogates, and
    // neither half would pass isPrint on its own. Line breaks and tabs are control characters,
    // hence their own test; a carriage return is dropped in either mode.
    QString kept;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isPrint(c) || (multiline && (c == U'\n' || c == U'\t')))
            kept += QString::fromUcs4(&c, 1);
    }
    return kept;
}

// The save's questions: the title, the note for the class, and the locks.
class TSetupSaveDialog : public QDialog {
public:
    TSetupSaveDialog(QWidget *parent, const model::Setup &proposal)
        : QDialog(parent)
    {
        setObjectName(QStringLiteral("SetupSaveDialog"));
        setWindowTitle(TfrmMain::tr("Save set-up"));
        auto *form = new QFormLayout(this);
        title_ = new QLineEdit(proposal.title, this);
        title_->setObjectName(QStringLiteral("SetupTitle"));
        // Counted in UTF-16 units; a longer title in the proposal is cut to this length here.
        title_->setMaxLength(TitleMaxLength);
        form->addRow(TfrmMain::tr("&Title:"), title_);
        note_ = new QPlainTextEdit(proposal.note, this);
        note_->setObjectName(QStringLiteral("SetupNote"));
        // Tab moves on to the locks instead of being typed into the note; a tab can still come in
        // by pasting, and fill() keeps it.
        note_->setTabChangesFocus(true);
        form->addRow(TfrmMain::tr("&Note for the class:"), note_);
        lockFaults_ = new QCheckBox(TfrmMain::tr("Lock the &Faults menu"), this);
        lockFaults_->setChecked(proposal.lockFaults);
        lockSpeed_ = new QCheckBox(TfrmMain::tr("Lock the s&peed"), this);
        lockSpeed_->setChecked(proposal.lockSpeed);
        startPaused_ = new QCheckBox(TfrmMain::tr("Start pa&used"), this);
        startPaused_->setChecked(proposal.startPaused);
        for (QCheckBox *box : { lockFaults_, lockSpeed_, startPaused_ })
            form->addRow(box);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        form->addRow(buttons);
    }

    // Overwrites the title, the note and the three choices, and leaves setup.state alone. The
    // title is simplified before it is filtered: "Low\npressure" becomes "Low pressure", while
    // filtering first would drop the break and join the words.
    void fill(model::Setup &setup) const
    {
        // One line: a pasted line break becomes a blank.
        setup.title = printableText(title_->text().simplified(), false);
        setup.note = printableText(note_->toPlainText(), true);
        setup.lockFaults = lockFaults_->isChecked();
        setup.lockSpeed = lockSpeed_->isChecked();
        setup.startPaused = startPaused_->isChecked();
    }

private:
    QLineEdit *title_;
    QPlainTextEdit *note_;
    QCheckBox *lockFaults_, *lockSpeed_, *startPaused_;
};

// The dialog, then the file's name; nothing when either is cancelled.
std::optional<std::pair<QString, model::Setup>> askWithDialogs(TfrmMain *frm, const model::Setup &proposal)
{
    // The main window owns the dialog as its parent and may be destroyed while runModal runs; the
    // QPointer is then null, and the delete below does nothing.
    QPointer<TSetupSaveDialog> dialog = new TSetupSaveDialog(frm, proposal);
    const int answer = tk::clock().runModal(dialog);
    if (!dialog || answer != QDialog::Accepted) {
        delete dialog.data();
        return std::nullopt;
    }
    // Starting from the proposal keeps its model state, which the dialog does not ask for.
    model::Setup setup = proposal;
    dialog->fill(setup);
    delete dialog.data();
    // Where AskSetupFileName is set, it answers in place of the file dialog; an empty path counts
    // as a cancel either way.
    QString path = frm->AskSetupFileName
        ? frm->AskSetupFileName()
        : QFileDialog::getSaveFileName(frm, TfrmMain::tr("Save set-up"), QString(), fileFilter());
    if (path.isEmpty())
        return std::nullopt;
    // "brakes" becomes "brakes.corvane-setup", but "lesson.v2" already has a suffix, "v2", and
    // stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".corvane-setup");
    return std::pair { path, setup };
}

} // namespace

// Blocks its caller until the box is closed. The box belongs to whichever window is active,
// possibly the chart; the QPointer covers the case that this window takes the box with it.
void TfrmMain::ShowPlainMessage(const QString &text)
{
    QPointer<QMessageBox> box = new QMessageBox(
        QMessageBox::NoIcon, applicationTitle(), QString(), QMessageBox::Ok, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("SetupMessageBox"));
    // The default format guesses, and would render a title or note that looks like HTML as rich
    // text.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tk::clock().runModal(box);
    delete box.data();
}

void TfrmMain::CreateSetupItems()
{
    // Above "Exit": O, S, R, C and A choose them.
    OpenSetup1 = File1->addAction(tr("&Open set-up..."));
    OpenSetup1->setObjectName(QStringLiteral("OpenSetup1"));
    OpenSetup1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveSetup1 = File1->addAction(tr("&Save set-up..."));
    SaveSetup1->setObjectName(QStringLiteral("SaveSetup1"));
    SaveSetup1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    RecentSetups1 = File1->addMenu(tr("&Recent set-ups"));
    RecentSetups1->setObjectName(QStringLiteral("RecentSetups1"));
    CloseSetup1 = File1->addAction(tr("&Close set-up"));
    CloseSetup1->setObjectName(QStringLiteral("CloseSetup1"));
    AboutSetup1 = File1->addAction(tr("&About this set-up"));
    AboutSetup1->setObjectName(QStringLiteral("AboutSetup1"));
    connect(OpenSetup1, &QAction::triggered, this, [this] { OpenSetup1Click(OpenSetup1); });
    connect(SaveSetup1, &QAction::triggered, this, [this] { SaveSetup1Click(SaveSetup1); });
    connect(CloseSetup1, &QAction::triggered, this, [this] { CloseSetup1Click(CloseSetup1); });
    connect(AboutSetup1, &QAction::triggered, this, [this] { AboutSetup1Click(AboutSetup1); });
    // Needs RecentSetups1, created above; the submenu is filled from the stored list at once.
    RefreshRecentSetups();
}

void TfrmMain::CreateSetupField()
{
    // Right of the speed: the set-up's title, bold as the speed is, shown as it is written.
    SetupField = new QLabel(StatusBar1);
    SetupField->setObjectName(QStringLiteral("SetupField"));
    SetupField->setTextFormat(Qt::PlainText);
    SetupField->setFont(layoutFont(11, true));
    SetupField->setContentsMargins(6, 0, 6, 0);
    SetupField->setMaximumWidth(SetupFieldMaxWidth);
    // Hidden explicitly before it is added, so the status bar does not show it; from then on
    // ShowSetup decides.
    SetupField->hide();
    StatusBar1->addPermanentWidget(SetupField);
}

// Derives the locks, the two File items and the status field from SetupInForce alone, so it must
// run again after each change of it and may be repeated freely.
void TfrmMain::ShowSetup()
{
    const bool inForce = SetupInForce.has_value();
    const bool faultsLocked = inForce && SetupInForce->lockFaults;
    const bool speedLocked = inForce && SetupInForce->lockSpeed;
    // A locked menu cannot be opened, and its items do nothing when triggered.
    Faults1->menuAction()->setEnabled(!faultsLocked);
    FaultGroup->setEnabled(!faultsLocked);
    RevealFault1->setEnabled(!faultsLocked);
    Speed1->menuAction()->setEnabled(!speedLocked);
    SpeedGroup->setEnabled(!speedLocked);
    CloseSetup1->setEnabled(inForce);
    AboutSetup1->setEnabled(inForce);
    const QString title = inForce ? SetupInForce->title : QString();
    // With margins of 6 on either side, 240 - 6 - 6 leaves 228 pixels for the text.
    const int room
        = SetupFieldMaxWidth - SetupField->contentsMargins().left() - SetupField->contentsMargins().right();
    SetupField->setText(SetupField->fontMetrics().elidedText(title, Qt::ElideRight, room));
    // The whole title where the field cuts it, shown as the text it is.
    SetupField->setToolTip(
        title.size() > SetupField->text().size() ? Qt::convertFromPlainText(title) : QString());
    // Carries the whole title, even where the field shows it cut.
    SetupField->setAccessibleName(inForce ? tr("Set-up: %1").arg(title) : QString());
    // A set-up without a title is still in force, with its locks, though the field stays hidden.
    SetupField->setVisible(inForce && !title.isEmpty());
}

// Requires a set-up in force: SetupInForce is read without a check, and `s` refers into it, so it
// must not be replaced while this runs.
void TfrmMain::ApplySetupChoices()
{
    const model::SetupState &s = SetupInForce->state;
    // Kept for the comparison after the change: the same fault that merely turns hidden, or the
    // reverse, counts as a change too.
    const Fault before = Faults.fault();
    const bool hiddenBefore = Faults.hidden();
    Faults.set(s.fault, s.faultHidden);
    Faults.takeEffect();
    (Faults.hidden() ? HiddenFault1 : FaultItems[std::size_t(Faults.fault())])->setChecked(true);
    // The chart marks a change of the fault, never which.
    if (Faults.fault() != before || Faults.hidden() != hiddenBefore)
        NoteEvent(model::Event::FaultChanged);
    // The state holds the row in the Speed menu, not the slowdown: 2 picks Quarter1, whose data is
    // 4, so the clock runs four times slower. The index must lie within the menu's items.
    QAction *speed = Speed1->actions().at(s.speed);
    // setChecked does not emit triggered, so SpeedClick is called directly; trigger() would do
    // nothing on an item that a lock has disabled.
    speed->setChecked(true);
    SpeedClick(speed);
    // Set even with no chart open; an open chart is told through the action below.
    ChartUnit = PressureUnit(s.chartUnit);
    if (pressureChart()) {
        // Holds for this one action; the earlier value comes back when the scope is left.
        const QScopedValueRollback quiet(actionsQuiet_, true);
        PerformAction(*this, { model::Verb::ChartUnit, s.chartUnit });
    }
}

// Gives the state to save, or nothing and the first reason found against it. `why` may be null,
// and is left untouched on success.
std::optional<model::SetupState> TfrmMain::StateAtRest(QString *why) const
{
    const auto notYet = [why](const QString &reason) -> std::optional<model::SetupState> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (WaitsUnderWay > 0)
        return notYet(tr("a sequence is still under way"));
    if (PushBrakesTimer->Enabled() || TimerBrakesOff->Enabled())
        return notYet(tr("the brake fluid is still flowing back"));
    // Turning pumps bring the gauges to the pressures at their next tick.
    if ((ShownAccPressure != AccPressure || ShownSystemPressure != SystemPressure) && EngineRunning
        && Faults.pumpsDriven())
        return notYet(tr("the gauges have not yet shown the brake's pressure drop"));
    if (Faults.inEffect() != Faults.fault())
        return notYet(tr("the fault has not yet taken effect"));
    model::SetupState s;
    // Two facts give three states: a running engine is Running; otherwise an enabled BootLoad
    // means Off and a disabled one Stopped.
    s.engine = EngineRunning    ? model::EngineState::Running
        : BootLoad->isEnabled() ? model::EngineState::Off
                                : model::EngineState::Stopped;
    s.accPressure = AccPressure;
    s.systemPressure = SystemPressure;
    // Saved apart from the pressures: with the engine not running, or the pumps not driven, a
    // gauge may differ from its pressure and the model still passes as at rest.
    s.accGauge = ShownAccPressure;
    s.systemGauge = ShownSystemPressure;
    s.lampsLit = !WarningLampsOff;
    s.brake = SelectedItem<BrakeItem>(BrakePedal);
    s.gear = SelectedItem<GearItem>(rgrGear);
    s.doors = SelectedItem<DoorsItem>(Doors);
    s.load = SelectedItem<BootLoadItem>(BootLoad);
    s.pistonLeft = PistonHeight;
    s.pistonRight = RightPistonHeight;
    s.doorsWireRed = InteriorLightsWireColor == clRed;
    s.gearWireRed = GearShiftWireColor == clRed;
    s.fault = Faults.fault();
    s.faultHidden = Faults.hidden();
    s.speed = SpeedIndex();
    s.chartUnit = int(ChartUnit);
    // The last test looks at the state as a whole, after the checks for things still under way.
    if (const auto reason = model::unreachable(s))
        return notYet(tr("the model is not at rest (%1)").arg(*reason));
    return s;
}

// The order matters. SetupInForce is replaced first, so that the reset already finds the new
// set-up; ShowSetup then applies its locks and title. The pause comes last because a reset can end
// a pause.
void TfrmMain::PutSetupInForce(const model::Setup &setup)
{
    if (Closing)
        return;
    SetupInForce = setup;
    ResetModel();
    ShowSetup();
    if (setup.startPaused)
        tk::clock().setPaused(true);
}

// Puts a default set-up in force to go through the same reset, then drops it. The second ShowSetup
// is needed because the first still saw a set-up and left "Close" and "About" enabled.
void TfrmMain::CloseSetup()
{
    if (Closing || !SetupInForce)
        return;
    model::Setup plain;
    PutSetupInForce(plain);
    SetupInForce.reset();
    ShowSetup();
}

bool TfrmMain::OpenSetupFile(const QString &path)
{
    if (Closing)
        return false;
    // The file is read in full before anything changes, so an error leaves the model, the set-up
    // in force and the recent list as they were.
    const model::ParsedSetup parsed = model::readSetupFile(path);
    if (!parsed.setup) {
        QStringList errors;
        for (const model::SetupError &error : parsed.errors)
            errors << error.print();
        ShowPlainMessage(tr("The set-up \"%1\" cannot be opened; the model stays as it was.\n\n%2")
                             .arg(QFileInfo(path).fileName(), errors.join(QLatin1Char('\n'))));
        return false;
    }
    RememberSetupFile(path);
    PutSetupInForce(*parsed.setup);
    // Comes after PutSetupInForce, because the box reads SetupInForce, and a set-up that starts
    // paused is already standing still when its note appears.
    if (!parsed.setup->title.isEmpty() || !parsed.setup->note.isEmpty())
        AboutSetup1Click(this);
    return true;
}

bool TfrmMain::WriteSetupFile(const QString &path, const model::Setup &setup, QString *why)
{
    const QByteArray text = model::printSetup(setup);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing set-up intact.
    QSaveFile file(path);
    // Unbuffered, so that a failing write shows in write()'s own count; a short count is treated
    // as a failure, and the file is then not committed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(text) != text.size()
        || !file.commit()) {
        if (why)
            *why = file.errorString();
        return false;
    }
    return true;
}

QStringList TfrmMain::RecentSetupFiles() const
{
    // A missing key gives an empty list.
    return setupSettings().value(recentKey()).toStringList().mid(0, RecentSetupCount);
}

void TfrmMain::RememberSetupFile(const QString &path)
{
    QStringList recent = RecentSetupFiles();
    // Absolute, so that an entry does not depend on the working directory and the same path
    // compares equal below.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known file to the front: opening C with A B C D E stored
    // gives C A B D E. A new file F makes six entries, cut to F A B C D.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    setupSettings().setValue(recentKey(), recent.mid(0, RecentSetupCount));
    RefreshRecentSetups();
}

void TfrmMain::RefreshRecentSetups()
{
    RecentSetups1->clear();
    const QStringList recent = RecentSetupFiles();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QString name = QFileInfo(path).fileName();
        // A single ampersand in a menu text marks a mnemonic; "R&D" must be written "R&&D" to show
        // as it is.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The number goes in first and the name last, so that a "%1" or "%2" within a file's name
        // is not taken for a placeholder.
        QAction *item = RecentSetups1->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
        item->setToolTip(path);
        // The path is captured by value, since the list it comes from ends with this method.
        connect(item, &QAction::triggered, this, [this, path] { OpenSetupFile(path); });
    }
    RecentSetups1->menuAction()->setEnabled(!recent.isEmpty());
}

void TfrmMain::OpenSetup1Click(QObject *)
{
    if (Closing)
        return;
    const QString path = AskSetupToOpen
        ? AskSetupToOpen()
        : QFileDialog::getOpenFileName(this, tr("Open set-up"), QString(), fileFilter());
    // The close may have begun while the dialog was open; OpenSetupFile checks Closing again.
    if (!path.isEmpty())
        OpenSetupFile(path);
}

void TfrmMain::SaveSetup1Click(QObject *)
{
    if (Closing)
        return;
    QString why;
    // Checked before any question is put, so that nobody fills in the dialog for a model that
    // cannot be saved yet.
    const std::optional<model::SetupState> now = StateAtRest(&why);
    if (!now) {
        ShowPlainMessage(
            tr("The set-up cannot be saved yet: %1. Save it once the model has come to rest.").arg(why));
        return;
    }
    // Offers the title, note and choices of the set-up in force for saving again, or blank ones
    // when there is none.
    model::Setup proposal = SetupInForce.value_or(model::Setup {});
    proposal.state = *now;
    const auto answer = AskSetupToSave ? AskSetupToSave(proposal) : askWithDialogs(this, proposal);
    // Checked again after the dialogs, during which the program may have begun to close.
    if (!answer || Closing)
        return;
    // The dialogs let time pass: the state is the one at the moment the file is written.
    auto [path, setup] = *answer;
    // The model may have left its rest since the first check, so this can fail where that one
    // passed.
    const std::optional<model::SetupState> state = StateAtRest(&why);
    if (!state) {
        ShowPlainMessage(
            tr("The set-up cannot be saved yet: %1. Save it once the model has come to rest.").arg(why));
        return;
    }
    setup.state = *state;
    if (!WriteSetupFile(path, setup, &why)) {
        ShowPlainMessage(
            tr("The set-up cannot be written to \"%1\": %2").arg(QFileInfo(path).fileName(), why));
        return;
    }
    // Reached only after a successful write. The saved set-up is listed but not put in force: the
    // locks and the title shown stay as they were.
    RememberSetupFile(path);
}

void TfrmMain::CloseSetup1Click(QObject *)
{
    CloseSetup();
}

// Serves the menu item and OpenSetupFile alike; an empty title or note is replaced by a sentence
// saying so.
void TfrmMain::AboutSetup1Click(QObject *)
{
    if (Closing || !SetupInForce)
        return;
    const QString title
        = SetupInForce->title.isEmpty() ? tr("A set-up without a title") : SetupInForce->title;
    const QString note = SetupInForce->note.isEmpty() ? tr("The set-up has no note.") : SetupInForce->note;
    ShowPlainMessage(title + QStringLiteral("\n\n") + note);
}
