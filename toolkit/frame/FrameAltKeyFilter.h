// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QKeyEvent;

// Swallows plain Alt and Alt(+Shift)+letter/digit/space application-wide, so
// no keyboard system menu opens and no mnemonic fires in the skinned windows.
// Alt with anything else (arrows for the selector, F4 to close) passes.
class FrameAltKeyFilter : public QObject
{
    Q_OBJECT
public:
    // One filter serves every window; later calls do nothing.
    static void installOnce();

    static bool isSwallowed(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
