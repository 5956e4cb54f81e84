// The one movement primitive of the flow markers.
#include "flow/markers.h"

#include <QWidget>

void flow::MoveBubbles(const TList *list, const QWidget *panel, FlowDirection direction)
{
    if (!list || !panel)
        return;
    const qsizetype count = list->size();
    for (qsizetype i = 0; i < count; ++i) {
        // Entries are dereferenced without a test, so the list must hold live markers only.
        TBubble *bubble = list->at(i);
        switch (direction) {
        case FlowDirection::Down:
            // The test reads the position before the step: in a panel 71 high a marker goes from
            // 70 to 72, and the next call puts it at -20, its 10-pixel box wholly above the panel.
            bubble->setTop(bubble->Top() > panel->height() ? -20 : bubble->Top() + 2);
            break;
        case FlowDirection::Up:
            bubble->setTop(bubble->Top() < 0 ? panel->height() + 8 : bubble->Top() - 2);
            break;
        case FlowDirection::Right:
            bubble->setLeft(bubble->Left() > panel->width() ? -4 : bubble->Left() + 2);
            break;
        case FlowDirection::Left:
            bubble->setLeft(bubble->Left() < 0 ? panel->width() + 20 : bubble->Left() - 2);
            break;
        }
    }
}
