// SPDX-License-Identifier: MIT
#include "toolkit/selector/SelectorPopupList.h"

#include "toolkit/look/SkinLook.h"
#include "toolkit/selector/SelectorKeys.h"
#include "toolkit/selector/SelectorTypedSearch.h"
#include "toolkit/selector/TbsSkinComboBox.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QLayout>
#include <QPainter>
#include <QScreen>

using namespace SelectorKeys;

// Runs the selector's open list by filtering the events of two Qt widgets: the list view, for
// keys, and the container around it, for painting and placing. A key is seen first as a shortcut
// override and then as a key press; returning true ends its journey, returning false leaves it to
// Qt. Stepping and searching both end in highlight(), which moves the view's current row but not
// the box's chosen one. The search object belongs to the box and must outlive this filter.
SelectorPopupList::SelectorPopupList(TbsSkinComboBox *box, SelectorTypedSearch &search)
    : QObject(box), m_box(box), m_search(search)
{
    QAbstractItemView *list = m_box->view();
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setFrameShape(QFrame::NoFrame);
    list->viewport()->setAutoFillBackground(false); // the look's list frame shows through
    if (auto *frame = qobject_cast<QFrame *>(container()))
        frame->setFrameStyle(QFrame::NoFrame); // the look draws the frame
    // Installed after Qt's own filters, so these run first.
    list->installEventFilter(this);
    container()->installEventFilter(this);
}

// QComboBox wraps its list view in a private container and has no accessor for it, so it is
// reached as the view's parent.
QWidget *SelectorPopupList::container() const { return m_box->view()->parentWidget(); }

bool SelectorPopupList::isVisible() const { return container()->isVisible(); }

void SelectorPopupList::applyLook()
{
    if (QLayout *layout = container()->layout())
        layout->setContentsMargins(m_box->look().listFrameMargins());
    m_box->view()->doItemsLayout(); // rows take the new item height
}

void SelectorPopupList::place()
{
    // QComboBox::showPopup() sets a geometry of its own, so this runs after it. Scrolling follows
    // the resize because what counts as visible depends on the final height.
    container()->setGeometry(geometry());
    QAbstractItemView *list = m_box->view();
    if (list->currentIndex().isValid())
        list->scrollTo(list->currentIndex(), QAbstractItemView::EnsureVisible);
}

QRect SelectorPopupList::geometry() const
{
    const QMargins frame = m_box->look().listFrameMargins();
    const int rows = qMin(m_box->count(), int(TbsSkinComboBox::VisibleRows));
    // With 20 rows of 18 pixels and frame margins of 1 at top and bottom, the height is 8 * 18 + 2
    // = 146; with 3 rows it is 56.
    const QSize size(m_box->width(), rows * m_box->rowHeight() + frame.top() + frame.bottom());
    const QPoint boxTopLeft = m_box->mapToGlobal(QPoint(0, 0));
    const QRect work = m_box->screen()->availableGeometry();

    QRect below(QPoint(boxTopLeft.x(), boxTopLeft.y() + m_box->height()), size);
    // QRect::bottom() is the last pixel row inside the rectangle, so equal bottoms still fit.
    if (below.bottom() <= work.bottom())
        return below;
    QRect above(QPoint(boxTopLeft.x(), boxTopLeft.y() - size.height()), size);
    if (above.top() >= work.top())
        return above;
    // Room on neither side: take the larger one and shorten the list to it.
    const int roomBelow = work.bottom() - below.top() + 1;
    // With the work area ending at 1079 and the list starting at 1000, roomBelow is 80. No + 1
    // here: the pixel row at boxTopLeft.y() belongs to the box.
    const int roomAbove = boxTopLeft.y() - work.top();
    if (roomBelow >= roomAbove) {
        // setBottom() moves that edge alone, so the shortened list still touches the box; setTop()
        // does the same for the list above.
        below.setBottom(work.bottom());
        return below;
    }
    above.setTop(work.top());
    return above;
}

bool SelectorPopupList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == container()) {
        if (event->type() == QEvent::Paint) {
            paintFrame();
            return true;
        }
        // Placed before the window is mapped, so it never shows where Qt put it.
        if (event->type() == QEvent::Show)
            container()->setGeometry(geometry());
    } else if (watched == m_box->view()) {
        if (event->type() == QEvent::ShortcutOverride)
            return shortcutOverride(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::KeyPress)
            return keyPress(static_cast<QKeyEvent *>(event));
    }
    return false;
}

void SelectorPopupList::paintFrame()
{
    // Qt allows painting on a widget only during its paint event; this holds because the filter
    // calls in while that event is being delivered.
    QPainter painter(container());
    m_box->look().drawListFrame(painter, container()->rect());
}

bool SelectorPopupList::shortcutOverride(QKeyEvent *event)
{
    if (isAltCharacter(event)) {
        event->accept(); // comes back as a key press, and is dropped there
        return true;
    }
    // Qt would pick the list's current row even when it is not highlighted
    // (it becomes current without a highlight when the list takes the focus).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QAbstractItemView *list = m_box->view();
    const QModelIndex current = list->currentIndex();
    if (enter && !(current.isValid() && list->selectionModel()->isSelected(current))) {
        m_box->hidePopup();
        return true;
    }
    return false;
}

bool SelectorPopupList::keyPress(QKeyEvent *event)
{
    const auto mods = chord(event);
    const int key = event->key();
    if (mods & Qt::AltModifier) {
        if (key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Right) {
            m_box->hidePopup();
            return true;
        }
        // Alt+Down and Alt+F4 carry no character, so they give false here and stay with Qt.
        return isAltCharacter(event);
    }
    // Up and Down are left out because Qt's list already moves by them; Ctrl with Left or Right
    // also goes on to Qt.
    if ((key == Qt::Key_Left || key == Qt::Key_Right) && !(mods & Qt::ControlModifier)) {
        stepHighlight(arrowStep(key));
        return true;
    }
    if (isTypedCharacter(event)) {
        searchHighlight(event->text());
        return true;
    }
    return false;
}

void SelectorPopupList::stepHighlight(int delta)
{
    const int from = m_box->view()->currentIndex().row();
    // From row 3, Left gives 2. With no current row, Right gives 0 and Left gives -1, which
    // highlight() ignores.
    highlight(from < 0 ? (delta > 0 ? 0 : -1) : from + delta);
}

void SelectorPopupList::searchHighlight(const QString &typed)
{
    const QModelIndex current = m_box->view()->currentIndex();
    // Searches on from the highlighted row, not from the box's chosen one, so repeating a letter
    // walks the open list.
    highlight(m_search.type(typed, m_box->items(), current.isValid() ? current.row() : -1));
}

void SelectorPopupList::highlight(int row)
{
    // Stops steps past either end and the -1 of a failed search, leaving the highlight where it
    // was.
    if (row < 0 || row >= m_box->count())
        return;
    m_box->view()->setCurrentIndex(
        m_box->model()->index(row, m_box->modelColumn(), m_box->rootModelIndex()));
}
