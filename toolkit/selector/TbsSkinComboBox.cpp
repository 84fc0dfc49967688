// SPDX-License-Identifier: MIT
#include "toolkit/selector/TbsSkinComboBox.h"

#include "toolkit/base/AccessibleFactory.h"
#include "toolkit/base/DesignFonts.h"
#include "toolkit/base/InstalledFamily.h"
#include "toolkit/base/Fonts.h"
#include "toolkit/look/SkinLook.h"
#include "toolkit/look/TbsSkinData.h"
#include "toolkit/selector/SelectorItemDelegate.h"
#include "toolkit/selector/SelectorKeys.h"
#include "toolkit/selector/SelectorPopupList.h"
#include "toolkit/selector/SelectorPopupStyle.h"
#include "toolkit/selector/TbsSkinComboBoxAccessible.h"

#include <QAccessible>
#include <QPainter>
#include <QWheelEvent>

#include <utility>

using namespace SelectorKeys;

namespace {

// The look gives no selector font: the line face sized by its cell height,
// so the rows match the classic line whatever the metrics.
constexpr int SmallestPixelSize = 6;
constexpr int LargestPixelSize = 30;

QFont selectorFont()
{
    static const QFont font = [] {
        QFont rows(installedFamily(DesignFonts::LineFamily));
        rows.setPixelSize(pixelSizeForLineHeight(rows, DesignFonts::LinePixels, SmallestPixelSize,
                                                 LargestPixelSize, LineHeightFit::ExactElseShorter));
        return rows;
    }();
    return font;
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

    m_popupList = new SelectorPopupList(this, m_search);

    installAccessibleFor<TbsSkinComboBox, TbsSkinComboBoxAccessible>();
    connect(this, &QComboBox::currentIndexChanged, this, &TbsSkinComboBox::onIndexChanged);
    applyLook();
}

TbsSkinComboBox::~TbsSkinComboBox()
{
    // Its filters use this object's look and search; stop them before those go.
    delete m_popupList;
}

void TbsSkinComboBox::setSkinData(TbsSkinData *skinData)
{
    TbsSkinData::attach(m_skinData, skinData, this, &TbsSkinComboBox::applyLook);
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
    announce();
}

QString TbsSkinComboBox::text() const { return m_text; }

QString TbsSkinComboBox::shownText() const { return currentIndex() >= 0 ? m_text : QString(); }

void TbsSkinComboBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    textChanged();
}

void TbsSkinComboBox::setSearchClock(MonotonicClock clock) { m_search.setClock(std::move(clock)); }

const SkinLook &TbsSkinComboBox::look() const
{
    return TbsSkinData::lookOf(m_skinData);
}

int TbsSkinComboBox::rowHeight() const
{
    return look().itemHeight();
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
    setFont(selectorFont());
    setFixedHeight(current.comboBoxHeight());
    m_popupList->applyLook();
    update();
}

void TbsSkinComboBox::onIndexChanged(int index)
{
    if (index >= 0) {
        m_text = itemText(index);
        textChanged();
    } else {
        update();
        announce();
    }
    emit changed();
}

void TbsSkinComboBox::textChanged()
{
    update();
    announce();
}

// The value first, then what the box shows; over AT-SPI the value change of
// a combo box goes out as a change of its name, the chosen row.
void TbsSkinComboBox::announce()
{
    const QString shown = shownText();
    if (!QAccessible::isActive()) {
        m_announcedText = shown;
        return;
    }
    QAccessibleValueChangeEvent valueEvent(this, m_text);
    QAccessible::updateAccessibility(&valueEvent);
    if (shown != m_announcedText) {
        QAccessibleTextUpdateEvent textEvent(this, 0, std::exchange(m_announcedText, shown), shown);
        QAccessible::updateAccessibility(&textEvent);
    }
}

QStringList TbsSkinComboBox::items() const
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
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        update(); // the look draws the box hot under the pointer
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
    QPainter painter(this);
    look().drawComboBox(painter, rect(), state, shownText(), font());
}

void TbsSkinComboBox::keyPressEvent(QKeyEvent *event)
{
    const auto mods = chord(event);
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
    // Away from the user goes up the list, a row a notch.
    const int notches = m_wheelSteps.add(event->angleDelta().y());
    for (int i = 0; i < qAbs(notches); ++i)
        step(notches > 0 ? -1 : 1);
    event->accept();
}

void TbsSkinComboBox::focusOutEvent(QFocusEvent *event)
{
    m_wheelSteps.reset();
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
    const int found = m_search.type(typed, items(), currentIndex());
    if (found >= 0)
        setCurrentIndex(found);
}

// --- the open list ---------------------------------------------------------

bool TbsSkinComboBox::isPopupVisible() const { return m_popupList->isVisible(); }

void TbsSkinComboBox::showPopup()
{
    if (count() == 0)
        return;
    QComboBox::showPopup();
    m_popupList->place();
    update();
}
