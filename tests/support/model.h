// A running model on the virtual clock: the window shown offscreen and first activated.
#pragma once

#include "model/actions.h"
#include "toolkit/clock.h"
#include "window/aboutboxunit.h"
#include "window/itemgroups.h"
#include "window/mainunit.h"

#include <QImage>
#include <memory>
#include <type_traits>
#include <vector>

class QAbstractButton;
class QMessageBox;

// Sets the application up as the program does, once, in English.
void InitializeTestApplication();

class Model {
public:
    // Installs a virtual clock, creates both forms as the program does, shows the main window and
    // runs its first activation. With activate false the window is created but not shown. The tick count
    // starts at tickBase.
    explicit Model(bool activate = true, quint32 tickBase = 0);
    ~Model();
    Model(const Model &) = delete;
    Model &operator=(const Model &) = delete;

    tk::VirtualClock clock;
    TfrmMain *frm = nullptr;
    TAboutBox *about = nullptr;

    // The client area as drawn now, in the diagram's pixel coordinates.
    QImage grabClient() const;
    // The client area as it stands on the screen now, without repainting anything: what direct
    // drawings outside a paint event have put there.
    QImage screenClient() const;

    // User input, delivered as mouse clicks on the real widgets.
    void click(QAbstractButton *button);
    void choose(tk::TRadioGroup *group, int item);
    template <typename Item>
    requires std::is_enum_v<Item>
    void choose(tk::TRadioGroup *group, Item item) { choose(group, int(item)); }
    // Clicks the diagram's control that does the action (the engine button for its start and stop alike);
    // false, with nothing done, for an action without one there (the menus, the chart).
    bool clickControlOf(const model::Action &action);
    // Moves the mouse to a point of the client area.
    void hover(const QPoint &clientPos);

    // The leading-edge positions (Top of vertical pipes, Left of horizontal ones) of a pipe's markers.
    std::vector<int> markerPositions(Pipe pipe) const;
    // All 79 pipes' marker positions, for comparing before and after an action.
    std::vector<std::vector<int>> allMarkerPositions() const;
    // The pipes whose markers differ between two snapshots of allMarkerPositions().
    static std::vector<Pipe> movedPipes(
        const std::vector<std::vector<int>> &before, const std::vector<std::vector<int>> &after);

    // Closes the window through its close sequence (as its close button does).
    void closeWindow();

private:
    tk::Clock *previousClock_ = nullptr;
    std::unique_ptr<TfrmMain> owner_;
};

// The message box showing now, if any.
QMessageBox *openMessageBox();

// One model that several read-only table tests of a suite share. Release it in cleanupTestCase: the
// window must go before the application does.
class SharedModel {
public:
    Model &get()
    {
        if (!model_)
            model_ = std::make_unique<Model>();
        return *model_;
    }
    void reset() { model_.reset(); }

private:
    std::unique_ptr<Model> model_;
};
