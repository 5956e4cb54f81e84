// Writes a PNG of the main window:
//     corvane-snapshot OUT.png [running|chart|fault] [--language LANG] [--speed half|quarter]
//         [--hover COMPONENT]
// Without a scenario the window is shown as it looks after start. "running" drives the model on a
// virtual clock first: engine started and at full pressure, doors open, boot loaded high, "Soft" held.
// "chart" shows the pressure chart beside the window after the engine started, "Hard" and "Soft" were
// each held and released, and the engine stopped. "fault" is "running" with the solenoid valve stuck, set
// from the Faults menu, which is drawn open over the window.
// --language shows the window in another language the model speaks (de, es) whatever the desktop's,
// --speed chooses a slowed speed from the View menu, and --hover rests the mouse on a component of the
// diagram (its object name, e.g. LowerDistributionValve), so that the status bar shows its hint.
#include "app/application.h"
#include "app/translations.h"
#include "toolkit/application.h"
#include "toolkit/clock.h"
#include "window/mainunit.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct Options {
    QString out;
    bool running = false;
    bool chart = false;
    bool fault = false;
    QString language;
    QString speed;
    QString hover;
};

bool scenarioChosen(const Options &options)
{
    return options.running || options.chart || options.fault;
}

std::optional<Options> parse(const QStringList &args)
{
    Options options;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool takesValue = arg == QLatin1String("--language") || arg == QLatin1String("--speed")
            || arg == QLatin1String("--hover");
        if (takesValue && i + 1 >= args.size())
            return std::nullopt;
        if (arg == QLatin1String("--language"))
            options.language = args[++i];
        else if (arg == QLatin1String("--speed"))
            options.speed = args[++i];
        else if (arg == QLatin1String("--hover"))
            options.hover = args[++i];
        else if (arg == QLatin1String("running") && !options.out.isEmpty() && !scenarioChosen(options))
            options.running = true;
        else if (arg == QLatin1String("chart") && !options.out.isEmpty() && !scenarioChosen(options))
            options.chart = true;
        else if (arg == QLatin1String("fault") && !options.out.isEmpty() && !scenarioChosen(options))
            options.fault = true;
        else if (options.out.isEmpty() && !arg.startsWith(QLatin1String("--")))
            options.out = arg;
        else
            return std::nullopt;
    }
    const bool knownSpeed = options.speed.isEmpty() || options.speed == QLatin1String("half")
        || options.speed == QLatin1String("quarter");
    if (options.out.isEmpty() || !knownSpeed)
        return std::nullopt;
    return options;
}

void driveRunningScenario(TfrmMain &frm, tk::VirtualClock &clock)
{
    frm.btnStartEngine->click();
    clock.advance(3400);
    frm.Doors->setItemIndex(1);
    frm.BootLoad->setItemIndex(2);
    frm.BrakePedal->setItemIndex(1);
    clock.advance(150);
}

// Moves the mouse onto the first point of the component where the user reaches it, as the hints see it.
bool restMouseOn(TfrmMain &frm, const QString &name)
{
    auto *component = frm.clientArea()->findChild<QWidget *>(name);
    if (!component)
        return false;
    for (int y = 0; y < component->height(); ++y) {
        for (int x = 0; x < component->width(); ++x) {
            if (tk::componentAt(&frm, component->mapTo(&frm, QPoint(x, y))) != component)
                continue;
            const QPointF at(x, y);
            QMouseEvent move(QEvent::MouseMove, at, component->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
            QApplication::sendEvent(component, &move);
            return true;
        }
    }
    return false;
}

void driveChartScenario(TfrmMain &frm, tk::VirtualClock &clock)
{
    frm.btnStartEngine->click();
    clock.advance(4000);
    for (int brake : { 0, 2, 1, 2 }) {
        frm.BrakePedal->setItemIndex(brake);
        clock.advance(3000);
    }
    frm.btnStartEngine->click();
    clock.advance(5000);
    frm.PressureChart1->trigger();
    clock.processMessages();
    QApplication::processEvents();
}

// The stuck solenoid stays silver and the levelling slow while the open doors' wire turns red.
void driveFaultScenario(TfrmMain &frm, tk::VirtualClock &clock)
{
    frm.FaultItems[std::size_t(Fault::SolenoidStuck)]->trigger();
    driveRunningScenario(frm, clock);
}

// The window with its Faults menu open below the menu bar, as the teacher sees it after choosing.
QImage withFaultsMenuOpen(TfrmMain &frm)
{
    QMenuBar *bar = frm.menuBar();
    const QPoint below = bar->actionGeometry(frm.Faults1->menuAction()).bottomLeft();
    frm.Faults1->popup(bar->mapToGlobal(below));
    QApplication::processEvents();
    const QPixmap window = frm.grab(), menu = frm.Faults1->grab();
    QImage picture = window.toImage().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.drawPixmap(frm.mapFromGlobal(frm.Faults1->pos()), menu);
    painter.end();
    frm.Faults1->hide();
    return picture;
}

// The window and the chart side by side, tops aligned, on the window's background.
QImage besideEachOther(QWidget &left, QWidget &right)
{
    const QPixmap a = left.grab(), b = right.grab();
    const qreal ratio = a.devicePixelRatio();
    QImage both(QSize(a.width() + b.width(), std::max(a.height(), b.height())), QImage::Format_RGB32);
    both.fill(left.palette().window().color());
    QPainter painter(&both);
    painter.drawPixmap(0, 0, a);
    painter.drawPixmap(a.width(), 0, b);
    painter.end();
    both.setDevicePixelRatio(ratio);
    return both;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const std::optional<Options> options = parse(args);
    if (!options) {
        std::fputs(
            "usage: corvane-snapshot OUT.png [running|chart|fault] [--language LANG] [--speed half|quarter] "
            "[--hover COMPONENT]\n",
            stderr);
        return 2;
    }
    if (!HasGraphicalDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InitializeApplication();
    if (!options->language.isEmpty()
        && InstallTranslations(QLocale(options->language)) != options->language) {
        std::fprintf(stderr, "corvane-snapshot: no translation for %s\n", qPrintable(options->language));
        return 1;
    }
    tk::VirtualClock clock;
    tk::setClock(&clock);
    std::unique_ptr<TfrmMain> frmMain(CreateForms().frmMain);
    frmMain->show();
    frmMain->FormActivate(frmMain.get());
    frmMain->MediaPlayer1.Close(); // a picture needs no click sound
    if (options->running)
        driveRunningScenario(*frmMain, clock);
    if (options->chart)
        driveChartScenario(*frmMain, clock);
    if (options->fault)
        driveFaultScenario(*frmMain, clock);
    if (options->speed == QLatin1String("half"))
        frmMain->Half1->trigger();
    else if (options->speed == QLatin1String("quarter"))
        frmMain->Quarter1->trigger();
    if (!options->hover.isEmpty() && !restMouseOn(*frmMain, options->hover)) {
        std::fprintf(
            stderr, "corvane-snapshot: no component %s under the mouse\n", qPrintable(options->hover));
        return 1;
    }
    clock.processMessages();
    QApplication::processEvents();
    const QImage picture = options->chart ? besideEachOther(*frmMain, *frmMain->pressureChart())
        : options->fault                  ? withFaultsMenuOpen(*frmMain)
                                          : frmMain->grab().toImage();
    if (!picture.save(options->out)) {
        std::fprintf(stderr, "corvane-snapshot: cannot write %s\n", qPrintable(options->out));
        return 1;
    }
    return 0;
}
