#include "toolkit/TbsSkinComboBox.h"

#include "toolkit/SelectorAccessible.h"
#include "toolkit/SelectorItemDelegate.h"
#include "toolkit/SelectorPopupStyle.h"
#include "toolkit/SkinLook.h"
#include "toolkit/TbsCompressedStoredSkin.h" // TbsSkinData.h inlines a QPointer to it
#include "toolkit/TbsSkinData.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QKeyEvent>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

namespace {

constexpr int DefaultRowHeight = 20;
constexpr int WheelNotch = 120; // angleDelta of one wheel notch

// Without a font from the look the selector uses Arial sized by its cell
// height, so the rows match the classic 14 px line whatever the metrics.
constexpr int FallbackCellHeight = 14;
constexpr int SmallestPixelSize = 6;
constexpr int LargestPixelSize = 30;

QFont fallbackSelectorFont()
{
    static const QFont font = [] {
        QFont arial(QStringLiteral("Arial"));
        int chosen = SmallestPixelSize;
        for (int size = SmallestPixelSize; size <= LargestPixelSize; ++size) {
            arial.setPixelSize(size);
            const int cell = QFontMetrics(arial).height();
            if (cell > FallbackCellHeight)
                break;
            chosen = size;
            if (cell == FallbackCellHeight)
                break;
        }
        arial.setPixelSize(chosen);
        return arial;
    }();
    return font;
}

Qt::KeyboardModifiers chordModifiers(const QKeyEvent *event)
{
    return event->modifiers() & ~Qt::KeypadModifier;
}

// Alt with a letter, digit or other character: no typed search and no
// mnemonic while the selector has the keys.
bool isAltCharacter(const QKeyEvent *event)
{
    if (!(chordModifiers(event) & Qt::AltModifier))
        return false;
    const int key = event->key();
    return (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
           || (!event->text().isEmpty() && event->text().at(0).isPrint());
}

bool isTypedCharacter(const QKeyEvent *event)
{
    const auto mods = chordModifiers(event);
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return !event->text().isEmpty() && event->text().at(0).isPrint();
}

int arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

} // namespace

TbsSkinComboBox::TbsSkinComboBox(QWidget *parent) : QComboBox(parent)
{
    // The style must be in place before the list exists: the list reads its
    // drop-down behaviour from it when it is made.
    setStyle(SelectorPopupStyle::shared());
    setEditable(false);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(VisibleRows);
    setItemDelegate(new SelectorItemDelegate(this));

    QAbstractItemView *list = view();
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setFrameShape(QFrame::NoFrame);
    list->viewport()->setAutoFillBackground(false); // the look's list frame shows through
    list->installEventFilter(this);
    if (auto *frame = qobject_cast<QFrame *>(popupContainer()))
        frame->setFrameStyle(QFrame::NoFrame); // the look draws the list frame
    popupContainer()->installEventFilter(this);

    SelectorAccessible::install();
    connect(this, &QComboBox::currentIndexChanged, this, &TbsSkinComboBox::onIndexChanged);
    applyLook();
}

TbsSkinComboBox::~TbsSkinComboBox() = default;

void TbsSkinComboBox::setSkinData(TbsSkinData *skinData)
{
    if (m_skinData)
        disconnect(m_skinData, nullptr, this, nullptr);
    m_skinData = skinData;
    if (m_skinData)
        connect(m_skinData, &TbsSkinData::lookChanged, this, &TbsSkinComboBox::applyLook);
    applyLook();
}

void TbsSkinComboBox::setItems(const QStringList &items)
{
    // Replacing the rows is not a choice: nothing is chosen afterwards and
    // changed() stays quiet.
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
    update();
}

QString TbsSkinComboBox::text() const { return m_text; }

void TbsSkinComboBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    textChanged();
}

void TbsSkinComboBox::setSearchClock(Clock clock) { m_search.setClock(std::move(clock)); }

const SkinLook &TbsSkinComboBox::look() const
{
    return m_skinData ? m_skinData->look() : TbsSkinData::fallbackLook();
}

int TbsSkinComboBox::rowHeight() const
{
    const int height = look().itemHeight();
    return height > 0 ? height : DefaultRowHeight;
}

QSize TbsSkinComboBox::sizeHint() const
{
    return QSize(QComboBox::sizeHint().width(), look().comboBoxHeight());
}

QSize TbsSkinComboBox::minimumSizeHint() const
{
    return QSize(QComboBox::minimumSizeHint().width(), look().comboBoxHeight());
}

void TbsSkinComboBox::applyLook()
{
    const SkinLook &current = look();
    setFont(current.selectorFont().value_or(fallbackSelectorFont()));
    setFixedHeight(current.comboBoxHeight());
    if (QLayout *frame = popupContainer()->layout())
        frame->setContentsMargins(current.listFrameMargins());
    view()->doItemsLayout(); // rows take the new item height
    update();
}

void TbsSkinComboBox::onIndexChanged(int index)
{
    if (index >= 0) {
        m_text = itemText(index);
        textChanged();
    } else {
        update();
    }
    emit changed();
}

void TbsSkinComboBox::textChanged()
{
    update();
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, m_text);
        QAccessible::updateAccessibility(&event);
    }
}

QStringList TbsSkinComboBox::itemTexts() const
{
    QStringList texts;
    texts.reserve(count());
    for (int row = 0; row < count(); ++row)
        texts.append(itemText(row));
    return texts;
}

// --- the closed box --------------------------------------------------------

bool TbsSkinComboBox::event(QEvent *event)
{
    // Taking the override turns Alt+letter into a key press here, where it is
    // dropped, instead of a mnemonic elsewhere in the window.
    if (event->type() == QEvent::ShortcutOverride
        && isAltCharacter(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QComboBox::event(event);
}

void TbsSkinComboBox::paintEvent(QPaintEvent *)
{
    SkinLook::State state = SkinLook::Normal;
    if (!isEnabled())
        state |= SkinLook::Disabled;
    if (hasFocus())
        state |= SkinLook::Focused;
    if (underMouse())
        state |= SkinLook::Hot;
    if (isPopupVisible())
        state |= SkinLook::Pressed;

    // Nothing chosen: the box stays blank even though it holds a text.
    const QString shown = currentIndex() >= 0 ? m_text : QString();
    QPainter painter(this);
    look().drawComboBox(painter, rect(), state, shown, font());
}

void TbsSkinComboBox::keyPressEvent(QKeyEvent *event)
{
    const auto mods = chordModifiers(event);
    const int arrow = arrowStep(event->key());

    if (mods & Qt::AltModifier) {
        if (arrow > 0)
            showPopup();
        else if (arrow == 0 && !isAltCharacter(event))
            event->ignore(); // Alt+F4 and the like belong to the window
        return;
    }
    if (arrow != 0 && !(mods & Qt::ControlModifier)) {
        step(arrow);
        return;
    }
    if (isTypedCharacter(event)) {
        search(event->text());
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TbsSkinComboBox::wheelEvent(QWheelEvent *event)
{
    if (!hasFocus() || isPopupVisible()) {
        event->ignore();
        return;
    }
    const int delta = event->angleDelta().y();
    if ((delta > 0 && m_wheelRemainder < 0) || (delta < 0 && m_wheelRemainder > 0))
        m_wheelRemainder = 0; // turned the other way: start a new notch
    m_wheelRemainder += delta;
    // Forward (away from the user) goes up the list.
    while (m_wheelRemainder >= WheelNotch) {
        m_wheelRemainder -= WheelNotch;
        step(-1);
    }
    while (m_wheelRemainder <= -WheelNotch) {
        m_wheelRemainder += WheelNotch;
        step(1);
    }
    event->accept();
}

void TbsSkinComboBox::focusOutEvent(QFocusEvent *event)
{
    m_wheelRemainder = 0;
    QComboBox::focusOutEvent(event);
}

void TbsSkinComboBox::step(int delta)
{
    const int from = currentIndex();
    const int to = from < 0 ? (delta > 0 ? 0 : -1) : from + delta;
    if (to >= 0 && to < count())
        setCurrentIndex(to);
}

void TbsSkinComboBox::search(const QString &typed)
{
    const int found = m_search.type(typed, itemTexts(), currentIndex());
    if (found >= 0)
        setCurrentIndex(found);
}

// --- the open list ---------------------------------------------------------

QWidget *TbsSkinComboBox::popupContainer() const { return view()->parentWidget(); }

bool TbsSkinComboBox::isPopupVisible() const { return popupContainer()->isVisible(); }

void TbsSkinComboBox::showPopup()
{
    if (count() == 0)
        return;
    QComboBox::showPopup();
    popupContainer()->setGeometry(popupGeometry());
    if (view()->currentIndex().isValid())
        view()->scrollTo(view()->currentIndex(), QAbstractItemView::EnsureVisible);
    update();
}

QRect TbsSkinComboBox::popupGeometry() const
{
    const QMargins frame = look().listFrameMargins();
    const int rows = qMin(count(), int(VisibleRows));
    const QSize size(width(), rows * rowHeight() + frame.top() + frame.bottom());
    const QPoint boxTopLeft = mapToGlobal(QPoint(0, 0));
    const QRect work = screen()->availableGeometry();

    QRect below(QPoint(boxTopLeft.x(), boxTopLeft.y() + height()), size);
    if (below.bottom() <= work.bottom())
        return below;
    QRect above(QPoint(boxTopLeft.x(), boxTopLeft.y() - size.height()), size);
    if (above.top() >= work.top())
        return above;
    // Room on neither side: take the larger one and shorten the list to it.
    const int roomBelow = work.bottom() - below.top() + 1;
    const int roomAbove = boxTopLeft.y() - work.top();
    if (roomBelow >= roomAbove) {
        below.setBottom(work.bottom());
        return below;
    }
    above.setTop(work.top());
    return above;
}

bool TbsSkinComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == popupContainer()) {
        if (event->type() == QEvent::Paint) {
            paintListFrame(popupContainer());
            return true;
        }
        // Placed before the window is mapped, so it never shows where Qt put it.
        if (event->type() == QEvent::Show)
            popupContainer()->setGeometry(popupGeometry());
    }
    if (watched == view()) {
        if (event->type() == QEvent::ShortcutOverride)
            return popupShortcutOverride(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::KeyPress)
            return popupKeyPress(static_cast<QKeyEvent *>(event));
    }
    return QComboBox::eventFilter(watched, event);
}

void TbsSkinComboBox::paintListFrame(QWidget *container)
{
    QPainter painter(container);
    look().drawListFrame(painter, container->rect());
}

bool TbsSkinComboBox::popupShortcutOverride(QKeyEvent *event)
{
    if (isAltCharacter(event)) {
        event->accept(); // comes back as a key press, and is dropped there
        return true;
    }
    // Qt would pick the list's current row even when it is not highlighted
    // (it becomes current without a highlight when the list takes the focus).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QModelIndex current = view()->currentIndex();
    if (enter && !(current.isValid() && view()->selectionModel()->isSelected(current))) {
        hidePopup();
        return true;
    }
    return false;
}

// Keys the list handles differently from Qt's; Enter, Esc, Up and Down keep
// Qt's handling (Enter picks the highlighted row, Esc closes without a pick).
bool TbsSkinComboBox::popupKeyPress(QKeyEvent *event)
{
    const auto mods = chordModifiers(event);
    const int key = event->key();
    if (mods & Qt::AltModifier) {
        if (key == Qt::Key_Up || key == Qt::Key_Left || key == Qt::Key_Right) {
            hidePopup();
            return true;
        }
        return isAltCharacter(event);
    }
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

void TbsSkinComboBox::stepHighlight(int delta)
{
    const int from = view()->currentIndex().row();
    const int to = from < 0 ? (delta > 0 ? 0 : -1) : from + delta;
    if (to >= 0 && to < count())
        view()->setCurrentIndex(model()->index(to, modelColumn(), rootModelIndex()));
}

void TbsSkinComboBox::searchHighlight(const QString &typed)
{
    const int from = view()->currentIndex().isValid() ? view()->currentIndex().row() : -1;
    const int found = m_search.type(typed, itemTexts(), from);
    if (found >= 0)
        view()->setCurrentIndex(model()->index(found, modelColumn(), rootModelIndex()));
}
