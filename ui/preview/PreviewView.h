// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QPointer>
#include <QScrollArea>

#include "toolkit/base/WheelSteps.h"

#include <optional>

class PreviewPicture;
class QKeyEvent;
class TbsSkinData;
class TestPointMark;
class ZoomIndicator;

// The preview's picture in a scroll area with no frame, whose bars appear
// only while what it holds reaches past the view (and which holds it in its
// middle while it is smaller). The picture sits on the canvas (perhaps
// inside other controls there), and the canvas grows with it. The view
// zooms the picture in steps (zoomIn(), Ctrl+wheel and a touchpad's pinch
// about the pointer), lets the user drag it around, and scrolls by the
// arrow, page, Home and End keys its window hands it. It fits the whole
// picture in on request, shows each zoom for a moment, goes to a point of
// the picture and rings it, and presents the picture alone on a dark ground
// while its window fills the screen. A click where no control lies is a
// click on the background.
class PreviewView : public QScrollArea
{
    Q_OBJECT
public:
    explicit PreviewView(QWidget *parent = nullptr);

    // What the view holds: the picture's controls are placed on it.
    QWidget *canvas() const { return m_canvas; }

    // The picture it zooms, somewhere on the canvas.
    void setPicture(PreviewPicture *picture);

    // The look the zoom is shown in.
    void setSkinData(TbsSkinData *skinData);
    ZoomIndicator *zoomIndicator() const { return m_indicator; }

    // The canvas just holds the picture and the controls around it, at the
    // picture's current size. For a new picture, or its new size.
    void fitCanvasToPicture();

    // A new showing: zoom gestures start afresh.
    void restart();

    // The keys and menu zoom about the middle of the view.
    void zoomIn();
    void zoomOut();
    void zoomToNaturalSize();
    // The largest zoom at which the whole canvas shows without scroll bars,
    // at most the natural size; it follows the view's size until another
    // zoom is chosen. Fitted already, it returns to the natural size.
    void toggleFit();
    bool isFitted() const { return m_fitted; }
    // The picture's point at `anchor` (in the view) stays there as far as the
    // scroll bars can reach.
    void zoomAbout(double zoom, QPoint anchor);

    // Scrolls for a navigation key; false for any other key. The view takes
    // no focus (it would draw none and take Tab), so its window hands it keys.
    bool scrollByKey(const QKeyEvent *event);

    // The middle of the view, in global coordinates.
    QPoint globalCentre() const;

    // While its window fills the screen: the picture alone, without the
    // controls around it, in the middle of a dark ground, fitted if it is
    // larger than the view. Back in the window the controls return, and so
    // does the window's zoom unless the user chose another meanwhile.
    void setPresenting(bool presenting);

    // The picture's pixel `testPoint` in the middle of the view (as near as
    // the scroll bars reach), at the zoom PreviewZoom::forTestPoint gives
    // for the way to `ground`, ringed for a moment. Again while the view is
    // still there, back to the zoom and scroll place it came from.
    void toggleTestPoint(QPoint testPoint, std::optional<QPoint> ground);
    bool isAtTestPoint() const;
    TestPointMark *testPointMark() const { return m_mark; }

    // Where a new showing starts: a picture larger than the view is
    // scrolled no further from its top left than it takes to show the pixel
    // `testPoint` with room around it. Without one the view keeps its place.
    void startAtTestPoint(std::optional<QPoint> testPoint);

signals:
    // The left button pressed and released on the view's own background.
    void backgroundClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    QPoint viewCentre() const;
    bool zoomByWheelOrPinch(QWidget *watched, QEvent *event);
    double stepped(double zoom, int steps) const;
    bool takeBackgroundClick(QWidget *watched, QEvent *event);
    double fittedZoom() const;
    void fit();
    void applyZoom(double zoom, QPoint anchor);
    void showPictureAlone(bool alone);

    struct ViewPlace
    {
        double zoom = 0;
        bool fitted = false;
        QPoint scroll;
        bool operator==(const ViewPlace &) const = default;
    };
    ViewPlace currentPlace() const;
    QPointF onScrolled(QPointF picturePoint) const;
    void settleScrollBars();
    void scrollTo(QPoint scroll);
    void takeFirstPlace();
    void noteTestPointLeft();

    QWidget *m_canvas = nullptr;
    QPointer<PreviewPicture> m_picture;
    QPointer<QWidget> m_pressedBackground;
    ZoomIndicator *m_indicator = nullptr;
    bool m_fitted = false;
    bool m_presenting = false;
    double m_windowedZoom = 1;
    bool m_windowedFitted = false;
    // Wheel turns and pinch growth not yet taken as a step.
    WheelSteps m_wheelNotches;
    double m_pinchGrown = 1;
    // Where the test point was gone to from, and where that left the view.
    TestPointMark *m_mark = nullptr;
    std::optional<ViewPlace> m_beforeTestPoint;
    ViewPlace m_atTestPoint;
    // A new showing's test point, until the view is first drawn.
    std::optional<QPointF> m_firstPlace;
};
