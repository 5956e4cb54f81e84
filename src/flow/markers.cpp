// Creation of the flow markers at the first activation, and the one movement primitive.
#include "window/mainunit.h"

void TfrmMain::FormActivate(QObject *)
{
    if (LastBubble || FormClosed)
        return;
    for (std::size_t i = 0; i < PipeCount; ++i) {
        const PipeRow &row = PipeTable[i];
        const int lastMarker = row.length() / 50;
        for (int k = 0; k <= lastMarker; ++k) {
            auto *bubble = new TBubble(this, PipePanels[i], row.markerColor(), row.flow, row.length(),
                row.crossSize(), 10 + 50 * k);
            LastBubble = bubble;
            BubbleLists[i]->append(bubble);
        }
    }
    RightRamPiston->setHeight(0);
    LeftRamPiston->setHeight(0);
    // Without the sound the gear changes are silent; nothing is reported.
    MediaPlayer1.Open(QStringLiteral("clickerx.wav"));
}

void TfrmMain::MoveBubbles(TList *list, QWidget *panel, FlowDirection direction)
{
    if (!list || !panel)
        return;
    const qsizetype count = list->size();
    for (qsizetype i = 0; i < count; ++i) {
        TBubble *bubble = list->at(i);
        switch (direction) {
        case FlowDirection::Down:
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
