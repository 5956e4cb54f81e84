// Drawing steps that several glyphs share.
#pragma once

#include "toolkit/canvas.h"

#include <QPoint>

namespace glyphs {

// How the static glyphs start: a black one-pixel outline around a silver fill.
inline void setBodyPenAndBrush(tk::TCanvas &c)
{
    c.Pen.Color = tk::clBlack;
    c.Pen.Width = 1;
    c.Brush.Color = tk::clSilver;
}

// The pen of the white highlight lines drawn over a body.
inline void setHighlightPen(tk::TCanvas &c)
{
    c.Pen.Width = 2;
    c.Pen.Color = tk::clWhite;
}

// A silver block from the origin with one white highlight line along its top.
struct ValveBlock {
    QPoint bodyEnd;
    QPoint highlightFrom;
    QPoint highlightTo;
};

// The accumulator and distribution valves: the same four steps on their own geometry.
inline void drawValveBlock(tk::TCanvas &c, const ValveBlock &valve)
{
    setBodyPenAndBrush(c);
    c.Rectangle(0, 0, valve.bodyEnd.x(), valve.bodyEnd.y());
    setHighlightPen(c);
    c.Polyline({ valve.highlightFrom, valve.highlightTo });
}

} // namespace glyphs
