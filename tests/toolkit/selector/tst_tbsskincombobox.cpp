// SPDX-License-Identifier: MIT
#include "toolkit/look/SkinLook.h"
#include "toolkit/look/TbsCompressedStoredSkin.h"
#include "toolkit/look/TbsSkinData.h"
#include "toolkit/selector/TbsSkinComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Drives the combo box with synthetic keys, typed letters, wheel turns and clicks, then checks the
// chosen row, the held text, the list window and the count of its change signal. Each test builds
// a fresh Stage, so no choice, clock value or open list passes from one test to the next. While
// the list is closed, keys go to the box and step the choice; while it is open, they go to its
// view and move only a highlight until Return, Enter or a click picks. Functions ending in _data
// supply the rows that their namesake reads with QFETCH. Expected row numbers index this list, so
// its order matters: C65 is 3, CF62 is 4, X65-Cable is 9.
const QStringList Models = {"A60",  "A65",  "A70",  "C65",         "CF62",
                            "CX65", "CX75", "SL65", "CFX65-Cable", "X65-Cable"};

// The selector as the program sets it up: a text, the ten models, nothing
// chosen; in a shown, active window with a line edit before it in the tab
// order and a button with a mnemonic after it.
struct Stage
{
    QWidget window;
    // The three child widgets are plain pointers because the window, as their parent, deletes
    // them.
    QLineEdit *before;
    TbsSkinComboBox *box;
    QPushButton *openButton;
    // A hand-driven clock in milliseconds. The box reads it through the callback set in the
    // constructor, so tests control the pauses between keys without waiting.
    qint64 now = 1000;

    // The height of 30 is deliberately more than the look grants;
    // heightFollowsTheLookWidthTheParent depends on that difference.
    static constexpr QRect BoxRect{20, 40, 145, 30};

    explicit Stage(QPoint windowPos = QPoint(100, 100))
    {
        window.setGeometry(QRect(windowPos, QSize(300, 140)));
        before = new QLineEdit(&window);
        before->setGeometry(20, 10, 145, 22);
        box = new TbsSkinComboBox(&window);
        box->setGeometry(BoxRect);
        box->setItems(Models);
        box->setText("A60");
        // The callback captures this, so the Stage has to stay at one address for as long as the
        // box may search.
        box->setSearchClock([this] { return now; });
        openButton = new QPushButton("&Open", &window);
        openButton->setGeometry(180, 40, 80, 24);
        window.show();
        window.activateWindow();
        // Focus is given only in an active window, so the wait has to come before setFocus.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        box->setFocus();
        QVERIFY(box->hasFocus());
    }
    // Runs before the members are destroyed, so an open list is closed while the box and its
    // window still exist, even when a test returns early on a failed check.
    ~Stage() { box->hidePopup(); }

    // The view sits inside a top-level window of its own. That window is what appears and
    // disappears and what has a screen position.
    QWidget *popup() const { return box->view()->window(); }
    bool popupShown() const { return popup()->isVisible(); }
    // Returns whether the box kept the event; Qt hands a wheel event the box
    // leaves on to its parent (only for real, spontaneous ones, so a test
    // sees the accepted flag rather than the parent).
    bool wheel(int angle)
    {
        const QPointF at(box->width() / 2, box->height() / 2);
        // Only the angle is filled in and the pixel delta stays empty, so the box has to work from
        // the angle. A positive angle is a turn forward, which means towards the previous row.
        QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers at once and leaves the event with the caller, so its accepted flag
        // can be read straight afterwards.
        QApplication::sendEvent(box, &event);
        return event.isAccepted();
    }
};

// Counts the pixels of a grab that are close to a colour.
int countNear(const QImage &image, QColor colour, const QRect &area)
{
    // The limit applies to the sum of the three channel differences: 7 + 8 + 8 = 23 counts as
    // near, 8 + 8 + 8 = 24 does not.
    const int tolerance = 24;
    int hits = 0;
    // QRect's bottom and right are the last pixels inside the area, hence <= in both loops. The
    // area is taken as image pixels, which matches widget coordinates at a device pixel ratio of
    // 1.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green())
                    + qAbs(pixel.blue() - colour.blue())
                < tolerance)
                ++hits;
        }
    return hits;
}

} // namespace

// Test data columns travel through QMetaType, which these declarations provide for addColumn and
// QFETCH. The macro specialises a template, so it stands outside the unnamed namespace and ahead
// of the first use.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

class TestTbsSkinComboBox : public QObject
{
    Q_OBJECT

private slots:
    // Compares pictures instead of properties: with row -1 the box must look the same holding
    // "A60" as holding an empty text, and choosing row 0 must then change the picture.
    void startsWithTheTextButNothingChosenAndDrawsNoText()
    {
        Stage stage;
        QSignalSpy changed(stage.box, &TbsSkinComboBox::changed);
        QCOMPARE(stage.box->itemIndex(), -1);
        QCOMPARE(stage.box->text(), QString("A60"));
        const QImage withText = stage.box->grab().toImage();

        stage.box->setText(QString());
        const QImage blank = stage.box->grab().toImage();
        QVERIFY2(withText == blank, "the closed box drew its text while nothing was chosen");

        stage.box->setItemIndex(0);
        QVERIFY2(stage.box->grab().toImage() != blank, "the chosen row's text is not drawn");
        // The spy was there before setText too, so a count of 1 means that only the step from -1
        // to 0 was reported and the change of text was not.
        QCOMPARE(changed.count(), 1);
    }

    void keepsTheRowsInTheGivenOrderWithoutFreeText()
    {
        Stage stage;
        const QStringList unsorted = {"X65-Cable", "A60", "SL65", "C65"};
        // Replaces the ten models from Stage, so the count must become 4 and not 14.
        stage.box->setItems(unsorted);
        QCOMPARE(stage.box->count(), int(unsorted.size()));
        for (int row = 0; row < unsorted.size(); ++row)
            QCOMPARE(stage.box->itemText(row), unsorted[row]);
        QVERIFY(!stage.box->isEditable());
        QVERIFY(!stage.box->lineEdit());

        // Typing a text that is no row leaves everything as it was.
        QTest::keyClicks(stage.box, "Z99");
        QCOMPARE(stage.box->itemIndex(), -1);
        QCOMPARE(stage.box->count(), int(unsorted.size()));
        QCOMPARE(stage.box->text(), QString("A60"));
    }

    // Covers both ends as well as the middle: stepping neither wraps nor leaves 0 to 9, and from
    // -1 only the forward keys lead anywhere.
    void keysStepThroughTheRows_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("Down from nothing: first") << -1 << Qt::Key_Down << 0;
        QTest::newRow("Right from nothing: first") << -1 << Qt::Key_Right << 0;
        QTest::newRow("Up from nothing: nothing") << -1 << Qt::Key_Up << -1;
        QTest::newRow("Down: next") << 3 << Qt::Key_Down << 4;
        QTest::newRow("Right: next") << 3 << Qt::Key_Right << 4;
        QTest::newRow("Up: previous") << 3 << Qt::Key_Up << 2;
        QTest::newRow("Left: previous") << 3 << Qt::Key_Left << 2;
        QTest::newRow("Up at the first stays") << 0 << Qt::Key_Up << 0;
        QTest::newRow("Left at the first stays") << 0 << Qt::Key_Left << 0;
        QTest::newRow("Down at the last stays") << 9 << Qt::Key_Down << 9;
        QTest::newRow("Right at the last stays") << 9 << Qt::Key_Right << 9;
    }

    void keysStepThroughTheRows()
    {
        QFETCH(int, start);
        QFETCH(Qt::Key, key);
        QFETCH(int, expected);
        Stage stage;
        // Set before the spy is made, so that the choice of the start row is not counted.
        stage.box->setItemIndex(start);
        QSignalSpy changed(stage.box, &TbsSkinComboBox::changed);

        QTest::keyClick(stage.box, key);

        QCOMPARE(stage.box->itemIndex(), expected);
        // With nothing chosen there is no row to take the text from, so the box must still hold
        // the "A60" that Stage gave it.
        QCOMPARE(stage.box->text(), expected >= 0 ? Models[expected] : QString("A60"));
        // Also from nothing to "A60", although the text was "A60" already.
        QCOMPARE(changed.count(), expected != start ? 1 : 0);
        QVERIFY(!stage.popupShown());
    }

    void changedOnlyWhenTheChoiceChanges()
    {
        Stage stage;
        QSignalSpy changed(stage.box, &TbsSkinComboBox::changed);
        stage.box->setItemIndex(2);
        QCOMPARE(changed.count(), 1);
        stage.box->setItemIndex(2);
        QCOMPARE(changed.count(), 1);

        // Picking the chosen row again from the list is no change either.
        stage.box->showPopup();
        // The list opens with the chosen row 2 highlighted, so Return without any movement picks
        // row 2 again.
        QTest::keyClick(stage.box->view(), Qt::Key_Return);
        QVERIFY(!stage.popupShown());
        QCOMPARE(stage.box->itemIndex(), 2);
        QCOMPARE(changed.count(), 1);
    }

    void wheelStepsOnlyWithFocus_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("angles");
        QTest::addColumn<int>("expected");
        QTest::newRow("forward: previous") << true << 3 << QList<int>{120} << 2;
        QTest::newRow("back: next") << true << 3 << QList<int>{-120} << 4;
        QTest::newRow("back from nothing: first") << true << -1 << QList<int>{-120} << 0;
        // A notch is 120. The box has to keep the remainder between events: 40 + 40 + 40 = 120
        // makes one step, from 3 to 2.
        QTest::newRow("fine steps add up to a notch") << true << 3 << QList<int>{40, 40, 40} << 2;
        // 40 + 40 = 80 stays below a notch, so the row remains 3, although both events must still
        // be accepted.
        QTest::newRow("fine steps short of a notch") << true << 3 << QList<int>{40, 40} << 3;
        // -240 is two notches back in a single event, so the row goes from 3 to 5.
        QTest::newRow("two notches at once") << true << 3 << QList<int>{-240} << 5;
        QTest::newRow("forward at the first stays") << true << 0 << QList<int>{120} << 0;
        // Two opposite turns would end on row 3 even if the box had stepped, so the accepted flag
        // of each event is what shows that it left them alone.
        QTest::newRow("without focus: nothing") << false << 3 << QList<int>{120, -120} << 3;
    }

    void wheelStepsOnlyWithFocus()
    {
        QFETCH(bool, focused);
        QFETCH(int, start);
        QFETCH(QList<int>, angles);
        QFETCH(int, expected);
        Stage stage;
        if (!focused) {
            // Stage leaves the focus on the box, so it has to be moved away for this case.
            stage.before->setFocus();
            QVERIFY(!stage.box->hasFocus());
        }
        stage.box->setItemIndex(start);

        // A focused box must keep every event, including a part of a notch and a turn at the first
        // row that moves nothing; otherwise the turn would go on to the parent.
        for (int angle : angles)
            QCOMPARE(stage.wheel(angle), focused);

        QCOMPARE(stage.box->itemIndex(), expected);
    }

    void altDownOrRightOpensTheList_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Alt+Down") << Qt::Key_Down;
        QTest::newRow("Alt+Right") << Qt::Key_Right;
    }

    void altDownOrRightOpensTheList()
    {
        QFETCH(Qt::Key, key);
        Stage stage;
        stage.box->setItemIndex(4);
        QTest::keyClick(stage.box, key, Qt::AltModifier);
        QVERIFY(stage.popupShown());
        // A plain Down or Right would have stepped to row 5; with Alt the choice stays at 4 and
        // the list opens with that row highlighted.
        QCOMPARE(stage.box->itemIndex(), 4);
        QCOMPARE(stage.box->view()->currentIndex().row(), 4);
    }

    void closingKeysDoNotPick_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Alt+Up") << Qt::Key_Up << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Alt+Left") << Qt::Key_Left << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Esc") << Qt::Key_Escape << Qt::KeyboardModifiers();
    }

    void closingKeysDoNotPick()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Stage stage;
        stage.box->setItemIndex(4);
        QSignalSpy changed(stage.box, &TbsSkinComboBox::changed);
        stage.box->showPopup();
        // Moves the highlight off the chosen row first. If closing picked a row, the index would
        // now become 5 and the signal would be counted.
        QTest::keyClick(stage.box->view(), Qt::Key_Down);
        QCOMPARE(stage.box->view()->currentIndex().row(), 5);

        QTest::keyClick(stage.box->view(), key, modifiers);

        QVERIFY(!stage.popupShown());
        QCOMPARE(stage.box->itemIndex(), 4);
        QCOMPARE(changed.count(), 0);
    }

    // The highlight runs 2, 3, 4, 5 and back to 4, since Right acts as Down and Left as Up inside
    // the list too. Only Return turns it into a choice, with one signal for the whole walk.
    void enterPicksTheHighlightedRow()
    {
        Stage stage;
        stage.box->setItemIndex(2);
        QSignalSpy changed(stage.box, &TbsSkinComboBox::changed);
        QTest::keyClick(stage.box, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(stage.box->view(), Qt::Key_Down);
        QTest::keyClick(stage.box->view(), Qt::Key_Right);
        QTest::keyClick(stage.box->view(), Qt::Key_Down);
        QTest::keyClick(stage.box->view(), Qt::Key_Left);
        QCOMPARE(changed.count(), 0); // moving the highlight is no choice yet

        QTest::keyClick(stage.box->view(), Qt::Key_Return);

        QVERIFY(!stage.popupShown());
        QCOMPARE(stage.box->itemIndex(), 4);
        QCOMPARE(stage.box->text(), QString("CF62"));
        QCOMPARE(changed.count(), 1);
    }

    // Opening with index -1 leaves no highlighted row, so Return has nothing to pick and just
    // closes the list, with no fallback to the first row.
    void enterWithNothingHighlightedPicksNothing()
    {
        Stage stage;
        QSignalSpy changed(stage.box, &TbsSkinComboBox::changed);
        stage.box->showPopup();
        QTest::keyClick(stage.box->view(), Qt::Key_Return);
        QVERIFY(!stage.popupShown());
        QCOMPARE(stage.box->itemIndex(), -1);
        QCOMPARE(changed.count(), 0);
    }

    void clickOnARowPicksIt()
    {
        Stage stage;
        QSignalSpy changed(stage.box, &TbsSkinComboBox::changed);
        stage.box->showPopup();
        QAbstractItemView *list = stage.box->view();
        const QRect row = list->visualRect(list->model()->index(5, 0));

        // An item view takes mouse events on its viewport, and visualRect gives coordinates of
        // that viewport. Row 5 is among the eight shown, so no scrolling is needed.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());

        QVERIFY(!stage.popupShown());
        QCOMPARE(stage.box->itemIndex(), 5);
        QCOMPARE(stage.box->text(), QString("CX65"));
        QCOMPARE(changed.count(), 1);
    }

    void altWithACharacterIsSwallowed_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("closed, Alt+C (a row starts with C)") << false << Qt::Key_C;
        QTest::newRow("closed, Alt+O (the button's mnemonic)") << false << Qt::Key_O;
        QTest::newRow("open, Alt+C") << true << Qt::Key_C;
        QTest::newRow("open, Alt+O") << true << Qt::Key_O;
    }

    void altWithACharacterIsSwallowed()
    {
        QFETCH(bool, open);
        QFETCH(Qt::Key, key);
        Stage stage;
        stage.box->setItemIndex(0);
        QSignalSpy clicked(stage.openButton, &QPushButton::clicked);
        if (open)
            stage.box->showPopup();
        // Keys are sent to whichever widget handles them in that state: the view while the list is
        // open, otherwise the box.
        QWidget *target = open ? static_cast<QWidget *>(stage.box->view()) : stage.box;

        QTest::keyClick(target, key, Qt::AltModifier);

        QCOMPARE(stage.popupShown(), open);
        // If Alt+C were treated as typing, the search from row 0 would move to C65 at row 3.
        QCOMPARE(stage.box->itemIndex(), 0);
        if (open)
            QCOMPARE(stage.box->view()->currentIndex().row(), 0);
        // The button in the same window answers to Alt+O, so a count of 0 shows that the key did
        // not get through to it.
        QCOMPARE(clicked.count(), 0);
    }

    // The rules pinned here: one letter searches from the row after the current one and wraps
    // round, a longer text searches from the top, and a pause of 500 ms or more drops what was
    // typed before.
    void typedSearch_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("typed");      // one key per character
        QTest::addColumn<QList<int>>("gapsMs");  // time before each key
        QTest::addColumn<int>("expected");
        // The search starts at row 7, SL65, which does not match, and stops at row 8, CFX65-Cable.
        QTest::newRow("one letter: from the row after the chosen one")
            << 6 << "c" << QList<int>{1000} << 8;
        QTest::newRow("one letter: wraps from the last to the first")
            << 8 << "c" << QList<int>{1000} << 3;
        QTest::newRow("one letter with nothing chosen: from the first")
            << -1 << "c" << QList<int>{1000} << 3;
        // The pause of 600 ms makes the second "c" a new single letter: the first finds row 3, the
        // second starts at row 4 and finds CF62 there.
        QTest::newRow("same letter after a pause walks on")
            << -1 << "cc" << QList<int>{1000, 600} << 4;
        // "c" first moves from 6 to 8. "cf" then searches from the top and finds CF62 at 4,
        // although row 8 also begins with "CF".
        QTest::newRow("longer text: from the top") << 6 << "cf" << QList<int>{1000, 100} << 4;
        QTest::newRow("case-insensitive") << -1 << "Sl" << QList<int>{1000, 100} << 7;
        QTest::newRow("499 ms still adds up") << -1 << "cx" << QList<int>{1000, 499} << 5;
        // The "c" finds row 3; the "x" then stands alone, searches from row 4 and reaches
        // X65-Cable at 9. One millisecond less and "cx" finds CX65 at 5.
        QTest::newRow("500 ms starts afresh") << -1 << "cx" << QList<int>{1000, 500} << 9;
        QTest::newRow("no match changes nothing") << -1 << "q" << QList<int>{1000} << -1;
        // "c" finds row 3, then neither "cq" nor "cqx" matches, so the row stays 3. Dropping the
        // missed letter would have given "cx" and row 5.
        QTest::newRow("after a miss the text still grows until the pause")
            << -1 << "cqx" << QList<int>{1000, 100, 100} << 3;
        QTest::newRow("and starts afresh after it")
            << -1 << "cqx" << QList<int>{1000, 100, 500} << 9;
    }

    void typedSearch()
    {
        QFETCH(int, start);
        QFETCH(QString, typed);
        QFETCH(QList<int>, gapsMs);
        QFETCH(int, expected);
        Stage stage;
        stage.box->setItemIndex(start);
        for (int i = 0; i < typed.size(); ++i) {
            // The clock moves before the key is sent, so each gap is the time since the previous
            // key. The first one takes it from 1000 to 2000.
            stage.now += gapsMs[i];
            QTest::keyClick(stage.box, typed.at(i).toLatin1());
        }
        QCOMPARE(stage.box->itemIndex(), expected);
        QVERIFY(!stage.popupShown());
    }

    void typingInTheOpenListMovesTheHighlight()
    {
        Stage stage;
        stage.box->showPopup();
        QTest::keyClick(stage.box->view(), 's');
        QVERIFY(stage.popupShown());
        QCOMPARE(stage.box->view()->currentIndex().row(), 7);
        // A search in the open list moves the highlight to SL65 but chooses nothing until Enter.
        QCOMPARE(stage.box->itemIndex(), -1);
        QTest::keyClick(stage.box->view(), Qt::Key_Enter);
        QCOMPARE(stage.box->itemIndex(), 7);
    }

    void listOpensBelowTheBoxWithEightRows()
    {
        Stage stage;
        stage.box->showPopup();
        QVERIFY(stage.popupShown());

        const SkinLook &look = stage.box->look();
        const QMargins frame = look.listFrameMargins();
        const int rowHeight = look.itemHeight();
        // The list's top left corner lies directly under the box's bottom edge, and its width is
        // the box's. The frame margins are added to the height of eight rows, while the view
        // inside has the height of the rows alone.
        const QRect expected(stage.box->mapToGlobal(QPoint(0, stage.box->height())),
                             QSize(stage.box->width(),
                                   TbsSkinComboBox::VisibleRows * rowHeight + frame.top()
                                       + frame.bottom()));
        QCOMPARE(stage.popup()->geometry(), expected);
        QCOMPARE(stage.box->view()->height(), TbsSkinComboBox::VisibleRows * rowHeight);
        QAbstractItemView *list = stage.box->view();
        QCOMPARE(list->visualRect(list->model()->index(0, 0)).height(), rowHeight);
        QTRY_VERIFY(list->verticalScrollBar()->isVisible()); // ten rows, eight shown
    }

    void listOpensAboveWhenTheWorkAreaEndsBelow()
    {
        Stage stage(QPoint(100, 660)); // box at 700..721: no room for 162 px below 768
        stage.box->showPopup();
        const QRect popup = stage.popup()->geometry();
        const QPoint boxTop = stage.box->mapToGlobal(QPoint(0, 0));
        // QRect's bottom is its last row of pixels, so one more is the first row below the list,
        // where the box must begin.
        QCOMPARE(popup.bottom() + 1, boxTop.y());
        QCOMPARE(popup.left(), boxTop.x());
        QCOMPARE(popup.width(), stage.box->width());
    }

    void rowUnderThePointerIsHighlighted()
    {
        Stage stage;
        stage.box->showPopup();
        QAbstractItemView *list = stage.box->view();
        const QRect row2 = list->visualRect(list->model()->index(2, 0));
        const QRect row4 = list->visualRect(list->model()->index(4, 0));
        const QPointF at = row2.center();
        // The move is built by hand and sent to the viewport, so the test does not depend on where
        // the real pointer is.
        QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &move);
        QCOMPARE(list->currentIndex().row(), 2);

        const QImage shot = list->viewport()->grab().toImage();
        const QColor highlight = stage.box->look().highlightColor();
        const int rowArea = row2.width() * row2.height();
        // The row's text covers some of the highlight, so more than half of the area is asked for,
        // not all of it.
        QVERIFY2(countNear(shot, highlight, row2) > rowArea / 2, "row under the pointer not highlighted");
        QVERIFY2(countNear(shot, highlight, row4) == 0, "another row is highlighted");
    }

    void fallbackFontIsArialWithAFourteenPixelCell()
    {
        // Stage sets no skin data, so the font checked here is the one the box uses without a
        // skin. QFontInfo names the family the system really supplies, so the check also holds
        // where Arial is substituted.
        Stage stage;
        // Arial, asked for by the installed family it is drawn with.
        QCOMPARE(stage.box->font().family(), QFontInfo(QFont(QStringLiteral("Arial"))).family());
        QCOMPARE(QFontMetrics(stage.box->font()).height(), 14);
    }

    // The parent asks for 30 px; the box keeps the look's height and shows
    // the field's whole outline, its bottom edge included.
    void heightFollowsTheLookWidthTheParent()
    {
        Stage stage;
        const QImage shot = stage.box->grab().toImage();
        QCOMPARE(shot.width(), Stage::BoxRect.width());
        QCOMPARE(shot.height(), stage.box->look().comboBoxHeight());
        QVERIFY(shot.height() < Stage::BoxRect.height());
        const QColor face = stage.box->look().faceColor();
        int edge = 0;
        // Counts pixels in the last row that are more than 40 darker than the face colour. With a
        // width of 145, at least 73 of them must be dark.
        for (int x = 0; x < shot.width(); ++x)
            edge += shot.pixelColor(x, shot.height() - 1).lightness() < face.lightness() - 40;
        QVERIFY2(edge > shot.width() / 2, "the field's bottom outline is missing from the box");
    }

    void accessibleValueReadsTheText()
    {
        Stage stage;
        stage.box->setAccessibleName("Select model");
        QAccessibleInterface *access = QAccessible::queryAccessibleInterface(stage.box);
        QVERIFY(access);
        QCOMPARE(access->role(), QAccessible::ComboBox);
        QCOMPARE(access->text(QAccessible::Name), QString("Select model"));
        // The value is the held text even while nothing is chosen and the box is drawn blank.
        QCOMPARE(access->text(QAccessible::Value), QString("A60"));
        stage.box->setItemIndex(7);
        QCOMPARE(access->text(QAccessible::Value), QString("SL65"));
    }

    void takesFocusByTabAndByClick()
    {
        Stage stage;
        stage.before->setFocus();
        QTest::keyClick(stage.before, Qt::Key_Tab);
        QVERIFY(stage.box->hasFocus());

        stage.before->setFocus();
        QTest::mouseClick(stage.box, Qt::LeftButton, {}, stage.box->rect().center());
        QVERIFY(stage.popupShown()); // the click opens the list, which has the keys meanwhile
        stage.box->hidePopup();
        QVERIFY(stage.box->hasFocus());
    }

    void repaintsWhenTheLookChanges()
    {
        Stage stage;
        TbsSkinData skin;
        stage.box->setSkinData(&skin);
        // Handles paints still waiting from the set-up before the counter is installed, so that
        // they are not taken for a reaction to the signal.
        QCoreApplication::processEvents();
        int paints = 0;
        struct PaintCounter : QObject
        {
            int *count;
            explicit PaintCounter(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Paint)
                    ++*count;
                // Returning false passes the event on, so the box still paints itself while being
                // counted.
                return false;
            }
        } counter(&paints);
        stage.box->installEventFilter(&counter);

        emit skin.lookChanged();

        // A repaint may arrive only once the event loop runs, so the check retries instead of
        // looking once.
        QTRY_VERIFY(paints > 0);
        QCOMPARE(stage.box->height(), skin.look().comboBoxHeight());
    }
};

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestTbsSkinComboBox)
#include "tst_tbsskincombobox.moc"
