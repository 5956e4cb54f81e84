// A lesson in force: the run over the window's observables, the panel docked beside the diagram, the pause
// for a question and the look for a span.
#include "lessons/lessonsession.h"

#include "lessons/lessonpanel.h"
#include "toolkit/clock.h"
#include "toolkit/timer.h"
#include "window/mainunit.h"

#include <QDockWidget>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>

TLessonSession::TLessonSession(TfrmMain &frm, model::Lesson lesson, QString name, QString student)
    : QObject(&frm)
    , frm_(frm)
    , lesson_(std::move(lesson))
    , name_(std::move(name))
    , student_(std::move(student))
    , started_(QDateTime::currentDateTime())
    , language_(lesson_.languageFor(QLocale().uiLanguages()))
{
    setObjectName(QStringLiteral("LessonSession"));
    lastTick_ = tk::GetTickCount();
    putInForce(lesson_.setup);

    panel_ = new TLessonPanel;
    dock_ = new QDockWidget(&frm_);
    dock_->setObjectName(QStringLiteral("LessonDock"));
    dock_->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock_->setTitleBarWidget(new QWidget(dock_));
    // The panel scrolls where a window too small for it cuts it short, so that nothing of it is lost.
    auto *scroll = new QScrollArea(dock_);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(panel_);
    scroll->setFixedWidth(panel_->width() + scroll->verticalScrollBar()->sizeHint().width());
    dock_->setWidget(scroll);
    dock_->setAccessibleName(tr("Lesson"));
    frm_.addDockWidget(Qt::RightDockWidgetArea, dock_);
    dock_->show();

    QStringList stepTexts;
    const auto in = [this](const model::Texts &texts) {
        return texts.empty() ? QString() : texts.at(std::size_t(language_));
    };
    for (const model::LessonStepText &step : lesson_.steps)
        stepTexts << in(step.text);
    panel_->showLesson(in(lesson_.title), in(lesson_.introduction), stepTexts);

    look_ = new tk::TTimer(this, 1);
    look_->setObjectName(QStringLiteral("LessonLook"));
    connect(look_, &tk::TTimer::OnTimer, this, [this] {
        look_->setEnabled(false);
        run_->look();
        scheduleLook();
    });

    run_ = std::make_unique<model::TLessonRun>(
        lesson_.stepsIn(language_), frm_.Observables, [this] { return nowMs(); });
    connect(run_.get(), &model::TLessonRun::stateChanged, this, [this](int index, model::StepState state) {
        if (state == model::StepState::Done)
            panel_->showDone(index, run_->step(index).doneText);
        panel_->showRun(*run_);
        holdForQuestion();
    });
    connect(run_.get(), &model::TLessonRun::finished, this, [this] {
        panel_->showFinished();
        emit finished();
    });
    // After the run has heard of a moment: a span may have begun or ended.
    connect(&frm_.Observables, &model::TObservables::changed, this, [this] { scheduleLook(); });
    connect(&frm_.Observables, &model::TObservables::happened, this, [this] { scheduleLook(); });
    connect(&frm_.Observables, &model::TObservables::acted, this, [this] { scheduleLook(); });
    connect(&tk::clock(), &tk::Clock::pausedChanged, this, [this](bool paused) {
        if (!paused && run_->awaitsAnswer() && !puttingInForce_) {
            // The model stays paused while the question waits; the resume is taken back once it is done.
            QMetaObject::invokeMethod(
                this, [this] { holdForQuestion(); }, Qt::QueuedConnection);
        }
    });

    connect(panel_, &TLessonPanel::answerGiven, this, &TLessonSession::answer);
    connect(panel_, &TLessonPanel::hintAsked, this, &TLessonSession::askHint);
    connect(panel_, &TLessonPanel::stepChosen, this, &TLessonSession::jumpTo);
    connect(panel_, &TLessonPanel::restartAsked, this, &TLessonSession::restart);
    panel_->showRun(*run_);
    holdForQuestion();
    scheduleLook();
}

TLessonSession::~TLessonSession()
{
    // The model paused for a question runs again once the lesson is gone.
    if (pausedForQuestion_ && !frm_.Closing)
        tk::clock().setPaused(false);
    delete dock_.data();
}

QDockWidget *TLessonSession::dock() const
{
    return dock_;
}

QString TLessonSession::title() const
{
    return lesson_.title.at(std::size_t(language_));
}

qint64 TLessonSession::nowMs()
{
    // The tick count wraps at 2^32 ms; the lesson's time runs on.
    const quint32 tick = tk::GetTickCount();
    elapsedMs_ += qint64(quint32(tick - lastTick_));
    lastTick_ = tick;
    return elapsedMs_;
}

void TLessonSession::answer(const QString &answer)
{
    const std::optional<int> current = run_->current();
    if (!current || !run_->awaitsAnswer())
        return;
    const std::optional<bool> right = run_->answer(answer);
    if (!right)
        return;
    // The step may be done already, and the next one current.
    const model::Question &question = *run_->step(*current).question;
    panel_->showVerdict(*right, question, run_->record(*current).attempts);
    panel_->showRun(*run_);
    holdForQuestion();
    scheduleLook();
    // The answer that is the diagnosis, once it is right, has the program show the fault: the same menu
    // item the class would choose, so that the step's watch sees it done.
    if (question.revealsFault && (*right || !question.untilRight) && !frm_.Closing)
        frm_.RevealFault1->trigger();
}

void TLessonSession::askHint()
{
    const std::optional<int> current = run_->current();
    if (!current || run_->step(*current).hint.isEmpty())
        return;
    run_->useHint();
    panel_->showHint(run_->step(*current).hint);
}

void TLessonSession::jumpTo(int index)
{
    if (index < 0 || index >= run_->stepCount())
        return;
    if (const auto &setup = lesson_.steps.at(std::size_t(index)).setup) {
        run_->standBy();
        putInForce(*setup);
    }
    run_->jumpTo(index);
    panel_->showRun(*run_);
    holdForQuestion();
    scheduleLook();
}

void TLessonSession::restart()
{
    run_->standBy();
    putInForce(lesson_.setup);
    run_->restart();
    panel_->showRun(*run_);
    holdForQuestion();
    scheduleLook();
}

void TLessonSession::putInForce(const model::Setup &setup)
{
    puttingInForce_ = true;
    if (pausedForQuestion_) {
        pausedForQuestion_ = false;
        tk::clock().setPaused(false);
    }
    frm_.PutSetupInForce(setup);
    puttingInForce_ = false;
}

void TLessonSession::holdForQuestion()
{
    if (puttingInForce_ || frm_.Closing)
        return;
    if (run_->awaitsAnswer()) {
        if (!tk::clock().paused()) {
            pausedForQuestion_ = true;
            tk::clock().setPaused(true);
        }
    } else if (pausedForQuestion_) {
        pausedForQuestion_ = false;
        tk::clock().setPaused(false);
    }
}

void TLessonSession::scheduleLook()
{
    const std::optional<qint64> next = run_ ? run_->nextLookMs() : std::nullopt;
    // Most changes leave the next look where it was: the timer set for it runs on untouched.
    if (next == lookDueMs_ && look_->Enabled() == next.has_value())
        return;
    lookDueMs_ = next;
    if (!next) {
        look_->setEnabled(false);
        return;
    }
    const qint64 wait = std::max<qint64>(1, *next - nowMs());
    look_->setInterval(int(std::min<qint64>(wait, 24 * 3600 * 1000)));
    look_->setEnabled(true);
}
