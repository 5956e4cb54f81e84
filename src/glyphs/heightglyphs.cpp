// The rams, height control valves, solenoid valve, restrictors and the two wires.
#include "glyphs/glyphs.h"

#include "glyphs/glyphsteps.h"

using namespace tk;

void glyphs::DrawRam(TPaintBox &box)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    glyphs::setBodyPenAndBrush(*c);
    c->Rectangle(10, 0, 20, 20); // the narrow upper block
    c->Brush.Color = clWhite;
    c->FillRect(17, 1, 19, 19);
    c->Brush.Color = clSilver;
    c->Rectangle(5, 20, 25, 30); // the wider middle block
    c->Brush.Color = clWhite;
    c->FillRect(22, 21, 24, 29);
    c->Polygon({ { 5, 30 }, { 0, 40 }, { 30, 40 }, { 25, 30 } }); // the foot the piston hangs under
}

void glyphs::DrawHCV(TPaintBox &box)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    glyphs::setBodyPenAndBrush(*c);
    c->Rectangle(0, 0, 39, 24); // the body
    c->Rectangle(0, 0, 13, 9); // left column of cells
    c->Rectangle(0, 9, 13, 15);
    c->Rectangle(0, 15, 13, 24);
    c->Rectangle(26, 0, 39, 9); // right column of cells
    c->Rectangle(26, 9, 39, 15);
    c->Rectangle(26, 15, 39, 24);
    c->Brush.Color = clWhite; // highlights along the tops of the upper and lower cells
    c->FillRect(1, 1, 12, 3);
    c->FillRect(27, 1, 38, 3);
    c->FillRect(1, 16, 12, 18);
    c->FillRect(27, 16, 38, 18);
}

void glyphs::DrawSolenoidValve(TPaintBox &box, TColor fill)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    c->Pen.Width = 1;
    c->Pen.Color = clBlack;
    c->Brush.Color = fill;
    c->Rectangle(0, 0, 8, 19); // the upright block
    c->Rectangle(8, 2, 34, 17); // the valve body
    c->Pen.Width = 2;
    c->Pen.Color = clWhite;
    c->Polyline({ { 1, 3 }, { 6, 3 } });
    c->Polyline({ { 9, 4 }, { 32, 4 } });
}

void glyphs::DrawRestrictor(TPaintBox &box)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    c->Pen.Color = clBlack;
    c->Pen.Width = 1;
    c->Brush.Color = clWhite;
    c->Rectangle(0, 0, 19, 16);
    c->Polyline({ { 0, 0 }, { 6, 8 }, { 0, 16 } }); // chevron from the left
    c->Polyline({ { 19, 0 }, { 12, 8 }, { 19, 16 } }); // chevron from the right
}

// The wires draw one pixel wide in their colour; the ellipse beside the kink is filled with the brush the
// box gets before each paint.
void glyphs::DrawSolenoidWire(TPaintBox &box, TColor wire)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    c->Pen.Color = wire;
    c->Pen.Width = 1;
    c->Polyline({ { 40, 0 }, { 30, 20 }, { 33, 25 }, { 30, 50 }, { 0, 73 } });
    c->Ellipse(33, 20, 45, 30); // beside the kink
}

void glyphs::DrawGearShiftWire(TPaintBox &box, TColor wire)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    c->Pen.Color = wire;
    c->Pen.Width = 1;
    c->Polyline({ { 30, 0 }, { 20, 20 }, { 25, 25 }, { 10, 50 }, { 20, 70 }, { 30, 97 } });
    c->Ellipse(0, 15, 20, 25); // beside the kink
}
