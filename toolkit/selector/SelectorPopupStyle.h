// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// Makes the selector's list a plain drop-down: Fusion otherwise lays the list
// over the box like a menu, sizes it to all rows and widens it to the text.
class SelectorPopupStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // One instance serves every selector; it follows the application style
    // that was in place when it was first asked for.
    static SelectorPopupStyle *shared();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;

private:
    explicit SelectorPopupStyle(QStyle *base);
};
