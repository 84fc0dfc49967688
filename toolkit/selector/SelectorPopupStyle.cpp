// SPDX-License-Identifier: MIT
#include "toolkit/selector/SelectorPopupStyle.h"

#include <QApplication>
#include <QFrame>
#include <QPointer>
#include <QStyleFactory>

SelectorPopupStyle::SelectorPopupStyle(QStyle *base) : QProxyStyle(base) {}

SelectorPopupStyle *SelectorPopupStyle::shared()
{
    static QPointer<SelectorPopupStyle> style;
    if (!style) {
        // The proxy owns its base, so it gets its own copy of the app style.
        style = new SelectorPopupStyle(QStyleFactory::create(QApplication::style()->name()));
        style->setParent(qApp);
    }
    return style;
}

int SelectorPopupStyle::styleHint(StyleHint hint, const QStyleOption *option,
                                  const QWidget *widget, QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_ComboBox_Popup:
        return 0;
    case SH_ComboBox_PopupFrameStyle:
        return QFrame::NoFrame; // the look draws the list frame
    case SH_ComboBox_ListMouseTracking:
        return 1;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
