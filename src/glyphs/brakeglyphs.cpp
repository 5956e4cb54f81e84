// The brake pedal, linkage, master cylinder, distribution valves, G-valve and calipers.
#include "glyphs/glyphs.h"

#include "glyphs/glyphsteps.h"

#include <array>

using namespace tk;

namespace {

// The pedal and the operating rod wipe their box in the window's own colour before each picture.
constexpr TColor WindowColor = clBtnFace;

// One pedal picture: the arm from its top through the push-rod joint to the floor pivot, and the pad as
// two crossing strokes.
struct PedalPicture {
    QPoint armTop, joint, padFrom, padTo, padCrossFrom, padCrossTo;
};

// Indexed by the brake item: "Hard", "Soft", "Off".
constexpr std::array<PedalPicture, 3> PedalPictures { {
    { { 4, 35 }, { 30, 60 }, { 4, 47 }, { 15, 35 }, { 11, 29 }, { 20, 40 } },
    { { 16, 25 }, { 40, 60 }, { 13, 36 }, { 27, 27 }, { 25, 20 }, { 32, 32 } },
    { { 30, 17 }, { 50, 60 }, { 25, 30 }, { 42, 20 }, { 38, 13 }, { 45, 27 } },
} };

constexpr QPoint PedalPivot { 40, 80 };
constexpr QPoint PedalPushRodEnd { 81, 60 };

// One operating-rod picture: the lever's four points, the X of the upper plunger stroke's start (U), of the
// plunger bar (V), of the master cylinder push rod's start (R), of the linkage joint (J), of the two top
// corner pivots (C, D) and of the linkage stub's end (K).
struct RodPicture {
    std::array<QPoint, 4> lever;
    int upperStroke, plungerBar, pushRod, joint, leftCorner, rightCorner, stubEnd;
};

// Indexed by the brake item: "Hard", "Soft", "Off".
constexpr std::array<RodPicture, 3> RodPictures { {
    { { { { 5, 58 }, { 10, 2 }, { 21, 2 }, { 29, 56 } } }, 7, 7, 26, 6, 9, 18, 7 },
    { { { { 5, 58 }, { 14, 2 }, { 25, 2 }, { 22, 58 } } }, 10, 10, 23, 10, 13, 22, 14 },
    { { { { 5, 58 }, { 19, 2 }, { 30, 2 }, { 14, 57 } } }, 13, 12, 20, 14, 17, 26, 14 },
} };

constexpr int UpperPlungerY = 25;
constexpr int LowerPlungerY = 43;
constexpr int PushRodY = 38;
constexpr int PushRodEndX = 35;
constexpr int LinkageY = 12;

constexpr glyphs::ValveBlock DistributionValve { { 40, 14 }, { 2, 2 }, { 38, 2 } };

// The rear caliper's body: the front caliper's mirrored, straight on its left side.
void drawRearCaliperBody(TCanvas &c)
{
    glyphs::setBodyPenAndBrush(c);
    c.Polygon({ { 16, 4 }, { 12, 10 }, { 14, 18 }, { 14, 22 }, { 12, 29 }, { 16, 35 }, { 10, 39 }, { 0, 28 },
        { 0, 11 }, { 8, 0 } });
    glyphs::setHighlightPen(c);
    c.Polyline({ { 8, 2 }, { 14, 5 } });
    c.Polyline({ { 11, 12 }, { 12, 18 } });
    c.Polyline({ { 11, 30 }, { 14, 35 } });
}

} // namespace

void glyphs::DrawBrakePedal(TPaintBox &box, int brakeItem)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    const PedalPicture &pedal = PedalPictures[brakeItem];
    c->Pen.Color = WindowColor;
    c->Brush.Color = WindowColor;
    c->Rectangle(0, 0, 81, 81);
    c->Pen.Color = clBlack;
    c->Brush.Color = clSilver;
    c->Pen.Width = 3;
    c->Polyline({ pedal.armTop, pedal.joint, PedalPivot });
    c->Polyline({ pedal.padFrom, pedal.padTo });
    c->Polyline({ pedal.padCrossFrom, pedal.padCrossTo });
    c->Pen.Width = 1;
    c->Polyline({ pedal.joint, PedalPushRodEnd });
}

void glyphs::DrawBrakeOperatingRod(TPaintBox &box, int brakeItem)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    const RodPicture &rod = RodPictures[brakeItem];
    c->Pen.Color = WindowColor;
    c->Brush.Color = WindowColor;
    c->Rectangle(0, 0, 31, 60);
    c->Pen.Color = clBlack;
    c->Brush.Color = clSilver;
    c->Pen.Width = 3;
    c->Polyline(rod.lever);
    c->Polyline({ { rod.upperStroke, UpperPlungerY }, { 0, UpperPlungerY } });
    c->Polyline({ { rod.plungerBar, LowerPlungerY }, { 0, LowerPlungerY } });
    c->Polyline({ { rod.plungerBar, UpperPlungerY }, { rod.plungerBar, LowerPlungerY } });
    c->Polyline({ { rod.pushRod, PushRodY }, { PushRodEndX, PushRodY } });
    c->Ellipse(2, 55, 6, 59); // fixed bottom pivot
    c->Ellipse(rod.joint, 10, rod.joint + 4, 14); // linkage joint
    c->Ellipse(rod.leftCorner, 1, rod.leftCorner + 4, 5);
    c->Ellipse(rod.rightCorner, 0, rod.rightCorner + 4, 6);
    c->Ellipse(23, 18, 27, 22); // fixed pivot
    c->Pen.Width = 1;
    c->Polyline({ { 0, LinkageY }, { rod.stubEnd, LinkageY } });
}

void glyphs::DrawMasterCylinder(TPaintBox &box)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    glyphs::setBodyPenAndBrush(*c);
    c->Rectangle(0, 8, 5, 16); // the stub that the push rod meets
    c->Ellipse(5, 0, 10, 25);
    c->Ellipse(10, 0, 15, 25);
    c->Ellipse(15, 0, 20, 25);
    c->Rectangle(20, 0, 49, 25); // the cylinder body
    glyphs::setHighlightPen(*c);
    c->Polyline({ { 21, 4 }, { 46, 4 } });
}

void glyphs::DrawDistributionValve(TPaintBox &box)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    glyphs::drawValveBlock(*c, DistributionValve);
}

void glyphs::DrawGValve(TPaintBox &box)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    glyphs::setBodyPenAndBrush(*c);
    c->Polygon({ { 1, 10 }, { 20, 29 }, { 29, 20 }, { 10, 1 } }); // the body, tilted by 45 degrees
    c->Polygon({ { 17, 8 }, { 21, 4 }, { 27, 10 }, { 23, 14 } }); // standing on its upper right edge
    glyphs::setHighlightPen(*c);
    c->Polyline({ { 9, 3 }, { 26, 20 } });
}

void glyphs::DrawFrontCaliper(TPaintBox &box)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    glyphs::setBodyPenAndBrush(*c);
    c->Polygon({ { 0, 4 }, { 4, 10 }, { 2, 18 }, { 2, 22 }, { 4, 29 }, { 0, 35 }, { 6, 39 }, { 16, 28 },
        { 16, 11 }, { 8, 0 } });
    glyphs::setHighlightPen(*c);
    c->Polyline({ { 7, 2 }, { 15, 11 }, { 15, 20 } });
    c->Polyline({ { 5, 30 }, { 3, 35 } });
    c->Pen.Color = clBlack;
    c->Ellipse(3, 14, 15, 26); // the piston
}

void glyphs::DrawRearCaliper(TPaintBox &box)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    drawRearCaliperBody(*c);
    c->Pen.Color = clBlack;
    c->Ellipse(13, 14, 1, 26); // the piston, its corners given right to left
}

void glyphs::DrawRearWheelCaliper(TPaintBox &box)
{
    TCanvas *c = box.CanvasForDrawing();
    if (!c)
        return;
    drawRearCaliperBody(*c);
    c->Pen.Color = clBlack;
    c->Ellipse(5, 10, 15, 20); // upper piston, fed through the G-valve
    c->Ellipse(6, 22, 14, 30); // lower piston, fed by the master cylinder
}
