// The bubble lists and the one movement primitive of the flow markers.
#pragma once

#include "flow/un_pipe.h"

#include <QList>

class QWidget;

// A bubble list: the markers of one pipe in creation order. It refers to them without owning them.
using TList = QList<TBubble *>;

namespace flow {

// One step of every marker in the list, 2 pixels in the direction; a marker that has left the panel comes
// back in at the other end. A missing list or panel moves nothing.
void MoveBubbles(const TList *list, const QWidget *panel, FlowDirection direction);

} // namespace flow
