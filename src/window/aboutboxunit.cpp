// Layout of the About box.
#include "window/aboutboxunit.h"

#include "glyphs/pictures.h"
#include "toolkit/clock.h"
#include "toolkit/controls.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// A panel with a lowered outer and a raised inner one-pixel bevel.
class TBevelledPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        tk::drawFrame(painter, rect(), tk::FrameStyle::Sunken);
        tk::drawFrame(painter, rect().adjusted(1, 1, -1, -1), tk::FrameStyle::Raised);
    }
};

QLabel *label(QWidget *parent, const char *name, const QString &text, QRect geometry)
{
    auto *result = new QLabel(text, parent);
    result->setObjectName(QLatin1String(name));
    result->setGeometry(geometry);
    result->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return result;
}

// A line keeps its place and grows to its text where the font or the language needs more room than the
// layout gives.
void widenToText(QLabel *line)
{
    line->resize(
        std::max(line->width(), line->fontMetrics().horizontalAdvance(line->text())), line->height());
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setFixedSize(298, 213);
    setFont(tk::layoutFont());

    Panel1 = new TBevelledPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 281, 161);

    ProgramIcon = label(Panel1, "ProgramIcon", {}, { 8, 8, 41, 41 });
    // The 32-pixel icon, or its twice-sized version on a screen of twice the pixel density.
    const int iconScale = devicePixelRatioF() > 1.5 ? 2 : 1;
    QPixmap icon = QPixmap::fromImage(pictures::programIcon(32 * iconScale));
    icon.setDevicePixelRatio(iconScale);
    ProgramIcon->setPixmap(icon);
    ProgramIcon->setScaledContents(true);
    ProductName = label(Panel1, "ProductName", tr("Corvane Hydraulics teaching model"), { 88, 16, 182, 13 });
    Version = label(Panel1, "Version", tr("Version %1  01. April 2005").arg(QLatin1String(CORVANE_VERSION)),
        { 88, 40, 124, 13 });
    Copyright = label(Panel1, "Copyright", tr("\u00a9 2005 E. Marsh Ltd."), { 8, 80, 124, 13 });
    Comments = label(
        Panel1, "Comments", tr("Please send your comments by e-mail to ed@example.org"), { 8, 104, 99, 52 });
    Comments->setWordWrap(true);
    for (QLabel *line : { ProductName, Version, Copyright })
        widenToText(line);

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { done(1); });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

int TAboutBox::ShowModal()
{
    return tk::clock().runModal(this);
}
