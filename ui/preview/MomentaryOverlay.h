// SPDX-License-Identifier: MIT
#pragma once

#include <QTimer>
#include <QWidget>

#include <chrono>

// Something drawn over the view for a moment: in sight at once, gone after
// the time set. It lies over the picture, not in it, so a copy or a print
// never holds it, and it takes neither the pointer nor the focus.
class MomentaryOverlay : public QWidget
{
    Q_OBJECT
public:
    MomentaryOverlay(QWidget *parent, std::chrono::milliseconds shownFor);

    // How long it stays in sight each time it is shown.
    void setShownFor(std::chrono::milliseconds time) { m_hideTimer.setInterval(time); }

protected:
    // Over its siblings, drawn afresh, for the time set from now.
    void showForAMoment();

private:
    QTimer m_hideTimer;
};
