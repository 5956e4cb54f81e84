// The pipe network: the panels and their markers, the first activation and the movement primitive.
#include "flow/markers.h"
#include "flow/pipetable.h"
#include "support/model.h"

#include <QTest>

// Checks the pipe drawing from three sides: the table of panels and markers, the stepping rule
// that moves the markers, and what reaches the screen. The data slots fill rows by column name,
// and the test slot of the same name fetches them, which is why the pipe and direction types are
// declared as metatypes here. Stepping is tested on a pipe built alone, so no timer or other pipe
// can disturb the positions. The table checks share one model and leave it unchanged, while tests
// that activate, move or free markers build their own.
Q_DECLARE_METATYPE(Pipe)
Q_DECLARE_METATYPE(FlowDirection)

namespace {

// One pipe's panel and markers on their own, the markers where the first activation puts them.
class BarePipe {
public:
    // Places a marker at 10 and then every 50 pixels, one more than the whole fifties in the
    // length. A length of 76 gives markers at 10 and 60; a length of 50 also gives two, the second
    // at 60 and so beyond the panel's end.
    explicit BarePipe(Pipe pipe)
    {
        // Size, colour and flow come from the production table, so the expected positions of the
        // wrap test depend on the table's lengths: changing a pipe's length there means
        // recalculating its rows here.
        const PipeRow &row = rowOf(pipe);
        // Only the size matters to the wrap rules, which compare with the panel's own width or
        // height, so the panel sits at the origin instead of at its place in the window.
        panel.setGeometry(0, 0, row.width, row.height);
        for (int k = 0; k <= row.length() / 50; ++k)
            markers.append(new TBubble(
                nullptr, &panel, row.markerColor(), row.flow, row.length(), row.crossSize(), 10 + 50 * k));
    }

    // The leading edges: Top in a vertical pipe, Left in a horizontal one.
    QList<int> positions() const
    {
        // The values stay in list order, not sorted: a marker that wraps keeps its index, so a
        // result such as 30, -20 still says which marker re-entered.
        QList<int> result;
        for (const TBubble *bubble : markers)
            result << (IsVertical(bubble->Direction) ? bubble->Top() : bubble->Left());
        return result;
    }

    // Must stay declared before the panel. Members are destroyed in reverse order, so the panel
    // detaches from its parent first; were the host destroyed first, Qt would delete its child,
    // which is a member and not a heap object.
    QWidget host;
    tk::TPanel panel { &host, tk::clBlue };
    TList markers;
};

} // namespace

// QTest runs the private slots in the order of declaration, with cleanupTestCase after the last. A
// slot ending in _data feeds the slot of the same name without that ending, so the two must be
// renamed together.
class tst_Flow : public QObject {
    Q_OBJECT
private slots:
    // One model serves the read-only table tests; it must go before the application does.
    void cleanupTestCase() { shared_.reset(); }
    void pipePanelsAndMarkers_data();
    void pipePanelsAndMarkers();
    void firstActivationCreatesEveryMarkerOnce();
    void beforeActivationNothingMoves();
    void moveBubblesWraps_data();
    void moveBubblesWraps();
    void moveBubblesWithoutListOrPanel();
    void steppingAgainstTheFlowKeepsTheArrow();
    void movedAndFreedMarkersRepaintTheScreen();
    void laterPanelLiesOnTop();

private:
    // Only pipePanelsAndMarkers goes through here. A test that moved or freed a marker of this
    // model would make the rows that follow it fail.
    Model &shared() { return shared_.get(); }
    SharedModel shared_;
};

// Every row of the pipe table: place and size in the client area, colour, flow, number of markers.
void tst_Flow::pipePanelsAndMarkers_data()
{
    // The column names and types must match the QFETCH lines of the test exactly; a mismatch shows
    // up when the test runs, not when it is compiled.
    QTest::addColumn<Pipe>("pipe");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<tk::TColor>("color");
    QTest::addColumn<FlowDirection>("flow");
    // The count is written out, not computed, so that a change of the spacing rule is noticed. It
    // follows from the longer side: 71 / 50 is 1 in whole numbers, plus one gives the 2 of the
    // first row.
    QTest::addColumn<int>("markers");
    // Covers columns 200 to 206 and rows 64 to 134, so it shares column 206 with the next pipe
    // from row 128 down; laterPanelLiesOnTop relies on this overlap.
    QTest::newRow("ReservoirToFrontPump1")
        << Pipe::ReservoirToFrontPump1 << QRect(200, 64, 7, 71) << tk::clYellow << FlowDirection::Down << 2;
    QTest::newRow("ReservoirToFrontPump2")
        << Pipe::ReservoirToFrontPump2 << QRect(206, 128, 78, 7) << tk::clYellow << FlowDirection::Right << 2;
    QTest::newRow("PumpToFrontValve1")
        << Pipe::PumpToFrontValve1 << QRect(302, 128, 34, 7) << tk::clYellow << FlowDirection::Right << 1;
    QTest::newRow("PumpToFrontValve2")
        << Pipe::PumpToFrontValve2 << QRect(336, 88, 7, 47) << tk::clYellow << FlowDirection::Up << 1;
    QTest::newRow("FrontValveToReservoir1")
        << Pipe::FrontValveToReservoir1 << QRect(344, 88, 7, 68) << tk::clWhite << FlowDirection::Down << 2;
    QTest::newRow("FrontValveToReservoir2")
        << Pipe::FrontValveToReservoir2 << QRect(192, 149, 153, 7) << tk::clWhite << FlowDirection::Left << 4;
    QTest::newRow("FrontValveToReservoir3")
        << Pipe::FrontValveToReservoir3 << QRect(187, 64, 7, 92) << tk::clWhite << FlowDirection::Up << 2;
    QTest::newRow("FrontValveToRatTrap1")
        << Pipe::FrontValveToRatTrap1 << QRect(352, 88, 7, 278) << tk::clYellow << FlowDirection::Down << 6;
    // With a width of 20, its single marker starts at 10 and ends flush with the panel's edge. The
    // wrap test uses this pipe to stand a marker exactly at the width.
    QTest::newRow("FrontValveToRatTrap2")
        << Pipe::FrontValveToRatTrap2 << QRect(358, 359, 20, 7) << tk::clYellow << FlowDirection::Right << 1;
    QTest::newRow("FrontValveToRatTrap3")
        << Pipe::FrontValveToRatTrap3 << QRect(378, 347, 7, 19) << tk::clYellow << FlowDirection::Up << 1;
    QTest::newRow("RatTrapToFrontCalipers1") << Pipe::RatTrapToFrontCalipers1 << QRect(408, 347, 7, 76)
                                             << tk::clYellow << FlowDirection::Down << 2;
    QTest::newRow("RatTrapToFrontCalipers2") << Pipe::RatTrapToFrontCalipers2 << QRect(182, 416, 226, 7)
                                             << tk::clYellow << FlowDirection::Left << 5;
    QTest::newRow("RatTrapToFrontLeftCaliper1") << Pipe::RatTrapToFrontLeftCaliper1 << QRect(176, 420, 7, 40)
                                                << tk::clYellow << FlowDirection::Down << 1;
    QTest::newRow("RatTrapToFrontLeftCaliper2") << Pipe::RatTrapToFrontLeftCaliper2 << QRect(183, 453, 18, 7)
                                                << tk::clYellow << FlowDirection::Right << 1;
    QTest::newRow("RatTrapToFrontRightCaliper1")
        << Pipe::RatTrapToFrontRightCaliper1 << QRect(176, 348, 7, 72) << tk::clYellow << FlowDirection::Up
        << 2;
    QTest::newRow("RatTrapToFrontRightCaliper2")
        << Pipe::RatTrapToFrontRightCaliper2 << QRect(183, 348, 18, 7) << tk::clYellow << FlowDirection::Right
        << 1;
    QTest::newRow("RatTrapToGValve1")
        << Pipe::RatTrapToGValve1 << QRect(414, 416, 130, 7) << tk::clYellow << FlowDirection::Right << 3;
    QTest::newRow("RatTrapToGValve2")
        << Pipe::RatTrapToGValve2 << QRect(544, 352, 7, 71) << tk::clYellow << FlowDirection::Up << 2;
    QTest::newRow("GValveToRearWheels1")
        << Pipe::GValveToRearWheels1 << QRect(520, 340, 7, 74) << tk::clYellow << FlowDirection::Down << 2;
    QTest::newRow("GValveToRearWheels2")
        << Pipe::GValveToRearWheels2 << QRect(526, 407, 130, 7) << tk::clYellow << FlowDirection::Right << 3;
    QTest::newRow("GValveToRearUpperCalipers3") << Pipe::GValveToRearUpperCalipers3 << QRect(656, 344, 7, 66)
                                                << tk::clYellow << FlowDirection::Up << 2;
    QTest::newRow("RatTrapToRearUpperRightCaliper")
        << Pipe::RatTrapToRearUpperRightCaliper << QRect(638, 344, 18, 7) << tk::clYellow
        << FlowDirection::Left << 1;
    QTest::newRow("GValveToLeftCaliper1")
        << Pipe::GValveToLeftCaliper1 << QRect(656, 410, 7, 45) << tk::clYellow << FlowDirection::Down << 1;
    QTest::newRow("GValveToLeftCaliper2")
        << Pipe::GValveToLeftCaliper2 << QRect(638, 448, 18, 7) << tk::clYellow << FlowDirection::Left << 1;
    QTest::newRow("PumpToRearValve1")
        << Pipe::PumpToRearValve1 << QRect(302, 104, 90, 7) << tk::clBlue << FlowDirection::Right << 2;
    QTest::newRow("PumpToRearValve2")
        << Pipe::PumpToRearValve2 << QRect(392, 88, 7, 23) << tk::clBlue << FlowDirection::Up << 1;
    QTest::newRow("RearValveToReservoir1")
        << Pipe::RearValveToReservoir1 << QRect(232, 168, 168, 7) << tk::clWhite << FlowDirection::Left << 4;
    QTest::newRow("RearValveToReservoir2")
        << Pipe::RearValveToReservoir2 << QRect(400, 88, 7, 87) << tk::clWhite << FlowDirection::Down << 2;
    QTest::newRow("RearValveToReservoir3")
        << Pipe::RearValveToReservoir3 << QRect(226, 64, 7, 111) << tk::clWhite << FlowDirection::Up << 3;
    QTest::newRow("ReservoirToRearPump1")
        << Pipe::ReservoirToRearPump1 << QRect(248, 64, 7, 47) << tk::clBlue << FlowDirection::Down << 1;
    QTest::newRow("ReservoirToRearPump2")
        << Pipe::ReservoirToRearPump2 << QRect(254, 104, 30, 7) << tk::clBlue << FlowDirection::Right << 1;
    // The length is a whole multiple of 50, so the fourth marker starts at 160, outside the
    // 150-pixel panel, and is not visible until it has wrapped or been stepped back.
    QTest::newRow("RearValveToRatTrap1")
        << Pipe::RearValveToRatTrap1 << QRect(408, 88, 7, 150) << tk::clBlue << FlowDirection::Down << 4;
    QTest::newRow("RearValveToRatTrap2")
        << Pipe::RearValveToRatTrap2 << QRect(408, 238, 7, 78) << tk::clBlue << FlowDirection::Down << 2;
    QTest::newRow("ReservoirToMaster1")
        << Pipe::ReservoirToMaster1 << QRect(238, 64, 7, 211) << tk::clGreen << FlowDirection::Down << 5;
    QTest::newRow("ReservoirToMaster2")
        << Pipe::ReservoirToMaster2 << QRect(244, 268, 228, 7) << tk::clGreen << FlowDirection::Right << 5;
    QTest::newRow("ReservoirToMaster3")
        << Pipe::ReservoirToMaster3 << QRect(472, 268, 7, 53) << tk::clGreen << FlowDirection::Down << 2;
    QTest::newRow("RatTrapToRearSystemCalipers1")
        << Pipe::RatTrapToRearSystemCalipers1 << QRect(488, 346, 7, 47) << tk::clGreen << FlowDirection::Down
        << 1;
    QTest::newRow("RatTrapToRearSystemCalipers2")
        << Pipe::RatTrapToRearSystemCalipers2 << QRect(488, 392, 184, 7) << tk::clGreen
        << FlowDirection::Right << 4;
    QTest::newRow("RatTrapToFrontWheelRearCalipers1")
        << Pipe::RatTrapToFrontWheelRearCalipers1 << QRect(376, 292, 7, 24) << tk::clBlue << FlowDirection::Up
        << 1;
    QTest::newRow("RatTrapToFrontWheelRearCalipers2")
        << Pipe::RatTrapToFrontWheelRearCalipers2 << QRect(342, 292, 34, 7) << tk::clBlue
        << FlowDirection::Left << 1;
    QTest::newRow("RatTrapToFrontWheelRearCalipers3")
        << Pipe::RatTrapToFrontWheelRearCalipers3 << QRect(336, 292, 7, 115) << tk::clBlue
        << FlowDirection::Down << 3;
    // Exactly 50 wide, so there are two markers and the second starts at 60, past the end. The
    // wrap test uses this to reach the rightward wrap in a single step.
    QTest::newRow("RatTrapToFrontWheelRearCalipers4")
        << Pipe::RatTrapToFrontWheelRearCalipers4 << QRect(286, 400, 50, 7) << tk::clBlue
        << FlowDirection::Left << 2;
    QTest::newRow("RatTrapToRearWheelLowerCalipers")
        << Pipe::RatTrapToRearWheelLowerCalipers << QRect(672, 396, 7, 70) << tk::clGreen
        << FlowDirection::Down << 2;
    QTest::newRow("RatTrapToRightFrontWheelRearCalipers1")
        << Pipe::RatTrapToRightFrontWheelRearCalipers1 << QRect(280, 348, 7, 56) << tk::clBlue
        << FlowDirection::Up << 2;
    QTest::newRow("RatTrapToRightFrontWheelRearCalipers2")
        << Pipe::RatTrapToRightFrontWheelRearCalipers2 << QRect(256, 348, 25, 7) << tk::clBlue
        << FlowDirection::Left << 1;
    QTest::newRow("RatTrapToLeftFrontWheelRearCalipers1")
        << Pipe::RatTrapToLeftFrontWheelRearCalipers1 << QRect(280, 403, 7, 57) << tk::clBlue
        << FlowDirection::Down << 2;
    QTest::newRow("RatTrapToLeftFrontWheelRearCalipers2")
        << Pipe::RatTrapToLeftFrontWheelRearCalipers2 << QRect(256, 453, 25, 7) << tk::clBlue
        << FlowDirection::Left << 1;
    QTest::newRow("RatTrapToRightRearWheelLowerCaliper1")
        << Pipe::RatTrapToRightRearWheelLowerCaliper1 << QRect(672, 354, 7, 42) << tk::clGreen
        << FlowDirection::Up << 1;
    QTest::newRow("RatTrapToRightRearWheelLowerCaliper2")
        << Pipe::RatTrapToRightRearWheelLowerCaliper2 << QRect(638, 354, 34, 7) << tk::clGreen
        << FlowDirection::Left << 1;
    QTest::newRow("RatTrapToLeftRearWheelLowerCaliper")
        << Pipe::RatTrapToLeftRearWheelLowerCaliper << QRect(638, 459, 34, 7) << tk::clGreen
        << FlowDirection::Left << 1;
    QTest::newRow("FrontRatTrapToReservoir1") << Pipe::FrontRatTrapToReservoir1 << QRect(392, 347, 7, 35)
                                              << tk::clWhite << FlowDirection::Down << 1;
    // The only panel 6 pixels thick instead of 7. Its markers are therefore 4 pixels across, since
    // one pixel is left free on either side.
    QTest::newRow("FrontRatTrapToReservoir2") << Pipe::FrontRatTrapToReservoir2 << QRect(310, 376, 83, 6)
                                              << tk::clWhite << FlowDirection::Left << 2;
    QTest::newRow("FrontRatTrapToReservoir3")
        << Pipe::FrontRatTrapToReservoir3 << QRect(304, 296, 7, 86) << tk::clWhite << FlowDirection::Up << 2;
    QTest::newRow("FrontRatTrapToReservoir4") << Pipe::FrontRatTrapToReservoir4 << QRect(182, 296, 122, 7)
                                              << tk::clWhite << FlowDirection::Left << 3;
    QTest::newRow("FrontRatTrapToReservoir5")
        << Pipe::FrontRatTrapToReservoir5 << QRect(176, 64, 7, 239) << tk::clWhite << FlowDirection::Up << 5;
    QTest::newRow("RearRatTrapToReservoir1")
        << Pipe::RearRatTrapToReservoir1 << QRect(392, 280, 7, 36) << tk::clWhite << FlowDirection::Up << 1;
    QTest::newRow("RearRatTrapToReservoir2") << Pipe::RearRatTrapToReservoir2 << QRect(222, 280, 169, 7)
                                             << tk::clWhite << FlowDirection::Left << 4;
    QTest::newRow("RearRatTrapToReservoir3")
        << Pipe::RearRatTrapToReservoir3 << QRect(216, 191, 7, 96) << tk::clWhite << FlowDirection::Up << 2;
    QTest::newRow("RearRatTrapToReservoir4")
        << Pipe::RearRatTrapToReservoir4 << QRect(216, 64, 7, 127) << tk::clWhite << FlowDirection::Up << 3;
    QTest::newRow("RearAccToHCV") << Pipe::RearAccToHCV << QRect(415, 232, 226, 7) << tk::clBlue
                                  << FlowDirection::Right << 5;
    QTest::newRow("RearAccToRightHCV1")
        << Pipe::RearAccToRightHCV1 << QRect(640, 128, 7, 106) << tk::clBlue << FlowDirection::Up << 3;
    QTest::newRow("RearAccToRightHCV2")
        << Pipe::RearAccToRightHCV2 << QRect(624, 128, 16, 7) << tk::clBlue << FlowDirection::Left << 1;
    // At 41 pixels it has one marker only. The two tests that read pixels use this pipe because no
    // second marker can colour the points they look at.
    QTest::newRow("RightHCVToRam") << Pipe::RightHCVToRam << QRect(624, 112, 41, 7) << tk::clBlue
                                   << FlowDirection::Right << 1;
    QTest::newRow("RearAccToLeftHCV1")
        << Pipe::RearAccToLeftHCV1 << QRect(640, 234, 7, 37) << tk::clBlue << FlowDirection::Down << 1;
    QTest::newRow("RearAccToLeftHCV2")
        << Pipe::RearAccToLeftHCV2 << QRect(624, 264, 16, 7) << tk::clBlue << FlowDirection::Left << 1;
    QTest::newRow("AccToHPRestrictor")
        << Pipe::AccToHPRestrictor << QRect(426, 217, 7, 15) << tk::clBlue << FlowDirection::Up << 1;
    QTest::newRow("LeftHCVToRam") << Pipe::LeftHCVToRam << QRect(624, 248, 41, 7) << tk::clBlue
                                  << FlowDirection::Right << 1;
    QTest::newRow("RightHCVReturn1") << Pipe::RightHCVReturn1 << QRect(542, 128, 42, 7) << tk::clWhite
                                     << FlowDirection::Left << 1;
    QTest::newRow("RightHCVReturn2") << Pipe::RightHCVReturn2 << QRect(536, 128, 7, 60) << tk::clWhite
                                     << FlowDirection::Down << 2;
    QTest::newRow("LeftHCVReturn1") << Pipe::LeftHCVReturn1 << QRect(542, 264, 42, 7) << tk::clWhite
                                    << FlowDirection::Left << 1;
    QTest::newRow("LeftHCVReturn2") << Pipe::LeftHCVReturn2 << QRect(536, 188, 7, 83) << tk::clWhite
                                    << FlowDirection::Up << 2;
    // The longest pipe: 313 / 50 is 6, plus one gives seven markers. The last starts at 310, so
    // just three of its ten pixels lie inside the panel at first.
    QTest::newRow("HCVToReservoir") << Pipe::HCVToReservoir << QRect(222, 184, 313, 7) << tk::clWhite
                                    << FlowDirection::Left << 7;
    // As long as a marker itself: the marker starts at 10, wholly outside the panel, and the first
    // step against the axis brings it into view.
    QTest::newRow("HCVToLPRestrictor")
        << Pipe::HCVToLPRestrictor << QRect(522, 190, 7, 10) << tk::clWhite << FlowDirection::Up << 1;
    // The orange pipes are the ones whose markers must be black, the third case of the marker
    // colours checked in the test.
    QTest::newRow("HPRestrictorToSolenoid") << Pipe::HPRestrictorToSolenoid << QRect(444, 208, 12, 7)
                                            << clSignalOrange << FlowDirection::Right << 1;
    QTest::newRow("SolenoidToLPRestrictor") << Pipe::SolenoidToLPRestrictor << QRect(492, 208, 20, 7)
                                            << clSignalOrange << FlowDirection::Right << 1;
    QTest::newRow("SolenoidSignal1") << Pipe::SolenoidSignal1 << QRect(456, 220, 7, 35) << clSignalOrange
                                     << FlowDirection::Down << 1;
    QTest::newRow("SolenoidSignal2") << Pipe::SolenoidSignal2 << QRect(462, 248, 122, 7) << clSignalOrange
                                     << FlowDirection::Right << 3;
    QTest::newRow("SolenoidSignal3") << Pipe::SolenoidSignal3 << QRect(560, 112, 7, 136) << clSignalOrange
                                     << FlowDirection::Up << 3;
    QTest::newRow("SolenoidSignal4") << Pipe::SolenoidSignal4 << QRect(566, 112, 18, 7) << clSignalOrange
                                     << FlowDirection::Right << 1;
}

// Compares one table row with the shared model: first the panel, then the number of markers, then
// each marker's parent, direction, colour and box. It reads only, so the rows may run in any order
// or singly.
void tst_Flow::pipePanelsAndMarkers()
{
    QFETCH(Pipe, pipe);
    QFETCH(QRect, geometry);
    QFETCH(tk::TColor, color);
    QFETCH(FlowDirection, flow);
    QFETCH(int, markers);
    Model &model = shared();
    tk::TPanel *panel = model.frm->panelOf(pipe);
    QCOMPARE(panel->geometry(), geometry);
    QCOMPARE(panel->Color(), color);
    const TList &list = *model.frm->listOf(pipe);
    // A failed comparison returns from the test, so this check also guards the loop below, which
    // indexes the list up to the expected count.
    QCOMPARE(int(list.size()), markers);
    const bool vertical = flow == FlowDirection::Down || flow == FlowDirection::Up;
    // The size across the flow is the panel's width in a vertical pipe and its height in a
    // horizontal one.
    const int cross = vertical ? geometry.width() : geometry.height();
    // Derived from the panel's colour, not listed in the table: grey on yellow and white, black on
    // orange, and white on the remaining blue and green.
    const tk::TColor markerColor = color == tk::clYellow || color == tk::clWhite ? tk::clGray
        : color == clSignalOrange                                                ? tk::clBlack
                                                                                 : tk::clWhite;
    for (int k = 0; k < markers; ++k) {
        const TBubble *bubble = list[k];
        QCOMPARE(bubble->parentWidget(), panel);
        QCOMPARE(bubble->Direction, flow);
        QCOMPARE(bubble->MarkerColor, markerColor);
        // A marker is 10 long and leaves one pixel free on both sides. In a horizontal pipe 7
        // high, marker 1 has the box (60, 1, 10, 5).
        const QRect expected
            = vertical ? QRect(1, 10 + 50 * k, cross - 2, 10) : QRect(10 + 50 * k, 1, 10, cross - 2);
        QCOMPARE(bubble->geometry(), expected);
    }
}

// Activates a fresh model and then twice more. The first activation must build the complete set of
// markers and the later ones must neither add, replace nor move any, nor reset the pistons.
void tst_Flow::firstActivationCreatesEveryMarkerOnce()
{
    // The argument leaves the model unactivated, which the null LastBubble just below confirms;
    // otherwise the test would start with the markers already there.
    Model model(false);
    TfrmMain *f = model.frm;
    QVERIFY(f->LastBubble == nullptr);
    f->show();
    f->FormActivate(f);
    int total = 0;
    for (const TList *list : f->BubbleLists)
        total += int(list->size());
    // 165 is the sum of the markers column over the 79 rows of the table test, so a pipe added or
    // a length changed across a multiple of 50 alters this number too.
    QCOMPARE(total, 165);
    // The last marker created belongs to the last pipe, so this also fixes the order in which the
    // pipes are filled.
    QCOMPARE(f->LastBubble, f->listOf(Pipe::SolenoidSignal4)->last());
    QCOMPARE(f->RightRamPiston->Height(), 0);
    QCOMPARE(f->LeftRamPiston->Height(), 0);
    QVERIFY(!f->RightRamPiston->isVisible());

    // Taken before the repeated activations, together with the address of the last marker: equal
    // positions alone would not show that a marker had been freed and created anew.
    const auto positions = model.allMarkerPositions();
    TBubble *last = f->LastBubble;
    // Any height other than the initial 0 would do, since an activation that set the pistons up
    // again would bring it back to 0.
    f->PistonHeight = 12; // a later activation must leave everything as it is
    f->ShowPistons();
    f->FormActivate(f);
    f->FormActivate(f);
    total = 0;
    for (const TList *list : f->BubbleLists)
        total += int(list->size());
    // A second set of markers would double the sum to 330.
    QCOMPARE(total, 165);
    QCOMPARE(f->LastBubble, last);
    QCOMPARE(model.allMarkerPositions(), positions);
    QCOMPARE(f->RightRamPiston->Height(), 12);
}

// The lists must exist from construction, though empty, so that a step arriving before the first
// activation finds something to walk over. The moves have no result to compare: the test passes
// when the calls return.
void tst_Flow::beforeActivationNothingMoves()
{
    Model model(false);
    for (std::size_t i = 0; i < PipeCount; ++i) {
        QVERIFY(model.frm->BubbleLists[i] != nullptr);
        QVERIFY(model.frm->BubbleLists[i]->isEmpty());
        // The index is cast to a pipe, which requires the enumerators to run from 0 without gaps,
        // in the order of the lists.
        model.frm->MovePipe(Pipe(i), rowOf(Pipe(i)).flow);
    }
    // The list missing altogether, as opposed to empty, must be accepted by the window's method as
    // well as by the free function tested below.
    model.frm->MoveBubbles(nullptr, model.frm->panelOf(Pipe::HCVToReservoir), FlowDirection::Left);
}

// The four strict wrap rules and their re-entry values, from the positions the first activation gives.
void tst_Flow::moveBubblesWraps_data()
{
    // In these rows a step moves a marker by two pixels. A marker that already stands past the
    // edge when the step begins is put at its re-entry value instead, so it is seen beyond the
    // edge for one step before it wraps.
    QTest::addColumn<Pipe>("pipe");
    QTest::addColumn<FlowDirection>("direction");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QList<int>>("positions");
    // RatTrapToFrontCalipers1 is 76 high: markers at 10 and 60.
    QTest::newRow("down to Height") << Pipe::RatTrapToFrontCalipers1 << FlowDirection::Down << 8
                                    << QList<int> { 26, 76 };
    // From 60, nine steps lead to 78. At 76 the marker was level with the height, not past it, so
    // the ninth step still moved it on.
    QTest::newRow("down past Height")
        << Pipe::RatTrapToFrontCalipers1 << FlowDirection::Down << 9 << QList<int> { 28, 78 };
    // The tenth step finds 78 greater than 76 and puts the marker at -20, while the other goes on
    // from 28 to 30.
    QTest::newRow("down wraps to -20")
        << Pipe::RatTrapToFrontCalipers1 << FlowDirection::Down << 10 << QList<int> { 30, -20 };
    QTest::newRow("up to 0") << Pipe::RatTrapToFrontCalipers1 << FlowDirection::Up << 5
                             << QList<int> { 0, 50 };
    QTest::newRow("up past 0") << Pipe::RatTrapToFrontCalipers1 << FlowDirection::Up << 6
                               << QList<int> { -2, 48 };
    // The first marker reaches -2 after six steps, and the seventh finds it below 0 and puts it at
    // 76 + 8 = 84. The second has simply moved by 14, from 60 to 46.
    QTest::newRow("up wraps to Height+8")
        << Pipe::RatTrapToFrontCalipers1 << FlowDirection::Up << 7 << QList<int> { 84, 46 };
    // RatTrapToFrontWheelRearCalipers4 is 50 wide: its second marker starts outside at 60.
    QTest::newRow("length 50 comes into view")
        << Pipe::RatTrapToFrontWheelRearCalipers4 << FlowDirection::Left << 6 << QList<int> { -2, 48 };
    // The re-entry value differs between the axes: leftwards it is the width plus 20, here 70,
    // where upwards it is the height plus 8.
    QTest::newRow("left wraps to Width+20")
        << Pipe::RatTrapToFrontWheelRearCalipers4 << FlowDirection::Left << 7 << QList<int> { 70, 46 };
    // No step at all: it pins the starting positions, the second already past the width of 50,
    // from which the next row wraps at once.
    QTest::newRow("right to Width") << Pipe::RatTrapToFrontWheelRearCalipers4 << FlowDirection::Right << 0
                                    << QList<int> { 10, 60 };
    // 60 is greater than 50, so the very first step sends the second marker to -4, whereas a
    // downward wrap re-enters at -20.
    QTest::newRow("right past Width wraps to -4")
        << Pipe::RatTrapToFrontWheelRearCalipers4 << FlowDirection::Right << 1 << QList<int> { 12, -4 };
    QTest::newRow("right exactly at Width")
        << Pipe::FrontValveToRatTrap2 << FlowDirection::Right << 5 << QList<int> { 20 };
    // Five steps reach 20, the sixth goes on to 22 because 20 is not past the width, and the
    // seventh wraps to -4.
    QTest::newRow("right then wraps")
        << Pipe::FrontValveToRatTrap2 << FlowDirection::Right << 7 << QList<int> { -4 };
    QTest::newRow("10-pixel pipe, first step up")
        << Pipe::HCVToLPRestrictor << FlowDirection::Up << 1 << QList<int> { 8 };
    // Six steps lead from 10 to -2, and the seventh puts the marker at 10 + 8 = 18, clear of the
    // short panel.
    QTest::newRow("10-pixel pipe, wraps")
        << Pipe::HCVToLPRestrictor << FlowDirection::Up << 7 << QList<int> { 18 };
}

// Applies the steps one call at a time, since each decides on wrapping from the position the one
// before it left. The direction comes from the row, not from the pipe's flow, so a pipe can be
// stepped either way.
void tst_Flow::moveBubblesWraps()
{
    QFETCH(Pipe, pipe);
    QFETCH(FlowDirection, direction);
    QFETCH(int, steps);
    QFETCH(QList<int>, positions);
    BarePipe bare(pipe);
    for (int i = 0; i < steps; ++i)
        flow::MoveBubbles(&bare.markers, &bare.panel, direction);
    QCOMPARE(bare.positions(), positions);
    // A step keeps to its pipe's axis: across it the markers stay one pixel inside the panel's edge.
    for (const TBubble *bubble : bare.markers)
        QCOMPARE(IsVertical(direction) ? bubble->Left() : bubble->Top(), 1);
}

// Without its list or its panel a step moves nothing.
void tst_Flow::moveBubblesWithoutListOrPanel()
{
    // Each call leaves out one argument and passes the other in full, so neither missing value can
    // hide behind the other.
    BarePipe bare(Pipe::RatTrapToFrontCalipers1);
    const QList<int> before = bare.positions();
    flow::MoveBubbles(nullptr, &bare.panel, FlowDirection::Down);
    flow::MoveBubbles(&bare.markers, nullptr, FlowDirection::Down);
    QCOMPARE(bare.positions(), before);
    // A complete call at the end proves that this pipe does move, from 10 and 60 to 12 and 62;
    // without it the comparison above would also hold if stepping did nothing at all.
    flow::MoveBubbles(&bare.markers, &bare.panel, FlowDirection::Down);
    QCOMPARE(bare.positions(), (QList<int> { 12, 62 }));
}

// The direction of a step and the direction of a marker are separate: a pipe whose flow is to the
// right is stepped to the left, and both the stored direction and the painted arrow must stay as
// they were.
void tst_Flow::steppingAgainstTheFlowKeepsTheArrow()
{
    Model model;
    const TBubble *bubble = model.frm->listOf(Pipe::RightHCVToRam)->first();
    model.frm->MovePipe(Pipe::RightHCVToRam, FlowDirection::Left);
    QCOMPARE(bubble->Left(), 8);
    QCOMPARE(bubble->Direction, FlowDirection::Right);
    const QImage client = model.grabClient();
    // The arrow still points right: its widest column is its first.
    const QPoint at = model.frm->panelOf(Pipe::RightHCVToRam)->geometry().topLeft() + QPoint(8, 1);
    // The points are relative to the marker's box, which is 5 high. Both corners of the first
    // column are white, and two columns on only the middle still is, the top being the blue panel
    // again: the arrow narrows to the right.
    QCOMPARE(client.pixel(at + QPoint(0, 0)), qRgb(255, 255, 255));
    QCOMPARE(client.pixel(at + QPoint(0, 4)), qRgb(255, 255, 255));
    QCOMPARE(client.pixel(at + QPoint(2, 2)), qRgb(255, 255, 255));
    QCOMPARE(client.pixel(at + QPoint(2, 0)), qRgb(0, 0, 255));
}

// Markers are painted by their panel: a move must repaint both of the marker's boxes on screen, and a
// freed marker must leave its panel's face behind.
void tst_Flow::movedAndFreedMarkersRepaintTheScreen()
{
    Model model;
    constexpr QRgb White = qRgb(255, 255, 255), Blue = qRgb(0, 0, 255);
    TList *list = model.frm->listOf(Pipe::RightHCVToRam);
    const QPoint panel = model.frm->panelOf(Pipe::RightHCVToRam)->geometry().topLeft();
    // Despite their names, these are the top corners of the arrow's widest column before and after
    // a two-pixel step. The second is blue at first, because the arrow has already narrowed there,
    // so each point must change colour when the marker moves.
    const QPoint oldTip = panel + QPoint(10, 1), newTip = panel + QPoint(12, 1);
    QCOMPARE(list->first()->pos(), QPoint(10, 1));
    QCOMPARE(model.screenClient().pixel(oldTip), White);
    QCOMPARE(model.screenClient().pixel(newTip), Blue);

    model.frm->MovePipe(Pipe::RightHCVToRam, FlowDirection::Right);
    // Repaints are queued and carried out while messages are processed, so the screen must not be
    // read before this call.
    model.clock.processMessages();
    QImage screen = model.screenClient();
    QCOMPARE(screen.pixel(oldTip), Blue);
    QCOMPARE(screen.pixel(newTip), White);

    // Taken out of the list before it is deleted, so that the list never holds a pointer to a
    // freed marker.
    delete list->takeFirst();
    model.clock.processMessages();
    screen = model.screenClient();
    // Both points must show the panel's own blue: the new one would stay white if freeing a marker
    // did not repaint its box.
    QCOMPARE(screen.pixel(oldTip), Blue);
    QCOMPARE(screen.pixel(newTip), Blue);
}

// The window's stacking of overlapping panels follows their tab order, and the test asks the
// client area which child lies uppermost at a point that both panels cover.
void tst_Flow::laterPanelLiesOnTop()
{
    Model model;
    // ReservoirToFrontPump1 (tab order 2) and ReservoirToFrontPump2 (79) overlap in column 206.
    QWidget *top = model.frm->clientArea()->childAt(QPoint(206, 131));
    // childAt returns the innermost widget, which may lie inside a panel, so the loop climbs to
    // the direct child of the client area. If nothing is found the pointer stays null and the
    // comparison fails.
    while (top && top->parentWidget() != model.frm->clientArea())
        top = top->parentWidget();
    QCOMPARE(top, model.frm->panelOf(Pipe::ReservoirToFrontPump2));
}

// Supplies the main function with the application object. The moc include after it is needed
// because the test class, with its Q_OBJECT, is defined in this source file and not in a header.
QTEST_MAIN(tst_Flow)
#include "tst_flow.moc"
