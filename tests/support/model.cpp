// The running model that the tests drive.
#include "support/model.h"

#include "app/application.h"
#include "app/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

// Sets up the application once and drives its main window for the tests. A Model installs its
// virtual clock, creates the forms and, if asked, activates the window; its input methods then
// send mouse events to the widgets. Marker positions are read into one vector per pipe, which
// movedPipes compares between two moments.
void InitializeTestApplication()
{
    static bool initialised = false;
    if (initialised)
        return;
    InitializeApplication();
    // The suites check the English texts whatever the machine's locale; the translation tests choose
    // their languages themselves.
    InstallTranslations(QLocale(QLocale::English));
    initialised = true;
}

Model::Model(bool activate, quint32 tickBase)
{
    InitializeTestApplication();
    clock.setTickBase(tickBase);
    // Installed before the forms are created, so that anything they read from the clock during
    // creation already counts from tickBase.
    tk::setClock(&clock);
    const Forms forms = CreateForms();
    owner_.reset(forms.frmMain);
    frm = forms.frmMain;
    about = forms.AboutBox;
    if (activate) {
        frm->show();
        frm->FormActivate(frm);
        clock.processMessages();
    }
}

Model::~Model()
{
    // The window goes first, while the clock is still installed. The clock is a member and dies
    // after this body, so the global pointer to it is cleared before then.
    owner_.reset();
    tk::setClock(nullptr);
}

QImage Model::grabClient() const
{
    return frm->clientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Model::screenClient() const
{
    // The offscreen platform keeps the window's pixels once it has been exposed.
    if (!QTest::qWaitForWindowExposed(frm))
        return {};
    const QWidget *client = frm->clientArea();
    // grabWindow takes its rectangle in window coordinates, hence the mapping of the client area's
    // corner.
    const QPoint origin = client->mapTo(frm, QPoint(0, 0));
    return frm->screen()
        ->grabWindow(frm->winId(), origin.x(), origin.y(), client->width(), client->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void Model::click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void Model::choose(tk::TRadioGroup *group, int item)
{
    QRadioButton *radio = group->button(item);
    // A radio button reacts only on its indicator and label, so the click goes near the left edge;
    // the centre of a wide button could miss both.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

void Model::hover(const QPoint &clientPos)
{
    QWidget *client = frm->clientArea();
    QWidget *target = client->childAt(clientPos);
    // No child lies under the point, so the client area itself gets the move.
    if (!target)
        target = client;
    QTest::mouseMove(target, target->mapFrom(client, clientPos));
}

std::vector<int> Model::markerPositions(Pipe pipe) const
{
    std::vector<int> positions;
    // A pipe without a list gives an empty vector, which keeps the index in allMarkerPositions
    // equal to the pipe's number.
    if (const TList *list = frm->listOf(pipe)) {
        for (const TBubble *bubble : *list)
            positions.push_back(rowOf(pipe).vertical() ? bubble->Top() : bubble->Left());
    }
    return positions;
}

std::vector<std::vector<int>> Model::allMarkerPositions() const
{
    std::vector<std::vector<int>> all;
    for (std::size_t i = 0; i < PipeCount; ++i)
        all.push_back(markerPositions(Pipe(i)));
    return all;
}

std::vector<Pipe> Model::movedPipes(
    const std::vector<std::vector<int>> &before, const std::vector<std::vector<int>> &after)
{
    std::vector<Pipe> moved;
    for (std::size_t i = 0; i < PipeCount && i < before.size() && i < after.size(); ++i) {
        // Whole vectors are compared, so a changed number of markers counts as moved too.
        if (before[i] != after[i])
            moved.push_back(Pipe(i));
    }
    return moved;
}

void Model::closeWindow()
{
    frm->close();
}

QMessageBox *openMessageBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            return box;
    }
    return nullptr;
}

bool Model::clickControlOf(const model::Action &action)
{
    using model::Verb;
    // The value is passed on unchanged as the item's index, so it must name an existing button of
    // the group.
    switch (action.verb) {
    case Verb::EngineStart:
    case Verb::EngineStop:
        click(frm->btnStartEngine);
        return true;
    case Verb::PushBrakes:
        click(frm->btnPushPedal);
        return true;
    case Verb::Brake:
        choose(frm->BrakePedal, action.value);
        return true;
    case Verb::Gear:
        choose(frm->rgrGear, action.value);
        return true;
    case Verb::Doors:
        choose(frm->Doors, action.value);
        return true;
    case Verb::Load:
        choose(frm->BootLoad, action.value);
        return true;
    default:
        return false;
    }
}
