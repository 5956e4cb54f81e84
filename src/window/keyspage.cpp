// Help > Keys: every key of the menus and controls, read from them as they are in the language in use.
#include "window/mainunit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

struct KeyRow {
    QString keys;
    QString does;
};

struct KeySection {
    QString title;
    QList<KeyRow> rows;
};

QString keyName(const QKeySequence &keys)
{
    return keys.toString(QKeySequence::NativeText);
}

// A caption as shown: "&" marks the mnemonic letter, "&&" is a "&".
QString shownText(QString text)
{
    text.replace(QLatin1String("&&"), QChar(0x1));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(0x1), QLatin1Char('&'));
}

// The letter that chooses an item in an open menu: its mnemonic without Alt.
QString letterOf(const QString &text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? QString() : keyName(QKeySequence(mnemonic[0].key()));
}

// Each item of a menu, reached from the menu bar through `path` ("Alt+V, S"), and by its own shortcut.
void addMenuItems(QList<KeyRow> &rows, const QMenu *menu, const QString &path)
{
    for (QAction *item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        const QString letter = letterOf(item->text());
        const QString itemPath = letter.isEmpty() ? QString() : path + QStringLiteral(", ") + letter;
        if (!itemPath.isEmpty())
            rows << KeyRow { itemPath, shownText(item->text()) };
        if (!item->shortcut().isEmpty())
            rows << KeyRow { keyName(item->shortcut()), shownText(item->text()) };
        if (item->menu() && !itemPath.isEmpty())
            addMenuItems(rows, item->menu(), itemPath);
    }
}

QList<KeySection> menuSections(const QMenuBar *bar)
{
    QList<KeySection> sections;
    for (QAction *entry : bar->actions()) { // the bar holds menus only
        KeySection section { TfrmMain::tr("%1 menu").arg(shownText(entry->text())), {} };
        const QKeySequence opens = QKeySequence::mnemonic(entry->text());
        if (!opens.isEmpty()) {
            section.rows << KeyRow { keyName(opens), TfrmMain::tr("Opens the menu") };
            addMenuItems(section.rows, entry->menu(), keyName(opens));
        }
        sections << section;
    }
    return sections;
}

// What a control is called where the page names it.
QString nameOf(const QWidget *control)
{
    if (auto *radio = qobject_cast<const QRadioButton *>(control)) {
        if (auto *group = qobject_cast<const QGroupBox *>(radio->parentWidget()))
            return shownText(group->title());
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return shownText(button->text());
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        // A text that Tab reaches to have it read out: its beginning names it, on one line.
        constexpr qsizetype Shown = 40;
        const QString text = label->text().simplified();
        return text.size() > Shown ? text.left(Shown - 1) + QChar(0x2026) : text;
    }
    return control->accessibleName();
}

// The window's controls that Tab reaches, in its order; a radio group once, where its items are.
QList<const QWidget *> tabOrderOf(QWidget *window)
{
    QList<const QWidget *> controls;
    for (QWidget *widget = window->nextInFocusChain(); widget != window;
         widget = widget->nextInFocusChain()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || !window->isAncestorOf(widget) || widget->isHidden())
            continue;
        const bool sameGroup = qobject_cast<QRadioButton *>(widget) && !controls.isEmpty()
            && controls.last()->parentWidget() == widget->parentWidget();
        if (!sameGroup)
            controls << widget;
    }
    return controls;
}

// The keys that work a control once it has the focus.
QString keysOf(const QWidget *control)
{
    if (qobject_cast<const QRadioButton *>(control)) {
        QStringList arrows;
        for (Qt::Key arrow : { Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right })
            arrows << keyName(QKeySequence(arrow));
        return arrows.join(QStringLiteral(", "));
    }
    if (qobject_cast<const QAbstractButton *>(control))
        return keyName(QKeySequence(Qt::Key_Space));
    if (qobject_cast<const QAbstractItemView *>(control)) {
        // A list: the arrows go through its lines, Enter or Space chooses the line.
        QStringList keys;
        for (Qt::Key key : { Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Space })
            keys << keyName(QKeySequence(key));
        return keys.join(QStringLiteral(", "));
    }
    return keyName(QKeySequence(Qt::Key_Tab)); // reached, and read out, but not worked
}

// The keys of a window's controls: Tab through them in their order, the keys that work each, every mnemonic
// of a button, a labelled control or a tab, and the shortcuts of actions outside the menus.
QList<KeyRow> controlKeys(QWidget *window)
{
    QList<KeyRow> rows;
    const QList<const QWidget *> order = tabOrderOf(window);
    if (!order.isEmpty()) {
        rows << KeyRow { keyName(QKeySequence(Qt::Key_Tab)),
            TfrmMain::tr("The next control, in the order below") };
        rows << KeyRow { keyName(QKeySequence(Qt::SHIFT | Qt::Key_Tab)), TfrmMain::tr("The control before") };
    }
    for (const QWidget *control : order)
        rows << KeyRow { keysOf(control), nameOf(control) };
    const auto addMnemonic = [&rows](const QString &text) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(text);
        if (!mnemonic.isEmpty())
            rows << KeyRow { keyName(mnemonic), shownText(text) };
    };
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        addMnemonic(button->text());
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->buddy())
            addMnemonic(label->text());
    }
    for (const QTabBar *tabs : window->findChildren<QTabBar *>()) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            addMnemonic(tabs->tabText(tab));
    }
    for (const QAction *action : window->findChildren<QAction *>()) {
        const QObjectList users = action->associatedObjects();
        const bool inMenu = std::any_of(users.begin(), users.end(),
            [](QObject *user) { return qobject_cast<QMenu *>(user) || qobject_cast<QMenuBar *>(user); });
        if (!inMenu && !action->shortcut().isEmpty())
            rows << KeyRow { keyName(action->shortcut()), shownText(action->text()) };
    }
    return rows;
}

QList<KeySection> keySections(TfrmMain &frm)
{
    QList<KeySection> sections = menuSections(frm.menuBar());
    sections << KeySection { TfrmMain::tr("Diagram"), controlKeys(frm.clientArea()) };
    if (QWidget *chart = frm.pressureChart())
        sections << KeySection { chart->windowTitle(), controlKeys(chart) };
    if (QWidget *panel = frm.BesideDiagram())
        sections << KeySection { panel->accessibleName(), controlKeys(panel) };
    return sections;
}

class TKeysPage : public QDialog {
public:
    explicit TKeysPage(QWidget *owner)
        : QDialog(owner)
        , list_(new QTreeWidget(this))
    {
        setObjectName(QStringLiteral("KeysPage"));
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(TfrmMain::tr("Keys"));
        list_->setObjectName(QStringLiteral("KeysList"));
        list_->setAccessibleName(windowTitle());
        list_->setHeaderLabels({ TfrmMain::tr("Keys"), TfrmMain::tr("What they do") });
        list_->setRootIsDecorated(false);
        list_->setItemsExpandable(false);
        list_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(list_);
        layout->addWidget(buttons);
    }

    void showKeys(const QList<KeySection> &sections)
    {
        list_->clear();
        for (const KeySection &section : sections) {
            auto *heading = new QTreeWidgetItem(list_, { section.title });
            heading->setFirstColumnSpanned(true);
            QFont bold = heading->font(0);
            bold.setBold(true);
            heading->setFont(0, bold);
            for (const KeyRow &row : section.rows)
                new QTreeWidgetItem(heading, { row.keys, row.does });
        }
        list_->expandAll();
        // Every text whole: the columns take their widest entries, and the list their whole width; the rows
        // scroll where the screen is lower than the list.
        for (int column = 0; column < list_->columnCount(); ++column)
            list_->resizeColumnToContents(column);
        list_->setMinimumWidth(list_->header()->length() + 2 * list_->frameWidth()
            + list_->verticalScrollBar()->sizeHint().width());
        const QSize wanted = sizeHint();
        const QRect screen
            = (parentWidget() ? parentWidget()->screen() : this->screen())->availableGeometry();
        resize(wanted.width(), std::min(wanted.height(), screen.height() * 4 / 5));
        QDialog::show();
        // Beside its owner as a dialog goes, but whole on the screen.
        QRect frame = frameGeometry();
        frame.moveRight(std::min(frame.right(), screen.right()));
        frame.moveBottom(std::min(frame.bottom(), screen.bottom()));
        frame.moveLeft(std::max(frame.left(), screen.left()));
        frame.moveTop(std::max(frame.top(), screen.top()));
        move(frame.topLeft());
        raise();
        activateWindow();
    }

private:
    QTreeWidget *list_;
};

} // namespace

void TfrmMain::Keys1Click(QObject *)
{
    if (Closing)
        return;
    if (!keysPage_)
        keysPage_ = new TKeysPage(this);
    // Read anew each time, so that it names the keys of what is open now (the chart's, say).
    static_cast<TKeysPage *>(keysPage_.data())->showKeys(keySections(*this));
}
