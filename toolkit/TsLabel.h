// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A plain label that sizes itself to its text, keeping its left and top, and
// fills its whole rectangle with the button-face colour before the text.
class TsLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TsLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setTextColor(const QColor &color);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
};
