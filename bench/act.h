// The benchmarks work the model with lines of the action vocabulary, through the window's own controls.
#pragma once

#include "window/mainunit.h"
#include "window/performaction.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

// A line that is no action is a fault of the benchmark itself: it stops with the reason.
inline void act(TfrmMain &frm, QStringView line)
{
    const model::ParsedAction parsed = PerformAction(frm, line);
    if (parsed.action)
        return;
    std::fprintf(stderr, "\"%s\", column %d: %s\n", qPrintable(line.toString()), parsed.column,
        qPrintable(parsed.error));
    std::abort();
}

} // namespace bench
