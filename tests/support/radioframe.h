// Where a radio group's items are drawn against the frame that its style draws around them, and what the
// screen shows of a group while the handler of its choice runs.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

namespace tk {
class TRadioGroup;
}

// A radio group drawn at one device pixel ratio, twice: bare (frame and caption, as the style draws them
// for the group) and whole (with its items), and the frame's inside as the bare drawing shows it.
struct RadioGroupDrawing {
    static RadioGroupDrawing of(tk::TRadioGroup *group, qreal devicePixelRatio);

    QImage bare, whole;
    QRect inside; // device pixels strictly within the frame's lines
    qreal ratio = 1;

    // The first device pixel of the frame, its caption or what lies outside the frame that the items'
    // drawing changes; an empty string when the items leave all of it as the style drew it.
    QString itemsDrawnOverTheFrame() const;
    // The number of device pixels the items change inside the frame: the items are drawn at all.
    int itemPixelsInside() const;
};

// The first item of the group whose indicator or text box (as the style places them) reaches outside the
// frame's inside, named with the part; an empty string when every item lies inside.
QString itemOutsideTheFrame(tk::TRadioGroup *group, const RadioGroupDrawing &drawing);

// The data of a test over the window's radio groups: a column "group" of their names, a row for each.
void addRadioGroupRows();

// What is wrong with the group drawn at the ratio: items drawn over the frame or outside it, an item
// placed outside it, or no item drawn at all. An empty string when the items lie inside the frame.
QString radioGroupFlaw(tk::TRadioGroup *group, qreal devicePixelRatio);

// The data of a test over choices whose handlers run a sequence (steps, pauses, clicks): the steps that set
// the model up (as perform() takes them), the group, the item clicked and whether the window has its sound.
void addChoicesThatRunASequenceRows();

// Sets a model up, clicks the item with the mouse and looks at the group on the screen from the handler's
// first message processing on: what the window's last paints left there, not a fresh drawing. What differs
// from the group drawn afresh in its present state (the chosen item with its dot, none pressed), or an
// empty string when the screen shows the group as it stands.
QString chosenItemShownWhileItsHandlerRuns(
    const QStringList &setup, const QString &group, int item, bool withSound);
