// The action vocabulary: every action prints as a line that reads back as the same action, a line that is no
// action says where it goes wrong, and an action done to the window does what the user's click does.
#include "app/translations.h"
#include "model/actions.h"
#include "model/faults.h"
#include "support/script.h"
#include "support/shownstate.h"
#include "window/mainunit.h"
#include "window/performaction.h"

#include <QRadioButton>
#include <QTest>

using model::Action;
using model::Verb;

namespace {

Action parsed(const QString &text)
{
    const model::ParsedAction result = model::parseAction(text);
    if (!result.action)
        qFatal("\"%s\" does not parse: %s", qPrintable(text), qPrintable(result.error));
    return *result.action;
}

} // namespace

class tst_Actions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InitializeTestApplication(); }

    void everyActionReadsBackAsItself();
    void badLinesSayWhere_data();
    void badLinesSayWhere();
    void groupValuesAreTheGroupsItems();
    void actionDoesWhatTheClickDoes_data();
    void actionDoesWhatTheClickDoes();
    void disabledControlsAndTheEngineStateHoldBack();
    void chartActionsWorkItsBoxes();
    void aLineIsReadThenDone();
};

// Printed, with blanks and in other cases, every action parses back to itself; no two print alike.
void tst_Actions::everyActionReadsBackAsItself()
{
    const std::vector<Action> all = model::everyAction();
    QSet<QString> lines;
    for (const Action &action : all) {
        const QString line = model::printAction(action);
        QVERIFY2(!lines.contains(line), qPrintable(line));
        lines << line;
        QCOMPARE(parsed(line), action);
        QCOMPARE(parsed(QStringLiteral("  ") + line.toUpper() + QStringLiteral("\t")), action);
        QCOMPARE(parsed(QString(line).replace(QStringLiteral(" = "), QStringLiteral("="))), action);
    }
    QCOMPARE(model::printAction({ Verb::Brake, 0 }), QStringLiteral("brake = Hard"));
    QCOMPARE(model::printAction({ Verb::Fault, 3 }), QStringLiteral("fault = Solenoid stuck"));
    QCOMPARE(model::printAction({ Verb::EngineStart, 0 }), QStringLiteral("engine.start"));
    // Each verb, and each of its values, is there.
    std::size_t expected = 0;
    for (int verb = 0; verb <= int(Verb::RevealFault); ++verb)
        expected += std::max<std::size_t>(1, model::actionValues(Verb(verb)).size());
    QCOMPARE(all.size(), expected);
}

void tst_Actions::badLinesSayWhere_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("column");
    QTest::newRow("empty") << ""
                           << "an action's name is missing" << 1;
    QTest::newRow("only a value") << "  = Hard"
                                  << "an action's name is missing" << 3;
    QTest::newRow("a value first") << "=Hard"
                                   << "an action's name is missing" << 1;
    QTest::newRow("unknown name") << " brak = Hard"
                                  << "\"brak\" is no action" << 2;
    QTest::newRow("unknown value") << "brake = Firm"
                                   << "\"brake\" needs one of: Hard, Soft, Off" << 9;
    QTest::newRow("value missing") << "gear"
                                   << "\"gear\" needs one of: P/N, D/R" << 5;
    QTest::newRow("empty value") << "doors = "
                                 << "\"doors\" needs one of: Closed, Open" << 9;
    QTest::newRow("value not taken") << "engine.start = now"
                                     << "\"engine.start\" takes no value" << 14;
    QTest::newRow("a number for an item") << "load = 2"
                                          << "\"load\" needs one of: Empty, Light, High" << 8;
}

void tst_Actions::badLinesSayWhere()
{
    QFETCH(QString, line);
    QFETCH(QString, error);
    QFETCH(int, column);
    const model::ParsedAction result = model::parseAction(line);
    QVERIFY(!result.action);
    QCOMPARE(result.error, error);
    QCOMPARE(result.column, column);
}

// The words of the four groups are their items' English captions, in the groups' order.
void tst_Actions::groupValuesAreTheGroupsItems()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    const std::pair<Verb, tk::TRadioGroup *> groups[] = { { Verb::Brake, f->BrakePedal },
        { Verb::Gear, f->rgrGear }, { Verb::Doors, f->Doors }, { Verb::Load, f->BootLoad } };
    for (const auto &[verb, group] : groups) {
        const auto words = model::actionValues(verb);
        QCOMPARE(int(words.size()), group->count());
        for (std::size_t i = 0; i < words.size(); ++i)
            QCOMPARE(group->button(int(i))->text().remove(QLatin1Char('&')), QString::fromUtf8(words[i]));
    }
}

void tst_Actions::actionDoesWhatTheClickDoes_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("action");
    const QStringList running { "engine.start", "wait = 3500" };
    QTest::newRow("engine start") << QStringList {} << "engine.start";
    QTest::newRow("engine stop") << running << "engine.stop";
    QTest::newRow("push") << running + QStringList { "engine.stop", "wait = 20000" } << "brakes.push30";
    QTest::newRow("brake Hard") << running << "brake = Hard";
    QTest::newRow("brake Off") << running + QStringList { "brake = Soft", "wait = 2000" } << "brake = Off";
    QTest::newRow("gear D/R") << running << "gear = D/R";
    QTest::newRow("doors Open") << running + QStringList { "gear = D/R", "wait = 500" } << "doors = Open";
    QTest::newRow("load High") << running << "load = High";
}

// Each action, done after the same start, leaves the model where the mouse leaves it, and it moves on alike.
void tst_Actions::actionDoesWhatTheClickDoes()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, action);
    bool controlClicked = false;
    const auto run = [&](bool byAction) {
        SilentModel model;
        perform(model, setup);
        if (byAction)
            PerformAction(*model.frm, parsed(action));
        else
            controlClicked = model.clickControlOf(parsed(action));
        QStringList seen = shownState(model);
        model.clock.advance(4000);
        seen << shownState(model);
        return seen;
    };
    const QStringList clicked = run(false);
    QVERIFY(controlClicked);
    QCOMPARE(run(true), clicked);
}

// A control that is disabled takes no action, and the engine's two actions each do nothing in the state they
// do not belong to. The View menu's actions work the clock as its items do.
void tst_Actions::disabledControlsAndTheEngineStateHoldBack()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    PerformAction(*f, parsed(QStringLiteral("engine.stop")));
    QVERIFY(!f->EngineRunning);
    PerformAction(*f, parsed(QStringLiteral("engine.start")));
    QVERIFY(f->EngineRunning);
    PerformAction(*f, parsed(QStringLiteral("engine.start")));
    QVERIFY(f->EngineRunning);
    model.clock.advance(1000); // the pressures still rising
    const std::int32_t rising = f->SystemPressure;
    QVERIFY(!f->btnPushPedal->isEnabled());
    PerformAction(*f, parsed(QStringLiteral("brakes.push30")));
    QCOMPARE(f->SystemPressure, rising);

    PerformAction(*f, parsed(QStringLiteral("view.speed = Quarter")));
    QCOMPARE(tk::clock().slowdown(), 4);
    PerformAction(*f, parsed(QStringLiteral("view.pause")));
    QVERIFY(tk::clock().paused());
    const auto gauges = [f] { return std::pair { f->ShownAccPressure, f->ShownSystemPressure }; };
    const auto held = gauges();
    PerformAction(*f, parsed(QStringLiteral("view.step.gauge")));
    QVERIFY(gauges() != held);
    PerformAction(*f, parsed(QStringLiteral("view.pause")));
    QVERIFY(!tk::clock().paused());
    PerformAction(*f, parsed(QStringLiteral("view.speed = Normal")));
    QCOMPARE(tk::clock().slowdown(), 1);

    PerformAction(*f, parsed(QStringLiteral("engine.stop")));
    model.clock.advance(20000);
    QVERIFY(!f->BootLoad->isEnabled());
    PerformAction(*f, parsed(QStringLiteral("load = High")));
    QCOMPARE(f->BootLoad->ItemIndex(), 0);
    PerformAction(*f, parsed(QStringLiteral("engine.stop")));
    QVERIFY(!f->EngineRunning);
}

// The chart's boxes take the unit and the span while the chart is open, and nothing while it is closed.
void tst_Actions::chartActionsWorkItsBoxes()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    PerformAction(*f, parsed(QStringLiteral("chart.unit = bar")));
    QCOMPARE(f->ChartUnit, PressureUnit::Psi);
    PerformAction(*f, parsed(QStringLiteral("chart.open")));
    QVERIFY(f->pressureChart() && f->pressureChart()->isVisible());
    PerformAction(*f, parsed(QStringLiteral("chart.unit = bar")));
    PerformAction(*f, parsed(QStringLiteral("chart.span = 10 s")));
    QCOMPARE(f->ChartUnit, PressureUnit::Bar);
    QCOMPARE(f->ChartSpanSeconds, 10);
    PerformAction(*f, parsed(QStringLiteral("chart.close")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f->pressureChart());
    PerformAction(*f, parsed(QStringLiteral("chart.span = 30 s")));
    QCOMPARE(f->ChartSpanSeconds, 10);
}

// A line is done as the action it reads as; a line that is no action is refused with its reason and does
// nothing.
void tst_Actions::aLineIsReadThenDone()
{
    SilentModel model;
    TfrmMain *f = model.frm;
    const model::ParsedAction refused = PerformAction(*f, u"brake = Hardest");
    QVERIFY(!refused.action);
    QCOMPARE(refused.column, 9);
    QCOMPARE(f->BrakePedal->ItemIndex(), int(BrakeItem::Off));
    QCOMPARE(f->Observables.current(), f->Observe());

    const model::ParsedAction done = PerformAction(*f, u" Brake=hard ");
    QCOMPARE(done.action, Action({ Verb::Brake, int(BrakeItem::Hard) }));
    QCOMPARE(f->BrakePedal->ItemIndex(), int(BrakeItem::Hard));
    QCOMPARE(f->Observables.value(model::Quantity::Brake), int(BrakeItem::Hard));
}

QTEST_MAIN(tst_Actions)
#include "tst_actions.moc"
