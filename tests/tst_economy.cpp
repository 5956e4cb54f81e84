// What each kind of animation step repaints, on the virtual clock: at most 1.25 times the least it must
// (the moved markers' boxes and the glyphs that changed), never the whole window, and every changed pixel
// inside what was repainted. The measure is the bench's own, so the suite and the bench cannot disagree.
// At every zoom the steps of each kind repaint, counted at the window's 100 % size, just what they repaint
// at 100 %: Qt scales the repainted boxes to the screen's pixels, so the economy holds at the scale.
#include "economy.h"

#include <QTest>
#include <algorithm>
#include <map>

class tst_Economy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachStepKindRepaintsLittleMoreThanItMust_data();
    void eachStepKindRepaintsLittleMoreThanItMust();
    void eachStepKindRepaintsTheSameAtEveryZoom_data();
    void eachStepKindRepaintsTheSameAtEveryZoom();
    void lensRepaintsJustTheWindowsRepaintsInItsPart();

private:
    bench::Economy economy_;
    std::map<double, bench::Economy> zoomed_; // by zoom
};

namespace {

const char *const StepKinds[]
    = { "Pump tick, build-up", "Pump tick with return flow", "Brake application step, Hard",
          "Vibration step, Hard", "Brake application step, Soft", "Vibration step, Soft", "Brake choice Off",
          "Release step", "Levelling pass", "Boot-load step", "Signal trembling" };

// The fixed zooms beside 100 %, and the scale at which the window fills a 1920 x 1080 screen's height.
constexpr double Zooms[] = { 1.5, 2, 3, 1.935 };

const bench::StepKind *kindOf(const bench::Economy &economy, const QString &label)
{
    const auto found = std::find_if(economy.kinds.begin(), economy.kinds.end(),
        [&label](const bench::StepKind &measured) { return measured.label == label; });
    return found == economy.kinds.end() ? nullptr : &*found;
}

} // namespace

void tst_Economy::initTestCase()
{
    economy_ = bench::measureRepaintEconomy();
    QVERIFY(!economy_.kinds.empty());
    for (double zoom : Zooms)
        zoomed_[zoom] = bench::measureRepaintEconomy(zoom);
}

void tst_Economy::eachStepKindRepaintsLittleMoreThanItMust_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : StepKinds)
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void tst_Economy::eachStepKindRepaintsLittleMoreThanItMust()
{
    QFETCH(QString, kind);
    const auto found = std::find_if(economy_.kinds.begin(), economy_.kinds.end(),
        [&kind](const bench::StepKind &measured) { return measured.label == kind; });
    QVERIFY2(found != economy_.kinds.end(), "the kind of step was not driven");
    QVERIFY(found->steps > 0);
    QVERIFY2(found->covered, "a changed pixel lay outside what was repainted");
    QVERIFY(!found->wholeWindow);
    QVERIFY2(found->ratio() <= 1.25,
        qPrintable(
            QStringLiteral("repainted %1 px where %2 px changed").arg(found->repainted).arg(found->minimum)));
}

void tst_Economy::eachStepKindRepaintsTheSameAtEveryZoom_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("zoom");
    for (double zoom : Zooms) {
        for (const char *kind : StepKinds)
            QTest::addRow("%s at %g %%", kind, 100 * zoom) << QString::fromLatin1(kind) << zoom;
    }
}

void tst_Economy::eachStepKindRepaintsTheSameAtEveryZoom()
{
    QFETCH(QString, kind);
    QFETCH(double, zoom);
    const bench::StepKind *atNormalSize = kindOf(economy_, kind);
    const bench::StepKind *zoomed = kindOf(zoomed_.at(zoom), kind);
    QVERIFY2(atNormalSize && zoomed, "the kind of step was not driven");
    QCOMPARE(zoomed->steps, atNormalSize->steps);
    QVERIFY(!zoomed->wholeWindow);
    QCOMPARE(zoomed->repaintedInAll, atNormalSize->repaintedInAll);
}

// With the lens open over the rear brakes in the busiest state, the lens repaints what the window repaints
// of the part it shows, enlarged, and no more; the window repaints just what it repaints without the lens;
// paused, the lens repaints nothing.
void tst_Economy::lensRepaintsJustTheWindowsRepaintsInItsPart()
{
    const bench::LensEconomy open = bench::measureLensEconomy();
    const bench::LensEconomy closed = bench::measureLensEconomy(false);
    QVERIFY2(open.lensLeast > 0, "nothing the lens shows was repainted");
    QVERIFY2(open.lensRepainted > 0 && open.ratio() <= 1.25,
        qPrintable(QStringLiteral("the lens repainted %1 px where %2 px of its part were repainted")
                       .arg(open.lensRepainted)
                       .arg(open.lensLeast)));
    QCOMPARE(open.windowRepainted, closed.windowRepainted);
    QCOMPARE(open.lensRepaintedPaused, 0);
}

QTEST_MAIN(tst_Economy)
#include "tst_economy.moc"
