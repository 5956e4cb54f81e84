// The lesson panel: what the student reads, answers and chooses, all as plain text, all from the keyboard.
#include "lessons/lessonpanel.h"

#include "toolkit/controls.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QVBoxLayout>

namespace {

// The panel's width at 100 %; the zoom scales it with everything else.
constexpr int PanelWidth = 280;

// Makes a label that wraps and can be read, selected and copied from the keyboard; the object name
// lets it be found from outside.
QLabel *textLabel(QWidget *parent, const char *name, bool bold = false)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // A lesson's texts come from a file someone handed on: never markup, a link or a picture.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Must follow the interaction flags: with keyboard selection they set the focus policy to
    // click only, and the Tab key would then pass the label by.
    label->setFocusPolicy(Qt::StrongFocus);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The list's own keys: Enter or Space on a step makes it the current one.
class TStepList : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Called with the row; while it is empty, every key goes to the list's usual handling.
    std::function<void(int)> chosen;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const int key = event->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && currentRow() >= 0
            && chosen) {
            // Returns without the base class, whose handling of Enter would activate the item as
            // well and so report the same step twice.
            chosen(currentRow());
            return;
        }
        QListWidget::keyPressEvent(event);
    }
};

// A choice whose words wrap to the panel's width: a long answer is read whole, not cut short at the edge.
class TWrappingChoice : public QRadioButton {
public:
    TWrappingChoice(const QString &text, QWidget *parent)
        : QRadioButton(text, parent)
    {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        // Makes the layout ask heightForWidth() for the height instead of taking the one-line size
        // hint.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        const QRect lines = fontMetrics().boundingRect(
            QRect(0, 0, std::max(1, width - textLeft()), QWIDGETSIZE_MAX), textFlags(), text());
        return std::max(QRadioButton::sizeHint().height(), lines.height() + 2);
    }
    // Asks for hardly any width, so that a long answer wraps instead of pushing the panel's
    // contents wider.
    QSize minimumSizeHint() const override { return { textLeft() + 1, QRadioButton::sizeHint().height() }; }

protected:
    // The whole choice answers the pointer, its wrapped lines too.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

    // Draws the indicator, the wrapped words and the focus frame one by one, using the same flags
    // and left edge as heightForWidth(), so that the lines break where they were measured.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        QStyleOptionButton indicator = option;
        indicator.rect = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        // Keeps the indicator beside the first line, however many lines follow.
        indicator.rect.moveTop(0);
        painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, indicator);
        const QRect text = rect().adjusted(textLeft(), 1, 0, 0);
        painter.drawItemText(
            text, textFlags(), option.palette, isEnabled(), option.text, QPalette::WindowText);
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = fontMetrics().boundingRect(text, textFlags(), option.text).adjusted(-1, -1, 1, 1);
            painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    }

private:
    // With the mnemonic flag a single ampersand marks a shortcut and "&&" shows as one ampersand;
    // showQuestion() doubles them for this reason.
    static int textFlags() { return Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic; }
    // The style decides where the words begin, so the measure holds for any indicator size.
    int textLeft() const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).left();
    }
};

} // namespace

// Builds every widget once, from top to bottom; the show methods later only fill, show and hide
// them. The panel judges nothing itself: it reports what the student does through its signals and
// shows what it is then told.
TLessonPanel::TLessonPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LessonPanel"));
    setFixedWidth(PanelWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    title_ = textLabel(this, "LessonTitle", true);
    introduction_ = textLabel(this, "LessonIntroduction");
    stepHeading_ = textLabel(this, "LessonStepHeading", true);
    stepText_ = textLabel(this, "LessonStepText");
    layout->addWidget(title_);
    layout->addWidget(introduction_);
    layout->addWidget(stepHeading_);
    layout->addWidget(stepText_);

    questionBox_ = new QGroupBox(this);
    questionBox_->setObjectName(QStringLiteral("LessonQuestion"));
    auto *question = new QVBoxLayout(questionBox_);
    questionText_ = textLabel(questionBox_, "LessonQuestionText");
    question->addWidget(questionText_);
    // The choices and the number field share the question box; showQuestion() shows one of the
    // two.
    choiceBox_ = new QWidget(questionBox_);
    choiceLayout_ = new QVBoxLayout(choiceBox_);
    choiceLayout_->setContentsMargins(0, 0, 0, 0);
    choices_ = new QButtonGroup(this);
    question->addWidget(choiceBox_);
    numberBox_ = new QWidget(questionBox_);
    auto *numberRow = new QHBoxLayout(numberBox_);
    numberRow->setContentsMargins(0, 0, 0, 0);
    number_ = new QLineEdit(numberBox_);
    number_->setObjectName(QStringLiteral("LessonNumberAnswer"));
    number_->setMaxLength(40);
    unit_ = new QLabel(numberBox_);
    unit_->setTextFormat(Qt::PlainText);
    numberRow->addWidget(number_);
    numberRow->addWidget(unit_);
    question->addWidget(numberBox_);
    answer_ = new QPushButton(questionBox_);
    answer_->setObjectName(QStringLiteral("LessonAnswer"));
    question->addWidget(answer_);
    layout->addWidget(questionBox_);
    verdict_ = textLabel(this, "LessonVerdict");
    layout->addWidget(verdict_);

    hint_ = new QPushButton(this);
    hint_->setObjectName(QStringLiteral("LessonHint"));
    layout->addWidget(hint_);
    hintText_ = textLabel(this, "LessonHintText");
    layout->addWidget(hintText_);
    doneText_ = textLabel(this, "LessonDoneText");
    layout->addWidget(doneText_);

    stepsHeading_ = new QLabel(this);
    stepsHeading_->setObjectName(QStringLiteral("LessonStepsHeading"));
    auto *list = new TStepList(this);
    list->chosen = [this](int index) { emit stepChosen(index); };
    stepList_ = list;
    stepList_->setObjectName(QStringLiteral("LessonSteps"));
    stepList_->setWordWrap(true);
    // The shortcut letter in the heading moves the focus to the list.
    stepsHeading_->setBuddy(stepList_);
    layout->addWidget(stepsHeading_);
    layout->addWidget(stepList_, 1);
    restart_ = new QPushButton(this);
    restart_->setObjectName(QStringLiteral("LessonRestart"));
    layout->addWidget(restart_);

    connect(answer_, &QPushButton::clicked, this, [this] {
        // With nothing chosen or typed, the button does nothing, so an empty answer is never sent.
        const QString given = givenAnswer();
        if (!given.isEmpty())
            emit answerGiven(given);
    });
    // Enter in the field goes through the button, and so through the same check for an empty
    // answer.
    connect(number_, &QLineEdit::returnPressed, answer_, &QPushButton::click);
    connect(hint_, &QPushButton::clicked, this, &TLessonPanel::hintAsked);
    connect(restart_, &QPushButton::clicked, this, &TLessonPanel::restartAsked);
    // Covers activation with the mouse; TStepList handles Enter and Space itself.
    connect(stepList_, &QListWidget::itemActivated, this,
        [this](QListWidgetItem *item) { emit stepChosen(stepList_->row(item)); });
    // Needs all the widgets above, as it sets their captions without checking for null.
    retranslate();
    questionBox_->hide();
    verdict_->hide();
    hintText_->hide();
    doneText_->hide();
}

// Sets the fixed captions only; texts that depend on the lesson are made by the show methods.
void TLessonPanel::retranslate()
{
    answer_->setText(tr("A&nswer"));
    hint_->setText(tr("H&int"));
    restart_->setText(tr("&Restart"));
    stepsHeading_->setText(tr("Ste&ps:"));
    stepList_->setAccessibleName(tr("Steps"));
    number_->setAccessibleName(tr("Your answer"));
}

void TLessonPanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// Must come before showRun(): it makes the rows and states that showState() fills in, and
// showState() passes over an index without a row.
void TLessonPanel::showLesson(const QString &title, const QString &introduction, const QStringList &stepTexts)
{
    title_->setText(title);
    introduction_->setText(introduction);
    introduction_->setVisible(!introduction.isEmpty());
    stepTexts_ = stepTexts;
    // Sized before the loop, because showState() indexes it. As the rows start out as to come, the
    // loop finds no change and sends no accessibility events.
    states_.assign(std::size_t(stepTexts.size()), model::StepState::ToCome);
    stepList_->clear();
    for (qsizetype i = 0; i < stepTexts.size(); ++i) {
        stepList_->addItem(QString());
        showState(int(i), model::StepState::ToCome);
    }
    // No step has the index -1, so the next showRun() hides an old hint and builds the question
    // afresh, even at the same step number as in the lesson before.
    shownQuestionStep_ = -1;
    questionStep_ = -1;
    doneText_->hide();
    verdict_->hide();
}

// Brings the whole panel into line with the run and may be called again at any time: the step's
// text and question are renewed only when they differ. Without a current step it just takes the
// question and the hint button away; the closing words come from showFinished().
void TLessonPanel::showRun(const model::TLessonRun &run)
{
    for (int i = 0; i < run.stepCount(); ++i)
        showState(i, run.state(i));
    const std::optional<int> current = run.current();
    if (!current) {
        questionBox_->hide();
        hint_->setEnabled(false);
        return;
    }
    const model::LessonStep &step = run.step(*current);
    stepHeading_->setText(tr("Step %1 of %2").arg(*current + 1).arg(run.stepCount()));
    // An unchanged text is not announced again, so a screen reader does not repeat it at every
    // update.
    if (stepText_->text() != step.text) {
        stepText_->setText(step.text);
        announce(stepText_);
    }
    hint_->setEnabled(!step.hint.isEmpty());
    // The hint is the step's; the verdict on the last answer stays until the next question shows.
    if (*current != shownQuestionStep_)
        hintText_->hide();
    // The question is dereferenced only while the run awaits an answer; otherwise the null pointer
    // hides the box.
    showQuestion(run.awaitsAnswer() ? &*step.question : nullptr, *current);
    // Set only after the comparison above, which needs the step shown before.
    shownQuestionStep_ = *current;
    // Moves the highlight without activating the row, so no stepChosen comes back from here.
    stepList_->setCurrentRow(*current);
}

// Builds the answer fields once for each asking; a null question only hides the box. Visibility is
// asked relative to the panel, so the check also works while the panel itself is not on screen.
void TLessonPanel::showQuestion(const model::Question *question, int step)
{
    // A question asked until right stays as it was after a wrong answer, with its verdict.
    const bool asked = questionBox_->isVisibleTo(this) && questionStep_ == step;
    // Must follow the check above: if the box were shown first, a question hidden in between would
    // count as still standing and keep its old fields.
    questionBox_->setVisible(question != nullptr);
    if (!question || asked)
        return;
    questionStep_ = step;
    questionText_->setText(question->text);
    verdict_->hide();
    // buttons() returns a list of its own, so the group can be emptied while the loop runs.
    for (QAbstractButton *button : choices_->buttons()) {
        choices_->removeButton(button);
        delete button;
    }
    for (qsizetype i = 0; i < question->choices.size(); ++i) {
        QString caption = question->choices[i];
        // "Gas & oil" becomes "Gas && oil", or the ampersand would vanish as a shortcut mark;
        // givenAnswer() turns it back.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto *choice = new TWrappingChoice(caption, choiceBox_);
        choice->setObjectName(QStringLiteral("LessonChoice%1").arg(i + 1));
        choices_->addButton(choice, int(i));
        choiceLayout_->addWidget(choice);
    }
    choiceBox_->setVisible(!question->asksNumber());
    numberBox_->setVisible(question->asksNumber());
    number_->clear();
    unit_->setText(question->unit);
    unit_->setVisible(!question->unit.isEmpty());
    announce(questionText_);
}

// Returns the typed number without outer spaces or the words of the chosen answer, not its index.
// The result is empty when no question shows or nothing is chosen.
QString TLessonPanel::givenAnswer() const
{
    if (!questionBox_->isVisible() && !questionBox_->isVisibleTo(const_cast<TLessonPanel *>(this)))
        return {};
    if (numberBox_->isVisibleTo(questionBox_))
        return number_->text().trimmed();
    const QAbstractButton *chosen = choices_->checkedButton();
    // Undoes the doubling from showQuestion(), so that the answer matches the lesson's own
    // wording.
    return chosen ? chosen->text().replace(QStringLiteral("&&"), QStringLiteral("&")) : QString();
}

// A wrong answer to a question asked until right gets only the number of attempts; any other wrong
// answer is told the solution. A number is written in the user's locale with up to 12 significant
// digits and no group separators, so 1500 shows as "1500" and not "1,500"; trimming drops the
// space left by an empty unit.
void TLessonPanel::showVerdict(bool right, const model::Question &question, int attempts)
{
    QString text;
    if (right)
        text = tr("Right.");
    else if (question.untilRight)
        text = tr("Not right; try again (attempt %1).").arg(attempts);
    else if (question.asksNumber())
        text = tr("Not quite: the answer is %1.")
                   .arg(QStringList {
                       QLocale().toString(question.number, 'g', 12).remove(QLocale().groupSeparator()),
                       question.unit }
                            .join(QLatin1Char(' '))
                            .trimmed());
    else
        text = tr("Not quite: the answer is %1.").arg(question.choices.value(question.rightChoice));
    verdict_->setText(text);
    verdict_->show();
    announce(verdict_);
}

void TLessonPanel::showDone(int index, const QString &doneText)
{
    // Steps count from 0 in the code and from 1 on screen. The lesson's text is filled in last, so
    // a "%1" inside it stays as written.
    const QString text = doneText.isEmpty() ? tr("Step %1 is done.").arg(index + 1)
                                            : tr("Step %1 is done: %2").arg(index + 1).arg(doneText);
    doneText_->setText(text);
    doneText_->show();
    announce(doneText_);
}

// The hint stays until showRun() meets another step or showFinished() hides it.
void TLessonPanel::showHint(const QString &hint)
{
    hintText_->setText(tr("Hint: %1").arg(hint));
    hintText_->show();
    announce(hintText_);
}

// Leaves the verdict and the last step's done text standing, so the student can still read them
// beside the closing words.
void TLessonPanel::showFinished()
{
    stepHeading_->setText(tr("Every step is done."));
    stepText_->setText(tr("Well done: the lesson is complete."));
    announce(stepText_);
    questionBox_->hide();
    hint_->setEnabled(false);
    hintText_->hide();
}

// Writes one row of the list: a mark for the eye, and the state in words for the tooltip and
// screen readers. An index outside the list is ignored.
void TLessonPanel::showState(int index, model::StepState state)
{
    if (index < 0 || index >= stepList_->count())
        return;
    // Compared before the new state is stored; showRun() passes every step each time, and only
    // real changes should be announced.
    const bool changed = states_[std::size_t(index)] != state;
    states_[std::size_t(index)] = state;
    QString mark, said;
    switch (state) {
    case model::StepState::Done:
        mark = QStringLiteral("\u2713");
        said = tr("done");
        break;
    case model::StepState::Current:
        mark = QStringLiteral("\u25B6");
        said = tr("current");
        break;
    case model::StepState::ToCome:
        // A wide blank stands where the other states have their mark.
        mark = QStringLiteral("\u2003");
        said = tr("to come");
        break;
    }
    // Only the first line goes into the list: "Press the pedal\nHold it" shows as "Press the
    // pedal".
    const QString text = stepTexts_.value(index).section(QLatin1Char('\n'), 0, 0);
    QListWidgetItem *item = stepList_->item(index);
    item->setText(QStringLiteral("%1 %2. %3").arg(mark).arg(index + 1).arg(text));
    // The state and the text are filled in by one call, so a placeholder inside the lesson's text
    // is not replaced.
    const QString spoken = tr("Step %1, %2: %3").arg(index + 1).arg(said, text);
    item->setData(Qt::AccessibleTextRole, spoken);
    item->setToolTip(spoken);
    if (changed && QAccessible::isActive()) {
        QAccessibleEvent event(stepList_, QAccessible::NameChanged);
        // The event belongs to the list; the child index tells which row changed.
        event.setChild(index);
        QAccessible::updateAccessibility(&event);
    }
}

// Tells a screen reader that a label has new words, which it would otherwise miss while the focus
// is elsewhere. The text must be set before the call, as it is read from the label.
void TLessonPanel::announce(QLabel *label)
{
    // Set even when no screen reader runs, so that one started later finds the present text.
    label->setAccessibleName(label->text());
    if (QAccessible::isActive()) {
        QAccessibleEvent event(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}
