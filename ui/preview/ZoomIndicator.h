// SPDX-License-Identifier: MIT
#pragma once

#include "ui/preview/MomentaryOverlay.h"

#include <QPointer>

#include <chrono>

class TbsSkinData;

// The zoom, in sight for a moment after each zoom step: "400 %" drawn by the
// look as a hint is, in a larger face, low in the middle of the view. It
// is one of the view's momentary overlays. Screen readers hear the zoom
// through the picture's own name, so this keeps no name of its own.
class ZoomIndicator : public MomentaryOverlay
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultShownFor{1000};

    // Shows itself over `parent`, and keeps its place there as it resizes.
    explicit ZoomIndicator(QWidget *parent);

    void setSkinData(TbsSkinData *skinData);
    // Shows `zoom` at once, for the time set; after `place` where the view
    // went somewhere in particular ("Test point, 300 %").
    void showZoom(double zoom, const QString &place = {});
    QString text() const { return m_text; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFont zoomFont() const;
    void placeInParent();

    QPointer<TbsSkinData> m_skinData;
    QString m_text;
};
