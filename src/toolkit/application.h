// Application-wide services: the title, the modal message box and the hint routing.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tk {

// The program's title, the caption of its message boxes. It is not Qt's application display name: the desktop
// would append that to the caption of every window.
void setApplicationTitle(const QString &title);
QString applicationTitle();

// A modal message box captioned with the application title, with one OK button.
void ShowMessage(const QString &text);

// Follows the mouse over one window and keeps the application's current hint: the long part of the
// hint of the component under the pointer, or of its nearest enclosing component that has one.
// Hidden components do not count; disabled ones do. OnHint runs whenever the hint changes.
//
// A component that grows, shrinks, moves, shows or hides under a resting pointer changes what lies under it
// without any mouse event: the router then recomputes the hint once, when the event loop next runs, however
// many changes came before. Flow markers are drawn by their panels and raise no such change.
class THintRouter : public QObject {
    Q_OBJECT
public:
    explicit THintRouter(QWidget *window);
    ~THintRouter() override;

    QString Hint() const { return hint_; }
    std::function<void()> OnHint;

    // Recomputes the hint for a point in the window's coordinates.
    void pointerAt(const QPoint &windowPos);
    void pointerLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHint(const QString &hint);
    void recomputeLater();

    QPointer<QWidget> window_;
    QString hint_;
    std::optional<QPoint> pointer_; // in the window's coordinates, while the pointer is in it
    bool recomputePending_ = false;
};

} // namespace tk
