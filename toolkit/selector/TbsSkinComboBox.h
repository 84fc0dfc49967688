// SPDX-License-Identifier: MIT
#pragma once

#include "toolkit/base/WheelSteps.h"
#include "toolkit/selector/SelectorTypedSearch.h"

#include <QComboBox>
#include <QPointer>

class SelectorPopupList;
class SkinLook;
class TbsSkinData;

// The skinned drop-down selector: a fixed list, no free text. It keeps a text
// apart from the selected row, so it can start with a text and nothing chosen
// (the closed box is then blank). Keys, wheel and typed search follow the
// classic desktop list-box rules rather than Qt's defaults:
// - Up/Left previous, Down/Right next (Down/Right from nothing: the first row);
// - the wheel acts only while the closed box has the focus;
// - Alt+Down/Alt+Right open the list; Alt+Up/Alt+Left/Esc close it without a
//   pick; Enter picks the highlighted row;
// - typing searches case-insensitively by prefix; the search text starts
//   afresh after 500 ms without a key; one character searches from the row
//   after the selected one (wrapping), more from the top; no match: nothing.
// The open list lies below the box (above it when the work area has no room),
// as wide as the box, 8 rows of the look's item height.
// Assistive tools hear the chosen row as the selector's accessible name and
// read text() as its value (TbsSkinComboBoxAccessible); the name the owner
// sets is heard while nothing is chosen.
class TbsSkinComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TbsSkinComboBox(QWidget *parent = nullptr);
    ~TbsSkinComboBox() override;

    void setSkinData(TbsSkinData *skinData);
    void setItems(const QStringList &items);
    QStringList items() const;

    // The selector's text: the chosen row's text, or the text it was given
    // while nothing is chosen.
    QString text() const;
    void setText(const QString &text);
    // What the closed box shows: the text while a row is chosen, else nothing.
    QString shownText() const;

    // -1 while nothing is chosen.
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index) { setCurrentIndex(index); }

    // Typed search timing; tests inject a fake clock.
    void setSearchClock(MonotonicClock clock);
    static constexpr int SearchResetMs = SelectorTypedSearch::ResetMs;
    static constexpr int VisibleRows = 8;

    void showPopup() override;

    // What the box and its list draw with: the skin data's look, or the
    // fallback look while no skin data is set.
    const SkinLook &look() const;
    int rowHeight() const; // of the open list
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The chosen row changed (also from nothing to the first row).
    void changed();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyLook();
    void onIndexChanged(int index);
    void textChanged();
    void announce();
    void step(int delta);
    void search(const QString &typed);
    bool isPopupVisible() const;

    QPointer<TbsSkinData> m_skinData;
    QString m_text;
    QString m_announcedText; // what readers last heard the box show
    SelectorTypedSearch m_search; // shared by the box and its open list
    SelectorPopupList *m_popupList = nullptr;
    WheelSteps m_wheelSteps;
};
