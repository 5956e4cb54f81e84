// The glyphs drawn on the diagram's paint boxes: their pixels, their states and their repaints.
#include "glyphs/glyphs.h"
#include "support/drawnpictures.h"
#include "support/model.h"
#include "support/script.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <functional>

using tk::TColor;

namespace {

// Put under a box before it draws on its own: pixels that keep it are pixels the drawing leaves alone.
constexpr TColor Untouched = tk::rgb(255, 0, 255);
// Face and Untouched mean different things in the tables: Face says that the drawing itself
// cleared the pixel in the window's colour, Untouched says that it wrote nothing there. Mixing
// them up in a row turns a check of clearing into a check of leaving alone.
constexpr TColor Face = tk::clBtnFace;
constexpr TColor Black = tk::clBlack;
constexpr TColor Silver = tk::clSilver;
constexpr TColor White = tk::clWhite;
constexpr TColor Red = tk::clRed;

using enum BrakeItem;

// The glyphs whose colour is state.
enum StateGlyph { Solenoid, DoorWire, GearWire };

// QColor::rgb() gives an opaque value, and QImage::pixel() gives one too for the RGB32 images made
// here, so the two can be compared directly without masking the alpha.
QRgb rgbOf(TColor color)
{
    return tk::toQColor(color).rgb();
}

// Pixel colours by name, so that a failure says "silver" rather than a number.
QString nameOf(QRgb rgb)
{
    // The table is built once, on the first call. A colour that is missing here still compares
    // correctly, it is just reported less readably.
    static const std::array<std::pair<TColor, const char *>, 8> Names { {
        { Untouched, "untouched" },
        { Face, "window face" },
        { Black, "black" },
        { Silver, "silver" },
        { White, "white" },
        { Red, "red" },
        { tk::clYellow, "yellow" },
        { tk::clGray, "gray" },
    } };
    // The first match wins. If two listed colours had the same RGB value, both sides of a
    // comparison would get the earlier name, so the outcome of a check would not change.
    for (const auto &[color, name] : Names)
        if (rgbOf(color) == rgb)
            return QLatin1String(name);
    // Other colours come out as "#rrggbb", which differs for each RGB value. Comparing two results
    // of nameOf is therefore as strict as comparing the pixels themselves.
    return QColor(rgb).name();
}

// Looks the box up by its object name in the running window, at any depth below the client area.
// The name has to be that of an existing box: findChild gives null otherwise, and the callers use
// the result without testing it.
tk::TPaintBox *paintBox(const Model &model, const QString &name)
{
    return model.frm->clientArea()->findChild<tk::TPaintBox *>(name);
}

// Lets the box draw over an image, as a direct drawing lands on whatever the screen shows there.
QImage drawnOver(QImage image, tk::TPaintBox *box)
{
    // The empty RenderFlags matter: the default flags would first paint the widget's background
    // over the image and hide which pixels the drawing leaves alone. The image came in by value,
    // so the caller's own picture stays as it was and can be drawn over again.
    box->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// What the box draws on its own, over Untouched.
QImage drawnAlone(tk::TPaintBox *box)
{
    // The image has exactly the box's size, so a point in the image is the same point in the box,
    // and something drawn outside the box cannot show up in it.
    QImage image(box->size(), QImage::Format_RGB32);
    image.fill(rgbOf(Untouched));
    return drawnOver(image, box);
}

// Stops at the first pixel of that colour. The one caller uses it the other way round, to show
// that no pixel of a replaced colour is left, and in that case the whole image is searched.
bool hasPixel(const QImage &image, TColor color)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == rgbOf(color))
                return true;
    return false;
}

// These are the names in GlyphBoxes whose drawings take nothing from Shown. The solenoid, the two
// wires, the pedal and the operating rod are left out because their pictures are meant to change.
// A new glyph without state belongs in both lists.
const QStringList StaticGlyphs { "Ram_Right", "Ram_Left", "Reservoir", "HCV_Right", "HCV_Left",
    "RightFrontCaliper", "LeftFrontCaliper", "RightRearCaliper", "LeftRearCaliper", "RightRearWheelCaliper",
    "LeftRearWheelCaliper", "MasterCylinder", "UpperDistributionValve", "LowerDistributionValve",
    "FrontAccValve", "RearAccValve", "RestrictorLowPressure", "RestrictorHighPressure", "GValve" };

// What a drawing shows besides its box: the brake item, the solenoid's fill and the wires' colour.
struct Shown {
    // The defaults are the picture at rest: brake off, solenoid silver, wires black. Tests that
    // set nothing rely on them, for example the rows of glyphPixels that expect a black wire kink.
    // The item is held as an int because that is how it is handed to the drawing functions and
    // used as an index into the picture lists.
    int brakeItem = int(BrakeItem::Off);
    TColor solenoid = Silver;
    TColor wire = Black;
};

using GlyphDrawing = void (*)(tk::TPaintBox &, const Shown &);

// Each glyph by its box's name in the diagram, with that box's size.
struct GlyphBox {
    // The same name finds the row here for a BareGlyph and the box in the window for paintBox, so
    // it has to match the box's object name exactly, including case.
    const char *name;
    // The expected points depend on this size. The reservoir, for instance, is 80 by 40 and is
    // expected to have its tank's black corner on the very last pixel, (79, 39).
    QSize size;
    // The lambdas in the table capture nothing, so they convert to this plain function pointer.
    // They bring drawings that take a colour, an item or nothing at all to one signature.
    GlyphDrawing draw;
};

// Rows are found by name, so their order is free. Left and right twins share one drawing and one
// size, which is why the tests probe one of a pair closely and the other at a point or two.
const GlyphBox GlyphBoxes[] = {
    { "Ram_Right", { 33, 41 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawRam(b); } },
    { "Ram_Left", { 33, 41 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawRam(b); } },
    { "Reservoir", { 80, 40 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawReservoir(b); } },
    { "HCV_Right", { 39, 24 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawHCV(b); } },
    { "HCV_Left", { 39, 24 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawHCV(b); } },
    { "RightFrontCaliper", { 17, 40 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawFrontCaliper(b); } },
    { "LeftFrontCaliper", { 17, 40 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawFrontCaliper(b); } },
    { "RightRearCaliper", { 17, 40 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawRearCaliper(b); } },
    { "LeftRearCaliper", { 17, 40 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawRearCaliper(b); } },
    { "RightRearWheelCaliper", { 17, 40 },
        [](tk::TPaintBox &b, const Shown &) { glyphs::DrawRearWheelCaliper(b); } },
    { "LeftRearWheelCaliper", { 17, 40 },
        [](tk::TPaintBox &b, const Shown &) { glyphs::DrawRearWheelCaliper(b); } },
    { "MasterCylinder", { 50, 25 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawMasterCylinder(b); } },
    { "UpperDistributionValve", { 41, 14 },
        [](tk::TPaintBox &b, const Shown &) { glyphs::DrawDistributionValve(b); } },
    { "LowerDistributionValve", { 41, 14 },
        [](tk::TPaintBox &b, const Shown &) { glyphs::DrawDistributionValve(b); } },
    { "FrontAccValve", { 49, 18 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawAccValve(b); } },
    { "RearAccValve", { 49, 18 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawAccValve(b); } },
    { "SolenoidValve", { 35, 20 },
        [](tk::TPaintBox &b, const Shown &s) { glyphs::DrawSolenoidValve(b, s.solenoid); } },
    { "RestrictorLowPressure", { 20, 17 },
        [](tk::TPaintBox &b, const Shown &) { glyphs::DrawRestrictor(b); } },
    { "RestrictorHighPressure", { 20, 17 },
        [](tk::TPaintBox &b, const Shown &) { glyphs::DrawRestrictor(b); } },
    { "InteriorLightsToSolenoidWire", { 49, 73 },
        [](tk::TPaintBox &b, const Shown &s) { glyphs::DrawSolenoidWire(b, s.wire); } },
    { "BrakeOperatingRod", { 31, 60 },
        [](tk::TPaintBox &b, const Shown &s) { glyphs::DrawBrakeOperatingRod(b, s.brakeItem); } },
    { "BrakePedalImage", { 81, 81 },
        [](tk::TPaintBox &b, const Shown &s) { glyphs::DrawBrakePedal(b, s.brakeItem); } },
    { "GearShiftToSolenoidWire", { 33, 97 },
        [](tk::TPaintBox &b, const Shown &s) { glyphs::DrawGearShiftWire(b, s.wire); } },
    { "GValve", { 30, 30 }, [](tk::TPaintBox &b, const Shown &) { glyphs::DrawGValve(b); } },
};

// A glyph on a paint box of its own, with no window around it: the box keeps its pen and brush from one
// drawing to the next, as the diagram's box does.
class BareGlyph {
public:
    // The host and box members are constructed before this body runs, and widgets need an
    // application object, so a BareGlyph can only be created once the one from QTEST_MAIN exists.
    explicit BareGlyph(const QString &name)
    {
        InitializeTestApplication();
        const auto row = std::ranges::find_if(
            GlyphBoxes, [&](const GlyphBox &glyph) { return name == QLatin1String(glyph.name); });
        // A name without a row is a mistake in a test's data. Q_ASSERT reports it only in builds
        // with assertions enabled, so a new box name in a data table needs its GlyphBoxes row
        // first.
        Q_ASSERT(row != std::end(GlyphBoxes));
        box.resize(row->size);
        // The drawing is copied into the handler, while box and shown are read through this at
        // each paint. A test can therefore change shown and render again to get the new state.
        // Because the handler holds this, the object must stay where it was built; its widget
        // members already prevent copying.
        box.OnPaint = [this, draw = row->draw] { draw(box, shown); };
    }

    // The order of these members matters. Members are destroyed in reverse, so the box goes first
    // and takes itself off its parent. With the two swapped, the host's destructor would try to
    // delete the box, which is not on the heap.
    QWidget host;
    tk::TPaintBox box { &host };
    // Tests write to this between drawings. Nothing repaints by itself on a change; the next
    // rendering picks it up.
    Shown shown;
};

} // namespace

// Two kinds of test share the tables above. Those on a BareGlyph check a drawing function alone,
// so a failure points at the drawing; those on a Model check the window's wiring, positions,
// stacking and repaints. Each function builds its own glyph or window, so no state passes from one
// test or data row to the next. Qt Test runs the slots in the order of declaration and calls the
// _data slot of the same name first to fill the rows.
class tst_Glyphs : public QObject {
    Q_OBJECT
private slots:
    void glyphPixels_data();
    void glyphPixels();
    void diagramPixels_data();
    void diagramPixels();
    void brakePictures_data();
    void brakePictures();
    void brakePictureReplacesThePrevious_data();
    void brakePictureReplacesThePrevious();
    void stateColours_data();
    void stateColours();
    void solenoidAfterItsOwnHighlight();
    void staticGlyphsIgnoreState();
    void repaintAfterCovering();
    void clippedMarkers();
    void clicksRedrawAtOnce_data();
    void clicksRedrawAtOnce();
    void linkageCrossesTheRod();
    void wholePictures_data();
    void wholePictures();
};

// Each drawing on its own box, over Untouched: outlines, fills, highlights, end points and the columns
// and rows that a drawing leaves to the window.
void tst_Glyphs::glyphPixels_data()
{
    // The rows must stream their values in the order of these columns and with exactly these
    // types. Qt Test checks that while running, not the compiler, and QFETCH in the test function
    // has to name the same columns and types.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<TColor>("expected");

    struct Row {
        const char *name;
        const char *box;
        QPoint point;
        TColor expected;
    };
    // Most rows come in neighbours, so that an edge moved by one pixel fails. The accumulator
    // valve's box is 49 by 18, yet its outline ends at (47, 16): column 48 and row 17 must stay
    // Untouched. Some rows fix the order of strokes: on the reservoir, (3, 15) is white highlight
    // but (3, 16) is black, so the level line has to be drawn after the highlight. The
    // restrictor's chevrons leave their end points (0, 16) and (19, 16) undrawn.
    static const Row Rows[] = {
        { "reservoir front neck outline", "Reservoir", { 10, 0 }, Black },
        { "reservoir front neck fill", "Reservoir", { 15, 1 }, Silver },
        { "reservoir beside the front neck", "Reservoir", { 20, 1 }, Untouched },
        { "reservoir rear neck fill", "Reservoir", { 55, 1 }, Silver },
        { "reservoir between the necks", "Reservoir", { 35, 1 }, Untouched },
        { "reservoir tank top left", "Reservoir", { 0, 3 }, Black },
        { "reservoir tank bottom right", "Reservoir", { 79, 39 }, Black },
        { "reservoir wall at column 35", "Reservoir", { 35, 10 }, Black },
        { "reservoir front chamber beside the wall", "Reservoir", { 34, 10 }, Silver },
        { "reservoir rear chamber beside the wall", "Reservoir", { 36, 10 }, Silver },
        { "reservoir no wall in the middle", "Reservoir", { 40, 10 }, Silver },
        { "reservoir wall reaches the bottom outline", "Reservoir", { 35, 38 }, Black },
        { "reservoir left highlight outer", "Reservoir", { 2, 25 }, White },
        { "reservoir left highlight inner", "Reservoir", { 3, 25 }, White },
        { "reservoir inside the left highlight", "Reservoir", { 4, 25 }, Silver },
        { "reservoir outside the left highlight", "Reservoir", { 1, 25 }, Silver },
        { "reservoir right highlight", "Reservoir", { 77, 25 }, White },
        { "reservoir outside the right highlight", "Reservoir", { 78, 25 }, Silver },
        { "reservoir right highlight bottom row", "Reservoir", { 76, 38 }, White },
        { "reservoir level line in the middle", "Reservoir", { 40, 16 }, Black },
        { "reservoir above the level line", "Reservoir", { 40, 15 }, Silver },
        { "reservoir below the level line", "Reservoir", { 40, 17 }, Silver },
        { "reservoir level line over the left highlight", "Reservoir", { 3, 16 }, Black },
        { "reservoir left highlight above the level line", "Reservoir", { 3, 15 }, White },
        { "reservoir level line over the right highlight", "Reservoir", { 76, 16 }, Black },
        { "reservoir right highlight under the rising line", "Reservoir", { 77, 16 }, White },
        { "reservoir level line rising to the right wall", "Reservoir", { 77, 15 }, Black },

        { "accumulator valve outline", "FrontAccValve", { 0, 0 }, Black },
        { "accumulator valve bottom right of the outline", "FrontAccValve", { 47, 16 }, Black },
        { "accumulator valve fill", "FrontAccValve", { 20, 10 }, Silver },
        { "accumulator valve highlight", "FrontAccValve", { 20, 3 }, White },
        { "accumulator valve highlight second row", "FrontAccValve", { 20, 4 }, White },
        { "accumulator valve above the highlight", "FrontAccValve", { 20, 2 }, Silver },
        { "accumulator valve below the highlight", "FrontAccValve", { 20, 5 }, Silver },
        { "accumulator valve highlight stops inside the outline", "FrontAccValve", { 47, 3 }, Black },
        { "accumulator valve rightmost column", "FrontAccValve", { 48, 5 }, Untouched },
        { "accumulator valve bottom row", "FrontAccValve", { 20, 17 }, Untouched },
        { "rear accumulator valve highlight", "RearAccValve", { 20, 3 }, White },
        { "rear accumulator valve bottom row", "RearAccValve", { 20, 17 }, Untouched },

        { "distribution valve outline", "UpperDistributionValve", { 0, 0 }, Black },
        { "distribution valve bottom right of the outline", "UpperDistributionValve", { 39, 13 }, Black },
        { "distribution valve fill", "UpperDistributionValve", { 20, 7 }, Silver },
        { "distribution valve highlight", "UpperDistributionValve", { 20, 2 }, White },
        { "distribution valve highlight second row", "UpperDistributionValve", { 20, 3 }, White },
        { "distribution valve above the highlight", "UpperDistributionValve", { 20, 1 }, Silver },
        { "distribution valve below the highlight", "UpperDistributionValve", { 20, 4 }, Silver },
        { "distribution valve column 40", "UpperDistributionValve", { 40, 7 }, Untouched },
        { "lower distribution valve highlight", "LowerDistributionValve", { 20, 2 }, White },
        { "lower distribution valve column 40", "LowerDistributionValve", { 40, 7 }, Untouched },

        { "master cylinder stub outline", "MasterCylinder", { 0, 8 }, Black },
        { "master cylinder stub fill", "MasterCylinder", { 2, 12 }, Silver },
        { "master cylinder above the stub", "MasterCylinder", { 0, 7 }, Untouched },
        { "master cylinder first ellipse top", "MasterCylinder", { 7, 0 }, Black },
        { "master cylinder first ellipse fill", "MasterCylinder", { 7, 12 }, Silver },
        { "master cylinder corner outside the first ellipse", "MasterCylinder", { 5, 0 }, Untouched },
        { "master cylinder second ellipse left edge", "MasterCylinder", { 10, 12 }, Black },
        { "master cylinder third ellipse fill", "MasterCylinder", { 17, 12 }, Silver },
        { "master cylinder body left edge", "MasterCylinder", { 20, 12 }, Black },
        { "master cylinder body fill", "MasterCylinder", { 30, 12 }, Silver },
        { "master cylinder body bottom right", "MasterCylinder", { 48, 24 }, Black },
        { "master cylinder last column", "MasterCylinder", { 49, 12 }, Untouched },
        { "master cylinder highlight", "MasterCylinder", { 30, 4 }, White },
        { "master cylinder highlight second row", "MasterCylinder", { 30, 5 }, White },
        { "master cylinder above the highlight", "MasterCylinder", { 30, 3 }, Silver },

        { "G-valve body top corner", "GValve", { 10, 1 }, Black },
        { "G-valve body left corner", "GValve", { 1, 10 }, Black },
        { "G-valve body bottom corner", "GValve", { 20, 29 }, Black },
        { "G-valve body right corner", "GValve", { 29, 20 }, Black },
        { "G-valve body fill", "GValve", { 15, 15 }, Silver },
        { "G-valve outside the body", "GValve", { 0, 0 }, Untouched },
        { "G-valve small oblong top corner", "GValve", { 21, 4 }, Black },
        { "G-valve small oblong fill", "GValve", { 22, 9 }, Silver },
        { "G-valve outside the small oblong", "GValve", { 21, 3 }, Untouched },
        { "G-valve highlight", "GValve", { 15, 9 }, White },
        { "G-valve highlight lower down", "GValve", { 18, 12 }, White },

        { "front caliper top vertex", "RightFrontCaliper", { 8, 0 }, Black },
        { "front caliper left vertex", "RightFrontCaliper", { 0, 4 }, Black },
        { "front caliper straight right side", "RightFrontCaliper", { 16, 25 }, Black },
        { "front caliper bottom vertex", "RightFrontCaliper", { 6, 39 }, Black },
        { "front caliper left of its waist", "RightFrontCaliper", { 1, 20 }, Untouched },
        { "front caliper body fill", "RightFrontCaliper", { 6, 8 }, Silver },
        { "front caliper upper highlight", "RightFrontCaliper", { 15, 12 }, White },
        { "front caliper lower highlight", "RightFrontCaliper", { 5, 30 }, White },
        { "front caliper piston left", "RightFrontCaliper", { 3, 20 }, Black },
        { "front caliper piston top", "RightFrontCaliper", { 9, 14 }, Black },
        { "front caliper piston fill", "RightFrontCaliper", { 9, 20 }, Silver },
        { "front caliper piston is round", "RightFrontCaliper", { 14, 25 }, Silver },
        { "left front caliper piston", "LeftFrontCaliper", { 3, 20 }, Black },

        { "rear caliper top vertex", "RightRearCaliper", { 8, 0 }, Black },
        { "rear caliper right vertex", "RightRearCaliper", { 16, 4 }, Black },
        { "rear caliper straight left side", "RightRearCaliper", { 0, 20 }, Black },
        { "rear caliper right of its waist", "RightRearCaliper", { 16, 20 }, Untouched },
        { "rear caliper bottom vertex", "RightRearCaliper", { 10, 39 }, Black },
        { "rear caliper top highlight", "RightRearCaliper", { 8, 2 }, White },
        { "rear caliper middle highlight", "RightRearCaliper", { 11, 12 }, White },
        { "rear caliper bottom highlight", "RightRearCaliper", { 11, 30 }, White },
        { "rear caliper piston fill", "RightRearCaliper", { 7, 20 }, Silver },
        { "rear caliper piston left", "RightRearCaliper", { 1, 20 }, Black },
        { "rear caliper piston right", "RightRearCaliper", { 13, 20 }, Black },
        { "rear caliper piston top", "RightRearCaliper", { 7, 14 }, Black },
        { "rear caliper piston is round", "RightRearCaliper", { 12, 25 }, Silver },
        { "left rear caliper piston", "LeftRearCaliper", { 1, 20 }, Black },

        { "rear wheel caliper straight left side", "RightRearWheelCaliper", { 0, 20 }, Black },
        { "rear wheel caliper top highlight", "RightRearWheelCaliper", { 8, 2 }, White },
        { "rear wheel caliper upper piston fill", "RightRearWheelCaliper", { 9, 14 }, Silver },
        { "rear wheel caliper upper piston left", "RightRearWheelCaliper", { 5, 14 }, Black },
        { "rear wheel caliper upper piston top", "RightRearWheelCaliper", { 9, 10 }, Black },
        { "rear wheel caliper between the pistons", "RightRearWheelCaliper", { 9, 21 }, Silver },
        { "rear wheel caliper lower piston top", "RightRearWheelCaliper", { 9, 22 }, Black },
        { "rear wheel caliper lower piston left", "RightRearWheelCaliper", { 6, 25 }, Black },
        { "rear wheel caliper lower piston fill", "RightRearWheelCaliper", { 9, 25 }, Silver },
        { "left rear wheel caliper lower piston", "LeftRearWheelCaliper", { 6, 25 }, Black },

        { "ram upper block outline", "Ram_Right", { 10, 0 }, Black },
        { "ram upper block right edge", "Ram_Right", { 19, 10 }, Black },
        { "ram upper block fill", "Ram_Right", { 12, 10 }, Silver },
        { "ram upper highlight", "Ram_Right", { 17, 10 }, White },
        { "ram upper highlight second column", "Ram_Right", { 18, 10 }, White },
        { "ram left of the upper highlight", "Ram_Right", { 16, 10 }, Silver },
        { "ram beside the upper block", "Ram_Right", { 9, 10 }, Untouched },
        { "ram middle block outline", "Ram_Right", { 5, 20 }, Black },
        { "ram middle block fill", "Ram_Right", { 10, 25 }, Silver },
        { "ram middle highlight", "Ram_Right", { 22, 25 }, White },
        { "ram middle highlight second column", "Ram_Right", { 23, 25 }, White },
        { "ram middle block right edge", "Ram_Right", { 24, 25 }, Black },
        { "ram foot is white", "Ram_Right", { 15, 35 }, White },
        { "ram foot bottom left", "Ram_Right", { 0, 40 }, Black },
        { "ram foot bottom edge", "Ram_Right", { 15, 40 }, Black },
        { "ram foot bottom right", "Ram_Right", { 30, 40 }, Black },
        { "ram beside the foot", "Ram_Right", { 31, 40 }, Untouched },
        { "ram outside the foot's slope", "Ram_Right", { 2, 32 }, Untouched },
        { "left ram foot", "Ram_Left", { 15, 35 }, White },

        { "HCV body outline", "HCV_Right", { 0, 0 }, Black },
        { "HCV body bottom right", "HCV_Right", { 38, 23 }, Black },
        { "HCV left cells right edge", "HCV_Right", { 12, 5 }, Black },
        { "HCV body fill", "HCV_Right", { 13, 5 }, Silver },
        { "HCV body middle", "HCV_Right", { 20, 12 }, Silver },
        { "HCV right cells left edge", "HCV_Right", { 26, 12 }, Black },
        { "HCV upper cell bottom", "HCV_Right", { 6, 8 }, Black },
        { "HCV middle cell top", "HCV_Right", { 6, 9 }, Black },
        { "HCV middle cell fill", "HCV_Right", { 6, 12 }, Silver },
        { "HCV middle cell bottom", "HCV_Right", { 6, 14 }, Black },
        { "HCV lower cell top", "HCV_Right", { 6, 15 }, Black },
        { "HCV upper left highlight", "HCV_Right", { 6, 1 }, White },
        { "HCV upper left highlight second row", "HCV_Right", { 6, 2 }, White },
        { "HCV below the upper highlight", "HCV_Right", { 6, 3 }, Silver },
        { "HCV upper right highlight", "HCV_Right", { 32, 1 }, White },
        { "HCV lower right highlight", "HCV_Right", { 32, 16 }, White },
        { "HCV below the lower highlight", "HCV_Right", { 32, 18 }, Silver },
        { "HCV no highlight on the body", "HCV_Right", { 20, 1 }, Silver },
        { "left HCV lower left highlight", "HCV_Left", { 6, 16 }, White },

        { "solenoid block outline", "SolenoidValve", { 0, 0 }, Black },
        { "solenoid block bottom right", "SolenoidValve", { 7, 18 }, Black },
        { "solenoid below the block", "SolenoidValve", { 7, 19 }, Untouched },
        { "solenoid block fill", "SolenoidValve", { 4, 10 }, Silver },
        { "solenoid body outline", "SolenoidValve", { 8, 2 }, Black },
        { "solenoid above the body", "SolenoidValve", { 8, 0 }, Untouched },
        { "solenoid body fill", "SolenoidValve", { 20, 10 }, Silver },
        { "solenoid body bottom right", "SolenoidValve", { 33, 16 }, Black },
        { "solenoid last column", "SolenoidValve", { 34, 10 }, Untouched },
        { "solenoid block highlight", "SolenoidValve", { 3, 3 }, White },
        { "solenoid block highlight second row", "SolenoidValve", { 3, 4 }, White },
        { "solenoid body highlight", "SolenoidValve", { 20, 4 }, White },
        { "solenoid body highlight second row", "SolenoidValve", { 20, 5 }, White },
        { "solenoid above the body highlight", "SolenoidValve", { 20, 3 }, Silver },
        { "solenoid below the body highlight", "SolenoidValve", { 20, 6 }, Silver },

        { "restrictor outline", "RestrictorHighPressure", { 0, 0 }, Black },
        { "restrictor outline bottom right", "RestrictorHighPressure", { 18, 15 }, Black },
        { "restrictor fill", "RestrictorHighPressure", { 9, 8 }, White },
        { "restrictor inside the left chevron", "RestrictorHighPressure", { 3, 8 }, White },
        { "restrictor left chevron tip", "RestrictorHighPressure", { 6, 8 }, Black },
        { "restrictor right chevron tip", "RestrictorHighPressure", { 12, 8 }, Black },
        { "restrictor right chevron start beside the box", "RestrictorHighPressure", { 19, 0 }, Black },
        { "restrictor right chevron leaves column 19", "RestrictorHighPressure", { 19, 1 }, Untouched },
        { "restrictor column 19 at the tips", "RestrictorHighPressure", { 19, 8 }, Untouched },
        { "restrictor left chevron end point", "RestrictorHighPressure", { 0, 16 }, Untouched },
        { "restrictor right chevron end point", "RestrictorHighPressure", { 19, 16 }, Untouched },
        { "low pressure restrictor left chevron tip", "RestrictorLowPressure", { 6, 8 }, Black },

        { "door wire start", "InteriorLightsToSolenoidWire", { 40, 0 }, Black },
        { "door wire kink", "InteriorLightsToSolenoidWire", { 30, 20 }, Black },
        { "door wire ellipse at the kink", "InteriorLightsToSolenoidWire", { 33, 25 }, Black },
        { "door wire ellipse inside", "InteriorLightsToSolenoidWire", { 39, 25 }, Face },
        { "door wire last pixel", "InteriorLightsToSolenoidWire", { 1, 72 }, Black },
        { "door wire off its path", "InteriorLightsToSolenoidWire", { 0, 0 }, Untouched },
        { "gear wire start", "GearShiftToSolenoidWire", { 30, 0 }, Black },
        { "gear wire kink", "GearShiftToSolenoidWire", { 20, 20 }, Black },
        { "gear wire ellipse left", "GearShiftToSolenoidWire", { 0, 20 }, Black },
        { "gear wire ellipse inside", "GearShiftToSolenoidWire", { 10, 20 }, Face },
        { "gear wire last pixel", "GearShiftToSolenoidWire", { 30, 96 }, Black },
        { "gear wire off its path", "GearShiftToSolenoidWire", { 0, 0 }, Untouched },
    };
    // The row's name is the tag that Qt Test prints with a failure and accepts on the command line
    // to run this row alone.
    for (const Row &row : Rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.box) << row.point << row.expected;
}

// A new glyph for each row means a new pen and brush, so no row depends on what an earlier drawing
// left behind in the box. That case has its own test in solenoidAfterItsOwnHighlight.
void tst_Glyphs::glyphPixels()
{
    QFETCH(QString, box);
    QFETCH(QPoint, point);
    QFETCH(TColor, expected);
    BareGlyph glyph(box);
    // Both sides pass through nameOf, so a failure reads like "untouched" against "silver", which
    // tells a missing stroke from one in the wrong colour.
    QCOMPARE(nameOf(drawnAlone(&glyph.box).pixel(point)), nameOf(rgbOf(expected)));
}

// The glyphs in the window at their boxes' places, under the pipes and shapes that lie above them.
void tst_Glyphs::diagramPixels_data()
{
    // The points are in the window's client area, written as the box's corner plus a point in the
    // box. Keeping the sum visible ties a row to its partner in glyphPixels_data: 176 + 35, 24 +
    // 10 is the reservoir's wall at (35, 10), found in the window at (211, 34).
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<TColor>("expected");

    QTest::newRow("reservoir wall") << QPoint(176 + 35, 24 + 10) << Black;
    QTest::newRow("reservoir level line") << QPoint(176 + 40, 24 + 16) << Black;
    // The box is 80 pixels wide and covers columns 0 to 79, so 176 + 80 is the first column
    // outside it. The rising level line must end before it.
    QTest::newRow("window right of the reservoir's level line") << QPoint(176 + 80, 24 + 15) << Face;
    QTest::newRow("front accumulator valve highlight") << QPoint(312 + 20, 72 + 3) << White;
    QTest::newRow("rear accumulator valve highlight") << QPoint(368 + 20, 72 + 3) << White;
    // This row and the next look at the same line, y = 88. At x = 330 the valve's own outline
    // shows, at x = 339 the pipe lies above it, so together they check both the drawing and the
    // stacking order.
    QTest::newRow("accumulator valve bottom outline beside the pipes") << QPoint(312 + 18, 72 + 16) << Black;
    QTest::newRow("pump pipe covers the valve's bottom outline") << QPoint(336 + 3, 72 + 16) << White;
    QTest::newRow("window under the accumulator valve") << QPoint(312 + 1, 72 + 17) << Face;
    // The same point, column 48 and row 5, is Untouched when the valve is drawn alone. In the
    // window it has to show the face colour behind the box, so the box must not fill what its
    // drawing leaves out.
    QTest::newRow("window right of the accumulator valve") << QPoint(312 + 48, 72 + 5) << Face;
    QTest::newRow("distribution valve right edge") << QPoint(376 + 39, 315 + 7) << Black;
    QTest::newRow("window in the distribution valve's column 40") << QPoint(376 + 40, 315 + 7) << Face;
    QTest::newRow("master cylinder highlight") << QPoint(448 + 30, 322 + 4) << White;
    QTest::newRow("G-valve highlight") << QPoint(520 + 15, 328 + 9) << White;
    QTest::newRow("front caliper piston over the wheel") << QPoint(200 + 9, 332 + 20) << Silver;
    // The caliper's box is 17 pixels wide, columns 0 to 16, so column 18 lies beyond it and shows
    // the wheel.
    QTest::newRow("wheel beside the front caliper") << QPoint(200 + 18, 332 + 20) << White;
    QTest::newRow("rear wheel caliper lower piston") << QPoint(624 + 6, 436 + 25) << Black;
    QTest::newRow("ram foot") << QPoint(656 + 15, 112 + 35) << White;
    QTest::newRow("HCV highlight") << QPoint(584 + 6, 112 + 1) << White;
    QTest::newRow("solenoid body") << QPoint(456 + 20, 200 + 10) << Silver;
    QTest::newRow("restrictor chevron tip") << QPoint(424 + 6, 200 + 8) << Black;
    QTest::newRow("door wire kink") << QPoint(472 + 30, 128 + 20) << Black;
    QTest::newRow("gear wire kink") << QPoint(440 + 20, 104 + 20) << Black;
    // This is the arm top of the "off" picture, (30, 17) in the pedal's box, so the row relies on
    // a new window starting with the brake off.
    QTest::newRow("pedal arm top") << QPoint(64 + 30, 248 + 17) << Black;
    QTest::newRow("linkage line over the operating rod's box") << QPoint(417 + 5, 308) << Black;
}

void tst_Glyphs::diagramPixels()
{
    QFETCH(QPoint, point);
    QFETCH(TColor, expected);
    // No click or state change comes before the grab: the rows describe the window as it looks
    // when it has just been built.
    Model model;
    QCOMPARE(nameOf(model.grabClient().pixel(point)), nameOf(rgbOf(expected)));
}

// The pedal and the operating rod for each brake item, each over Untouched: the picture of the item and
// none of the others, and the whole box cleared in the window's colour.
void tst_Glyphs::brakePictures_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("item");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<TColor>("expected");

    struct Row {
        const char *name;
        const char *box;
        BrakeItem item;
        QPoint point;
        TColor expected;
    };
    // The three pictures are told apart by points that only one of them draws: the pedal's arm top
    // is at (30, 17) for off, (16, 25) for soft and (4, 35) for hard. The absent ones are expected
    // as Face, not Untouched, because the drawing clears its whole box first. Rows with no item in
    // their name look at parts meant to be the same for all three, and take different items in
    // turn. The push rod is one pixel high: row 60 is black, rows 59 and 61 are Face.
    static const Row Rows[] = {
        { "pedal off: arm top", "BrakePedalImage", Off, { 30, 17 }, Black },
        { "pedal off: joint", "BrakePedalImage", Off, { 50, 60 }, Black },
        { "pedal off: pad", "BrakePedalImage", Off, { 38, 13 }, Black },
        { "pedal off: no soft arm top", "BrakePedalImage", Off, { 16, 25 }, Face },
        { "pedal off: no hard arm top", "BrakePedalImage", Off, { 4, 35 }, Face },
        { "pedal soft: arm top", "BrakePedalImage", Soft, { 16, 25 }, Black },
        { "pedal soft: joint", "BrakePedalImage", Soft, { 40, 60 }, Black },
        { "pedal soft: no off arm top", "BrakePedalImage", Soft, { 30, 17 }, Face },
        { "pedal soft: no hard arm top", "BrakePedalImage", Soft, { 4, 35 }, Face },
        { "pedal hard: arm top", "BrakePedalImage", Hard, { 4, 35 }, Black },
        { "pedal hard: joint", "BrakePedalImage", Hard, { 30, 60 }, Black },
        { "pedal hard: pad", "BrakePedalImage", Hard, { 20, 40 - 1 }, Black },
        { "pedal hard: no off arm top", "BrakePedalImage", Hard, { 30, 17 }, Face },
        { "pedal hard: no soft pad", "BrakePedalImage", Hard, { 25, 20 }, Face },
        { "pedal: arm near the floor pivot", "BrakePedalImage", Soft, { 40, 78 }, Black },
        { "pedal: one-pixel push rod", "BrakePedalImage", Off, { 70, 60 }, Black },
        { "pedal: above the push rod", "BrakePedalImage", Off, { 70, 59 }, Face },
        { "pedal: below the push rod", "BrakePedalImage", Off, { 70, 61 }, Face },
        { "pedal: push rod to the box's edge", "BrakePedalImage", Hard, { 80, 60 }, Black },
        { "pedal: cleared corner", "BrakePedalImage", Off, { 80, 80 }, Face },
        { "pedal: cleared first pixel", "BrakePedalImage", Off, { 0, 0 }, Face },
        { "rod off: lever bottom", "BrakeOperatingRod", Off, { 15, 54 }, Black },
        { "rod off: no soft lever bottom", "BrakeOperatingRod", Off, { 22, 57 }, Face },
        { "rod off: no hard lever bottom", "BrakeOperatingRod", Off, { 28, 54 }, Face },
        { "rod off: top right pivot", "BrakeOperatingRod", Off, { 28, 2 }, Black },
        { "rod soft: lever bottom", "BrakeOperatingRod", Soft, { 22, 57 }, Black },
        { "rod soft: no off lever bottom", "BrakeOperatingRod", Soft, { 15, 54 }, Face },
        { "rod soft: no hard lever bottom", "BrakeOperatingRod", Soft, { 28, 54 }, Face },
        { "rod soft: no off top right pivot", "BrakeOperatingRod", Soft, { 28, 2 }, Face },
        { "rod hard: lever bottom", "BrakeOperatingRod", Hard, { 28, 54 }, Black },
        { "rod hard: no off lever bottom", "BrakeOperatingRod", Hard, { 15, 54 }, Face },
        { "rod hard: no soft lever bottom", "BrakeOperatingRod", Hard, { 22, 57 }, Face },
        { "rod: upper plunger stroke", "BrakeOperatingRod", Off, { 2, 25 }, Black },
        { "rod: lower plunger stroke", "BrakeOperatingRod", Off, { 2, 43 }, Black },
        { "rod: between the plunger strokes", "BrakeOperatingRod", Off, { 2, 34 }, Face },
        { "rod: push rod to the box's edge", "BrakeOperatingRod", Soft, { 30, 38 }, Black },
        { "rod: fixed bottom pivot", "BrakeOperatingRod", Hard, { 3, 56 }, Black },
        { "rod: one-pixel linkage stub", "BrakeOperatingRod", Soft, { 2, 12 }, Black },
        { "rod: above the linkage stub", "BrakeOperatingRod", Soft, { 2, 11 }, Face },
        { "rod: cleared corner", "BrakeOperatingRod", Off, { 0, 59 }, Face },
        { "rod: cleared top right", "BrakeOperatingRod", Hard, { 30, 0 }, Face },
    };
    // The column was declared as int, so the item has to be converted here; streaming the enum
    // itself would not match the column's type.
    for (const Row &row : Rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.box) << int(row.item) << row.point << row.expected;
}

void tst_Glyphs::brakePictures()
{
    QFETCH(QString, box);
    QFETCH(int, item);
    QFETCH(QPoint, point);
    QFETCH(TColor, expected);
    BareGlyph glyph(box);
    // Must be set before the rendering, since the paint handler reads it at that moment.
    glyph.shown.brakeItem = item;
    QCOMPARE(nameOf(drawnAlone(&glyph.box).pixel(point)), nameOf(rgbOf(expected)));
}

// Drawing one item's picture over another's leaves exactly the new picture, all over the box.
void tst_Glyphs::brakePictureReplacesThePrevious_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // Indexed by the item's number, so the names have to stand in the order of the enum's values:
    // hard is 0, soft is 1, off is 2. A change in the enum means a change here and in the pictures
    // array of the test.
    const char *const ItemNames[] = { "hard", "soft", "off" };
    // Two boxes with three starting items and two other items each give twelve rows. Going from an
    // item to itself is skipped, as there would be no old picture to erase.
    for (const char *box : { "BrakePedalImage", "BrakeOperatingRod" })
        for (int from : { int(Hard), int(Soft), int(Off) })
            for (int to : { int(Hard), int(Soft), int(Off) })
                if (from != to)
                    QTest::addRow("%s %s to %s", box, ItemNames[from], ItemNames[to])
                        << QString::fromLatin1(box) << from << to;
}

void tst_Glyphs::brakePictureReplacesThePrevious()
{
    QFETCH(QString, box);
    QFETCH(int, from);
    QFETCH(int, to);
    BareGlyph glyph(box);
    const bool pedal = box == QLatin1String("BrakePedalImage");
    // Uses the same order as ItemNames, hard, soft, off, because from and to serve as indexes.
    const QStringList pictures[] = { pedal ? drawn::PedalHard : drawn::RodHard,
        pedal ? drawn::PedalSoft : drawn::RodSoft, pedal ? drawn::PedalOff : drawn::RodOff };
    // If two pictures were equal, leftovers of the old one could not be noticed and the comparison
    // at the end would prove nothing.
    QVERIFY(pictures[from] != pictures[to]);

    glyph.shown.brakeItem = from;
    const QImage previous = drawnAlone(&glyph.box);
    // Checks the starting picture first, so that a failure further down is about the replacement
    // and not about a wrong first drawing.
    QCOMPARE(drawn::lettersOf(previous), pictures[from]);
    glyph.shown.brakeItem = to;
    // The second drawing lands on the first picture instead of a clean background. Any pixel that
    // the drawing fails to clear keeps the old stroke and shows up in the letters. From off to
    // soft, for example, the old arm top at (30, 17) has to turn back to the window's colour.
    QCOMPARE(drawn::lettersOf(drawnOver(previous, &glyph.box)), pictures[to]);
}

// The solenoid's fill and the wires' pen colour: drawn directly, the new colour is on the screen at once
// and no pixel of the old one remains; a later paint draws the same.
void tst_Glyphs::stateColours_data()
{
    // Holds a StateGlyph as an int, which the test uses as an index into its list of drawings.
    QTest::addColumn<int>("glyph");
    QTest::addColumn<TColor>("colour");
    QTest::addColumn<QPoint>("point");

    QTest::newRow("solenoid energised") << int(Solenoid) << Red << QPoint(20, 10);
    QTest::newRow("solenoid released") << int(Solenoid) << Silver << QPoint(20, 10);
    // The block and the body are separate shapes, so each gets a point of its own: (4, 10) lies in
    // the block, (20, 10) in the body. The wires are probed in the same way, once on the line and
    // once on the ellipse.
    QTest::newRow("solenoid block energised") << int(Solenoid) << Red << QPoint(4, 10);
    QTest::newRow("door wire red") << int(DoorWire) << Red << QPoint(30, 20);
    QTest::newRow("door wire ellipse red") << int(DoorWire) << Red << QPoint(33, 25);
    QTest::newRow("door wire black") << int(DoorWire) << Black << QPoint(30, 20);
    QTest::newRow("gear wire red") << int(GearWire) << Red << QPoint(20, 20);
    QTest::newRow("gear wire ellipse red") << int(GearWire) << Red << QPoint(0, 20);
    QTest::newRow("gear wire black") << int(GearWire) << Black << QPoint(20, 20);
}

// Goes through a full change of state for one glyph: draw the other colour, look, draw the wanted
// colour, look again, then compare with a clean drawing and with an ordinary paint of the window.
void tst_Glyphs::stateColours()
{
    QFETCH(int, glyph);
    QFETCH(TColor, colour);
    QFETCH(QPoint, point);
    Model model;
    // Drawing directly on the screen needs a window that is really shown there. The wait gives up
    // after its timeout, and that fails the row instead of letting it compare pixels of a window
    // that has not appeared.
    QVERIFY(QTest::qWaitForWindowExposed(model.frm));
    TfrmMain *f = model.frm;
    // Each glyph keeps its colour in a different field of the form and has its own drawing method.
    // Bundling the two with the box lets one test body serve all three.
    struct Drawing {
        tk::TPaintBox *box;
        std::function<void(TColor)> setColour;
        void (TfrmMain::*draw)();
    };
    // The entries have to follow the order of StateGlyph, solenoid, door wire, gear wire, because
    // the row's number picks the entry.
    const Drawing drawings[] = {
        { f->SolenoidValve, [f](TColor c) { f->SolenoidColor = c; }, &TfrmMain::DrawSolenoidValve },
        { f->InteriorLightsToSolenoidWire, [f](TColor c) { f->InteriorLightsWireColor = c; },
            &TfrmMain::DrawSolenoidWire },
        { f->GearShiftToSolenoidWire, [f](TColor c) { f->GearShiftWireColor = c; },
            &TfrmMain::DrawGearShiftWire },
    };
    const Drawing &drawing = drawings[glyph];
    // Picks the colour of the glyph's opposite state. For red that is silver on the solenoid and
    // black on a wire; for silver or black it is red. Black would not do for the solenoid: its
    // outline is black in both states, so the later search for leftovers would find it every time.
    const TColor otherColour = colour == Red ? (glyph == Solenoid ? Silver : Black) : Red;

    drawing.setColour(otherColour);
    // Kept as the old picture that the new colour is drawn over further down.
    const QImage before = drawnAlone(drawing.box);
    (f->*drawing.draw)();
    // Makes sure that the old colour really was on the screen. Without this look, the check after
    // the change could pass on a glyph that had the wanted colour all along.
    QCOMPARE(nameOf(model.screenClient().pixel(drawing.box->pos() + point)), nameOf(rgbOf(otherColour)));

    drawing.setColour(colour);
    (f->*drawing.draw)();
    // The test lets no events run between the drawing call and this look, so the colour has to
    // come from the direct drawing and not from a later paint.
    QCOMPARE(nameOf(model.screenClient().pixel(drawing.box->pos() + point)), nameOf(rgbOf(colour)));
    const QImage fresh = drawnAlone(drawing.box);
    QCOMPARE(nameOf(fresh.pixel(point)), nameOf(rgbOf(colour)));
    // The fill or pen colour may be used in several strokes. One point would miss a stroke that
    // still has the old colour; searching the whole picture does not.
    QVERIFY(!hasPixel(fresh, otherColour));
    // Drawn over the old picture, the result must equal the one drawn over Untouched. That holds
    // only if the new drawing covers every pixel the old one had written, since the wires do not
    // clear their boxes.
    QVERIFY(drawnOver(before, drawing.box) == fresh);
    QCOMPARE(nameOf(model.grabClient().pixel(drawing.box->pos() + point)), nameOf(rgbOf(colour)));
}

// Drawing leaves the solenoid's box with a white two-pixel pen; the next drawing still outlines in black,
// one pixel wide.
void tst_Glyphs::solenoidAfterItsOwnHighlight()
{
    BareGlyph solenoid(QStringLiteral("SolenoidValve"));
    // The picture is of no interest here. The call is made for the pen it leaves in the box.
    drawnAlone(&solenoid.box);
    const tk::TPen &pen = solenoid.box.canvasState().Pen;
    // These two checks hold the test's starting condition. Should the drawing one day end with
    // another pen, the rest would no longer test anything about leftovers, and this fails to say
    // so.
    QCOMPARE(pen.Width, 2);
    QCOMPARE(pen.Color, White);

    // Another fill colour shows that the second drawing sets the brush again too, and makes fill
    // and outline easy to tell apart next to each other.
    solenoid.shown.solenoid = Red;
    const QImage picture = drawnAlone(&solenoid.box);
    // Columns 0 and 8 are the left edges of the block and the body, columns 1 and 9 the fill right
    // beside them. With the pen still white the edges would not be black, and with it still two
    // pixels wide the outline could spill into the column that has to be red.
    QCOMPARE(nameOf(picture.pixel(0, 10)), nameOf(rgbOf(Black)));
    QCOMPARE(nameOf(picture.pixel(1, 10)), nameOf(rgbOf(Red)));
    QCOMPARE(nameOf(picture.pixel(8, 10)), nameOf(rgbOf(Black)));
    QCOMPARE(nameOf(picture.pixel(9, 10)), nameOf(rgbOf(Red)));
}

// Calipers, valves, master cylinder, rams, HCVs, restrictors and reservoir draw the same whatever the
// brake item, the engine and the accumulators.
void tst_Glyphs::staticGlyphsIgnoreState()
{
    Model model;
    TfrmMain *f = model.frm;
    std::vector<QImage> before;
    // The pictures are stored in the order of StaticGlyphs, since the loop at the end pairs them
    // up by index.
    for (const QString &name : StaticGlyphs)
        before.push_back(drawnAlone(paintBox(model, name)));

    // The state is changed after the first pictures and on the same window, so both sets come from
    // the same boxes and any difference must come from the state. The engine, accumulators,
    // pressures and solenoid colour are set straight in the form's fields, without starting a run.
    SelectItem(f->BrakePedal, Hard);
    f->EngineRunning = true;
    f->AccumulatorsFull = true;
    f->AccPressure = f->SystemPressure = 2500;
    f->SolenoidColor = Red;
    // Whole images are compared, and the glyph's name is the failure message, because the loop
    // would otherwise not tell which box differed.
    for (int i = 0; i < StaticGlyphs.size(); ++i)
        QVERIFY2(drawnAlone(paintBox(model, StaticGlyphs[i])) == before[i], qPrintable(StaticGlyphs[i]));
}

// Hiding and showing the window repaints every glyph in its current state.
void tst_Glyphs::repaintAfterCovering()
{
    Model model;
    QVERIFY(QTest::qWaitForWindowExposed(model.frm));
    TfrmMain *f = model.frm;
    // Brings the glyphs with state away from their picture at rest. A repaint that used defaults
    // instead of the current state would then be visible.
    SelectItem(f->BrakePedal, Soft);
    f->DrawBrakePedal();
    f->DrawBrakeOperatingRod();
    f->SolenoidColor = Red;
    f->DrawSolenoidValve();
    f->InteriorLightsWireColor = Red;
    f->DrawSolenoidWire();
    f->GearShiftWireColor = Red;
    f->DrawGearShiftWire();
    // The brake choice also lowered the system gauge; let its label repaint before comparing.
    model.clock.processMessages();
    // The reference picture: what the direct drawings above have left on the screen, before the
    // window is hidden.
    const QImage drawn = model.screenClient();

    f->hide();
    // Events are processed after hiding and again after showing, so that both changes take effect
    // and the paint that follows the showing has been done before the screen is read.
    model.clock.processMessages();
    f->show();
    model.clock.processMessages();
    const QImage repainted = model.screenClient();
    // Two null images compare as equal, so without this check a failed reading of the screen would
    // pass the comparison below.
    QVERIFY(!repainted.isNull());
    QVERIFY(repainted == drawn);
    // A fresh rendering draws every glyph the same (the gauges' look follows the focus, so compare
    // the paint boxes).
    const QImage grabbed = model.grabClient();
    // Cutting out each box's area keeps the gauges out of the comparison. A box's geometry is
    // relative to its parent, so it serves as an area of the client picture for boxes placed
    // directly on the client area.
    for (const tk::TPaintBox *box : f->clientArea()->findChildren<tk::TPaintBox *>())
        QVERIFY2(grabbed.copy(box->geometry()) == drawn.copy(box->geometry()), qPrintable(box->objectName()));
    // The equal pictures above would also be equal if none of the state had been drawn. These
    // points show that the red solenoid, the red gear wire and the soft pedal's arm top at (16,
    // 25) are really in them.
    QCOMPARE(nameOf(repainted.pixel(f->SolenoidValve->pos() + QPoint(20, 10))), nameOf(rgbOf(Red)));
    QCOMPARE(nameOf(repainted.pixel(f->GearShiftToSolenoidWire->pos() + QPoint(20, 20))), nameOf(rgbOf(Red)));
    QCOMPARE(nameOf(repainted.pixel(f->BrakePedalImage->pos() + QPoint(16, 25))), nameOf(rgbOf(Black)));
}

// Markers are clipped by their own box and by their pipe: the 4-pixel-high markers of the 6-pixel pipe
// lose the bottom row of their arrow, and a marker below the end of its pipe shows nothing until it
// moves in.
void tst_Glyphs::clippedMarkers()
{
    Model model;
    TfrmMain *f = model.frm;

    tk::TPanel *narrow = f->panelOf(Pipe::FrontRatTrapToReservoir2);
    const TBubble *first = f->listOf(Pipe::FrontRatTrapToReservoir2)->first();
    // The arrow has five rows, so a box four pixels high is what cuts off the last one. The
    // expected rows below stand on this height.
    QCOMPARE(first->height(), 4);
    // The left-pointing arrow is 3 x 5 with its tip at row 2; the box shows its first four rows (the fifth
    // would fall on the panel's dark bottom edge).
    const QImage marker = narrow->grab(QRect(first->pos(), QSize(3, 4))).toImage();
    const QStringList arrowRows { "..#", ".##", "###", ".##" };
    // The condition works both ways: a pixel marked '#' has to be gray and one marked '.' must not
    // be. A missing pixel and an extra one both fail, while the pipe's own colour under the dots
    // is left open.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x)
            QVERIFY2((marker.pixel(x, y) == rgbOf(tk::clGray)) == (arrowRows[y][x] == '#'),
                qPrintable(QStringLiteral("arrow pixel %1,%2").arg(x).arg(y)));

    // A marker draws nothing beyond its box: in a narrow pipe of another colour, the arrow's fifth row
    // would otherwise fall on the panel's bottom edge.
    QWidget host;
    // A red marker in a yellow pipe stands out from the panel's edges, whatever shade those have.
    // The pipe is declared after the host and the marker after the pipe, so they are destroyed
    // from the inside out and no parent deletes a child that lives on the stack.
    tk::TPanel redPipe(&host, tk::clYellow);
    redPipe.setGeometry(0, 0, 40, 6);
    TBubble red(nullptr, &redPipe, tk::clRed, FlowDirection::Left, 0, 6, 10);
    const QImage pipe = redPipe.grab().toImage();
    // The panel is 6 pixels high, so row 5 is its bottom row. The whole width is searched so that
    // the check does not depend on where the marker stands.
    for (int x = 0; x < redPipe.width(); ++x)
        QVERIFY2(
            pipe.pixel(x, 5) != rgbOf(tk::clRed), qPrintable(QStringLiteral("bottom edge at %1").arg(x)));
    // Shows that the marker was drawn at all. An empty pipe would pass the loop above just as
    // well.
    QCOMPARE(nameOf(pipe.pixel(12, 3)), nameOf(rgbOf(tk::clRed))); // the arrow's fourth row shows

    tk::TPanel *shortPipe = f->panelOf(Pipe::HCVToLPRestrictor);
    const TBubble *outside = f->listOf(Pipe::HCVToLPRestrictor)->first();
    // The marker's top equals the panel's height, so it begins on the first row below the panel
    // and none of it can be seen.
    QCOMPARE(outside->y(), shortPipe->height());
    // The row next to the bottom one, in the middle column of the marker's arrow. The same point
    // is read before and after the move, so its change from white to gray can only come from the
    // marker moving into view.
    const QPoint tipInView(outside->x() + 2, shortPipe->height() - 2);
    QCOMPARE(nameOf(shortPipe->grab().toImage().pixel(tipInView)), nameOf(rgbOf(White)));
    f->MovePipe(Pipe::HCVToLPRestrictor, FlowDirection::Up);
    QCOMPARE(nameOf(shortPipe->grab().toImage().pixel(tipInView)), nameOf(rgbOf(tk::clGray)));
}

// A click redraws the pedal, the rod, the solenoid and the wires on the screen at once, before any paint
// event: the new picture's pixels are there and the old picture's are gone.
void tst_Glyphs::clicksRedrawAtOnce_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<TColor>("expected");

    struct Row {
        const char *name;
        QStringList steps;
        const char *box;
        QPoint point;
        TColor expected;
    };
    // The points are those of the glyph and brake tables above. Many rows pair up, one looking for
    // a stroke of the new picture and one for the gap left by the old. "Off again" needs two steps
    // because the window starts with the brake off, so only a detour shows that the hard picture
    // is erased. The solenoid rows follow one chain: red after the start, silver once the gear is
    // in D/R, red again when the doors are opened in D/R.
    const Row Rows[] = {
        { "pedal hard: arm top", { "brake = Hard" }, "BrakePedalImage", { 4, 35 }, Black },
        { "pedal hard: off arm top gone", { "brake = Hard" }, "BrakePedalImage", { 30, 17 }, Face },
        { "pedal soft: arm top", { "brake = Soft" }, "BrakePedalImage", { 16, 25 }, Black },
        { "pedal off again: arm top", { "brake = Hard", "brake = Off" }, "BrakePedalImage", { 30, 17 },
            Black },
        { "pedal off again: hard arm top gone", { "brake = Hard", "brake = Off" }, "BrakePedalImage",
            { 4, 35 }, Face },
        { "rod hard: lever bottom", { "brake = Hard" }, "BrakeOperatingRod", { 28, 54 }, Black },
        { "rod hard: off lever bottom gone", { "brake = Hard" }, "BrakeOperatingRod", { 15, 54 }, Face },
        { "rod soft: lever bottom", { "brake = Soft" }, "BrakeOperatingRod", { 22, 57 }, Black },
        { "rod off again: lever bottom", { "brake = Soft", "brake = Off" }, "BrakeOperatingRod", { 15, 54 },
            Black },
        { "rod, engine running: lever bottom", { "engine.start", "brake = Hard" }, "BrakeOperatingRod",
            { 28, 54 }, Black },
        { "solenoid energised at the start", { "engine.start" }, "SolenoidValve", { 20, 10 }, Red },
        { "solenoid released in D/R", { "engine.start", "gear = D/R" }, "SolenoidValve", { 20, 10 }, Silver },
        { "solenoid energised by the doors", { "engine.start", "gear = D/R", "doors = Open" },
            "SolenoidValve", { 20, 10 }, Red },
        { "gear wire red at the start", { "engine.start" }, "GearShiftToSolenoidWire", { 20, 20 }, Red },
        { "gear wire black in D/R", { "engine.start", "gear = D/R" }, "GearShiftToSolenoidWire", { 20, 20 },
            Black },
        { "gear wire red in P/N again", { "engine.start", "gear = D/R", "gear = P/N" },
            "GearShiftToSolenoidWire", { 20, 20 }, Red },
        { "door wire red with the doors open", { "engine.start", "doors = Open" },
            "InteriorLightsToSolenoidWire", { 30, 20 }, Red },
        { "door wire black with the doors closed", { "engine.start", "doors = Open", "doors = Closed" },
            "InteriorLightsToSolenoidWire", { 30, 20 }, Black },
    };
    for (const Row &row : Rows)
        QTest::newRow(row.name) << row.steps << QString::fromLatin1(row.box) << row.point << row.expected;
}

void tst_Glyphs::clicksRedrawAtOnce()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, box);
    QFETCH(QPoint, point);
    QFETCH(TColor, expected);
    SilentModel model;
    // Comes before the steps, because a drawing made by a click can only reach the screen once the
    // window is shown.
    QVERIFY(QTest::qWaitForWindowExposed(model.frm));
    // Carries out the steps in their order, each one starting from the state the previous one
    // left.
    perform(model, steps);
    // Turns the point in the box into a point in the client area. The box is looked up by name in
    // this window, as the row knows only the name.
    const QPoint onScreen = paintBox(model, box)->pos() + point;
    QCOMPARE(nameOf(model.screenClient().pixel(onScreen)), nameOf(rgbOf(expected)));
}

// The brake linkage lies above the operating rod's box: its one-pixel line crosses the rod where the rod's
// own picture leaves the window colour.
void tst_Glyphs::linkageCrossesTheRod()
{
    Model model;
    // The crossing point was chosen for the hard picture. With another item the rod's own strokes
    // may lie elsewhere, and the point would have to be checked anew.
    SelectItem(model.frm->BrakePedal, Hard);
    tk::TPaintBox *rod = model.frm->BrakeOperatingRod;
    const QPoint crossing(15, 12); // in the rod's box, right of the "Hard" joint and left of its lever
    // Rules out the rod itself as the source of the line: drawn alone, it clears this pixel to the
    // window's colour. The black found there in the whole window then has to come from something
    // lying above the box.
    QCOMPARE(nameOf(drawnAlone(rod).pixel(crossing)), nameOf(rgbOf(Face)));
    QCOMPARE(nameOf(model.grabClient().pixel(rod->pos() + crossing)), nameOf(rgbOf(Black)));
}

// The whole pedal, rod and wire pictures, pixel by pixel, against the pictures in drawnpictures.h.
void tst_Glyphs::wholePictures_data()
{
    // Complements the point tables: those name the detail that is wrong, these catch a stray or
    // missing pixel anywhere in the box. Where two glyphs share a drawing, only one of them has a
    // row.
    QTest::addColumn<QString>("box");
    // This table carries the enum itself, unlike the int column of brakePictures_data, so the rows
    // stream it without a cast and the test converts it.
    QTest::addColumn<BrakeItem>("item");
    QTest::addColumn<QStringList>("expected");

    // The first value is a plain string literal; Qt Test turns it into a QString when it is
    // streamed, which fits the column's type.
    QTest::newRow("pedal hard") << "BrakePedalImage" << Hard << drawn::PedalHard;
    QTest::newRow("pedal soft") << "BrakePedalImage" << Soft << drawn::PedalSoft;
    QTest::newRow("pedal off") << "BrakePedalImage" << Off << drawn::PedalOff;
    QTest::newRow("rod hard") << "BrakeOperatingRod" << Hard << drawn::RodHard;
    QTest::newRow("rod soft") << "BrakeOperatingRod" << Soft << drawn::RodSoft;
    QTest::newRow("rod off") << "BrakeOperatingRod" << Off << drawn::RodOff;
    // From here on the item has no effect on the drawing. It is given as Off because each row must
    // fill all the columns. Colours come from the defaults of Shown, so the wires are expected in
    // black and the solenoid in silver.
    QTest::newRow("door wire") << "InteriorLightsToSolenoidWire" << Off << drawn::DoorWire;
    QTest::newRow("gear wire") << "GearShiftToSolenoidWire" << Off << drawn::GearWire;
    QTest::newRow("ram") << "Ram_Right" << Off << drawn::Ram;
    QTest::newRow("height control valve") << "HCV_Right" << Off << drawn::HeightControlValve;
    QTest::newRow("solenoid valve") << "SolenoidValve" << Off << drawn::SolenoidValve;
    QTest::newRow("restrictor") << "RestrictorHighPressure" << Off << drawn::Restrictor;
    QTest::newRow("reservoir") << "Reservoir" << Off << drawn::Reservoir;
    QTest::newRow("accumulator valve") << "FrontAccValve" << Off << drawn::AccumulatorValve;
    QTest::newRow("front caliper") << "RightFrontCaliper" << Off << drawn::FrontCaliper;
    QTest::newRow("rear caliper") << "RightRearCaliper" << Off << drawn::RearCaliper;
    QTest::newRow("rear wheel caliper") << "RightRearWheelCaliper" << Off << drawn::RearWheelCaliper;
    QTest::newRow("master cylinder") << "MasterCylinder" << Off << drawn::MasterCylinder;
    QTest::newRow("distribution valve") << "UpperDistributionValve" << Off << drawn::DistributionValve;
    QTest::newRow("G-valve") << "GValve" << Off << drawn::GValve;
}

void tst_Glyphs::wholePictures()
{
    QFETCH(QString, box);
    QFETCH(BrakeItem, item);
    QFETCH(QStringList, expected);
    BareGlyph glyph(box);
    glyph.shown.brakeItem = int(item);
    const QStringList drawnRows = drawn::lettersOf(drawnAlone(&glyph.box));
    // For lists, QCOMPARE reports just the first row that differs. Printing the whole drawn
    // picture beforehand shows the shape of the mistake; noquote keeps the line breaks from being
    // escaped.
    if (drawnRows != expected)
        qInfo().noquote() << "drawn:\n" + drawnRows.join(QLatin1Char('\n'));
    QCOMPARE(drawnRows, expected);
}

// Creates the application object before any test runs, which the widgets of BareGlyph and Model
// need. The moc file is included after it because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(tst_Glyphs)
#include "tst_glyphs.moc"
