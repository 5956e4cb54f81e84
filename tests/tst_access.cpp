// The window for assistive technology and the keyboard: accessible names, roles and values, keys for every
// control.
#include "support/model.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

// Drives the main window through its accessibility interfaces and simulated keys, then checks the
// names, values, focus and choices that result. Each slot ending in _data fills a table whose rows
// Qt Test feeds one by one to the slot of the same name without the ending. Tests that read the
// window or only move its focus use the one model in shared_; those that set pressures, work a
// control or open a menu build their own, so no state carries over. Tests that send keys first
// call activate(), since focus needs an active window.
class tst_Access : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after the last test function, so the shared window is gone while the
    // application still exists.
    void cleanupTestCase() { shared_.reset(); }
    void hintsNameAndDescribeTheParts_data();
    void hintsNameAndDescribeTheParts();
    void everyVisibleHintedPartIsInTheAccessibleTree();
    void legendCaptionsAreNamed();
    void gaugesReadOutThePressure();
    void spacePressesButtons_data();
    void spacePressesButtons();
    void arrowKeysChooseInRadioGroups_data();
    void arrowKeysChooseInRadioGroups();
    void altLettersOpenTheMenus_data();
    void altLettersOpenTheMenus();
    void altAloneEntersTheMenuBar();
    void menuItemsChosenByLetter_data();
    void menuItemsChosenByLetter();
    void keyboardFocusShowsAsAThickOutline_data();
    void keyboardFocusShowsAsAThickOutline();

private:
    Model &shared() { return shared_.get(); }
    SharedModel shared_;
};

namespace {

// A missing interface ends the whole run through qFatal, so callers use the result without a null
// check.
QAccessibleInterface *accessibleOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

void collectTree(QAccessibleInterface *iface, QSet<QObject *> &seen, int depth = 0)
{
    // The depth limit ends the walk even if an interface should turn up again among its own
    // descendants. A null child is skipped.
    if (!iface || depth > 20)
        return;
    // object() may be null for an interface that stands for no QObject. A null entry does no harm,
    // as the set is only asked about real widgets.
    seen.insert(iface->object());
    for (int i = 0; i < iface->childCount(); ++i)
        collectTree(iface->child(i), seen, depth + 1);
}

// Gives the window the focus, as a user's desktop would, so keys reach it.
void activate(TfrmMain *f)
{
    // Activation takes effect through the event loop, so the helper waits for it before the caller
    // sends keys.
    QApplication::setActiveWindow(f);
    QVERIFY(QTest::qWaitForWindowActive(f));
}

// The smallest rectangle holding every pixel of the colour in the picture; null when there is none.
QRect boundsOf(const QImage &image, QRgb colour)
{
    // Starts null, and uniting a null rectangle with another gives the other. Pixels at (3,4) and
    // (7,6) yield a rectangle at (3,4) of 5x3.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Whether the rectangle's edge, `width` pixels deep all round, is the colour in every pixel.
bool ringOf(const QImage &image, const QRect &ring, int width, QRgb colour)
{
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            // right() and bottom() are inclusive: for columns 0 to 9 and a width of 2, the edge is
            // columns 0 and 1, and x > 7, so 8 and 9.
            const bool onEdge = x < ring.left() + width || x > ring.right() - width || y < ring.top() + width
                || y > ring.bottom() - width;
            // Pixels within the ring are not looked at. An empty rectangle has no pixels to test
            // and gives true, so callers check its size first.
            if (onEdge && image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

} // namespace

void tst_Access::hintsNameAndDescribeTheParts_data()
{
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // The role travels as an int, which needs no registration of the enum as a column type; the
    // test casts the interface's role to match.
    QTest::addColumn<int>("role");
    const QString accumulator
        = QStringLiteral("Has a static nitrogen pressure of 1000 psi. It is built up by the "
                         "hydraulic pumps to 2500 psi when the engine starts.");
    QTest::newRow("shape") << "FrontAcc"
                           << "Front Accumulator" << accumulator << int(QAccessible::Graphic);
    QTest::newRow("paint box") << "Reservoir"
                               << "Hydraulic Fluid Reservoir"
                               << "Contains the MX363 fluid in two chambers, front and rear."
                               << int(QAccessible::Graphic);
    QTest::newRow("paint box, quoted text")
        << "SolenoidValve"
        << "Solenoid Valve"
        << "When this valve is activated, it sends a \"signal pressure\" to the HCVs putting them in \"Fast "
           "Leveling\" mode."
        << int(QAccessible::Graphic);
    // A hint without a "|" serves as both name and description, so the two columns hold the same
    // text.
    QTest::newRow("hint without explanation")
        << "RightFrontCaliper"
        << "Front Right Hand Front Wheel Caliper"
        << "Front Right Hand Front Wheel Caliper" << int(QAccessible::Graphic);
    QTest::newRow("image") << "InteriorLightsOff"
                           << "Interior Lights"
                           << "Opening a door puts the interior lights on. This activates the Solenoid valve."
                           << int(QAccessible::Graphic);
    // findChild also finds hidden widgets, so the lamp that is not lit must have its name and
    // description ready before it appears.
    QTest::newRow("hidden image of a pair")
        << "RearAccWarningLampOn"
        << "Warning Lamp on Facia for Rear Circuit"
        << "This warning lamp on the facia lights up if the pressure in the rear circuit is too low."
        << int(QAccessible::Graphic);
}

void tst_Access::hintsNameAndDescribeTheParts()
{
    QFETCH(QString, component);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, role);
    QWidget *widget = shared().frm->clientArea()->findChild<QWidget *>(component);
    QVERIFY(widget);
    QAccessibleInterface *iface = accessibleOf(widget);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(int(iface->role()), role);
}

void tst_Access::everyVisibleHintedPartIsInTheAccessibleTree()
{
    TfrmMain *f = shared().frm;
    QSet<QObject *> reachable;
    // Collects everything reachable from the window once, so that each widget below needs only a
    // lookup.
    collectTree(accessibleOf(f), reachable);
    int hinted = 0;
    for (QWidget *widget : f->clientArea()->findChildren<QWidget *>()) {
        const QString hint = tk::hintOf(widget);
        // Hidden parts are not required to be in the tree; the table above covers a hidden one by
        // asking for its interface directly.
        if (hint.isEmpty() || !widget->isVisible())
            continue;
        ++hinted;
        QVERIFY2(reachable.contains(widget), qPrintable(widget->objectName()));
        // The name is the hint up to its first "|", the whole hint when it has none.
        QCOMPARE(accessibleOf(widget)->text(QAccessible::Name), hint.section(QLatin1Char('|'), 0, 0));
    }
    // Without this the test would pass with nothing checked if no hint were found.
    QVERIFY(hinted > 0);
}

void tst_Access::legendCaptionsAreNamed()
{
    TfrmMain *f = shared().frm;
    // Compared letter for letter, so a change to either panel's accessible name has to be made
    // here too.
    QCOMPARE(accessibleOf(f->Panel4)->text(QAccessible::Name), QStringLiteral("Solenoiod signal"));
    QCOMPARE(accessibleOf(f->Panel5)->text(QAccessible::Name), QStringLiteral("Return flow"));
}

void tst_Access::gaugesReadOutThePressure()
{
    // A model of its own, because the test overwrites the pressures.
    Model model;
    TfrmMain *f = model.frm;
    QAccessibleInterface *acc = accessibleOf(f->barAccPressure);
    QAccessibleInterface *system = accessibleOf(f->barSystemPressure);
    QCOMPARE(acc->text(QAccessible::Name), QStringLiteral("Accumulator pressure"));
    QCOMPARE(system->text(QAccessible::Name), QStringLiteral("System pressure"));
    QCOMPARE(acc->text(QAccessible::Description), QStringLiteral("1000 psi"));
    QCOMPARE(system->text(QAccessible::Description), QStringLiteral("1000 psi"));
    QVERIFY(acc->valueInterface());
    // The value is the gauge's position, one for each 100 psi: 1000 psi is 10.
    QCOMPARE(acc->valueInterface()->currentValue().toInt(), 10);

    // A pressure between two gauge positions is read out exactly.
    f->AccPressure = 1750;
    f->SystemPressure = 2450;
    // The pressures were assigned straight to the fields, so these calls are what brings the
    // gauges up to date before they are read.
    f->ShowAccPressure();
    f->ShowSystemPressure();
    QCOMPARE(acc->text(QAccessible::Description), QStringLiteral("1750 psi"));
    QCOMPARE(system->text(QAccessible::Description), QStringLiteral("2450 psi"));
    // 1750 / 100 is 17.5 and the position is the whole part, 17. The description therefore has to
    // carry the exact pressure, which the position cannot.
    QCOMPARE(acc->valueInterface()->currentValue().toInt(), 17);
}

void tst_Access::spacePressesButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("engine") << "btnStartEngine";
    QTest::newRow("push brakes") << "btnPushPedal";
}

void tst_Access::spacePressesButtons()
{
    QFETCH(QString, button);
    Model model;
    auto *target = model.frm->clientArea()->findChild<QPushButton *>(button);
    QVERIFY(target);
    activate(model.frm);
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    // The spy must exist before the key is sent. A count of exactly one also catches a key that
    // clicks twice.
    QSignalSpy clicked(target, &QPushButton::clicked);
    QTest::keyClick(target, Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
}

void tst_Access::arrowKeysChooseInRadioGroups_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("chosen");
    QTest::newRow("boot load down") << "BootLoad" << int(Qt::Key_Down) << 1;
    QTest::newRow("doors right") << "Doors" << int(Qt::Key_Right) << 1;
    QTest::newRow("gear down") << "rgrGear" << int(Qt::Key_Down) << 1;
    // The brake group starts at its last item, index 2, so Up and Left both lead to 1. The other
    // groups here start at 0.
    QTest::newRow("brake up") << "BrakePedal" << int(Qt::Key_Up) << 1;
    QTest::newRow("brake left") << "BrakePedal" << int(Qt::Key_Left) << 1;
    // At either end the choice stays where it is and does not wrap round: Up from 0 remains 0, and
    // Down from 2 remains 2 in the next row.
    QTest::newRow("boot load up at the first item") << "BootLoad" << int(Qt::Key_Up) << 0;
    QTest::newRow("brake down at the last item") << "BrakePedal" << int(Qt::Key_Down) << 2;
}

void tst_Access::arrowKeysChooseInRadioGroups()
{
    QFETCH(QString, group);
    QFETCH(int, key);
    QFETCH(int, chosen);
    Model model;
    auto *radioGroup = model.frm->clientArea()->findChild<tk::TRadioGroup *>(group);
    QVERIFY(radioGroup);
    activate(model.frm);
    // Tab brings the focus to the checked item, as the focus order test shows; start there.
    QRadioButton *checked = radioGroup->button(radioGroup->ItemIndex());
    checked->setFocus(Qt::TabFocusReason);
    QTest::keyClick(checked, Qt::Key(key));
    // The group's index, the button's check mark and the focus must all move together; the focus
    // matters because the next arrow key starts from the button that holds it.
    QCOMPARE(radioGroup->ItemIndex(), chosen);
    QVERIFY(radioGroup->button(chosen)->isChecked());
    QVERIFY(radioGroup->button(chosen)->hasFocus());
}

void tst_Access::altLettersOpenTheMenus_data()
{
    QTest::addColumn<int>("letter");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "File1";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "Help1";
    QTest::newRow("Alt+V") << int(Qt::Key_V) << "View1";
    // F already opens File1, so the faults menu answers to A.
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "Faults1";
}

void tst_Access::altLettersOpenTheMenus()
{
    QFETCH(int, letter);
    QFETCH(QString, menu);
    Model model;
    TfrmMain *f = model.frm;
    activate(f);
    auto *popup = f->findChild<QMenu *>(menu);
    QVERIFY(popup);
    QTest::keyClick(f, Qt::Key(letter), Qt::AltModifier);
    // The menu may open only after further events, so the check is repeated until it holds or
    // times out. Escape then closes the menu before the model goes.
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Escape);
    QTRY_VERIFY(!popup->isVisible());
}

void tst_Access::altAloneEntersTheMenuBar()
{
    Model model;
    TfrmMain *f = model.frm;
    activate(f);
    f->btnStartEngine->setFocus(Qt::TabFocusReason);
    // Alt is pressed and released with no other key, from a button that has the focus, as it would
    // be for a user in the middle of the window.
    QTest::keyClick(f->btnStartEngine, Qt::Key_Alt);
    QTRY_COMPARE(f->menuBar()->activeAction(), f->File1->menuAction());
    // Each Right moves one menu along, so these steps also fix the order of the bar: File1, View1,
    // Faults1, Lessons1, Help1. A menu added between them needs a step here.
    QTest::keyClick(f->menuBar(), Qt::Key_Right);
    QCOMPARE(f->menuBar()->activeAction(), f->View1->menuAction());
    QTest::keyClick(f->menuBar(), Qt::Key_Right);
    QCOMPARE(f->menuBar()->activeAction(), f->Faults1->menuAction());
    QTest::keyClick(f->menuBar(), Qt::Key_Right);
    QCOMPARE(f->menuBar()->activeAction(), f->Lessons1->menuAction());
    QTest::keyClick(f->menuBar(), Qt::Key_Right);
    QCOMPARE(f->menuBar()->activeAction(), f->Help1->menuAction());
    // Moving along the bar only marks a menu; Down opens the marked one.
    QTest::keyClick(f->menuBar(), Qt::Key_Down);
    QTRY_VERIFY(f->Help1->isVisible());
    QTest::keyClick(f->Help1, Qt::Key_Escape);
}

void tst_Access::menuItemsChosenByLetter_data()
{
    QTest::addColumn<int>("menuLetter");
    QTest::addColumn<int>("itemLetter");
    QTest::addColumn<QString>("item");
    QTest::newRow("Alt+H, A: About") << int(Qt::Key_H) << int(Qt::Key_A) << "About1";
    QTest::newRow("Alt+F, X: Exit") << int(Qt::Key_F) << int(Qt::Key_X) << "Exit1";
    QTest::newRow("Alt+V, R: Reset") << int(Qt::Key_V) << int(Qt::Key_R) << "Reset1";
    QTest::newRow("Alt+V, P: Pressure chart") << int(Qt::Key_V) << int(Qt::Key_P) << "PressureChart1";
    QTest::newRow("Alt+A, G: G-valve stuck open") << int(Qt::Key_A) << int(Qt::Key_G) << "GValveStuckOpen1";
    // H with Alt opens Help1 from the window, but pressed alone in the open faults menu it chooses
    // this item.
    QTest::newRow("Alt+A, H: A hidden fault") << int(Qt::Key_A) << int(Qt::Key_H) << "HiddenFault1";
}

void tst_Access::menuItemsChosenByLetter()
{
    QFETCH(int, menuLetter);
    QFETCH(int, itemLetter);
    QFETCH(QString, item);
    Model model;
    TfrmMain *f = model.frm;
    activate(f);
    auto *action = f->findChild<QAction *>(item);
    QVERIFY(action);
    // Watches the action itself, so the test does not depend on what the item's handler does.
    QSignalSpy triggered(action, &QAction::triggered);
    QTest::keyClick(f, Qt::Key(menuLetter), Qt::AltModifier);
    // The action's parent is taken to be the menu that shows it; the cast gives null, and the test
    // fails, if it is not.
    QMenu *popup = qobject_cast<QMenu *>(action->parent());
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    // Sent to the popup without Alt: once a menu is open, the plain letter chooses.
    QTest::keyClick(popup, Qt::Key(itemLetter));
    QTRY_COMPARE(triggered.count(), 1);
    // The flag is read after Exit has been chosen, so closing must leave the window object alive
    // until the model itself goes.
    if (item == QLatin1String("Exit1"))
        QVERIFY(f->FormClosed);
}

// Supplies main() with the application and runs the class. The .moc include after it is needed
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_Access)
#include "tst_access.moc"

void tst_Access::keyboardFocusShowsAsAThickOutline_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("button") << "btnStartEngine";
    QTest::newRow("gauge") << "barSystemPressure";
    // The part after the slash is the index of an item in the group: the first item of Doors.
    QTest::newRow("radio item") << "Doors/0";
}

// The keyboard brings the focus to a control: a solid outline two pixels wide in the highlight colour goes
// round it (a button's face, a radio item's text, a gauge), and goes again with the focus.
void tst_Access::keyboardFocusShowsAsAThickOutline()
{
    QFETCH(QString, control);
    TfrmMain *f = shared().frm;
    activate(f);
    // "barSystemPressure" gives one part and names the widget itself; "Doors/0" gives two, and the
    // second picks the button from the group.
    const QStringList path = control.split(QLatin1Char('/'));
    QWidget *target = f->findChild<QWidget *>(path[0]);
    QVERIFY(target);
    if (path.size() > 1)
        target = qobject_cast<tk::TRadioGroup *>(target)->button(path[1].toInt());
    // rgb() always has full alpha, as do the pixels of an RGB32 image, so the two can be compared
    // as whole numbers.
    const QRgb mark = target->palette().color(QPalette::Highlight).rgb();
    const auto picture = [target] { return target->grab().toImage().convertToFormat(QImage::Format_RGB32); };

    // Out of the control and back in with the keys, as a user moves the focus.
    target->setFocus(Qt::OtherFocusReason);
    // Shift+Tab goes to the control before and Tab comes back from there, so the focus arrives by
    // a real key press and not by a call to setFocus.
    QTest::keyClick(target, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(!target->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(target->hasFocus());
    const QImage focused = picture();
    const QRect ring = boundsOf(focused, mark);
    // boundsOf gives a null rectangle when the colour is absent, and ringOf would accept that. The
    // minimum size rules it out, along with a few stray pixels of the colour.
    QVERIFY2(ring.width() >= 10 && ring.height() >= 10, qPrintable(control));
    QVERIFY2(ringOf(focused, ring, 2, mark), qPrintable(control));

    target->clearFocus();
    // A new picture is checked at the same place: at least one pixel of the former outline must
    // have lost the highlight colour.
    QVERIFY(!ringOf(picture(), ring, 2, mark));
}
