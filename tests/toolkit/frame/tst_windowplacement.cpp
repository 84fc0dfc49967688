// SPDX-License-Identifier: MIT
// Sizing and placing a window by its frame: the frame told before the first
// mapping allowed for exactly, a window too large for the screen capped, the
// place corrected once a late or changed frame is known, unless the user
// moved it, and each showing fitted anew from a normal state.
#include "toolkit/frame/WindowPlacement.h"

#include <QScreen>
#include <QWindow>
#include <QTest>

#include <memory>

namespace {

// A window that shows `wanted` and is placed the way the program's windows
// are: each showing goes through its placement.
class PlacedWindow : public QWidget
{
public:
    PlacedWindow(QWidget *parent, QSize wanted)
        : QWidget(parent, Qt::Window), placement(new WindowPlacement(this)), m_wanted(wanted)
    {
        placement->setContent([this] { return m_wanted; });
    }

    void setVisible(bool visible) override
    {
        placement->setVisible(visible, [this](bool shown) { QWidget::setVisible(shown); });
    }

    WindowPlacement *const placement;

private:
    QSize m_wanted;
};

const QSize Small(258, 310);
const QSize Large(1340, 962);

QRect work() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Where the client area of a window of `client` size goes inside `frame` when
// the framed window is centred on the work area.
QPoint centredClient(QSize client, QMargins frame)
{
    const QSize outer = client.grownBy(frame);
    return QPoint(std::max(0, (work().width() - outer.width()) / 2),
                  std::max(0, (work().height() - outer.height()) / 2))
           + QPoint(frame.left(), frame.top());
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_parent = std::make_unique<QWidget>();
        m_parent->setGeometry(100, 100, 300, 200);
    }
    void cleanup() { m_parent.reset(); }

    void firstShowingAllowsForTheToldFrame_data()
    {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QMargins>("frame");
        QTest::newRow("small, openbox-like") << Small << QMargins(1, 20, 1, 5);
        QTest::newRow("small, thick") << Small << QMargins(5, 33, 7, 5);
        QTest::newRow("large, openbox-like") << Large << QMargins(1, 20, 1, 5);
        QTest::newRow("large, thick") << Large << QMargins(5, 33, 7, 5);
        QTest::newRow("small, no frame") << Small << QMargins();
    }

    void firstShowingAllowsForTheToldFrame()
    {
        QFETCH(QSize, wanted);
        QFETCH(QMargins, frame);
        PlacedWindow window(m_parent.get(), wanted);
        int asked = 0;
        window.placement->setFrameQuery([&asked, frame](QWindow *native, std::chrono::milliseconds wait) {
            ++asked;
            // Asked while the native window exists, before it is mapped.
            return native && !native->isVisible() && wait.count() > 0 ? std::optional(frame) : std::nullopt;
        });
        window.show();
        QCOMPARE(asked, 1);
        const QSize outer = window.size().grownBy(frame);
        QVERIFY(outer.width() <= work().width() && outer.height() <= work().height());
        QCOMPARE(window.size(), wanted == Large ? work().size().shrunkBy(frame) : wanted);
        QCOMPARE(window.geometry().topLeft(), centredClient(window.size(), frame));
    }

    // No answer before the first mapping: the window comes up with the
    // assumed frame and takes its exact size and place once the frame is
    // known, unless the user has moved it in between.
    void placeIsCorrectedWhenTheFrameIsToldLate_data()
    {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<bool>("userMovesIt");
        QTest::newRow("small") << Small << false;
        QTest::newRow("large") << Large << false;
        QTest::newRow("small, moved by the user") << Small << true;
    }

    void placeIsCorrectedWhenTheFrameIsToldLate()
    {
        QFETCH(QSize, wanted);
        QFETCH(bool, userMovesIt);
        const QMargins frame(2, 24, 2, 3);
        bool told = false;
        PlacedWindow window(m_parent.get(), wanted);
        window.placement->setFrameQuery(
            [&told, frame](QWindow *, std::chrono::milliseconds) { return told ? std::optional(frame) : std::nullopt; });
        window.show();
        QCOMPARE(window.geometry().topLeft(), centredClient(window.size(), WindowPlacement::AssumedFrame));
        if (userMovesIt)
            window.move(70, 80);
        told = true;
        if (userMovesIt) {
            QTest::qWait(100);
            QCOMPARE(window.pos(), QPoint(70, 80));
            return;
        }
        const QSize client = wanted == Large ? work().size().shrunkBy(frame) : wanted;
        QTRY_COMPARE(window.geometry(), QRect(centredClient(client, frame), client));
    }

    // The window manager changes the frame once the window is mapped (kwin
    // drops the side borders of a window as wide as the work area): the
    // window is fitted and centred again with the new frame, unless the user
    // has moved it; then only its size follows.
    void changedFrameIsFollowed_data()
    {
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<QMargins>("mapped");
        QTest::addColumn<bool>("userMovesIt");
        QTest::newRow("large, side borders dropped") << Large << QMargins(0, 41, 0, 0) << false;
        QTest::newRow("small, thicker") << Small << QMargins(3, 30, 3, 3) << false;
        QTest::newRow("large, moved by the user") << Large << QMargins(0, 41, 0, 0) << true;
    }

    void changedFrameIsFollowed()
    {
        QFETCH(QSize, wanted);
        QFETCH(QMargins, mapped);
        QFETCH(bool, userMovesIt);
        const QMargins before(4, 41, 4, 4);
        PlacedWindow window(m_parent.get(), wanted);
        window.placement->setFrameQuery([&window, before, mapped](QWindow *, std::chrono::milliseconds) {
            return std::optional(window.isVisible() ? mapped : before);
        });
        window.show();
        if (userMovesIt)
            window.move(70, 80);
        const QSize client = wanted == Large ? work().size().shrunkBy(mapped) : wanted;
        const QPoint place = userMovesIt ? QPoint(70, 80) : centredClient(client, mapped);
        QTRY_COMPARE(window.geometry(), QRect(place, client));
        QCOMPARE(window.placement->frame(), mapped);
    }

    // A window maximised or made full screen in one showing comes up normal
    // in the next, fitted to what it shows.
    void eachShowingStartsNormal_data()
    {
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("maximised") << Qt::WindowMaximized;
        QTest::newRow("full screen") << Qt::WindowFullScreen;
    }

    void eachShowingStartsNormal()
    {
        QFETCH(Qt::WindowState, state);
        PlacedWindow window(m_parent.get(), Small);
        window.placement->setFrameQuery([](QWindow *, std::chrono::milliseconds) { return std::optional(QMargins()); });
        window.show();
        window.setWindowState(state);
        QTRY_VERIFY(window.windowState() & state);
        window.hide();
        window.show();
        QCOMPARE(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen), Qt::WindowStates());
        QTRY_COMPARE(window.size(), Small);
    }

    // The user maximises the window or makes it full screen right after it
    // came up, while a late frame is still looked for: the window manager
    // takes the frame away (or changes it) for that state, which is not a
    // frame to fit the window to again; the window keeps the state.
    void stateChosenRightAfterShowingIsKept_data() { eachShowingStartsNormal_data(); }

    void stateChosenRightAfterShowingIsKept()
    {
        QFETCH(Qt::WindowState, state);
        const QMargins framed(1, 20, 1, 5);
        PlacedWindow window(m_parent.get(), Small);
        window.placement->setFrameQuery([&window, framed](QWindow *, std::chrono::milliseconds) {
            return std::optional(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) ? QMargins()
                                                                                                    : framed);
        });
        window.show();
        window.setWindowState(state);
        QTRY_VERIFY(window.size() != Small);
        const QRect stateGeometry = window.geometry();
        QTest::qWait(100); // several of the late frame's checks
        QVERIFY(window.windowState() & state);
        QCOMPARE(window.geometry(), stateGeometry);
    }

    // Only the first showing is centred; later ones keep the place, with
    // the size of what they show.
    void laterShowingsKeepThePlace()
    {
        PlacedWindow window(m_parent.get(), Small);
        window.placement->setFrameQuery([](QWindow *, std::chrono::milliseconds) { return std::optional(QMargins()); });
        window.show();
        window.move(50, 60);
        window.hide();
        window.show();
        QCOMPARE(window.pos(), QPoint(50, 60));
        QCOMPARE(window.size(), Small);
    }

    void centringStaysInsideTheArea_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("fits") << QRect(0, 0, 1024, 768) << QSize(300, 200) << QPoint(362, 284);
        QTest::newRow("odd room truncates") << QRect(0, 0, 1025, 769) << QSize(300, 200) << QPoint(362, 284);
        QTest::newRow("wider than the area") << QRect(0, 0, 1024, 768) << QSize(1584, 653) << QPoint(0, 57);
        QTest::newRow("second monitor") << QRect(1024, 0, 800, 600) << QSize(200, 100) << QPoint(1324, 250);
    }

    void centringStaysInsideTheArea()
    {
        QFETCH(QRect, area);
        QFETCH(QSize, outer);
        QFETCH(QPoint, corner);
        QCOMPARE(centredIn(area, outer), corner);
    }

private:
    std::unique_ptr<QWidget> m_parent;
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
