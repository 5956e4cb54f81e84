// A bounded fuzz run: several seeds of random clicks, closes and waits, one of them in German, every
// invariant checked.
#include "support/fuzz.h"
#include "support/model.h"

#include "app/translations.h"
#include "model/actions.h"

#include <QScopeGuard>
#include <QTest>

class tst_Fuzz : public QObject {
    Q_OBJECT
private slots:
    void invariantsHold_data();
    void invariantsHold();
    void listingSpeaksTheVocabulary();
};

void tst_Fuzz::invariantsHold_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<QString>("language");
    for (quint64 seed : { 1ull, 2ull, 3ull, 4ull })
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed << QStringLiteral("en");
    // The texts the invariants compare come from the same translation as the window's.
    QTest::newRow("seed 5, German") << quint64(5) << QStringLiteral("de");
}

void tst_Fuzz::invariantsHold()
{
    QFETCH(quint64, seed);
    QFETCH(QString, language);
    InitializeTestApplication();
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    const auto backToEnglish = qScopeGuard([] { InstallTranslations(QLocale(QLocale::English)); });
    const std::size_t count = qEnvironmentVariableIntValue("CORVANE_FUZZ_ACTIONS") > 0
        ? std::size_t(qEnvironmentVariableIntValue("CORVANE_FUZZ_ACTIONS"))
        : 4000;
    const std::vector<FuzzAction> actions = Fuzz::generate(seed, count);
    FuzzStats stats;
    const auto violation = Fuzz::run(actions, &stats);
    if (violation) {
        const std::vector<FuzzAction> shortest = Fuzz::shrink(actions);
        QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nshortest failing sequence:\n%4")
                             .arg(seed)
                             .arg(violation->actionIndex + 1)
                             .arg(violation->what, Fuzz::listing(shortest))));
    }
    QCOMPARE(stats.actions, count);
}

// A failing sequence is listed in the words of the action vocabulary wherever the fuzz's action is one of its
// actions: each such line reads back as the action the fuzz performs.
void tst_Fuzz::listingSpeaksTheVocabulary()
{
    using model::Action;
    using model::Verb;
    using Own = FuzzAction::Own;
    const std::pair<FuzzAction, QString> cases[] = {
        { FuzzAction::of(Action { Verb::Brake, 0 }), QStringLiteral("brake = Hard") },
        { FuzzAction::of(Action { Verb::Load, 2 }), QStringLiteral("load = High") },
        { FuzzAction::of(Action { Verb::Speed, 2 }), QStringLiteral("view.speed = Quarter") },
        { FuzzAction::of(Action { Verb::Fault, 3 }), QStringLiteral("fault = Solenoid stuck") },
        { FuzzAction::of(Action { Verb::Pause }, 0, 40),
            QStringLiteral("view.pause [delivered after 40 ms]") },
        { FuzzAction::of(Action { Verb::RevealFault }, 700),
            QStringLiteral("fault.reveal (its message closed after 700 ms)") },
        { FuzzAction::of(Own::Advance, 300), QStringLiteral("Advance 300 ms") },
    };
    for (const auto &[action, line] : cases)
        QCOMPARE(action.describe(), line);
    // Every generated step that the vocabulary has a word for is listed as the line of the action performed.
    for (const FuzzAction &action : Fuzz::generate(7, 400)) {
        const QString line
            = action.describe().section(QStringLiteral(" ["), 0, 0).section(QStringLiteral(" ("), 0, 0);
        if (action.action)
            QCOMPARE(model::parseAction(line).action, action.action);
        else
            QVERIFY2(line.front().isUpper(), qPrintable(line));
    }
}

QTEST_MAIN(tst_Fuzz)
#include "tst_fuzz.moc"
