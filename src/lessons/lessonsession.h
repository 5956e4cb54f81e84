// A lesson in force over the window: its run in the student's language, the panel beside the diagram, the
// pause while a question waits, the look when a held span completes, and what the student did.
#pragma once

#include "model/lessonfile.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <memory>

class QDockWidget;
class TfrmMain;
class TLessonPanel;

namespace tk {
class TTimer;
}

class TLessonSession : public QObject {
    Q_OBJECT
public:
    // Puts the lesson's set-up in force (a reset to it), shows the panel beside the diagram and begins the
    // first step. `name` names the lesson in the results; `student` is who takes it.
    TLessonSession(TfrmMain &frm, model::Lesson lesson, QString name, QString student);
    ~TLessonSession() override;

    const model::Lesson &lesson() const { return lesson_; }
    // The lesson's language the run shows, among lesson().languages.
    int language() const { return language_; }
    QString name() const { return name_; }
    QString title() const;
    QString student() const { return student_; }
    QDateTime started() const { return started_; }
    const model::TLessonRun &run() const { return *run_; }
    TLessonPanel *panel() const { return panel_; }
    QDockWidget *dock() const;

    // What the student does in the panel, which the tests do alike.
    void answer(const QString &answer);
    void askHint();
    // Makes a step the current one; a step with a set-up of its own puts it in force first.
    void jumpTo(int index);
    // Begins again from the lesson's set-up.
    void restart();

signals:
    // Every step is done.
    void finished();

private:
    qint64 nowMs();
    // The look at the model time a span under way completes, or none.
    void scheduleLook();
    // A question waits: the model stands still until it is answered; answered, it runs again if the
    // question paused it.
    void holdForQuestion();
    void putInForce(const model::Setup &setup);

    TfrmMain &frm_;
    model::Lesson lesson_;
    QString name_;
    QString student_;
    QDateTime started_;
    int language_ = 0;
    std::unique_ptr<model::TLessonRun> run_;
    QPointer<QDockWidget> dock_;
    TLessonPanel *panel_ = nullptr;
    tk::TTimer *look_ = nullptr;
    std::optional<qint64> lookDueMs_; // the model time the look is set for
    bool pausedForQuestion_ = false;
    bool puttingInForce_ = false;
    quint32 lastTick_ = 0;
    qint64 elapsedMs_ = 0;
};
