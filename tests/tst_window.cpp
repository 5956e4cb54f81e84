// The main window as it starts: layout, defaults, hints, menus, About box and the close sequence.
#include "support/messageprobe.h"
#include "support/model.h"
#include "support/radioframe.h"

#include "glyphs/pictures.h"
#include "toolkit/application.h"

#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <memory>

// Drives the hydraulic system's main window the way a user would and reads back what its widgets
// show. Qt Test calls the private slots one by one, and a slot with a _data partner runs once for
// each row of that table. Functions that change the window build a Model of their own, act through
// hover(), clicks or the model's clock, and then compare texts, pixels and state. Three table
// tests, everyHintText(), layoutPixels() and radioItemsLieInsideTheFrame(), take the one Model
// behind shared() instead, so they must leave it as they found it: later rows and functions meet
// the same window. Modal boxes need their answer scheduled on the clock before they are opened.
class tst_Window : public QObject {
    Q_OBJECT
private slots:
    // One model serves the read-only table tests; it must go before the application does.
    void cleanupTestCase() { shared_.reset(); }
    void defaults();
    void hintRouting_data();
    void hintRouting();
    void hintOfLampAndLightPairs();
    void hintFollowsAGrowingAndShrinkingAccumulator();
    void hintFollowsTheInteriorLightPair();
    void tooltipsShowTheShortPart_data();
    void tooltipsShowTheShortPart();
    void everyHintText_data();
    void everyHintText();
    void shrunkShapeShowsWhatLiesBeneath_data();
    void shrunkShapeShowsWhatLiesBeneath();
    void layoutPixels_data();
    void layoutPixels();
    void radioItemsLieInsideTheFrame_data();
    void radioItemsLieInsideTheFrame();
    void clickOnADrawnIndicatorChoosesItsItem_data();
    void clickOnADrawnIndicatorChoosesItsItem();
    void chosenItemShowsWhileItsHandlerRuns_data();
    void chosenItemShowsWhileItsHandlerRuns();
    void itemTooLongForItsGroupIsSetNarrow();
    void groupSignalsEachNewChoice_data();
    void groupSignalsEachNewChoice();
    void picturesShowUnscaledOnTheirPlace();
    void statusBarSpansTheWindow();
    void statusBarNeverResizesTheWindow();
    void controlsAtStart();
    void focusOrder();
    void menus();
    void aboutBoxIsModalAndClosesWithOk_data();
    void aboutBoxIsModalAndClosesWithOk();
    void aboutBoxFrames_data();
    void aboutBoxFrames();
    void aboutBoxComponentsInPlace();
    void reactivationChangesNothing();
    void closeSequence_data();
    void closeSequence();
    void paletteIsFusionsOwn();
    void widgetsOfEveryWindowShareOnePalette();
    void menuBarExtensionArrowIsFusionsOwn_data();
    void menuBarExtensionArrowIsFusionsOwn();

private:
    // The reference ends with cleanupTestCase(), which resets the holder after the last test
    // function, so a caller uses it within its own run and keeps nothing from it.
    Model &shared() { return shared_.get(); }
    SharedModel shared_;
};

namespace {
// Gives the window's background as an opaque QRgb, the type of the colour column in
// layoutPixels_data(), so that a row can state "nothing is drawn here" beside the rows with fixed
// colours.
QRgb btnFace()
{
    return tk::toQColor(tk::clBtnFace).rgb();
}
} // namespace

void tst_Window::defaults()
{
    Model model;
    TfrmMain *f = model.frm;
    QCOMPARE(f->windowTitle(), QStringLiteral("Maltrey Corvane Hydraulic System"));
    QCOMPARE(f->AccPressure, 1000);
    QCOMPARE(f->SystemPressure, 1000);
    QVERIFY(f->WarningLampsOff && f->DoorsClosed && f->GearInPark && f->SlowLevelling);
    QVERIFY(!f->FastLevelling && !f->EngineRunning && !f->AccumulatorsFull);
    QCOMPARE(f->SolenoidColor, tk::clSilver);
    QCOMPARE(f->BootLoadLevel, 0);
    QCOMPARE(f->lblAccumulatorPressure->text(), QStringLiteral("1000"));
    QCOMPARE(f->lblSystemPressure->text(), QStringLiteral("1000"));
    // At this point the labels carry the full figure and the gauges carry it in hundreds: 1000 psi
    // reads "1000" on the label and 10 on the bar.
    QCOMPARE(f->barAccPressure->value(), 10);
    QCOMPARE(f->barSystemPressure->value(), 10);
}

// Points are in client-area pixels. The expected status is the part of a hint after its "|"; a
// hint without a bar, such as "Brake linkage", shows whole, and a component without a hint, like
// the bare window, leaves the status empty.
void tst_Window::hintRouting_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QString>("status");
    QTest::newRow("front accumulator") << QPoint(320, 92)
                                       << "Has a static nitrogen pressure of 1000 psi. It is built up by the "
                                          "hydraulic pumps to 2500 psi when the engine starts.";
    QTest::newRow("caliper without explanation")
        << QPoint(208, 352) << "Front Right Hand Front Wheel Caliper";
    QTest::newRow("bare window") << QPoint(100, 200) << "";
    QTest::newRow("label without hint") << QPoint(200, 492) << "";
    QTest::newRow("pipe panel") << QPoint(330, 131) << "";
    QTest::newRow("marker") << QPoint(313, 130) << "";
    QTest::newRow("wheel") << QPoint(228, 456) << "";
    QTest::newRow("G-valve")
        << QPoint(534, 343)
        << "Limits the pressure to the rear wheel calipers on hard braking to keep the rear "
           "wheels from sliding.";
    QTest::newRow("solenoid valve")
        << QPoint(470, 210)
        << "When this valve is activated, it sends a \"signal pressure\" to the HCVs "
           "putting them in \"Fast Leveling\" mode.";
    QTest::newRow("brake linkage rod") << QPoint(440, 300) << "Brake linkage";
    QTest::newRow("radio group") << QPoint(500, 80) << "";
}

void tst_Window::hintRouting()
{
    QFETCH(QPoint, where);
    QFETCH(QString, status);
    Model model;
    // Fills the status panel first. For the rows that expect an empty text, this is what shows
    // that the second hover clears the old hint; a panel that had been empty from the start would
    // pass without any routing at all.
    model.hover(QPoint(320, 92));
    model.hover(where);
    QCOMPARE(model.frm->StatusPanel0->text(), status);
}

// The two halves differ in their hints: both lamps of a warning pair carry the same text, so
// lighting them must not change the status, while the dark and the lit bulb carry different texts,
// so the status tells which of the two lies under the pointer.
void tst_Window::hintOfLampAndLightPairs()
{
    Model model;
    TfrmMain *f = model.frm;
    const QString frontLamp
        = "This warning lamp on the facia lights up if the pressure in the front circuit is too low.";
    model.hover(QPoint(295, 79));
    QCOMPARE(f->StatusPanel0->text(), frontLamp);
    f->SwitchWarningLampsOn();
    // Leaves the pair for bare window, so that the next hover enters whichever lamp is now shown
    // and does not merely repeat the text left over from before the switch.
    model.hover(QPoint(100, 200));
    model.hover(QPoint(295, 79));
    QCOMPARE(f->StatusPanel0->text(), frontLamp);

    model.hover(QPoint(520, 118));
    QCOMPARE(f->StatusPanel0->text(),
        QStringLiteral("Opening a door puts the interior lights on. This activates the Solenoid valve."));
    // Swaps the pair by hand and leaves the door's handler out, so only the choice of the visible
    // widget under the pointer is tested. hintFollowsTheInteriorLightPair() covers the way through
    // the door.
    f->InteriorLightsOff->hide();
    f->InteriorLightsOn->show();
    model.hover(QPoint(100, 200));
    model.hover(QPoint(520, 118));
    QCOMPARE(f->StatusPanel0->text(), QStringLiteral("Interior Lights"));
}

namespace {
// Must stay equal to the part after the "|" in the FrontAcc row of everyHintText_data(), since the
// status panel shows that part alone.
const QString FrontAccumulatorText = QStringLiteral(
    "Has a static nitrogen pressure of 1000 psi. It is built up by the hydraulic pumps to 2500 psi when the "
    "engine starts.");
} // namespace

// The mouse rests on bare window next to the front accumulator while the engine starts and stops: the status
// bar follows the circle that grows under the pointer (from 24 px on) and shrinks away from it again. (The
// pipes from the pumps cross the circle's box just above and to the right of this point.)
void tst_Window::hintFollowsAGrowingAndShrinkingAccumulator()
{
    Model model;
    TfrmMain *f = model.frm;
    const QPoint resting(330, 111);
    // Works the wanted text out from the figure's size at the moment of the call, so it follows
    // the growth. The box starts at 316,88: at 23 px its last row is 88 + 22 = 110, just above the
    // resting point, and at 24 px it is 111, which takes the point in.
    const auto expected = [&] {
        const QRect circle(f->FrontAcc->pos(), QSize(f->FrontAcc->Width(), f->FrontAcc->Height()));
        return circle.contains(resting) ? FrontAccumulatorText : QString();
    };
    model.hover(resting);
    QCOMPARE(f->StatusPanel0->text(), QString());

    f->btnStartEngine->click(); // from the keyboard: the pointer stays
    bool coveredWhileRising = false;
    // Sixteen steps of 200, the interval that controlsAtStart() reads from TimerPump, make 3200 of
    // clock time. Comparing after each step catches a text that falls behind the circle even once.
    for (int tick = 0; tick < 16; ++tick) {
        model.clock.advance(200);
        coveredWhileRising = coveredWhileRising || !expected().isEmpty();
        QCOMPARE(f->StatusPanel0->text(), expected());
    }
    // Without this the loop could pass for nothing: had the circle never reached the pointer,
    // every wanted text would have been empty and an idle status panel would have matched them
    // all.
    QVERIFY(coveredWhileRising);
    QCOMPARE(f->StatusPanel0->text(), FrontAccumulatorText);

    // During the bleed-down the text may lag one round of message processing behind the circle.
    std::vector<QString> shown, wanted;
    // Has to be in place before the second click, because that click returns only when the
    // pressure is back at 1000. The samples are taken while click() is still running, and each
    // call adds one entry to both lists, which keeps their indexes in step.
    MessageProbe probe([&] {
        shown.push_back(f->StatusPanel0->text());
        wanted.push_back(expected());
    });
    f->btnStartEngine->click();
    probe.stop();
    QCOMPARE(f->AccPressure, 1000);
    QVERIFY(shown.size() > 2);
    // Starts at 1 because each round may also match the wanted text of the round before. If the
    // circle leaves the pointer between rounds 4 and 5, wanted[5] is empty, yet shown[5] may still
    // hold the text of wanted[4]; in round 6 it may not.
    for (std::size_t round = 1; round < shown.size(); ++round)
        QVERIFY2(shown[round] == wanted[round] || shown[round] == wanted[round - 1],
            qPrintable(QStringLiteral("round %1: \"%2\"").arg(round).arg(shown[round])));
    QVERIFY(std::find(shown.begin(), shown.end(), QString()) != shown.end()); // cleared inside the loop
    // Ends the allowance of one round: after this step the text must be gone, with no lag
    // accepted.
    model.clock.advance(0);
    QCOMPARE(f->StatusPanel0->text(), QString());
}

// The lamp of a door opened by keyboard replaces the dark bulb under a resting mouse, and the other way
// round.
void tst_Window::hintFollowsTheInteriorLightPair()
{
    Model model;
    TfrmMain *f = model.frm;
    const QString dark
        = QStringLiteral("Opening a door puts the interior lights on. This activates the Solenoid valve.");
    // The only pointer movement in this test. Each later change of the text must therefore come
    // from the widget under the resting pointer being exchanged.
    model.hover(QPoint(520, 118));
    QCOMPARE(f->StatusPanel0->text(), dark);
    f->btnStartEngine->click();
    SelectItem(f->Doors, DoorsItem::Open);
    model.clock.advance(0);
    QCOMPARE(f->StatusPanel0->text(), QStringLiteral("Interior Lights"));
    SelectItem(f->Doors, DoorsItem::Closed);
    model.clock.advance(0);
    QCOMPARE(f->StatusPanel0->text(), dark);
}

// Components are given by object name. An empty tooltip is an expectation too: wheels, buttons and
// pipes must not pick up a hint from anywhere.
void tst_Window::tooltipsShowTheShortPart_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("accumulator") << "FrontAcc"
                                 << "Front Accumulator";
    QTest::newRow("HCV") << "HCV_Left"
                         << "Left Height Control Valve (HCV)";
    QTest::newRow("no explanation") << "LeftRearWheelCaliper"
                                    << "Left Rear Wheel Caliper";
    QTest::newRow("lit bulb") << "InteriorLightsOn"
                              << "Interior Lights";
    QTest::newRow("lamp pair shares its hint") << "RearAccWarningLampOn"
                                               << "Warning Lamp on Facia for Rear Circuit";
    QTest::newRow("wheel has none") << "Shape4"
                                    << "";
    QTest::newRow("button has none") << "btnStartEngine"
                                     << "";
    QTest::newRow("pipe has none") << "SolenoidSignal2"
                                   << "";
}

void tst_Window::tooltipsShowTheShortPart()
{
    QFETCH(QString, component);
    QFETCH(QString, tooltip);
    Model model;
    // findChild() searches by object name through all levels and finds hidden widgets as well,
    // which the row for the lit bulb needs, since that bulb is not visible at the start. A renamed
    // component gives null and stops at the check below.
    auto *widget = model.frm->clientArea()->findChild<QWidget *>(component);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), tooltip);
}

// Every hint, word for word: the tooltip shows the text before the first "|", the whole text is the hint.
void tst_Window::everyHintText_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("hint");
    // The hint is the raw text as handed to the component: short part, "|", explanation, or the
    // short part alone where there is nothing to explain.
    struct Row {
        const char *component;
        const char *hint;
    };
    static const Row Rows[] = {
        { "FrontAcc",
            "Front Accumulator|Has a static nitrogen pressure of 1000 psi. It is built up by the "
            "hydraulic pumps to 2500 psi when the engine starts." },
        { "RearAcc",
            "Rear Accumulator|Has a static nitrogen pressure of 1000 psi. It is built up by the "
            "hydraulic pumps to 2500 psi when the engine starts." },
        { "RearPump",
            "Rear Hydraulic Pump|Builds up the nitrogen pressure in the rear accumulator to 2500 psi "
            "when the engine runs." },
        { "FrontPump",
            "Front Hydraulic Pump|Builds up the nitrogen pressure in the front accumulator to 2500 "
            "psi when the engine runs." },
        { "Ram_Right",
            "Right Height Control Ram|Pushes the spring seat down when the boot is loaded so that "
            "the car remains its standing height." },
        { "Ram_Left",
            "Left Height Control Ram|Pushes the spring seat down when the boot is loaded so that the "
            "car remains its standing height." },
        { "Reservoir",
            "Hydraulic Fluid Reservoir|Contains the MX363 fluid in two chambers, front and rear." },
        { "HCV_Right",
            "Right Height Control Valve (HCV)|Opens for pressurized fluid to enter the ram when the "
            "boot or the back seats are loaded." },
        { "HCV_Left",
            "Left Height Control Valve (HCV)|Opens for pressurized fluid to enter the ram when the "
            "boot or the back seats are loaded." },
        { "RightFrontCaliper", "Front Right Hand Front Wheel Caliper" },
        { "LeftFrontCaliper", "Front Left Hand Front Wheel Caliper" },
        { "RightRearCaliper", "Rear Right Hand Front Wheel Caliper" },
        { "LeftRearCaliper", "Rear Left Hand Front Wheel Caliper" },
        { "RightRearWheelCaliper", "Right Rear Wheel Caliper" },
        { "LeftRearWheelCaliper", "Left Rear Wheel Caliper" },
        { "MasterCylinder",
            "Master Cylinder|Non-powered circuit. Stepping on the brake pedal presses brake fluid "
            "into the lower pistons of the rear wheel calipers." },
        { "UpperDistributionValve",
            "Upper Distribution Valve|When the brake pedal is pressed, this valve opens for fluid to "
            "enter the pipes for the rear calipers on the front wheels." },
        { "LowerDistributionValve",
            "Lower Distribution Valve|This valve opens for fluid to the front calipers on the front "
            "wheels and the upper pistons in the rear wheel calipers." },
        { "FrontAccValve",
            "Front Accumulator Valve|When the pressure in the accumulators reaches 2500 psi, the "
            "valve opens and lets the fluid return unpressured to the reservoir." },
        { "RearAccValve",
            "Rear Accumulator Valve|When the pressure in the accumulators reaches 2500 psi, the "
            "valve opens and lets the fluid return unpressured to the reservoir." },
        { "SolenoidValve",
            "Solenoid Valve|When this valve is activated, it sends a \"signal pressure\" to the HCVs "
            "putting them in \"Fast Leveling\" mode." },
        { "RestrictorLowPressure",
            "Low Pressure Restrictor|Ensures that the fluid is not pressurized when it enters the "
            "return pipe." },
        { "RestrictorHighPressure",
            "High Pressure Restrictor|Slows down the movement of the fluid before it enters the "
            "solenoid valve." },
        { "InteriorLightsOn", "Interior Lights" },
        { "InteriorLightsOff",
            "Interior Lights|Opening a door puts the interior lights on. This activates the Solenoid "
            "valve." },
        { "BrakeOperatingRod", "Brake linkage" },
        { "FrontAccWarningLampOff",
            "Warning Lamp on Facia for Front Circuit|This warning lamp on the facia lights up if the "
            "pressure in the front circuit is too low." },
        { "FrontAccWarningLampOn",
            "Warning Lamp on Facia for Front Circuit|This warning lamp on the facia lights up if the "
            "pressure in the front circuit is too low." },
        { "RearAccWarningLampOff",
            "Warning Lamp on Facia for Rear Circuit|This warning lamp on the facia lights up if the "
            "pressure in the rear circuit is too low." },
        { "RearAccWarningLampOn",
            "Warning Lamp on Facia for Rear Circuit|This warning lamp on the facia lights up if the "
            "pressure in the rear circuit is too low." },
        { "GValve",
            "Deceleration conscious pressure limiting valve (G-valve)|Limits the pressure to the "
            "rear wheel calipers on hard braking to keep the rear wheels from sliding." },
    };
    // The component's name is also the row's tag, so a failure names the component. The literals
    // are plain ASCII; a character outside Latin-1 would not survive fromLatin1().
    for (const Row &row : Rows)
        QTest::newRow(row.component) << QString::fromLatin1(row.component) << QString::fromLatin1(row.hint);
}

void tst_Window::everyHintText()
{
    QFETCH(QString, component);
    QFETCH(QString, hint);
    QWidget *widget = shared().frm->clientArea()->findChild<QWidget *>(component);
    QVERIFY(widget);
    QCOMPARE(tk::hintOf(widget), hint);
    // section() with 0 and 0 gives everything before the first bar, and the whole text where there
    // is none: "Brake linkage" stays "Brake linkage", while "Master Cylinder|Non-powered..."
    // becomes "Master Cylinder".
    QCOMPARE(widget->toolTip(), hint.section(QLatin1Char('|'), 0, 0));
}

namespace {
// What the user gets at a point of the client area: the status hint and the tooltip.
struct PointReading {
    QString status;
    QString tooltip;
    // Compares member by member, so two readings agree only if the status and the tooltip both do.
    bool operator==(const PointReading &) const = default;
};

// Leaves the pointer on the given point. It first passes over bare window, so the status comes
// from entering the point and not from the reading before it. The tooltip is asked for by an event
// sent straight to the widget, which spares waiting for the hover delay.
PointReading readPoint(Model &model, const QPoint &clientPos)
{
    model.hover(QPoint(100, 200));
    model.hover(clientPos);
    QWidget *client = model.frm->clientArea();
    // childAt() gives the visible child at the point, or null where there is none; then the client
    // area itself is the one that would receive the event.
    QWidget *target = client->childAt(clientPos);
    if (!target)
        target = client;
    // A hidden tooltip fades out rather than vanishing at once, so a placeholder tells whether the
    // tooltip event showed a text or hid the tooltip.
    const QString placeholder = QStringLiteral("(no tooltip)");
    const QPoint local = target->mapFrom(client, clientPos);
    QToolTip::showText(target->mapToGlobal(local), placeholder, target);
    QHelpEvent help(QEvent::ToolTip, local, target->mapToGlobal(local));
    // sendEvent() returns after the event has been handled, so the tooltip's text can be read on
    // the next line. If it is still the placeholder, or is empty, the widget had nothing to show.
    QApplication::sendEvent(target, &help);
    const QString tooltip = QToolTip::text() == placeholder ? QString() : QToolTip::text();
    return { model.frm->StatusPanel0->text(), tooltip };
}
} // namespace

// Where a shape that grew and shrank again no longer reaches, the user sees and meets whatever lies
// beneath it, exactly as if the shape were not there; assistive technology sees the figure's size.
void tst_Window::shrunkShapeShowsWhatLiesBeneath_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QSize>("largest");
    QTest::addColumn<QSize>("final");
    QTest::addColumn<QList<QPoint>>("probes"); // all outside the final figure, inside the largest
    QTest::newRow("pump pulse") << "RearPump" << QSize(17, 17) << QSize(15, 15)
                                << QList<QPoint> { { 300, 106 }, { 292, 114 }, { 299, 113 } };
    // The figure starts at 316,88. At 25 px it covers columns 316 to 340 and rows 88 to 112, at 10
    // px only 316 to 325 and 88 to 97. Probe 320,110 is outside by its row, 338,92 by its column,
    // and the other two by both.
    QTest::newRow("accumulator after a pressure drop")
        << "FrontAcc" << QSize(25, 25) << QSize(10, 10)
        << QList<QPoint> { { 336, 108 }, { 320, 110 }, { 338, 92 }, { 327, 99 } };
    QTest::newRow("ram piston lowered")
        << "RightRamPiston" << QSize(17, 22) << QSize(17, 4) << QList<QPoint> { { 672, 170 }, { 672, 156 } };
    // With a height of 0 the final rectangle contains no point, so the test compares all 17 x 22 =
    // 374 pixels of the largest figure with what lies beneath.
    QTest::newRow("figure gone") << "LeftRamPiston" << QSize(17, 22) << QSize(17, 0)
                                 << QList<QPoint> { { 672, 290 }, { 666, 300 } };
}

void tst_Window::shrunkShapeShowsWhatLiesBeneath()
{
    QFETCH(QString, shape);
    QFETCH(QSize, largest);
    QFETCH(QSize, final);
    QFETCH(QList<QPoint>, probes);
    Model model;
    auto *figure = model.frm->clientArea()->findChild<tk::TShape *>(shape);
    // The order matters: the figure first takes its largest size and then the final one, since the
    // test is about what stays behind after shrinking.
    for (const QSize &size : { largest, final }) {
        figure->setWidth(size.width());
        figure->setHeight(size.height());
    }
    // Reads the probes first and takes the picture last. Both calls thus end with the pointer on
    // the same last probe, and their pictures can differ only through the figure itself.
    const auto observe = [&] {
        QList<PointReading> readings;
        for (const QPoint &probe : probes)
            readings.append(readPoint(model, probe));
        return std::pair(model.grabClient(), readings);
    };
    const auto [drawn, readings] = observe();
    // Kept because the figure is hidden below. It restores the figure at the end and also decides
    // which accessible size is expected there.
    const bool visible = figure->isVisible();
    figure->hide();
    const auto [drawnBeneath, readingsBeneath] = observe();

    // Both rectangles share the figure's position, as only its size changed. QRect's right() and
    // bottom() are the last pixels inside, hence the "<=" in the loops: 25 px from column 316 end
    // at 340. For the accumulator row this compares 625 - 100 = 525 pixels.
    const QRect former(figure->pos(), largest), now(figure->pos(), final);
    for (int y = former.top(); y <= former.bottom(); ++y) {
        for (int x = former.left(); x <= former.right(); ++x) {
            if (!now.contains(x, y))
                QVERIFY2(drawn.pixel(x, y) == drawnBeneath.pixel(x, y),
                    qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
    for (qsizetype i = 0; i < probes.size(); ++i) {
        const PointReading &got = readings[i], &expected = readingsBeneath[i];
        QVERIFY2(got == expected,
            qPrintable(QStringLiteral("at %1,%2: \"%3\" / \"%4\" instead of \"%5\" / \"%6\"")
                           .arg(probes[i].x())
                           .arg(probes[i].y())
                           .arg(got.status, got.tooltip, expected.status, expected.tooltip)));
    }
    figure->setVisible(visible);
    // Asks the accessibility interface and not the widget, because a screen reader must be told
    // the shrunken size. A figure that was not visible from the start has to report an empty
    // rectangle.
    QCOMPARE(QAccessible::queryAccessibleInterface(figure)->rect().size(), visible ? final : QSize(0, 0));
}

// Places and colours of the components that the layout fixes, in client-area pixels.
void tst_Window::layoutPixels_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QRgb>("color");
    // Neighbouring points pin the edges down. A row in an outline colour with a row in the
    // window's colour right beside it fixes where a component ends, so moving or resizing one by a
    // single pixel breaks a row here.
    const QRgb black = qRgb(0, 0, 0), silver = qRgb(192, 192, 192), white = qRgb(255, 255, 255);
    QTest::newRow("front accumulator, left outline") << QPoint(316, 93) << black;
    QTest::newRow("front accumulator, fill") << QPoint(321, 93) << silver;
    QTest::newRow("front accumulator, bottom row") << QPoint(321, 97) << black;
    // Row 97 is the black outline and row 98 is already bare window: the box starts at 88 and is
    // 10 px high, so its last row is 88 + 9 = 97.
    QTest::newRow("front accumulator, 10 px only") << QPoint(321, 98) << btnFace();
    QTest::newRow("rear accumulator, fill") << QPoint(377, 93) << silver;
    QTest::newRow("left front wheel, outline") << QPoint(204, 456) << black;
    QTest::newRow("left front wheel, fill") << QPoint(228, 456) << white;
    QTest::newRow("right rear wheel, fill") << QPoint(612, 352) << white;
    QTest::newRow("rear pump, fill") << QPoint(292, 106) << silver;
    QTest::newRow("front pump, right outline") << QPoint(300, 130) << black;
    QTest::newRow("brake linkage") << QPoint(290, 308) << black;
    // With the row below, this proves the linkage is one pixel thick here: black at 308, window
    // colour at 307 and 309.
    QTest::newRow("above brake linkage") << QPoint(290, 307) << btnFace();
    QTest::newRow("below brake linkage") << QPoint(290, 309) << btnFace();
    QTest::newRow("ram piston height 0") << QPoint(672, 156) << btnFace();
    QTest::newRow("legend green, highlight") << QPoint(16, 368) << white;
    QTest::newRow("legend green, face") << QPoint(17, 369) << qRgb(0, 128, 0);
    QTest::newRow("legend green, shadow") << QPoint(152, 384) << qRgb(128, 128, 128);
    // The legend fields repeat every 24 px: green is read at 369, then 393, 417, 441 and 465. Each
    // point lies one pixel inside the highlight that starts at column 16.
    QTest::newRow("legend blue") << QPoint(17, 393) << qRgb(0, 0, 255);
    QTest::newRow("legend yellow") << QPoint(17, 417) << qRgb(255, 255, 0);
    QTest::newRow("legend orange") << QPoint(17, 441) << qRgb(255, 128, 64);
    QTest::newRow("legend white") << QPoint(17, 465) << white;
    QTest::newRow("pipe highlight") << QPoint(302, 128) << white;
    QTest::newRow("pipe shadow") << QPoint(335, 134) << qRgb(128, 128, 128);
    QTest::newRow("pipe face") << QPoint(330, 131) << qRgb(255, 255, 0);
    QTest::newRow("signal pipe face") << QPoint(470, 251) << qRgb(255, 128, 64);
    QTest::newRow("bare window") << QPoint(100, 200) << btnFace();
}

void tst_Window::layoutPixels()
{
    QFETCH(QPoint, where);
    QFETCH(QRgb, color);
    Model &model = shared();
    const QImage client = model.grabClient();
    // Converting to QColor drops the alpha byte on both sides, so only red, green and blue count,
    // and a failure prints the two colours in readable form.
    QCOMPARE(QColor(client.pixel(where)), QColor(color));
}

void tst_Window::radioItemsLieInsideTheFrame_data()
{
    addRadioGroupRows();
}

// Each item, indicator and text, lies inside the frame the style draws, and draws nothing over its lines,
// the caption or what lies outside.
void tst_Window::radioItemsLieInsideTheFrame()
{
    QFETCH(QString, group);
    auto *radioGroup = shared().frm->clientArea()->findChild<tk::TRadioGroup *>(group);
    QVERIFY(radioGroup);
    // An empty text means that no flaw was found; any other text is itself the failure message.
    // The helper is handed the shared window's group, so it must not change the choice or the
    // layout.
    const QString flaw = radioGroupFlaw(radioGroup, 1);
    QVERIFY2(flaw.isEmpty(), qPrintable(flaw));
}

void tst_Window::clickOnADrawnIndicatorChoosesItsItem_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("item");
    // The item count and the choice at the start, which must agree with controlsAtStart(). The
    // item already chosen gets no row, since a click on it would prove nothing: BrakePedal with 3
    // items and 2 selected gives the rows 0 and 1. The four groups give six rows in all.
    const struct {
        const char *group;
        int items, selected;
    } groups[] = { { "BootLoad", 3, 0 }, { "Doors", 2, 0 }, { "rgrGear", 2, 0 }, { "BrakePedal", 3, 2 } };
    for (const auto &g : groups) {
        for (int item = 0; item < g.items; ++item) {
            if (item != g.selected)
                QTest::addRow("%s %d", g.group, item) << g.group << item;
        }
    }
}

// The middle of the indicator as drawn, clicked where the window receives it, chooses that item.
void tst_Window::clickOnADrawnIndicatorChoosesItsItem()
{
    QFETCH(QString, group);
    QFETCH(int, item);
    Model model;
    QWidget *client = model.frm->clientArea();
    auto *radioGroup = client->findChild<tk::TRadioGroup *>(group);
    QVERIFY(radioGroup);
    // The item's choice alone, without the model's handler.
    QObject::disconnect(radioGroup, &tk::TRadioGroup::OnClick, nullptr, nullptr);
    QRadioButton *radio = radioGroup->button(item);
    QStyleOptionButton option;
    option.initFrom(radio);
    // Asks the style for the indicator's rectangle in the button's own coordinates, so the point
    // follows whatever the style draws instead of a fixed offset. It is then mapped to the client
    // area.
    const QRect indicator = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    const QPoint middle = radio->mapTo(client, indicator.center());
    QWidget *under = client->childAt(middle);
    // Shows that no neighbouring item or other component covers the indicator. The click below
    // goes to the widget found at that place, as a real one would, and not simply to the button
    // that is wanted.
    QCOMPARE(under, radio);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(client, middle));
    QCOMPARE(radioGroup->ItemIndex(), item);
    QVERIFY(radio->isChecked());
}

void tst_Window::chosenItemShowsWhileItsHandlerRuns_data()
{
    addChoicesThatRunASequenceRows();
}

// From the click on, the screen shows the clicked item chosen with its dot, not pressed, while its
// handler's sequence runs.
void tst_Window::chosenItemShowsWhileItsHandlerRuns()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, group);
    QFETCH(int, item);
    QFETCH(bool, withSound);
    // All of the work, the window included, is in the helper, which takes the row's four values;
    // an empty result passes, and any other text says what was wrong.
    const QString flaw = chosenItemShownWhileItsHandlerRuns(setup, group, item, withSound);
    QVERIFY2(flaw.isEmpty(), qPrintable(flaw));
}

namespace {
// A text of exactly the given advance in the font, made of letters and narrow marks; empty if none is.
QString textOfWidth(const QFontMetrics &metrics, int width)
{
    const QString glyphs = QStringLiteral("ailmnx.:|'");
    // Maps each advance reached so far to one text that has it, starting with the empty text at 0.
    // Keeping a single text per advance holds the map to at most width + 1 entries, however many
    // combinations of glyphs there are.
    QMap<int, QString> reached { { 0, QString() } };
    for (int round = 0; round < 20 && !reached.contains(width); ++round) {
        // Walks a copy, because the body inserts into the map. Each round therefore makes the
        // texts one glyph longer, and 20 rounds limit them to 20 glyphs. If "i" were 3 px and "m"
        // 9 px wide, the first round would add 3 and 9, and the second 6, 12 and 18.
        const QMap<int, QString> before = reached;
        for (const QString &text : before) {
            for (const QChar glyph : glyphs) {
                const QString longer = text + glyph;
                // Measures the whole text instead of adding up glyph widths, since kerning can
                // make a text narrower or wider than the sum of its parts.
                const int advance = metrics.horizontalAdvance(longer);
                if (advance <= width && !reached.contains(advance))
                    reached.insert(advance, longer);
            }
        }
    }
    // A width that was not reached is missing from the map and yields an empty text, as does a
    // width of zero or less; the caller treats empty as a failure.
    return width > 0 ? reached.value(width) : QString();
}
} // namespace

// In a group as narrow as the doors group, an item that fits beside its indicator with two pixels to the
// frame keeps the window's font, also when it fits exactly; one a pixel wider is set in the narrow cut, and
// then fits.
void tst_Window::itemTooLongForItsGroupIsSetNarrow()
{
    Model model;
    // The width inside the frame as the style computes it for this group. The title is set by hand
    // because initFrom() copies only what is common to all widgets, and the style may need the
    // title to lay out the box.
    const auto roomOf = [](tk::TRadioGroup &group) {
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        return group.style()
            ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, &group)
            .width();
    };
    // A group without items, used only for measuring. It must have the same title and geometry as
    // the real group below, or the room taken from it would not apply there.
    tk::TRadioGroup probe(model.frm->clientArea(), QStringLiteral("Doors"), {}, 0);
    probe.setGeometry(536, 32, 65, 65);
    const int indicator = probe.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
        + probe.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    // What is left for the text after the indicator, its spacing and the two pixels to the frame.
    // With 60 px inside and 20 px for indicator and spacing, say, it would be 38: a text of 38 px
    // must keep the font and one of 39 px must not.
    const int textRoom = roomOf(probe) - indicator - 2;
    const QFontMetrics regularMetrics(tk::layoutFont());
    const QString exact = textOfWidth(regularMetrics, textRoom);
    const QString onePixelMore = textOfWidth(regularMetrics, textRoom + 1);
    // Both border cases depend on the font offering such widths, so a search without result fails
    // here instead of testing empty items.
    QVERIFY(!exact.isEmpty() && !onePixelMore.isEmpty());

    tk::TRadioGroup group(
        model.frm->clientArea(), QStringLiteral("Doors"), { "Closed", exact, onePixelMore, "Cerradas" }, 0);
    group.setGeometry(536, 32, 65, 65);
    group.show();
    const QString regular = tk::layoutFont().family();
    // In the order of the items above: a common word, the text that just fits, the one a pixel
    // wider, and a clearly longer word.
    const QString expected[] = { regular, regular, tk::NarrowFontFamily, tk::NarrowFontFamily };
    for (int i = 0; i < group.count(); ++i) {
        QRadioButton *item = group.button(i);
        QCOMPARE(item->font().family(), expected[i]);
        // Measures with the item's own font, so the narrowed items are checked in the cut they
        // really use. The text that fits exactly makes both sides equal, which is why this is
        // "<=".
        QVERIFY2(indicator + item->fontMetrics().horizontalAdvance(item->text()) + 2 <= roomOf(group),
            qPrintable(item->text()));
    }
}

// The group starts on item 1 of three. Choosing that item again, or asking for item 3, which does
// not exist, leaves the index at 1 and signals nothing; a blocked change still moves the index to
// 0 but is not heard.
void tst_Window::groupSignalsEachNewChoice_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("signalled");
    QTest::newRow("another item, clicked") << true << 2 << false << 2 << 1;
    QTest::newRow("another item, set") << false << 2 << false << 2 << 1;
    QTest::newRow("the selected item, clicked") << true << 1 << false << 1 << 0;
    QTest::newRow("the selected item, set") << false << 1 << false << 1 << 0;
    QTest::newRow("no such item") << false << 3 << false << 1 << 0;
    QTest::newRow("another item, set quietly") << false << 0 << true << 0 << 0;
}

// Every listener hears each change to another item, whoever made it, unless its signals are blocked.
void tst_Window::groupSignalsEachNewChoice()
{
    QFETCH(bool, byClick);
    QFETCH(int, item);
    QFETCH(bool, blocked);
    QFETCH(int, itemIndex);
    QFETCH(int, signalled);
    Model model;
    tk::TRadioGroup group(model.frm->clientArea(), QStringLiteral("Brake"), { "Hard", "Soft", "Off" }, 1);
    group.show();
    QSignalSpy spy(&group, &tk::TRadioGroup::OnClick);
    QList<int> heard;
    // Records the index during the signal, not after it. This proves that a listener already finds
    // the new choice when it is called.
    QObject::connect(&group, &tk::TRadioGroup::OnClick, [&group, &heard] { heard << group.ItemIndex(); });
    {
        // A blocker on null does nothing, so the unblocked rows run through the same lines. Only
        // the group's own signals are held back, not those of its buttons, and the scope ends the
        // blocking before the checks.
        const QSignalBlocker quiet(blocked ? &group : nullptr);
        if (byClick)
            group.button(item)->click();
        else
            group.setItemIndex(item);
    }
    QCOMPARE(group.ItemIndex(), itemIndex);
    QVERIFY(group.button(itemIndex)->isChecked());
    QCOMPARE(spy.count(), signalled);
    // This constructor takes a count and a value: 1 and 2 give a list holding one 2, and a count
    // of 0 gives an empty list whatever the index is.
    QCOMPARE(heard, QList<int>(signalled, itemIndex));
}

void tst_Window::picturesShowUnscaledOnTheirPlace()
{
    Model model;
    const QImage client = model.grabClient();
    const struct {
        QPoint place;
        QImage picture;
    } shown[] = {
        { { 288, 72 }, pictures::lampDark() },
        { { 424, 72 }, pictures::lampDark() },
        { { 514, 112 }, pictures::bulbDark() },
    };
    // Compares 17 x 16 = 272 pixels for each picture one to one, so a picture that is scaled or
    // shifted by a single pixel fails.
    for (const auto &[place, picture] : shown) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 17; ++x)
                QCOMPARE(QColor(client.pixel(place + QPoint(x, y))), QColor(picture.pixel(x, y)));
        }
        // The picture is 16 rows high: the image's bottom row shows the window.
        QCOMPARE(QColor(client.pixel(place + QPoint(8, 16))), QColor(btnFace()));
    }
}

void tst_Window::statusBarSpansTheWindow()
{
    Model model;
    TfrmMain *f = model.frm;
    const QRect bar = f->StatusBar1->geometry();
    // The bar's geometry is in window coordinates, while the layout counts from the client area.
    // Subtracting the client area's origin takes out what lies above it, such as the menu bar.
    QCOMPARE(bar.top() - f->clientArea()->mapTo(f, QPoint()).y(), 521);
    QCOMPARE(bar.width(), 713);
    QCOMPARE(bar.height(), 19);
    QVERIFY(f->StatusPanel0->width() > 650);
}

// However long a hint, the window keeps its size: a text wider than the bar is cut, not the window widened,
// and the window can still be made as small as it was.
void tst_Window::statusBarNeverResizesTheWindow()
{
    Model model;
    TfrmMain *f = model.frm;
    // Both sizes are read before the hint is changed. The minimum matters as much as the size
    // itself: a label that demands the width of its text would leave the window as it is but keep
    // the user from making it narrower.
    const QSize size = f->size();
    const QSize minimum = f->minimumSizeHint();
    // Sixty times 19 characters make 1140, far more than fits in a bar 713 px wide. The text must
    // still carry a short part and a "|", because only the explanation goes to the status panel.
    tk::setHint(f->FrontAcc,
        QStringLiteral("Front Accumulator|") + QStringLiteral("Nitrogen pressure. ").repeated(60));
    // The move goes to this window's component, whatever other window lies at the same place of the screen.
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), f->FrontAcc->mapToGlobal(QPointF(4, 4)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f->FrontAcc, &move);
    // Lets pending work run, including any layout pass the long text has asked for; without it the
    // sizes below could be read before a change took effect.
    model.clock.processMessages();
    QVERIFY(f->StatusPanel0->text().startsWith(QLatin1String("Nitrogen pressure.")));
    QCOMPARE(f->size(), size);
    QCOMPARE(f->minimumSizeHint(), minimum);
    QCOMPARE(f->StatusBar1->width(), 713);
}

void tst_Window::controlsAtStart()
{
    Model model;
    TfrmMain *f = model.frm;
    const struct {
        tk::TRadioGroup *group;
        QString caption;
        QStringList items;
        int itemIndex;
    } groups[] = {
        { f->BootLoad, "Boot Load", { "Empty", "Light", "High" }, 0 },
        { f->Doors, "Doors", { "Closed", "Open" }, 0 },
        { f->rgrGear, "Gear", { "P/N", "D/R" }, 0 },
        { f->BrakePedal, "Brake", { "Hard", "Soft", "Off" }, 2 },
    };
    for (const auto &g : groups) {
        QCOMPARE(g.group->title(), g.caption);
        QCOMPARE(g.group->ItemIndex(), g.itemIndex);
        QVERIFY(g.group->button(g.itemIndex)->isChecked());
        QVERIFY(g.group->isEnabled());
        for (int i = 0; i < g.items.size(); ++i)
            QCOMPARE(g.group->button(i)->text(), g.items[i]);
    }
    QCOMPARE(f->btnStartEngine->text(), QStringLiteral("Start engine"));
    QCOMPARE(f->btnPushPedal->text(), QStringLiteral("Push brakes 30 times"));
    QCOMPARE(f->lblEngineRuns->text(), QStringLiteral("Engine stopped"));
    QCOMPARE(f->lblLevelling->text(), QStringLiteral("Slow"));
    QCOMPARE(f->Label3->text(), QStringLiteral("leveling"));
    QCOMPARE(f->Panel4->findChildren<QWidget *>().size(), 0);
    QVERIFY(f->InteriorLightsOff->isVisible() && !f->InteriorLightsOn->isVisible());
    QVERIFY(f->FrontAccWarningLampOff->isVisible() && !f->FrontAccWarningLampOn->isVisible());
    // right() is the last column inside the rectangle, so adding 1 gives the edge just after it.
    // Fixing the right edge, not the left, lets the number be wider or narrower without touching
    // this check.
    QCOMPARE(f->lblAccumulatorPressure->geometry().right() + 1, 360);
    QCOMPARE(f->lblSystemPressure->geometry().right() + 1, 432);
    const struct {
        tk::TTimer *timer;
        int interval;
    } timers[] = { { f->TimerPump, 200 }, { f->TimerBrake, 200 }, { f->TimerBrakesOff, 200 },
        { f->PushBrakesTimer, 200 }, { f->HCTimer, 100 } };
    for (const auto &t : timers) {
        QVERIFY(!t.timer->Enabled());
        QCOMPARE(t.timer->Interval(), t.interval);
    }
    // The system gauge lies on top where the two gauges overlap.
    QWidget *overlap = f->clientArea()->childAt(QPoint(364, 55));
    // childAt() returns the innermost widget, which may be a part inside the gauge, so a
    // descendant of the gauge counts as well.
    QVERIFY(overlap == f->barSystemPressure || f->barSystemPressure->isAncestorOf(overlap));
}

// Tab runs in reading order: left to right along a line of controls, then the next line down.
void tst_Window::focusOrder()
{
    Model model;
    TfrmMain *f = model.frm;
    const QList<QWidget *> expected = { f->btnStartEngine, f->barAccPressure, f->barSystemPressure,
        f->rgrGear, f->Doors, f->BootLoad, f->btnPushPedal, f->BrakePedal };
    // Tests the expected list itself against the geometry before it is used, so that the list
    // cannot drift away from reading order when controls are moved.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        const QRect before = expected[i - 1]->geometry(), after = expected[i]->geometry();
        const int rise = after.center().y() - before.center().y();
        // Two controls share a line if their centres differ by less than half the smaller height.
        // With heights of 25 and 65 the limit is 25 / 2 = 12: centres 10 apart are one line and
        // must run to the right, centres 15 apart must run downwards.
        const bool sameLine = std::abs(rise) < std::min(before.height(), after.height()) / 2;
        QVERIFY2(sameLine ? after.left() > before.left() : rise > 0, qPrintable(expected[i]->objectName()));
    }
    // QApplication::focusWidget() reports a widget only for the active window, so the window has
    // to be activated before focus is set and read.
    QApplication::setActiveWindow(f);
    f->btnStartEngine->setFocus(Qt::OtherFocusReason);
    QList<QWidget *> visited;
    for (int i = 0; i < expected.size(); ++i) {
        QWidget *focus = QApplication::focusWidget();
        QWidget *owner = nullptr;
        // Inside a radio group the focus sits on one of its buttons, so the group is found as an
        // ancestor. Focus outside all the listed controls leaves the owner null and fails the
        // comparison. A group that took Tab once for each item would appear more than once.
        for (QWidget *candidate : expected) {
            if (candidate == focus || candidate->isAncestorOf(focus))
                owner = candidate;
        }
        visited << owner;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
}

void tst_Window::menus()
{
    Model model;
    TfrmMain *f = model.frm;
    // The captions as shown; "&" only marks the mnemonic letter.
    const auto caption = [](const QAction *action) { return action->text().remove(QLatin1Char('&')); };
    const QList<QAction *> top = f->menuBar()->actions();
    QCOMPARE(top.size(), 5);
    QCOMPARE(caption(top[0]), QStringLiteral("File"));
    QCOMPARE(caption(top[1]), QStringLiteral("View"));
    QCOMPARE(caption(top[2]), QStringLiteral("Faults"));
    QCOMPARE(caption(top[3]), QStringLiteral("Lessons"));
    QCOMPARE(caption(top[4]), QStringLiteral("Help"));
    // The set-ups and the results, then Exit apart below them.
    const QList<QAction *> file = f->File1->actions();
    QStringList fileItems;
    // Separators are kept as "-" so that the comparison covers where they stand, not only the
    // order of the items.
    for (const QAction *action : file)
        fileItems << (action->isSeparator() ? QStringLiteral("-") : caption(action));
    QCOMPARE(fileItems,
        QStringList({ "Open set-up...", "Save set-up...", "Recent set-ups", "Close set-up",
            "About this set-up", "Save results...", "-", "Exit" }));
    QCOMPARE(f->OpenSetup1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QCOMPARE(f->SaveSetup1->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    const QList<QAction *> help = f->Help1->actions();
    QCOMPARE(help.size(), 2);
    QCOMPARE(caption(help[0]), QStringLiteral("Keys"));
    QCOMPARE(help[0]->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(caption(help[1]), QStringLiteral("About"));
    // The faults: "No fault" apart from them above, the hidden one and its reveal apart below.
    QStringList faults;
    for (const QAction *action : f->Faults1->actions())
        faults << (action->isSeparator() ? QStringLiteral("-") : caption(action));
    QCOMPARE(faults,
        QStringList({ "No fault", "-", "Accumulators without nitrogen charge", "Pump drive failed",
            "Solenoid valve stuck", "Right height control valve jammed", "G-valve stuck open",
            "A hidden fault", "-", "Reveal the fault" }));
    // Only opening and saving a set-up have keys in the File menu.
    for (QAction *action : file.mid(2) + help.mid(1) + f->Faults1->actions())
        QVERIFY(action->shortcut().isEmpty());
}

void tst_Window::aboutBoxIsModalAndClosesWithOk_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("OK clicked") << false;
    QTest::newRow("Enter pressed") << true;
}

void tst_Window::aboutBoxIsModalAndClosesWithOk()
{
    QFETCH(bool, byKeyboard);
    Model model;
    TAboutBox *box = model.about;
    bool shownModally = false;
    // Scheduled before the box is opened, because trigger() does not return until the box is
    // closed. The callback only notes what it sees in a flag: a QVERIFY inside it would leave the
    // callback, not the test, and the box would stay open.
    model.clock.scheduleAfter(100, [&] {
        shownModally = box->isVisible() && box->isModal();
        if (byKeyboard)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::mouseClick(box->OKButton, Qt::LeftButton);
    });
    model.frm->About1->trigger();
    QVERIFY(shownModally);
    QVERIFY(!box->isVisible());
    QCOMPARE(box->result(), 1);
    QCOMPARE(box->windowTitle(), QStringLiteral("About"));
    QCOMPARE(box->size(), QSize(298, 213));
    QCOMPARE(box->Version->text(), QStringLiteral("Version 1.1  01. April 2005"));
    // The count of boxes that the model's clock had to close itself; at 0 it shows that the
    // scheduled click or key did the closing.
    QCOMPARE(model.clock.modalsClosedByDefault(), 0);
}

// The About box's panel: a sunken frame along its edge with a raised one inside it.
void tst_Window::aboutBoxFrames_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<tk::TColor>("expected");
    // The panel is 281 x 161, so the outer frame runs through 0 and 280 or 160, and the inner one
    // through 1 and 279 or 159. Sunken means shadow at the top left and highlight at the bottom
    // right, raised the reverse. The top right and bottom left corner pixels take the colour of
    // the right and bottom edges.
    QTest::newRow("outer top left") << QPoint(0, 0) << tk::clBtnShadow;
    QTest::newRow("outer top right") << QPoint(280, 0) << tk::clBtnHighlight;
    QTest::newRow("outer bottom left") << QPoint(0, 160) << tk::clBtnHighlight;
    QTest::newRow("outer bottom right") << QPoint(280, 160) << tk::clBtnHighlight;
    QTest::newRow("inner top left") << QPoint(1, 1) << tk::clBtnHighlight;
    QTest::newRow("inner top edge") << QPoint(140, 1) << tk::clBtnHighlight;
    QTest::newRow("inner top right") << QPoint(279, 1) << tk::clBtnShadow;
    QTest::newRow("inner bottom left") << QPoint(1, 159) << tk::clBtnShadow;
    QTest::newRow("inner right edge") << QPoint(279, 80) << tk::clBtnShadow;
    QTest::newRow("inside the frames") << QPoint(2, 80) << tk::clBtnFace;
}

void tst_Window::aboutBoxFrames()
{
    QFETCH(QPoint, point);
    QFETCH(tk::TColor, expected);
    Model model;
    // Grabs the panel alone, so the points of the table count from its own corner and not from the
    // box's. The size check below makes sure that the last row and column are where the table
    // expects them.
    const QImage panel = model.about->Panel1->grab().toImage();
    QCOMPARE(panel.size(), QSize(281, 161));
    QCOMPARE(QColor(panel.pixel(point)).name(), tk::toQColor(expected).name());
}

// Each of the About box's components where the box's layout puts it: the panel in the box, the icon and the
// texts in the panel, the OK button below it. The one-line labels take the width of their text.
void tst_Window::aboutBoxComponentsInPlace()
{
    Model model;
    const TAboutBox *box = model.about;
    // Each place is relative to the component's parent, which is the panel for the icon and the
    // texts and the box for the other two. The button's top at 180 is thus directly comparable
    // with the panel's end at 8 + 161 = 169.
    const struct {
        const QWidget *component;
        QRect place;
        bool widthOfText;
    } places[] = {
        { box->Panel1, { 8, 8, 281, 161 }, false },
        { box->ProgramIcon, { 8, 8, 41, 41 }, false },
        { box->ProductName, { 88, 16, 182, 13 }, true },
        { box->Version, { 88, 40, 124, 13 }, true },
        { box->Copyright, { 8, 80, 124, 13 }, true },
        { box->Comments, { 8, 104, 99, 52 }, false },
        { box->OKButton, { 111, 180, 75, 25 }, false },
    };
    for (const auto &[component, place, widthOfText] : places) {
        const QWidget *parent = component == box->Panel1 || component == box->OKButton
            ? static_cast<const QWidget *>(box)
            : box->Panel1;
        QCOMPARE(component->parentWidget(), parent);
        QCOMPARE(component->pos(), place.topLeft());
        QCOMPARE(component->height(), place.height());
        // The width of a one-line label depends on the font, so for those rows the width in the
        // table is not compared; position and height still are.
        if (!widthOfText)
            QCOMPARE(component->width(), place.width());
    }
}

void tst_Window::reactivationChangesNothing()
{
    Model model;
    TfrmMain *f = model.frm;
    // Moves markers away from where they started. Had the window set them up again on activation,
    // they would be back at their starting places and the positions below would differ.
    f->MovePipe(Pipe::HCVToReservoir, FlowDirection::Left);
    const auto positions = model.allMarkerPositions();
    // The elements are pointers, so the later comparison asks whether the lists are still the same
    // objects; a rebuilt list with equal contents would fail. The marker positions are compared
    // separately.
    const auto lists = f->BubbleLists;
    TBubble *last = f->LastBubble;
    // Must be on the clock before trigger(), which blocks until the box is done. Closing it gives
    // the main window back its activation, and the calls that follow activate it twice more,
    // directly and through Qt.
    model.clock.scheduleAfter(50, [&] { model.about->done(1); });
    f->About1->trigger();
    f->FormActivate(f);
    QApplication::setActiveWindow(f);
    model.clock.processMessages();
    QCOMPARE(f->LastBubble, last);
    QCOMPARE(f->BubbleLists, lists);
    QCOMPARE(model.allMarkerPositions(), positions);
    QCOMPARE(f->AccPressure, 1000);
    QVERIFY(f->SlowLevelling && !f->FastLevelling);
}

void tst_Window::closeSequence_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("File > Exit") << true;
    QTest::newRow("window close") << false;
}

void tst_Window::closeSequence()
{
    QFETCH(bool, fromMenu);
    Model model;
    TfrmMain *f = model.frm;
    // The window's list of its timers, which the close goes through, holds every timer it owns.
    const auto timers = f->Timers();
    const QList<tk::TTimer *> owned = f->findChildren<tk::TTimer *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(
        QSet<tk::TTimer *>(timers.begin(), timers.end()), QSet<tk::TTimer *>(owned.begin(), owned.end()));
    // The sets ignore order but would also hide a timer that Timers() names twice, so the counts
    // are compared too.
    QCOMPARE(owned.size(), qsizetype(timers.size()));
    // Turns every timer on, since they are off at the start and the check that the close stops
    // them would otherwise hold without the close doing anything.
    for (tk::TTimer *timer : timers)
        timer->setEnabled(true);
    // Delivered by the close sequence's own message processing, before the lists are freed.
    bool timersOffBeforeListsFreed = false;
    // Due at once, so it runs the first time the close sequence processes messages. The flag
    // becomes true only if all timers are off while LastBubble and every list still exist, and it
    // stays false if the callback never runs. Freeing the lists before stopping the timers would
    // let a tick reach a freed list.
    model.clock.scheduleAt(model.clock.now(), [&] {
        bool anyTimer = false;
        for (tk::TTimer *timer : timers)
            anyTimer = anyTimer || timer->Enabled();
        bool allLists = f->LastBubble != nullptr;
        for (TList *list : f->BubbleLists)
            allLists = allLists && list != nullptr;
        timersOffBeforeListsFreed = !anyTimer && allLists;
    });
    if (fromMenu)
        f->Exit1->trigger();
    else
        model.closeWindow();
    QVERIFY(timersOffBeforeListsFreed);
    QVERIFY(!f->isVisible());
    QVERIFY(f->FormClosed);
    QVERIFY(f->LastBubble == nullptr);
    for (TList *list : f->BubbleLists)
        QVERIFY(list == nullptr);
    // Nothing steps a freed list, and a later activation creates no marker.
    f->MovePipe(Pipe::SolenoidSignal4, FlowDirection::Right);
    f->FormActivate(f);
    QVERIFY(f->LastBubble == nullptr);
}

namespace {
// The first colour in which two palettes differ, or an empty string.
QString firstDifference(const QPalette &actual, const QPalette &expected)
{
    // Compares the resolved colour of every group and role, so it does not matter whether two
    // palettes were put together in the same way. Groups and roles are reported as the numbers of
    // their QPalette enums.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            if (actual.color(g, r) != expected.color(g, r))
                return QStringLiteral("group %1, role %2: %3 instead of %4")
                    .arg(group)
                    .arg(role)
                    .arg(actual.color(g, r).name(), expected.color(g, r).name());
        }
    }
    return {};
}
} // namespace

// The controls show Fusion's colours whatever the desktop's palette: the style turns the palette that a
// desktop theme would give (here all red) into Fusion's own.
void tst_Window::paletteIsFusionsOwn()
{
    Model model;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette expected = fusion->standardPalette();
    // QPalette derives all its roles from this one colour, so any role that the style failed to
    // replace would stand out against Fusion's own.
    QPalette themed(Qt::red);
    QApplication::style()->polish(themed);
    const QString themedDifference = firstDifference(themed, expected);
    QVERIFY2(themedDifference.isEmpty(), qPrintable(themedDifference));
    // The second half of the proof: besides converting a palette when asked, the style's colours
    // must have arrived at a control in the real window.
    const QString widgetDifference = firstDifference(model.frm->btnStartEngine->palette(), expected);
    QVERIFY2(widgetDifference.isEmpty(), qPrintable(widgetDifference));
}

// Fusion names the pixmaps it caches by the palette's cache key, and Qt keeps every name for the life of
// the process: a palette copy per widget would make each new window and message box add names.
void tst_Window::widgetsOfEveryWindowShareOnePalette()
{
    // Lives outside the loop, so the second window's widgets are measured against the first's. Two
    // windows with five widgets and a message box each add twelve keys, and one must remain.
    // Palettes have equal cache keys only when they share their data; equal colours alone are not
    // enough.
    QSet<qint64> keys;
    int messageBoxes = 0;
    for (int window = 0; window < 2; ++window) {
        Model model;
        TfrmMain *f = model.frm;
        for (const QWidget *widget : std::initializer_list<const QWidget *> {
                 f, f->btnStartEngine, f->barAccPressure, f->rgrGear->button(0), model.about->OKButton })
            keys.insert(widget->palette().cacheKey());
        // Scheduled first because ShowMessage() blocks while its box is open, and the box can be
        // reached only during that time.
        model.clock.scheduleAfter(1, [&] {
            if (const QWidget *box = QApplication::activeModalWidget()) {
                keys.insert(box->findChild<QPushButton *>()->palette().cacheKey());
                ++messageBoxes;
            }
        });
        tk::ShowMessage(QStringLiteral("A message"));
    }
    // Guards the result below: if a callback had met no modal box, the set would lack that box's
    // key and could still hold a single one.
    QCOMPARE(messageBoxes, 2);
    QCOMPARE(keys.size(), 1);
}

// The style makes the menu bar's extension arrow only when it is first drawn; it is then Fusion's own, at
// either pixel density and pointing the way of the text. The menu bar's own button shows it.
void tst_Window::menuBarExtensionArrowIsFusionsOwn_data()
{
    QTest::addColumn<QStyle::StandardPixmap>("arrow");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("ofTheMenuBar");
    // Only this row takes the icon from the button in the real menu bar; the others ask the
    // application's style directly, for variants the window does not show by itself.
    QTest::newRow("menu bar's button")
        << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::LeftToRight << true;
    QTest::newRow("horizontal, right to left")
        << QStyle::SP_ToolBarHorizontalExtensionButton << Qt::RightToLeft << false;
    QTest::newRow("vertical") << QStyle::SP_ToolBarVerticalExtensionButton << Qt::LeftToRight << false;
}

void tst_Window::menuBarExtensionArrowIsFusionsOwn()
{
    QFETCH(QStyle::StandardPixmap, arrow);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, ofTheMenuBar);
    Model model;
    QStyleOption option;
    // The style reads the direction from the option, and both styles are given the same one;
    // without it the right-to-left row would compare the left-to-right arrow.
    option.direction = direction;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QIcon expected = fusion->standardIcon(arrow, &option);
    QIcon shown = QApplication::style()->standardIcon(arrow, &option);
    if (ofTheMenuBar) {
        const auto *button = model.frm->menuBar()->findChild<QToolButton *>();
        QVERIFY(button);
        shown = button->icon();
    }
    QVERIFY(!expected.isNull());
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.availableSizes(), expected.availableSizes());
    QCOMPARE(shown.actualSize(QSize(24, 24)), expected.actualSize(QSize(24, 24)));
    // The size is in logical pixels: 16 x 16 at scale 2 stands for 32 x 32 real ones. The ratio is
    // checked first, so that an icon lacking the denser picture is reported as such and not as a
    // difference in pixels.
    for (const qreal scale : { 1.0, 2.0 }) {
        const QPixmap pixmap = shown.pixmap(QSize(16, 16), scale);
        QCOMPARE(pixmap.devicePixelRatio(), scale);
        QCOMPARE(pixmap.toImage(), expected.pixmap(QSize(16, 16), scale).toImage());
    }
    // Goes through QIcon::paint(), another route than pixmap() above, into a square of 20 px. The
    // fill is needed because a new QImage holds undefined pixels, and the painter must end before
    // the image is handed back.
    const auto paintedBy = [](const QIcon &icon) {
        QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, image.rect());
        painter.end();
        return image;
    };
    QCOMPARE(paintedBy(shown), paintedBy(expected));
}

// Supplies main() with the QApplication that the widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this source file: without its moc output the slots
// could not be found or linked.
QTEST_MAIN(tst_Window)
#include "tst_window.moc"
