// The lesson panel beside the diagram: the current step's text, its question, the hint, the steps with their
// states, and Restart. It shows the run and hands the student's wishes on; it changes no model itself.
#pragma once

#include "model/lesson.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

class TLessonPanel : public QWidget {
    Q_OBJECT
public:
    explicit TLessonPanel(QWidget *parent = nullptr);

    // A new lesson: its title and introduction, and the steps' texts for the list.
    void showLesson(const QString &title, const QString &introduction, const QStringList &stepTexts);
    // The run as it stands: the current step's text and question, the states in the list.
    void showRun(const model::TLessonRun &run);
    // What the last answer was: right, or wrong (with the attempts when it is asked until right).
    void showVerdict(bool right, const model::Question &question, int attempts);
    // The step just done, with its text for when it is done.
    void showDone(int index, const QString &doneText);
    void showHint(const QString &hint);
    // Every step done.
    void showFinished();

    // The panel's parts, for the tests and the screen reader's order.
    QLabel *stepText() const { return stepText_; }
    QListWidget *stepList() const { return stepList_; }
    QPushButton *hintButton() const { return hint_; }
    QPushButton *answerButton() const { return answer_; }
    QPushButton *restartButton() const { return restart_; }
    QLineEdit *numberAnswer() const { return number_; }
    QButtonGroup *choiceAnswers() const { return choices_; }
    QWidget *questionBox() const { return questionBox_; }
    QLabel *verdict() const { return verdict_; }
    QLabel *hintText() const { return hintText_; }
    QLabel *doneText() const { return doneText_; }
    // The answer as given now: the chosen word, or the number typed; empty while none is.
    QString givenAnswer() const;

signals:
    void answerGiven(const QString &answer);
    void hintAsked();
    void stepChosen(int index);
    void restartAsked();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The question of the step, or none.
    void showQuestion(const model::Question *question, int step);
    // The state of a step as its line in the list says it, and as a screen reader reads it.
    void showState(int index, model::StepState state);
    // Tells a screen reader that the label's text changed.
    static void announce(QLabel *label);
    void retranslate();

    QLabel *title_;
    QLabel *introduction_;
    QLabel *stepHeading_;
    QLabel *stepText_;
    QWidget *questionBox_;
    QLabel *questionText_;
    QWidget *choiceBox_;
    QVBoxLayout *choiceLayout_;
    QButtonGroup *choices_;
    QWidget *numberBox_;
    QLineEdit *number_;
    QLabel *unit_;
    QPushButton *answer_;
    QLabel *verdict_;
    QPushButton *hint_;
    QLabel *hintText_;
    QLabel *doneText_;
    QLabel *stepsHeading_;
    QListWidget *stepList_;
    QPushButton *restart_;
    QStringList stepTexts_;
    std::vector<model::StepState> states_;
    int shownQuestionStep_ = -1; // the step the panel shows
    int questionStep_ = -1; // the step whose question the question box holds
};
