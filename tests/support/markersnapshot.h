// Where every marker stands, kept by the markers themselves so that it can be read after a close.
#pragma once

#include "window/mainunit.h"

#include <QList>
#include <QPoint>
#include <QPointer>

// The close sequence frees the bubble lists (and the last marker), so the positions are held
// through guarded pointers: a marker destroyed meanwhile is skipped.
class MarkerSnapshot {
public:
    explicit MarkerSnapshot(const TfrmMain &frm)
    {
        for (const TList *list : frm.BubbleLists) {
            if (!list)
                continue;
            for (TBubble *bubble : *list)
                markers_.append({ bubble, bubble->pos() });
        }
    }

    bool isEmpty() const { return markers_.isEmpty(); }

    // The markers still alive that stand elsewhere now.
    int movedSince() const
    {
        int moved = 0;
        for (const Entry &entry : markers_) {
            if (entry.marker && entry.marker->pos() != entry.pos)
                ++moved;
        }
        return moved;
    }

private:
    struct Entry {
        QPointer<TBubble> marker;
        QPoint pos;
    };
    QList<Entry> markers_;
};
