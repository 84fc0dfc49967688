// SPDX-License-Identifier: MIT
#include "ui/preview/MomentaryOverlay.h"

// Starts hidden; showForAMoment brings it up and a single-shot timer hides it.
MomentaryOverlay::MomentaryOverlay(QWidget *parent, std::chrono::milliseconds shownFor) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(shownFor);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void MomentaryOverlay::showForAMoment()
{
    raise();
    show();
    update();
    // Restarts a timer already running, so showing it again gives the full time anew.
    m_hideTimer.start();
}
