// Lessons in the window: the built-in lessons played through in each language and at Quarter speed, the
// panel beside the diagram, the question's pause, the keyboard, and a refused file leaving the model alone.
#include "support/lessonplay.h"
#include "support/model.h"
#include "support/screens.h"
#include "support/script.h"

#include "app/commandline.h"
#include "lessons/lessonpanel.h"
#include "lessons/lessonsession.h"
#include "model/lessonfile.h"
#include "toolkit/zoom.h"

#include <QButtonGroup>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <random>

using model::StepState;

namespace {

TLessonSession *sessionOf(TfrmMain *frm)
{
    return qobject_cast<TLessonSession *>(frm->LessonSession.data());
}

// How a step of a built-in lesson is played: its actions in the vocabulary ("wait = MS" in model time), the
// last of which completes it and none before; none when the right answer to its question completes it.
struct StepPlay {
    QStringList actions;
};

struct LessonPlay {
    const char *name;
    std::vector<StepPlay> steps;
};

const std::vector<LessonPlay> &plays()
{
    static const std::vector<LessonPlay> table = {
        { "1-storing-pressure",
            {
                { { "engine.start", "wait = 2999", "wait = 1" } },
                { { "engine.stop" } },
                { { "brakes.push30", "wait = 2000", "brakes.push30" } },
                { { "wait = 2000", "brakes.push30", "wait = 2000", "brakes.push30" } },
                { { "wait = 2000", "engine.start", "wait = 1199", "wait = 1" } },
            } },
        { "2-braking",
            {
                { { "brake = Hard" } },
                { { "brake = Off", "wait = 999", "wait = 1" } },
                { { "brake = Soft" } },
                { { "brake = Hard", "wait = 1999", "wait = 1" } },
                { { "brake = Off" } },
            } },
        { "3-levelling",
            {
                { { "doors = Open" } },
                { { "doors = Closed", "gear = P/N" } },
                { { "gear = D/R", "load = High" } },
                { { "doors = Open", "load = Empty" } },
            } },
        { "4-finding-a-fault",
            {
                { { "doors = Open", "gear = P/N", "load = High" } },
                { {} }, // the right diagnosis reveals the fault
                { { "doors = Closed", "gear = D/R" } },
            } },
    };
    return table;
}

} // namespace

class tst_Lessons : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitializeTestApplication(); }
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void builtInLessonsPlayThrough_data();
    void builtInLessonsPlayThrough();
    void builtInLessonsStepByStep_data();
    void builtInLessonsStepByStep();
    void randomUseKeepsDoneStepsDone_data();
    void randomUseKeepsDoneStepsDone();
    void menuNamesTheBuiltInLessons();
    void refusedFileLeavesTheModel();
    void commandLineOpensALesson();
    void panelLiesBesideTheDiagram_data();
    void panelLiesBesideTheDiagram();
    void panelOnAScreenTooSmallForBoth();
    void questionHoldsTheModel();
    void rightDiagnosisRevealsTheFault();
    void closingTheLessonLetsTheModelRun();
    void stepsChosenFromTheKeyboard();
};

void tst_Lessons::builtInLessonsPlayThrough_data()
{
    QTest::addColumn<int>("lesson");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("slowdown");
    for (std::size_t i = 0; i < plays().size(); ++i) {
        for (const char *language : { "en", "de", "es" }) {
            QTest::addRow("%s %s", plays()[i].name, language) << int(i) << QString::fromLatin1(language) << 1;
            QTest::addRow("%s %s, Quarter speed", plays()[i].name, language)
                << int(i) << QString::fromLatin1(language) << 4;
        }
    }
}

// Each step completes at the action that should complete it and not before, in each language and at Quarter
// speed; each question is asked first, with the model paused until it is answered in the panel, and the
// answer is kept as right.
void tst_Lessons::builtInLessonsPlayThrough()
{
    QFETCH(int, lesson);
    QFETCH(QString, language);
    QFETCH(int, slowdown);
    const LessonPlay &play = plays()[std::size_t(lesson)];
    QLocale::setDefault(QLocale(language));
    SilentModel model;
    TfrmMain *frm = model.frm;
    answerLessonDialogs(frm);
    QVERIFY(frm->OpenBuiltInLesson(QString::fromLatin1(play.name)));
    // The lesson's set-up says the speed; the class may change it afterwards.
    if (slowdown == 4)
        PerformAction(*frm, QStringLiteral("view.speed = Quarter"));
    TLessonSession *session = sessionOf(frm);
    QVERIFY(session);
    QCOMPARE(session->lesson().languages.at(session->language()), language);
    const model::TLessonRun &run = session->run();
    QCOMPARE(run.stepCount(), int(play.steps.size()));
    // The student answers each question as soon as it shows, which may be inside a handler's sequence that
    // the question's pause holds; the test notes whether the model stood still while it waited.
    std::vector<bool> askedPaused(std::size_t(run.stepCount()), false);
    const auto answerWhenAsked = [&] {
        const std::optional<int> current = run.current();
        if (!current || !run.awaitsAnswer())
            return;
        const int i = *current;
        model.clock.scheduleAfter(0, [&, i] {
            if (run.current() != i || !run.awaitsAnswer())
                return;
            askedPaused[std::size_t(i)] = tk::clock().paused();
            QCOMPARE(session->panel()->stepText()->text(), run.step(i).text);
            answerInPanel(session->panel(), *run.step(i).question, rightAnswer(*run.step(i).question));
        });
    };
    connect(&run, &model::TLessonRun::stateChanged, this, answerWhenAsked);
    answerWhenAsked();
    for (int i = 0; i < run.stepCount(); ++i) {
        model.clock.advance(0);
        if (play.steps[std::size_t(i)].actions.isEmpty()) {
            QVERIFY(run.record(i).answerRight);
            QVERIFY2(run.state(i) == StepState::Done,
                qPrintable(QStringLiteral("step %1 not done by its answer").arg(i + 1)));
            continue;
        }
        QCOMPARE(run.current(), i);
        const model::LessonStep &step = run.step(i);
        QCOMPARE(session->panel()->stepText()->text(), step.text);
        if (step.question) {
            QVERIFY(!run.awaitsAnswer());
            QVERIFY2(askedPaused[std::size_t(i)],
                qPrintable(QStringLiteral("step %1 asked with the model running").arg(i + 1)));
            QVERIFY(run.record(i).answerRight);
        }
        QVERIFY2(!tk::clock().paused(), "the model runs while the step is watched");
        const QStringList &actions = play.steps[std::size_t(i)].actions;
        for (qsizetype a = 0; a < actions.size(); ++a) {
            QCOMPARE(run.state(i), StepState::Current);
            const QString waitPrefix = QStringLiteral("wait =");
            if (actions[a].startsWith(waitPrefix))
                model.clock.advance(actions[a].mid(waitPrefix.size()).trimmed().toInt() * slowdown);
            else
                perform(model, { actions[a] });
            if (a + 1 < actions.size())
                QVERIFY2(run.state(i) == StepState::Current,
                    qPrintable(QStringLiteral("step %1 done at \"%2\"").arg(i + 1).arg(actions[a])));
        }
        QVERIFY2(run.state(i) == StepState::Done, qPrintable(QStringLiteral("step %1 not done").arg(i + 1)));
        QVERIFY(run.record(i).doneAfterMs.has_value());
    }
    QCOMPARE(run.current(), std::nullopt);
}

void tst_Lessons::builtInLessonsStepByStep_data()
{
    QTest::addColumn<int>("lesson");
    for (std::size_t i = 0; i < plays().size(); ++i)
        QTest::addRow("%s", plays()[i].name) << int(i);
}

// Paused, the class works the controls and presses F6 (Step): each step completes at a step of the model,
// with the model still paused, and not before its last click; a wait of the played lesson is F6 pressed until
// that much model time has passed.
void tst_Lessons::builtInLessonsStepByStep()
{
    QFETCH(int, lesson);
    const LessonPlay &play = plays()[std::size_t(lesson)];
    SilentModel model;
    TfrmMain *frm = model.frm;
    answerLessonDialogs(frm);
    QVERIFY(frm->OpenBuiltInLesson(QString::fromLatin1(play.name)));
    TLessonSession *session = sessionOf(frm);
    const model::TLessonRun &run = session->run();
    const auto answerWhenAsked = [&] {
        if (!run.current() || !run.awaitsAnswer())
            return;
        const int i = *run.current();
        model.clock.scheduleAfter(0, [&, i] {
            if (run.current() == i && run.awaitsAnswer())
                answerInPanel(session->panel(), *run.step(i).question, rightAnswer(*run.step(i).question));
        });
    };
    connect(&run, &model::TLessonRun::stateChanged, this, answerWhenAsked);
    answerWhenAsked();
    // Each press comes a virtual millisecond after the one before while `pressing`; the scheduled presses
    // keep the virtual clock from running on of its own accord while a handler waits.
    bool pressing = false;
    int presses = 0;
    std::function<void()> press = [&] {
        if (!pressing)
            return;
        // A box the program shows (the fault revealed, driving with open doors) is read and closed first.
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->accept();
        ++presses;
        frm->Step1->trigger();
        model.clock.scheduleAfter(1, press);
    };
    const auto pressWhile = [&](const std::function<void()> &what) {
        pressing = true;
        model.clock.scheduleAfter(1, press);
        what();
        pressing = false;
        model.clock.advance(2);
    };
    for (int i = 0; i < run.stepCount(); ++i) {
        const QStringList &actions = play.steps[std::size_t(i)].actions;
        if (actions.isEmpty()) {
            pressWhile([&] { model.clock.advance(0); });
            QVERIFY2(run.state(i) == StepState::Done,
                qPrintable(QStringLiteral("step %1 not done by its answer").arg(i + 1)));
            continue;
        }
        model.clock.advance(0);
        QCOMPARE(run.current(), i);
        QVERIFY(!run.awaitsAnswer());
        if (!model.clock.paused())
            frm->Pause1->trigger();
        qsizetype lastClick = actions.size() - 1;
        while (actions[lastClick].startsWith(QStringLiteral("wait =")))
            --lastClick;
        for (qsizetype a = 0; a <= lastClick; ++a) {
            const QString waitPrefix = QStringLiteral("wait =");
            if (actions[a].startsWith(waitPrefix)) {
                const qint64 until
                    = model.clock.modelNowUs() + actions[a].mid(waitPrefix.size()).toLongLong() * 1000;
                pressWhile([&] {
                    model.clock.advanceUntil([&] { return model.clock.modelNowUs() >= until; }, 60'000);
                });
                continue;
            }
            pressWhile([&] { perform(model, { actions[a] }); });
            QVERIFY2(model.clock.paused(),
                qPrintable(QStringLiteral("step %1 ran on at \"%2\"").arg(i + 1).arg(actions[a])));
            if (a < lastClick)
                QVERIFY2(run.state(i) == StepState::Current,
                    qPrintable(QStringLiteral("step %1 done at \"%2\"").arg(i + 1).arg(actions[a])));
        }
        pressWhile(
            [&] { model.clock.advanceUntil([&] { return run.state(i) == StepState::Done; }, 60'000); });
        QVERIFY2(run.state(i) == StepState::Done, qPrintable(QStringLiteral("step %1 not done").arg(i + 1)));
        QVERIFY(model.clock.paused());
    }
    QCOMPARE(run.current(), std::nullopt);
    QVERIFY(presses > 0);
}

void tst_Lessons::randomUseKeepsDoneStepsDone_data()
{
    QTest::addColumn<int>("seed");
    for (int seed : { 1, 2, 3, 4 })
        QTest::addRow("seed %d", seed) << seed;
}

// Seeded random use of a lesson and the model at once: clicks, waits, pauses and steps, answers right and
// wrong, hints, jumps, restarts and other lessons opened. After every action a step done stays done unless
// the student jumped or restarted (or opened another lesson); exactly the current step is current; a waiting
// question keeps the model paused; and the panel's list says each step's state.
void tst_Lessons::randomUseKeepsDoneStepsDone()
{
    QFETCH(int, seed);
    std::mt19937 random { quint32(seed) };
    const auto uniform
        = [&random](int from, int to) { return std::uniform_int_distribution<int>(from, to)(random); };
    SilentModel model;
    TfrmMain *frm = model.frm;
    answerLessonDialogs(frm);
    const QStringList lessons { "1-storing-pressure", "2-braking", "3-levelling", "4-finding-a-fault" };
    QVERIFY(frm->OpenBuiltInLesson(lessons[uniform(0, 3)]));
    const QStringList clicks { "brakes.push30", "brake = Hard", "brake = Soft", "brake = Off", "gear = P/N",
        "gear = D/R", "doors = Open", "doors = Closed", "load = Empty", "load = High", "view.step",
        "fault.reveal" };
    LessonWatch watch;
    watch.studentMovedFrom(0);
    for (int n = 0; n < 400; ++n) {
        TLessonSession *session = sessionOf(frm);
        QVERIFY(session);
        const model::TLessonRun &run = session->run();
        QString done;
        switch (uniform(0, 9)) {
        case 0:
        case 1:
            done = clicks[uniform(0, int(clicks.size()) - 1)];
            perform(model, { done });
            break;
        case 2:
            done = frm->EngineRunning ? QStringLiteral("engine.stop") : QStringLiteral("engine.start");
            perform(model, { done });
            break;
        case 3:
            done = QStringLiteral("wait");
            model.clock.advance(uniform(1, 3000));
            break;
        case 4:
            done = QStringLiteral("pause");
            frm->Pause1->trigger();
            break;
        case 5:
            if (run.current() && run.awaitsAnswer()) {
                const model::Question &question = *run.step(*run.current()).question;
                const QString answer = uniform(0, 1) ? rightAnswer(question) : QStringLiteral("17");
                done = QStringLiteral("answer ") + answer;
                answerInPanel(session->panel(), question, answer);
            }
            break;
        case 6:
            done = QStringLiteral("hint");
            session->panel()->hintButton()->click();
            break;
        case 7: {
            const int step = uniform(0, run.stepCount() - 1);
            done = QStringLiteral("jump to %1").arg(step + 1);
            session->panel()->stepList()->setCurrentRow(step);
            QTest::keyClick(session->panel()->stepList(), Qt::Key_Return);
            watch.studentMovedFrom(step);
            break;
        }
        case 8:
            done = QStringLiteral("restart");
            session->panel()->restartButton()->click();
            watch.studentMovedFrom(0);
            break;
        case 9:
            if (uniform(0, 5) == 0) {
                done = QStringLiteral("open another");
                QVERIFY(frm->OpenBuiltInLesson(lessons[uniform(0, 3)]));
                watch.studentMovedFrom(0);
            }
            break;
        }
        // A resume while a question waits is taken back when the program next processes its messages (so is
        // the virtual clock's own resume of a handler's wait that nothing scheduled can end).
        model.clock.advance(0);
        const auto wrong = watch.look(sessionOf(frm), model.clock.paused(), true);
        QVERIFY2(!wrong,
            qPrintable(QStringLiteral("action %1 (%2): %3").arg(n).arg(done, wrong.value_or(QString()))));
    }
    // The run got somewhere: steps were done along the way, so that the rule above had something to hold.
    QVERIFY(watch.doneSeen() > 0);
}

// The Lessons menu lies between Faults and Help and names each built-in lesson in the user's language.
void tst_Lessons::menuNamesTheBuiltInLessons()
{
    Model model;
    TfrmMain *frm = model.frm;
    const QList<QAction *> bar = frm->menuBar()->actions();
    const qsizetype lessons = bar.indexOf(frm->Lessons1->menuAction());
    QCOMPARE(bar.indexOf(frm->Faults1->menuAction()), lessons - 1);
    QCOMPARE(bar.indexOf(frm->Help1->menuAction()), lessons + 1);
    QCOMPARE(frm->BuiltInLessons.size(), qsizetype(plays().size()));
    QCOMPARE(frm->BuiltInLessons.front()->text(), QStringLiteral("&1 Storing pressure"));
    QVERIFY(!frm->CloseLesson1->isEnabled());
}

// "corvane-hydraulics FILE" opens a lesson as a lesson and a set-up as a set-up, whatever the file's name.
void tst_Lessons::commandLineOpensALesson()
{
    SilentModel model;
    TfrmMain *frm = model.frm;
    answerLessonDialogs(frm);
    QTemporaryDir dir;
    const QString lesson = dir.filePath(QStringLiteral("braking.json"));
    QFile builtIn(QStringLiteral(":/lessons/2-braking.corvane-lesson"));
    QVERIFY(builtIn.open(QIODevice::ReadOnly));
    QFile file(lesson);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(builtIn.readAll()) > 0);
    file.close();
    const CommandLine line = ParseCommandLine({ lesson });
    OpenNamedFile(*frm, line.setupFile);
    QVERIFY(sessionOf(frm));
    QCOMPARE(sessionOf(frm)->name(), QStringLiteral("braking"));
    QVERIFY(frm->EngineRunning); // the lesson's set-up
    frm->CloseLesson();
    const QString setup = dir.filePath(QStringLiteral("setup.corvane-lesson"));
    QFile setupFile(setup);
    QVERIFY(setupFile.open(QIODevice::WriteOnly));
    setupFile.write("{ \"format\": \"corvane-hydraulics-setup\", \"version\": 1, \"title\": \"Set\" }");
    setupFile.close();
    model.clock.scheduleAfter(0, [] {
        if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            box->accept();
    });
    OpenNamedFile(*frm, setup);
    QVERIFY(!sessionOf(frm));
    QVERIFY(frm->SetupInForce);
    QCOMPARE(frm->SetupInForce->title, QStringLiteral("Set"));
}

// A file that is no valid lesson is refused with its message, as plain text; the model, the set-up in force
// and the lesson in force stay as they were.
void tst_Lessons::refusedFileLeavesTheModel()
{
    SilentModel model;
    TfrmMain *frm = model.frm;
    answerLessonDialogs(frm);
    QVERIFY(frm->OpenBuiltInLesson(QStringLiteral("1-storing-pressure")));
    TLessonSession *session = sessionOf(frm);
    answerInPanel(session->panel(), *session->run().step(0).question, QStringLiteral("2500"));
    perform(model, { "engine.start", "wait = 3000" });
    const model::Observation seen = frm->Observe();
    const auto inForce = frm->SetupInForce;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.corvane-lesson"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ \"format\": \"corvane-hydraulics-lesson\", \"version\": 1, \"languages\": [\"en\"],\n"
               "  \"title\": \"<b>T</b>\", \"steps\": [ { \"text\": \"a\", \"done when\": \"pressure.front > "
               "1\" } ] }");
    file.close();
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    model.clock.scheduleAfter(0, [&shown, &format] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown = box->text();
            format = box->textFormat();
            box->accept();
        }
    });
    QVERIFY(!frm->OpenLessonFile(path));
    QVERIFY2(
        shown.contains(QStringLiteral("line 2, column 64, key \"steps.1.done when\"")), qPrintable(shown));
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(frm->Observe(), seen);
    QCOMPARE(frm->SetupInForce, inForce);
    QCOMPARE(sessionOf(frm), session);
    QCOMPARE(session->run().current(), 1);
}

void tst_Lessons::panelLiesBesideTheDiagram_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("zoomedWithTheLessonOpen");
    QTest::addColumn<bool>("screenHoldsBoth");
    QTest::newRow("100 %") << 100 << false << true;
    QTest::newRow("150 %, chosen with the lesson open") << 150 << true << true;
    QTest::newRow("200 %, on a screen too small for the window") << 200 << false << false;
    QTest::newRow("200 %, chosen with the lesson open") << 200 << true << false;
}

// The panel lies right of the diagram's room and covers none of it. Where the screen holds both, the window
// grows by the panel and the diagram stays whole and unscrolled, also when the zoom is chosen with the lesson
// open; where the screen is too small for both (200 % on the suite's screen) the window keeps to the screen
// and the diagram scrolls in its room, as it does without a lesson. Closing the lesson gives the window its
// size without the panel back.
void tst_Lessons::panelLiesBesideTheDiagram()
{
    QFETCH(int, percent);
    QFETCH(bool, zoomedWithTheLessonOpen);
    QFETCH(bool, screenHoldsBoth);
    Model model;
    TfrmMain *frm = model.frm;
    const QSize without = frm->size();
    answerLessonDialogs(frm);
    const auto zoomTo = [frm](int percent) {
        for (QAction *item : frm->ZoomItems) {
            if (item->data().toInt() == percent)
                item->trigger();
        }
    };
    zoomTo(percent);
    const QSize zoomed = frm->size();
    if (zoomedWithTheLessonOpen)
        zoomTo(100);
    QVERIFY(frm->OpenBuiltInLesson(QStringLiteral("1-storing-pressure")));
    if (zoomedWithTheLessonOpen)
        zoomTo(percent);
    QApplication::processEvents();
    QDockWidget *dock = sessionOf(frm)->dock();
    QVERIFY(dock->isVisible());
    auto *room = frm->findChild<QScrollArea *>(QStringLiteral("DiagramRoom"));
    const QRect roomRect(room->mapTo(frm, QPoint(0, 0)), room->size());
    const QRect panel(dock->mapTo(frm, QPoint(0, 0)), dock->size());
    QVERIFY(!roomRect.intersects(panel));
    QVERIFY(panel.left() > roomRect.right());
    QVERIFY(frm->rect().contains(panel));
    if (screenHoldsBoth) {
        QCOMPARE(room->size(), frm->clientArea()->size());
        QVERIFY(!room->horizontalScrollBar()->isVisible() && !room->verticalScrollBar()->isVisible());
        QCOMPARE(frm->height(), without.height());
    } else {
        QVERIFY(room->width() > 0);
        QCOMPARE(frm->size(), frm->size().boundedTo(tk::roomOnScreen(frm)));
    }
    frm->CloseLesson();
    QApplication::processEvents();
    QVERIFY(!sessionOf(frm));
    QVERIFY(!frm->findChild<QDockWidget *>());
    QCOMPARE(frm->size(), zoomed);
}

// On a screen too small for the diagram and the panel side by side at 100 %, the window keeps to the screen
// and the diagram scrolls in what is left of it.
void tst_Lessons::panelOnAScreenTooSmallForBoth()
{
    if (!onScreenOf(QSize(800, 600), "panelOnAScreenTooSmallForBoth"))
        return;
    Model model;
    TfrmMain *frm = model.frm;
    const QSize without = frm->size();
    answerLessonDialogs(frm);
    QVERIFY(frm->OpenBuiltInLesson(QStringLiteral("2-braking")));
    QApplication::processEvents();
    auto *room = frm->findChild<QScrollArea *>(QStringLiteral("DiagramRoom"));
    const QDockWidget *dock = sessionOf(frm)->dock();
    QVERIFY(without.width() + dock->width() > tk::roomOnScreen(frm).width());
    QCOMPARE(frm->width(), tk::roomOnScreen(frm).width());
    QVERIFY(QRect(room->mapTo(frm, QPoint(0, 0)), room->size()).right() < dock->mapTo(frm, QPoint(0, 0)).x());
    QVERIFY(room->horizontalScrollBar()->isVisible());
    frm->CloseLesson();
    QApplication::processEvents();
    QCOMPARE(frm->size(), without);
}

// A step's question pauses the model until it is answered; a resume meanwhile is taken back; the answer lets
// it run again.
void tst_Lessons::questionHoldsTheModel()
{
    SilentModel model;
    TfrmMain *frm = model.frm;
    answerLessonDialogs(frm);
    QVERIFY(frm->OpenBuiltInLesson(QStringLiteral("1-storing-pressure")));
    TLessonSession *session = sessionOf(frm);
    QVERIFY(tk::clock().paused());
    QVERIFY(frm->Pause1->isChecked());
    frm->Pause1->trigger();
    model.clock.advance(10);
    QVERIFY(tk::clock().paused());
    QVERIFY(session->panel()->questionBox()->isVisible());
    // An empty answer is none; a wrong one is kept and the step is watched all the same.
    session->panel()->answerButton()->click();
    QVERIFY(session->run().awaitsAnswer());
    answerInPanel(session->panel(), *session->run().step(0).question, QStringLiteral("1000"));
    QVERIFY(!session->run().awaitsAnswer());
    QVERIFY(!tk::clock().paused());
    QCOMPARE(session->run().record(0).answer, QStringLiteral("1000"));
    QVERIFY(!session->run().record(0).answerRight);
    QVERIFY(session->panel()->verdict()->text().contains(QStringLiteral("2500")));
    QVERIFY(!session->panel()->questionBox()->isVisible());
}

// The fault lesson's diagnosis is asked until right: a wrong answer is counted and reveals nothing; the right
// one has the program reveal the hidden fault, which completes the step.
void tst_Lessons::rightDiagnosisRevealsTheFault()
{
    SilentModel model;
    TfrmMain *frm = model.frm;
    answerLessonDialogs(frm);
    QVERIFY(frm->OpenBuiltInLesson(QStringLiteral("4-finding-a-fault")));
    TLessonSession *session = sessionOf(frm);
    const model::TLessonRun &run = session->run();
    perform(model, plays()[3].steps[0].actions);
    model.clock.advance(0);
    QCOMPARE(run.current(), 1);
    const model::Question &diagnosis = *run.step(1).question;
    QVERIFY(frm->Faults.hidden());
    answerInPanel(session->panel(), diagnosis, diagnosis.choices.at(0));
    model.clock.advance(0);
    QVERIFY(frm->Faults.hidden());
    QCOMPARE(run.state(1), StepState::Current);
    QVERIFY(run.awaitsAnswer());
    answerInPanel(session->panel(), diagnosis, rightAnswer(diagnosis));
    model.clock.advance(0);
    QVERIFY(!frm->Faults.hidden());
    QCOMPARE(frm->Faults.fault(), Fault::SolenoidStuck);
    QCOMPARE(run.state(1), StepState::Done);
    QCOMPARE(run.record(1).attempts, 2);
    QVERIFY(run.record(1).answerRight);
    // The symptom's choices are long: each wraps to the panel's width and shows whole.
    model.clock.advance(0);
    QVERIFY(run.awaitsAnswer());
    QApplication::processEvents();
    const QList<QAbstractButton *> choices = session->panel()->choiceAnswers()->buttons();
    QVERIFY(!choices.isEmpty());
    bool wrapped = false;
    for (const QAbstractButton *choice : choices) {
        const QString size = QStringLiteral("\"%1\": %2 x %3")
                                 .arg(choice->text())
                                 .arg(choice->width())
                                 .arg(choice->height());
        QVERIFY2(choice->isVisible() && choice->height() >= choice->heightForWidth(choice->width())
                && choice->geometry().right() < session->panel()->width(),
            qPrintable(size));
        if (choice->height() < 2 * choice->fontMetrics().height())
            continue;
        // Drawn whole: its circle, and words on its second line.
        wrapped = true;
        const QImage drawn = const_cast<QAbstractButton *>(choice)->grab().toImage();
        QStyleOptionButton option;
        option.initFrom(choice);
        QRect circle = choice->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, choice);
        circle.moveTop(0);
        const int textLeft
            = choice->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, choice).left();
        const int lineHeight = choice->fontMetrics().height();
        const QRect secondLine(textLeft, lineHeight + 1, choice->width() - textLeft, lineHeight - 2);
        for (const QRect &part : { circle, secondLine }) {
            QSet<QRgb> colours;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x)
                    colours.insert(drawn.pixel(
                        x * drawn.width() / choice->width(), y * drawn.height() / choice->height()));
            }
            QVERIFY2(colours.size() > 2, qPrintable(size));
        }
    }
    QVERIFY(wrapped);
}

// Closed while its question waits, the lesson lets the model it paused run again.
void tst_Lessons::closingTheLessonLetsTheModelRun()
{
    SilentModel model;
    TfrmMain *frm = model.frm;
    answerLessonDialogs(frm);
    QVERIFY(frm->OpenBuiltInLesson(QStringLiteral("1-storing-pressure")));
    QVERIFY(sessionOf(frm)->run().awaitsAnswer());
    QVERIFY(tk::clock().paused());
    frm->CloseLesson();
    QVERIFY(!tk::clock().paused());
    QVERIFY(!frm->Pause1->isChecked());
}

// The steps' list is reached from the keyboard and Enter makes the step chosen the current one; the hint is
// a button with its letter; each line says the step's state.
void tst_Lessons::stepsChosenFromTheKeyboard()
{
    SilentModel model;
    TfrmMain *frm = model.frm;
    answerLessonDialogs(frm);
    QVERIFY(frm->OpenBuiltInLesson(QStringLiteral("1-storing-pressure")));
    TLessonSession *session = sessionOf(frm);
    TLessonPanel *panel = session->panel();
    QListWidget *list = panel->stepList();
    QVERIFY(list->focusPolicy() & Qt::TabFocus);
    list->setFocus();
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(session->run().current(), 2);
    QCOMPARE(session->run().state(0), StepState::ToCome);
    QVERIFY(
        list->item(2)->data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("Step 3, current")));
    QVERIFY(
        list->item(0)->data(Qt::AccessibleTextRole).toString().startsWith(QStringLiteral("Step 1, to come")));
    QVERIFY(!tk::clock().paused()); // step 3 asks nothing
    QVERIFY(panel->hintButton()->isEnabled());
    QVERIFY(panel->hintButton()->text().contains(QLatin1Char('&')));
    panel->hintButton()->click();
    QVERIFY(panel->hintText()->isVisible());
    QCOMPARE(session->run().record(2).hintsUsed, 1);
    QVERIFY(panel->hintText()->accessibleName().contains(QStringLiteral("300 psi")));
    panel->restartButton()->click();
    QCOMPARE(session->run().current(), 0);
    QCOMPARE(session->run().record(2).hintsUsed, 0);
}

// The suite's screen holds the window at 100 % and 150 % with the panel beside the diagram, but not at 200 %;
// the case of a screen too small for both at 100 % runs on one of its own.
const QSize SuiteScreen(1600, 1000);

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("configfile=")))
        qputenv("QT_QPA_PLATFORM", screenSetting(folder, SuiteScreen).toUtf8());
    QApplication app(argc, argv);
    tst_Lessons suite;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&suite, argc, argv);
}
#include "tst_lessons.moc"
