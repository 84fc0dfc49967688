// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QRect>

class QKeyEvent;
class QWidget;
class SelectorTypedSearch;
class TbsSkinComboBox;

// The selector's open list: where it opens, how its frame is drawn, and the
// keys it takes differently from Qt's list (Alt+Up/Left/Right close it
// without a pick, Left/Right move the highlight, typing searches, Alt+letter
// is dropped, Enter with nothing highlighted picks nothing). Enter, Esc, Up,
// Down and clicks keep Qt's handling.
class SelectorPopupList : public QObject
{
    Q_OBJECT
public:
    SelectorPopupList(TbsSkinComboBox *box, SelectorTypedSearch &search);

    void applyLook();
    // Puts the shown list in place and its highlighted row in view.
    void place();
    bool isVisible() const;

    // Below the box, as wide as it, VisibleRows rows high; above the box when
    // the work area ends too soon below it.
    QRect geometry() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *container() const;
    void paintFrame();
    bool shortcutOverride(QKeyEvent *event);
    bool keyPress(QKeyEvent *event);
    void stepHighlight(int delta);
    void searchHighlight(const QString &typed);
    void highlight(int row);

    TbsSkinComboBox *m_box;
    SelectorTypedSearch &m_search;
};
