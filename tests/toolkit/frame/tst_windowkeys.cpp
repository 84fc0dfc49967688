// SPDX-License-Identifier: MIT
// The keys every window of the program shares, each one filter for the whole
// application: Alt+F4 closes the active window and only that one, and plain
// Alt and Alt+letter are swallowed so no mnemonic or keyboard menu fires.
#include "toolkit/frame/FrameAltKeyFilter.h"
#include "toolkit/frame/WindowCloseKey.h"

#include <QShortcut>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

class KeyRecorder : public QWidget
{
public:
    using QWidget::QWidget;
    QList<QKeyCombination> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->keyCombination(); }
};

// A window with a control that takes the focus, shown active.
struct FocusedWindow
{
    std::unique_ptr<QWidget> window;
    KeyRecorder *control;

    explicit FocusedWindow(Qt::WindowType type = Qt::Window, QWidget *parent = nullptr)
        : window(std::make_unique<QWidget>(parent, type))
    {
        window->setGeometry(100, 100, 200, 150);
        control = new KeyRecorder(window.get());
        control->setGeometry(10, 10, 100, 30);
        control->setFocusPolicy(Qt::StrongFocus);
    }

    bool showActive() const
    {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return false;
        control->setFocus();
        return true;
    }
};

} // namespace

class TestWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        WindowCloseKey::installOnce();
        FrameAltKeyFilter::installOnce();
    }

    void closeKeyIsInstalledOnce()
    {
        WindowCloseKey::installOnce();
        QCOMPARE(qApp->findChildren<WindowCloseKey *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }

    // Wherever the focus is in the active window, Alt+F4 closes that window,
    // a secondary window as a main one, and leaves the others open.
    void altF4ClosesTheActiveWindowOnly_data()
    {
        QTest::addColumn<Qt::WindowType>("type");
        QTest::addColumn<bool>("onTheControl");
        QTest::newRow("window, its control") << Qt::Window << true;
        QTest::newRow("window, itself") << Qt::Window << false;
        QTest::newRow("dialog, its control") << Qt::Dialog << true;
    }

    void altF4ClosesTheActiveWindowOnly()
    {
        QFETCH(Qt::WindowType, type);
        QFETCH(bool, onTheControl);
        FocusedWindow main;
        FocusedWindow secondary(type, main.window.get());
        QVERIFY(main.showActive());
        QVERIFY(secondary.showActive());
        QWidget *target = onTheControl ? static_cast<QWidget *>(secondary.control) : secondary.window.get();
        QTest::keyClick(target, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!secondary.window->isVisible());
        QVERIFY(main.window->isVisible());
        QVERIFY(secondary.control->keys.isEmpty());

        QVERIFY(main.showActive());
        QTest::keyClick(main.control, Qt::Key_F4, Qt::AltModifier);
        QVERIFY(!main.window->isVisible());
    }

    void altKeysAreSwallowed_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("reaches");
        const Qt::KeyboardModifiers alt = Qt::AltModifier;
        QTest::newRow("plain Alt") << Qt::Key_Alt << alt << false;
        QTest::newRow("Alt+X") << Qt::Key_X << alt << false;
        QTest::newRow("Alt+Shift+O") << Qt::Key_O << (Qt::AltModifier | Qt::ShiftModifier) << false;
        QTest::newRow("Alt+7") << Qt::Key_7 << alt << false;
        QTest::newRow("Alt+Space") << Qt::Key_Space << alt << false;
        QTest::newRow("Alt+Down") << Qt::Key_Down << alt << true;
        QTest::newRow("Alt+Up") << Qt::Key_Up << alt << true;
        QTest::newRow("plain X") << Qt::Key_X << Qt::KeyboardModifiers() << true;
        QTest::newRow("Ctrl+X") << Qt::Key_X << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    }

    void altKeysAreSwallowed()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, reaches);
        FocusedWindow framed;
        // Stands in for a mnemonic: a swallowed key must not fire it either.
        std::unique_ptr<QShortcut> shortcut;
        std::unique_ptr<QSignalSpy> fired;
        if (!reaches) {
            shortcut = std::make_unique<QShortcut>(QKeySequence(modifiers | key), framed.window.get());
            fired = std::make_unique<QSignalSpy>(shortcut.get(), &QShortcut::activated);
        }
        QVERIFY(framed.showActive());

        // keyClick also presses the modifier keys themselves; only `key` counts.
        QTest::keyClick(framed.control, key, modifiers);
        const QList<QKeyCombination> &keys = framed.control->keys;
        const bool arrived = std::any_of(keys.cbegin(), keys.cend(), [key](QKeyCombination k) { return k.key() == key; });
        QCOMPARE(arrived, reaches);
        if (fired)
            QCOMPARE(fired->count(), 0);
    }
};

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
