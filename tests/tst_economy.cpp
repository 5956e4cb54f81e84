// What each kind of animation step repaints, on the virtual clock: at most 1.25 times the least it must
// (the moved markers' boxes and the glyphs that changed), never the whole window, and every changed pixel
// inside what was repainted. The measure is the bench's own, so the suite and the bench cannot disagree.
#include "economy.h"

#include <QTest>
#include <algorithm>

class tst_Economy : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void eachStepKindRepaintsLittleMoreThanItMust_data();
    void eachStepKindRepaintsLittleMoreThanItMust();

private:
    bench::Economy economy_;
};

void tst_Economy::initTestCase()
{
    economy_ = bench::measureRepaintEconomy();
    QVERIFY(!economy_.kinds.empty());
}

void tst_Economy::eachStepKindRepaintsLittleMoreThanItMust_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind :
        { "Pump tick, build-up", "Pump tick with return flow", "Brake application step, Hard",
            "Vibration step, Hard", "Brake application step, Soft", "Vibration step, Soft",
            "Brake choice Off", "Release step", "Levelling pass", "Boot-load step", "Signal trembling" })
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

QTEST_MAIN(tst_Economy)
#include "tst_economy.moc"
