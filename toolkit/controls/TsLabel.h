// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A plain label that sizes itself to its text, keeping its left and top, and
// fills its whole rectangle with the button-face colour before the text. It
// takes its size when it is first shown, before it is drawn.
class TsLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TsLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setTextColor(const QColor &color);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToTextWhenShown();
    void fitToText();

    bool m_fitPending = false;
};
