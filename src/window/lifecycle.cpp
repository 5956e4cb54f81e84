// The window's life: creation defaults, the markers made at the first activation, the close sequence, the
// menus and the status-bar hint.
#include "window/mainunit.h"

#include "toolkit/application.h"
#include "toolkit/clock.h"
#include "toolkit/firstpaint.h"
#include "toolkit/magnifier.h"
#include "window/aboutboxunit.h"

using namespace tk;

void TfrmMain::FormCreate(QObject *)
{
    hintRouter_->OnHint = [this] { DisplayHint(this); };
    // The lists stay empty until the first activation fills them in table order: the order they are made in
    // shows nowhere.
    for (TList *&list : BubbleLists)
        list = new TList;
    PressureHistory.listenTo(Observables);
    observing_ = true;
    ApplyStartState(); // the chart's history starts with the pressures at start
}

void TfrmMain::FormActivate(QObject *)
{
    if (LastBubble || FormClosed)
        return;
    for (std::size_t i = 0; i < PipeCount; ++i) {
        const PipeRow &row = PipeTable[i];
        const int lastMarker = row.length() / 50;
        for (int k = 0; k <= lastMarker; ++k) {
            auto *bubble = new TBubble(this, PipePanels[i], row.markerColor(), row.flow, row.length(),
                row.crossSize(), MarkerStart(k));
            LastBubble = bubble;
            BubbleLists[i]->append(bubble);
        }
    }
    PlaceMarkersAndPistons();
    StartStateTimers(); // a set-up opened before the markers existed
    // Without the sound the gear changes are silent; nothing is reported. The sound's libraries are loaded
    // once the window is on the screen, so that they do not hold up its first picture.
    if (MediaPlayer1.Open(QStringLiteral("clickerx.wav")))
        AfterFirstPaint(this, [] { LoadSoundModule(); });
}

void TfrmMain::FormClose(QObject *)
{
    // Clicks still queued run in the message processing below; from here on they start nothing.
    Closing = true;
    EndPause();
    // The chart reads the window's history; it goes first, so nothing of it runs once the close has begun.
    ClosePressureChart();
    // The lens draws the diagram, whose markers go below; its item shows it closed.
    if (magnifier_)
        magnifier_->hide();
    delete magnifier_.data();
    for (TTimer *timer : Timers())
        timer->setEnabled(false);

    ProcessMessages();

    // Handlers interrupted in their message processing find this and end their loops.
    FormClosed = true;
    if (LastBubble) {
        delete LastBubble;
        LastBubble = nullptr;
    }
    for (TList *&list : BubbleLists) {
        delete list;
        list = nullptr;
    }
}

bool TfrmMain::Yield(int pauseMs)
{
    return YieldTo([pauseMs] {
        if (pauseMs > 0)
            Sleep(pauseMs);
        ProcessMessages();
        // A pause chosen meanwhile holds the handler before its next change, also where no time passes
        // between its changes; a step lets one change through.
        HoldWhilePaused();
    });
}

bool TfrmMain::YieldTo(const std::function<void()> &modal)
{
    const unsigned resets = ResetCount;
    {
        const UnderWay waiting(*this);
        modal();
    }
    return !Interrupted(resets);
}

void TfrmMain::DisplayHint(QObject *)
{
    StatusPanel0->setText(hintRouter_->Hint());
}

void TfrmMain::Exit1Click(QObject *)
{
    close();
}

void TfrmMain::About1Click(QObject *)
{
    if (aboutBox_ && !Closing)
        aboutBox_->ShowModal();
}
