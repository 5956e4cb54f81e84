// The fuzz driver: generates actions from a seed, plays them on the model and checks its invariants.
#include "support/fuzz.h"

#include "support/model.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <random>

namespace {

using Kind = FuzzAction::Kind;

QPoint unpackPoint(int packed)
{
    return { packed % 1000, packed / 1000 };
}

// One window's worth of play: the model, what its lists held at activation, and its markers.
class Session {
public:
    Session()
        : model(std::make_unique<Model>())
    {
        for (const TList *list : model->frm->BubbleLists)
            listsAtActivation.push_back(*list);
        for (const TList &list : listsAtActivation) {
            for (TBubble *bubble : list)
                markers.emplace_back(bubble);
        }
    }

    std::unique_ptr<Model> model;
    std::vector<TList> listsAtActivation;
    std::vector<QPointer<TBubble>> markers;
    std::vector<QPoint> positionsAtClose;
    bool closeSeen = false;

    std::vector<QPoint> markerPositions() const
    {
        std::vector<QPoint> positions;
        for (const QPointer<TBubble> &bubble : markers)
            positions.push_back(bubble ? bubble->pos() : QPoint(-9999, -9999));
        return positions;
    }
};

class Runner {
public:
    explicit Runner(FuzzStats *stats)
        : stats_(stats)
    {
        newSession();
    }

    std::optional<QString> play(const FuzzAction &action)
    {
        if (action.delay > 0) {
            Session *session = session_.get();
            session->model->clock.scheduleAfter(action.delay, [this, action, session] {
                perform(*session, action);
                if (!nestedViolation_)
                    nestedViolation_ = checkAlways(*session, QStringLiteral("inside a handler: "));
            });
        } else {
            perform(*session_, action);
        }
        if (nestedViolation_)
            return nestedViolation_;
        if (auto violation = checkAlways(*session_, QString()))
            return violation;
        return checkAtTopLevel();
    }

private:
    void newSession()
    {
        session_.reset(); // the old window and its clock go first
        session_ = std::make_unique<Session>();
        if (stats_)
            ++stats_->windows;
    }

    static bool modalOpen() { return QApplication::activeModalWidget() != nullptr; }

    void perform(Session &session, const FuzzAction &action)
    {
        Model &model = *session.model;
        TfrmMain *f = model.frm;
        if (f->FormClosed)
            return;
        switch (action.kind) {
        case Kind::StartEngine:
            model.click(f->btnStartEngine);
            break;
        case Kind::PushBrakes:
            model.click(f->btnPushPedal);
            break;
        case Kind::Brake:
            model.choose(f->BrakePedal, action.arg);
            break;
        case Kind::Gear:
            model.choose(f->rgrGear, action.arg);
            break;
        case Kind::Doors:
            model.choose(f->Doors, action.arg);
            break;
        case Kind::BootLoad:
            model.choose(f->BootLoad, action.arg);
            break;
        case Kind::Exit:
            if (!modalOpen())
                closeAndRecord(session, [f] { f->Exit1->trigger(); });
            break;
        case Kind::About:
            if (!modalOpen()) {
                QPointer<TAboutBox> box = model.about;
                model.clock.scheduleAfter(action.arg, [box] {
                    if (box && box->isVisible())
                        box->done(1);
                });
                f->About1->trigger();
            }
            break;
        case Kind::CloseWindow:
            closeAndRecord(session, [&model] { model.closeWindow(); });
            break;
        case Kind::Hover:
            model.hover(unpackPoint(action.arg));
            break;
        case Kind::Advance:
            model.clock.advance(action.arg);
            break;
        case Kind::Reset:
            f->Reset1->trigger();
            break;
        }
    }

    template <typename Close> void closeAndRecord(Session &session, Close close)
    {
        close();
        if (session.model->frm->FormClosed && !session.closeSeen) {
            session.closeSeen = true;
            session.positionsAtClose = session.markerPositions();
        }
    }

    std::optional<QString> checkAlways(const Session &session, const QString &where) const
    {
        const TfrmMain *f = session.model->frm;
        auto fail = [&where](const QString &what) { return std::optional<QString>(where + what); };
        if (f->SlowLevelling == f->FastLevelling)
            return fail(QStringLiteral("SlowLevelling and FastLevelling are both %1").arg(f->SlowLevelling));
        if (f->SolenoidColor != (f->FastLevelling ? tk::clRed : tk::clSilver))
            return fail(QStringLiteral("SolenoidColor does not follow the levelling mode"));
        const bool lampsOffShown
            = !f->FrontAccWarningLampOff->isHidden() && !f->RearAccWarningLampOff->isHidden();
        const bool lampsOnShown
            = !f->FrontAccWarningLampOn->isHidden() && !f->RearAccWarningLampOn->isHidden();
        if (f->FrontAccWarningLampOff->isHidden() == f->FrontAccWarningLampOn->isHidden()
            || f->RearAccWarningLampOff->isHidden() == f->RearAccWarningLampOn->isHidden()
            || f->InteriorLightsOff->isHidden() == f->InteriorLightsOn->isHidden())
            return fail(QStringLiteral("a picture pair does not show exactly one picture"));
        if (f->WarningLampsOff != lampsOffShown || f->WarningLampsOff == lampsOnShown)
            return fail(QStringLiteral("WarningLampsOff does not match the lamp pictures"));
        if (f->AccPressure % 50 != 0 || f->SystemPressure % 50 != 0)
            return fail(QStringLiteral("pressure not a multiple of 50: %1/%2")
                            .arg(f->AccPressure)
                            .arg(f->SystemPressure));
        const int right = f->RightRamPiston->Height(), left = f->LeftRamPiston->Height();
        if (right != left || right < 0 || right > 22 || right % 2 != 0)
            return fail(QStringLiteral("ram pistons at %1 and %2").arg(right).arg(left));
        if (!f->FormClosed) {
            int total = 0;
            for (std::size_t i = 0; i < PipeCount; ++i) {
                const TList *list = f->BubbleLists[i];
                if (!list || *list != session.listsAtActivation[i])
                    return fail(QStringLiteral("the bubble list of %1 changed")
                                    .arg(QLatin1String(PipeTable[i].name)));
                for (const TBubble *bubble : *list) {
                    if (bubble->parentWidget() != f->PipePanels[i])
                        return fail(QStringLiteral("a marker left its pipe %1")
                                        .arg(QLatin1String(PipeTable[i].name)));
                }
                total += int(list->size());
            }
            if (total != 165)
                return fail(QStringLiteral("%1 markers instead of 165").arg(total));
        }
        return std::nullopt;
    }

    // With no handler loop running, the timers agree with the engine and the levelling mode.
    std::optional<QString> checkAtTopLevel()
    {
        Session &session = *session_;
        const TfrmMain *f = session.model->frm;
        if (session.closeSeen) {
            session.model->clock.advance(1000);
            if (session.markerPositions() != session.positionsAtClose)
                return QStringLiteral("a pipe was stepped after the window closed");
            newSession();
            return std::nullopt;
        }
        if (!f->EngineRunning
            && (f->TimerPump->Enabled() || f->TimerBrake->Enabled() || f->HCTimer->Enabled()))
            return QStringLiteral("engine stopped but a timer runs (pump %1, brake %2, signal %3)")
                .arg(f->TimerPump->Enabled())
                .arg(f->TimerBrake->Enabled())
                .arg(f->HCTimer->Enabled());
        if (f->EngineRunning && !f->TimerPump->Enabled())
            return QStringLiteral("engine running without the pump timer");
        if (f->SlowLevelling && f->HCTimer->Enabled())
            return QStringLiteral("slow levelling with the signal trembling");
        return std::nullopt;
    }

    FuzzStats *stats_;
    std::unique_ptr<Session> session_;
    std::optional<QString> nestedViolation_;
};

} // namespace

QString FuzzAction::describe() const
{
    static const char *const names[] = { "StartEngine", "PushBrakes", "Brake", "Gear", "Doors", "BootLoad",
        "Exit", "About", "CloseWindow", "Hover", "Advance", "Reset" };
    QString text = QString::fromLatin1(names[int(kind)]);
    if (kind == Kind::Hover)
        text += QStringLiteral(" (%1,%2)").arg(unpackPoint(arg).x()).arg(unpackPoint(arg).y());
    else if (kind != Kind::StartEngine && kind != Kind::PushBrakes && kind != Kind::Exit
        && kind != Kind::CloseWindow && kind != Kind::Reset)
        text += QStringLiteral(" %1").arg(arg);
    if (delay > 0)
        text += QStringLiteral(" [delivered after %1 ms]").arg(delay);
    return text;
}

std::vector<FuzzAction> Fuzz::generate(std::uint64_t seed, std::size_t count)
{
    std::mt19937_64 random(seed);
    auto uniform
        = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    // Relative weights of the kinds; closes are rare so that each window lives a while.
    static constexpr std::pair<Kind, int> Weights[] = {
        { Kind::StartEngine, 12 },
        { Kind::PushBrakes, 6 },
        { Kind::Brake, 14 },
        { Kind::Gear, 10 },
        { Kind::Doors, 10 },
        { Kind::BootLoad, 10 },
        { Kind::Exit, 1 },
        { Kind::About, 2 },
        { Kind::CloseWindow, 1 },
        { Kind::Hover, 6 },
        { Kind::Advance, 28 },
        { Kind::Reset, 2 },
    };
    int totalWeight = 0;
    for (const auto &[kind, weight] : Weights)
        totalWeight += weight;
    std::vector<FuzzAction> actions;
    actions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        int pick = uniform(0, totalWeight - 1);
        Kind kind = Kind::Advance;
        for (const auto &[candidate, weight] : Weights) {
            if (pick < weight) {
                kind = candidate;
                break;
            }
            pick -= weight;
        }
        FuzzAction action { kind, 0, 0 };
        switch (kind) {
        case Kind::Brake:
        case Kind::BootLoad:
            action.arg = uniform(0, 2);
            break;
        case Kind::Gear:
        case Kind::Doors:
            action.arg = uniform(0, 1);
            break;
        case Kind::About:
            action.arg = uniform(1, 1500);
            break;
        case Kind::Hover:
            action.arg = uniform(0, 712) + 1000 * uniform(0, 520);
            break;
        case Kind::Advance:
            // Mostly short waits that land inside animations, sometimes a few seconds.
            action.arg = uniform(0, 3) == 0 ? uniform(1, 4000) : uniform(1, 300);
            break;
        default:
            break;
        }
        if (kind != Kind::Advance && uniform(0, 9) < 3)
            action.delay = uniform(1, 1200);
        actions.push_back(action);
    }
    return actions;
}

std::optional<FuzzViolation> Fuzz::run(const std::vector<FuzzAction> &actions, FuzzStats *stats)
{
    Runner runner(stats);
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (stats)
            ++stats->actions;
        if (auto what = runner.play(actions[i]))
            return FuzzViolation { i, *what };
    }
    return std::nullopt;
}

std::vector<FuzzAction> Fuzz::shrink(std::vector<FuzzAction> actions)
{
    const auto first = run(actions);
    if (!first)
        return actions;
    actions.resize(first->actionIndex + 1);
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= actions.size();) {
            std::vector<FuzzAction> candidate(actions.begin(), actions.begin() + std::ptrdiff_t(start));
            candidate.insert(candidate.end(), actions.begin() + std::ptrdiff_t(start + chunk), actions.end());
            if (!candidate.empty() && run(candidate))
                actions = std::move(candidate);
            else
                start += chunk;
        }
    }
    return actions;
}

QString Fuzz::listing(const std::vector<FuzzAction> &actions)
{
    QString text;
    for (std::size_t i = 0; i < actions.size(); ++i)
        text += QStringLiteral("%1. %2\n").arg(i + 1).arg(actions[i].describe());
    return text;
}
