// "View" > "Zoom" and "Full screen": the whole program drawn at 100, 150, 200 or 300 %, or as large as the
// window's size allows; kept from one run of the program to the next.
#include "window/mainunit.h"

#include "toolkit/magnifier.h"
#include "toolkit/zoom.h"

#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <algorithm>
#include <iterator>

namespace {

constexpr int FitToWindow = 0; // the item's percentage: the zoom follows the window's size
// The fixed zooms, smallest first, with their menu items.
struct ZoomRow {
    int percent;
    const char *name; // the object name of its menu item
    const char *caption;
};
constexpr ZoomRow FixedZooms[] = {
    { 100, "Zoom100", "&100 %" },
    { 150, "Zoom150", "1&50 %" },
    { 200, "Zoom200", "&200 %" },
    { 300, "Zoom300", "&300 %" },
};
// Below this the diagram's text could no longer be read, however small the window is made.
constexpr qreal SmallestFit = 0.5;

QSettings zoomSettings()
{
    return QSettings(QApplication::applicationName(), QApplication::applicationName());
}

} // namespace

// At "Fit to window" and in full screen the window may take any size, and the zoom follows its size on the
// screen: the largest at which the whole window, at its size at 100 %, fits, keeping its proportions.
class TZoomFit : public QObject {
public:
    // `room` is the part of the window between the menu bar and the status bar, `client` the diagram in it.
    TZoomFit(TfrmMain *frm, QScrollArea *room, QWidget *client)
        : QObject(frm)
        , frm_(frm)
        , room_(room)
        , normalWindow_(frm->size())
        , normalClient_(client->size())
    {
        frm->installEventFilter(this);
    }

    // In full screen the window fills the screen, whatever size it is given.
    void setActive(bool active, bool fullScreen = false)
    {
        active_ = active;
        fullScreen_ = active && fullScreen;
        if (active) {
            // The room takes what the window has beyond the diagram, which lies in its middle, whole.
            scrolls(false);
            room_->setMinimumSize(1, 1);
            room_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            fitted_ = {};
            follow();
        } else {
            room_->setFixedSize(normalClient_);
        }
        // The window's own limits follow at once, not when the layout next gets to them: a size given right
        // after the choice is taken, not held to the limits of the zoom before.
        frm_->layout()->activate();
    }
    // At a fixed zoom above 100 % the window takes the diagram's zoomed size and no more, yet may be made
    // smaller (by a window manager that keeps windows on the screen, or by hand): the diagram then scrolls.
    // At 100 % the window has the diagram's size and no other.
    void allowSmaller(bool smaller)
    {
        scrolls(smaller);
        if (smaller)
            room_->setMinimumSize(0, 0);
        frm_->layout()->activate();
    }
    bool active() const { return active_; }
    // The window's size at 100 % with what lies beside the diagram now (the lesson panel).
    QSize content() const { return normalWindow_ + QSize(frm_->BesideDiagramWidth(), 0); }

    // In full screen a window of the program's own that is open beside the diagram (the pressure chart)
    // shares the screen with it rather than covering it: the zoom is the largest at which the window, at its
    // size at 100 %, and the other window both fit on the screen, side by side or one above the other, and
    // the diagram lies in its part. The other window then finds its place clear of the diagram.
    void shareScreenWith(QWidget *other)
    {
        if (other == sharer_)
            return;
        sharer_ = other;
        sharerShown_ = other && other->isVisible();
        if (other) {
            other->installEventFilter(this);
            connect(other, &QObject::destroyed, this, [this, other] {
                if (sharer_ && sharer_ != other) // another took its place meanwhile
                    return;
                sharer_ = nullptr;
                sharerShown_ = false;
                refit();
            });
            sharerSize_ = other->frameGeometry().size();
        }
        refit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == frm_ && event->type() == QEvent::Resize && active_) {
            follow();
            // The display gives a full-screen window its size after the zoom has changed: the other window
            // takes its place anew once the diagram has its place in the window's new size.
            if (fullScreen_ && sharerShown_)
                QMetaObject::invokeMethod(this, &TZoomFit::placeSharer, Qt::QueuedConnection);
        }
        if (watched == sharer_)
            sharerEvent(event->type());
        return false;
    }

private:
    // Shown, the other window takes its part of the screen; closed or hidden, it leaves the diagram the whole
    // screen at once. Made larger or smaller by hand, it takes a larger or smaller part. A new zoom gives it
    // its logical size again only to the nearest pixel: that is no change of its own, and a new fit to it
    // would change the zoom again, and so on.
    void sharerEvent(QEvent::Type type)
    {
        if (type == QEvent::Show || type == QEvent::Hide) {
            sharerShown_ = type == QEvent::Show;
            refit();
        } else if (type == QEvent::Resize && !following_) {
            const QSize size = sharer_->frameGeometry().size();
            const QSize change = size - sharerSize_;
            if (qAbs(change.width()) > 1 || qAbs(change.height()) > 1) {
                sharerSize_ = size;
                refit();
            }
        }
    }

    void scrolls(bool asNeeded)
    {
        const Qt::ScrollBarPolicy policy = asNeeded ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        room_->setHorizontalScrollBarPolicy(policy);
        room_->setVerticalScrollBarPolicy(policy);
    }

    void placeSharer()
    {
        if (sharer_ && sharerShown_)
            sharer_->move(frm_->PlaceBesideDiagram(sharer_->frameGeometry().size()));
    }

    void refit()
    {
        if (!fullScreen_)
            return;
        fitted_ = {};
        follow();
    }

    // The factor for a window of that size on the screen, and where the diagram lies in it.
    qreal fittingFactor(QSize onScreen)
    {
        if (!fullScreen_ || !sharerShown_) {
            room_->setAlignment(Qt::AlignCenter);
            return tk::fittingFactor(content(), onScreen);
        }
        // The other window's frame is the display's, of a size in the screen's pixels at any zoom; the two
        // windows' logical sizes, each rounded on its own, take a few pixels more than their sum.
        const QSize frame
            = (QSizeF(sharer_->frameGeometry().size() - sharer_->size()) * tk::zoomFactor()).toSize();
        const QSize rounding(4, 4);
        const tk::SharedRoom shared
            = tk::sharingFactor(content(), sharer_->size(), onScreen - frame - rounding);
        // Side by side, the diagram lies next to the panel docked at the window's right edge, if there is
        // one, so that the other window has the rest of the screen in one piece.
        const Qt::Alignment side = frm_->BesideDiagramWidth() > 0 ? Qt::AlignRight : Qt::AlignLeft;
        room_->setAlignment(shared.sideBySide ? side | Qt::AlignVCenter : Qt::AlignTop | Qt::AlignHCenter);
        return shared.factor;
    }

    void follow()
    {
        if (following_)
            return;
        // The size the window has just been given, on the screen: a resize reaches the display after the
        // window's own resize event. In full screen it is the screen's.
        const QSize onScreen = fullScreen_ ? tk::screenPixels(frm_).size()
                                           : (QSizeF(frm_->size()) * tk::zoomFactor()).toSize();
        // The window's size in whole logical pixels at the new factor comes back as a screen size a pixel
        // off: that is the size already fitted, not a new one.
        const QSize drift = onScreen - fitted_;
        const bool fitted = fitted_.isValid() && qAbs(drift.width()) <= 1 && qAbs(drift.height()) <= 1;
        following_ = true;
        if (!fitted) {
            fitted_ = onScreen;
            tk::setZoomFactor(std::max(SmallestFit, fittingFactor(onScreen)), frm_);
        }
        // In full screen the window keeps the screen's size, whatever size it is given; a display without a
        // window manager leaves that size to the program. A size given to the window drops its full-screen
        // state, but only the widget's, while the display keeps the window full screen and would let no later
        // size or state through, the leaving of full screen included: the state is given back with the size.
        if (fullScreen_) {
            frm_->setGeometry(frm_->screen()->geometry());
            frm_->setWindowState(frm_->windowState() | Qt::WindowFullScreen);
        }
        following_ = false;
    }

    TfrmMain *frm_;
    QScrollArea *room_;
    QSize normalWindow_;
    QSize normalClient_;
    bool active_ = false;
    bool fullScreen_ = false;
    bool following_ = false;
    QSize fitted_; // the screen size the zoom was last fitted to
    QPointer<QWidget> sharer_; // the window that shares the screen in full screen, if one is open
    bool sharerShown_ = false;
    QSize sharerSize_; // its frame's size, in logical pixels
};

void TfrmMain::CreateZoomItems()
{
    Zoom1 = View1->addMenu(tr("&Zoom"));
    Zoom1->setObjectName(QStringLiteral("Zoom1"));
    ZoomGroup = new QActionGroup(this);
    ZoomGroup->setExclusive(true);
    const auto addZoomItem = [this](const QString &caption, const char *name, int percent) {
        QAction *item = Zoom1->addAction(caption);
        item->setObjectName(QLatin1String(name));
        item->setCheckable(true);
        item->setData(percent);
        ZoomGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { ZoomClick(item); });
        return item;
    };
    ZoomFit1 = addZoomItem(tr("&Fit to window"), "ZoomFit1", FitToWindow);
    static_assert(std::size(FixedZooms) == std::tuple_size_v<decltype(ZoomItems)>);
    for (std::size_t i = 0; i < ZoomItems.size(); ++i) {
        const ZoomRow &row = FixedZooms[i];
        ZoomItems[i] = addZoomItem(QLatin1String(row.caption), row.name, row.percent);
    }
    ZoomItems[0]->setChecked(true);
    ZoomItems[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    Zoom1->addSeparator();
    ZoomIn1 = Zoom1->addAction(tr("Zoom &in"));
    ZoomIn1->setObjectName(QStringLiteral("ZoomIn1"));
    ZoomIn1->setShortcuts(QKeySequence::ZoomIn);
    ZoomOut1 = Zoom1->addAction(tr("Zoom &out"));
    ZoomOut1->setObjectName(QStringLiteral("ZoomOut1"));
    ZoomOut1->setShortcuts(QKeySequence::ZoomOut);
    connect(ZoomIn1, &QAction::triggered, this, [this] { ZoomInClick(ZoomIn1); });
    connect(ZoomOut1, &QAction::triggered, this, [this] { ZoomOutClick(ZoomOut1); });
    // The zoom keys work in the pressure chart's window too, which the zoom scales alike.
    QList<QAction *> zoomKeys = ZoomGroup->actions();
    zoomKeys << ZoomIn1 << ZoomOut1;
    for (QAction *item : zoomKeys)
        item->setShortcutContext(Qt::ApplicationShortcut);
    FullScreen1 = View1->addAction(tr("&Full screen"));
    FullScreen1->setObjectName(QStringLiteral("FullScreen1"));
    FullScreen1->setCheckable(true);
    FullScreen1->setShortcut(QKeySequence(Qt::Key_F11));
    connect(FullScreen1, &QAction::triggered, this, [this] { FullScreen1Click(FullScreen1); });
    Magnifier1 = View1->addAction(tr("&Magnifier"));
    Magnifier1->setObjectName(QStringLiteral("Magnifier1"));
    Magnifier1->setCheckable(true);
    Magnifier1->setShortcut(QKeySequence(Qt::Key_F8));
    Magnifier1->setShortcutContext(Qt::ApplicationShortcut);
    connect(Magnifier1, &QAction::triggered, this, [this] { Magnifier1Click(Magnifier1); });
}

void TfrmMain::CreateZoomFit()
{
    zoomFit_ = new TZoomFit(this, diagramRoom_, client_);
}

void TfrmMain::ShareScreenWith(QWidget *window)
{
    zoomFit_->shareScreenWith(window);
}

void TfrmMain::ZoomClick(QObject *Sender)
{
    auto *item = qobject_cast<QAction *>(Sender);
    if (!item)
        return;
    item->setChecked(true);
    ApplyZoom(item->data().toInt());
    if (zoomKept_)
        zoomSettings().setValue(QStringLiteral("zoom"), item->data().toInt());
}

void TfrmMain::ApplyZoom(int percent)
{
    if (percent == FitToWindow || FullScreen1->isChecked()) {
        zoomFit_->setActive(true, FullScreen1->isChecked());
        return;
    }
    zoomFit_->setActive(false);
    tk::setZoomFactor(percent / 100.0);
    // The window takes the zoomed size, and a lesson's panel beside the diagram, up to the free part of its
    // screen; beyond it, the diagram scrolls, at 100 % too when the panel leaves it too little room.
    const QSize wanted = zoomFit_->content();
    const QSize room = tk::roomOnScreen(this);
    zoomFit_->allowSmaller(percent > 100 || wanted.width() > room.width() || wanted.height() > room.height());
    resize(wanted.boundedTo(room));
}

void TfrmMain::ZoomInClick(QObject *)
{
    const qreal now = tk::zoomFactor();
    const auto larger = std::ranges::find_if(
        FixedZooms, [now](const ZoomRow &row) { return row.percent / 100.0 > now + 1e-6; });
    if (larger != std::end(FixedZooms))
        ZoomClick(ZoomItems[std::size_t(larger - std::begin(FixedZooms))]);
}

void TfrmMain::ZoomOutClick(QObject *)
{
    const qreal now = tk::zoomFactor();
    for (std::size_t i = ZoomItems.size(); i-- > 0;) {
        if (FixedZooms[i].percent / 100.0 < now - 1e-6) {
            ZoomClick(ZoomItems[i]);
            return;
        }
    }
}

void TfrmMain::FullScreen1Click(QObject *)
{
    if (FullScreen1->isChecked()) {
        showFullScreen();
        zoomFit_->setActive(true, true);
    } else {
        showNormal();
        ApplyZoom(ZoomGroup->checkedAction()->data().toInt());
    }
}

void TfrmMain::Magnifier1Click(QObject *)
{
    if (!Magnifier1->isChecked() || Closing) {
        if (magnifier_)
            magnifier_->hide();
        Magnifier1->setChecked(false);
        return;
    }
    if (!magnifier_) {
        magnifier_ = new tk::TMagnifier(client_);
        connect(magnifier_, &tk::TMagnifier::closed, Magnifier1, [this] { Magnifier1->setChecked(false); });
    }
    const QPoint pointer = QCursor::pos();
    const bool overDiagram = client_->rect().contains(client_->mapFromGlobal(pointer));
    magnifier_->showAt(overDiagram ? pointer : client_->mapToGlobal(client_->rect().center()));
}

tk::TMagnifier *TfrmMain::magnifier() const
{
    return magnifier_ && magnifier_->isVisible() ? magnifier_.data() : nullptr;
}

void TfrmMain::RestoreZoom()
{
    zoomKept_ = true;
    const int percent = zoomSettings().value(QStringLiteral("zoom"), 100).toInt();
    for (QAction *item : ZoomGroup->actions()) {
        if (item->data().toInt() == percent) {
            ZoomClick(item);
            return;
        }
    }
}
