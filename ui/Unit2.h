// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

#include "ui/PreviewPicture.h"
#include "ui/ShownEntry.h"

class QAction;
class QMenu;
class QScreen;
class QScrollArea;
class QWindow;
class TbsSkinData;
class TbsSkinPanel;

// The preview window: the main window's current test-point picture at its
// natural size, in a window fitted to it, with the model in the caption.
// The picture zooms inside the window (keys, Ctrl+wheel, pinch, a context
// menu) and copies to the clipboard; each showing starts at natural size.
class TForm2 : public QWidget
{
    Q_OBJECT
public:
    static inline const QString CaptionPrefix = QStringLiteral("Rera Viradi Preview    [");
    // Room kept for a system frame while the window manager has not told it:
    // border and caption bar of a usual desktop theme.
    static constexpr QMargins AssumedFrame{4, 28, 4, 4};
    // How long the first showing waits for the window manager to tell the
    // frame before the window is mapped; past it the place is corrected later.
    static constexpr std::chrono::milliseconds FrameAnswerWait{100};

    // Where the frame the window system puts around the window comes from
    // (WindowFrame::expected unless replaced): empty while it is not known.
    // A new source forgets what the one before told.
    using FrameQuery = std::function<std::optional<QMargins>(QWindow *, std::chrono::milliseconds)>;
    void setFrameQuery(FrameQuery query);

    // Creates the native window and asks for its frame ahead of the first
    // showing, without waiting for the answer, so that the click that shows
    // it waits for neither; for idle time after start-up. Allocates nothing
    // the window draws with.
    void prepareFirstShowing();

    // Draws its panel with `skinData` and shows what `shown` gives when it is
    // shown. Its parent is the main window: it comes up on that window's monitor.
    TForm2(TbsSkinData *skinData, ShownEntrySource shown, QWidget *parent = nullptr);
    ~TForm2() override;

    void setVisible(bool visible) override;

    TbsSkinPanel *sPanel1 = nullptr;
    PreviewPicture *Image1 = nullptr;

    void FormShow();
    void Image1MouseMove();
    void Image1Click();
    void FormClick();

    // The picture's context menu, made once; for tests.
    QMenu *pictureMenu() const { return m_pictureMenu; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QAction *addCommand(const QString &text, const QList<QKeySequence> &keys, void (TForm2::*handler)());
    void zoomIn();
    void zoomOut();
    void zoomToNaturalSize();
    void copyPicture();
    void zoomAbout(double zoom, QPoint anchor);
    void namePictureForItsZoom();
    QPoint viewCentre() const;
    bool zoomByWheelOrPinch(QWidget *watched, QEvent *event);
    void showPictureMenu(QPoint global);
    void fitToPicture();
    void layoutCanvas();
    bool scrollByKey(int key);
    void centreOnFirstShowing();
    void placeCentred(const QRect &area);
    void learnFrame();
    void correctPlaceOnceFrameIsKnown();
    QMargins frameAllowance() const;
    QScreen *hostScreen() const;

    ShownEntrySource m_shown;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_canvas = nullptr;
    FrameQuery m_frameQuery;
    bool m_shownBefore = false;
    std::optional<QMargins> m_frame;
    // While the first place was taken with an estimated frame: asks again.
    QTimer m_frameCheck;
    int m_frameChecksLeft = 0;
    std::optional<QPoint> m_estimatedPlace;
    QString m_shownTitle;
    QPointer<QWidget> m_pressedBackground;
    QMenu *m_pictureMenu = nullptr;
    // Wheel turns and pinch growth not yet taken as a step.
    int m_wheelTurned = 0;
    double m_pinchGrown = 1;
};

extern TForm2 *Form2;
