// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractButton>
#include <QPointer>

class TbsSkinData;

// A skinned push button. It is pressed by a left click released inside it,
// by Space (on release) or by Enter while it has the focus. Its height is the
// height of the look's button picture; its left, top and width stay as set.
class TbsSkinButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TbsSkinButton(QWidget *parent = nullptr);

    void setSkinData(TbsSkinData *skinData);
    // Sets the place and width; the height follows the look.
    void setPlace(int left, int top, int width);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void followLookHeight();

    QPointer<TbsSkinData> m_skinData;
    bool m_hot = false;
};
