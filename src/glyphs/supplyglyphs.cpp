// The reservoir and the accumulator valves.
#include "glyphs/glyphs.h"

#include "glyphs/glyphsteps.h"

using namespace tk;

namespace {

constexpr glyphs::ValveBlock AccValve { { 48, 17 }, { 1, 3 }, { 46, 3 } };

} // namespace

void glyphs::DrawReservoir(TPaintBox &box)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    c->Pen.Color = clBlack;
    c->Pen.Width = 1;
    c->Brush.Color = clSilver;
    c->Rectangle(10, 0, 20, 3); // filler neck of the front chamber
    c->Rectangle(50, 0, 60, 3); // filler neck of the rear chamber
    c->Rectangle(0, 3, 80, 40); // the tank
    c->Polyline({ { 35, 3 }, { 35, 40 } }); // the wall between the front and the rear chamber
    c->Brush.Color = clWhite;
    c->FillRect(2, 4, 4, 39); // highlight inside the left wall
    c->FillRect(76, 4, 78, 39); // highlight inside the right wall
    c->Polyline({ { 0, 15 }, { 4, 16 }, { 74, 16 }, { 80, 15 } }); // fluid level, lower in the middle
}

void glyphs::DrawAccValve(TPaintBox &box)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    glyphs::drawValveBlock(*c, AccValve);
}
