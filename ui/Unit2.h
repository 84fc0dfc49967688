// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

#include "ui/ShownEntry.h"

class QScreen;
class QScrollArea;
class QWindow;
class TImage;
class TbsSkinData;
class TbsSkinPanel;

// The preview window: the main window's current test-point picture at its
// natural size, in a window fitted to it, with the model in the caption.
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
    using FrameQuery = std::function<std::optional<QMargins>(QWindow *, std::chrono::milliseconds)>;
    void setFrameQuery(FrameQuery query);

    // Draws its panel with `skinData` and shows what `shown` gives when it is
    // shown. Its parent is the main window: it comes up on that window's monitor.
    TForm2(TbsSkinData *skinData, ShownEntrySource shown, QWidget *parent = nullptr);
    ~TForm2() override;

    void setVisible(bool visible) override;

    TbsSkinPanel *sPanel1 = nullptr;
    TImage *Image1 = nullptr;

    void FormShow();
    void Image1MouseMove();
    void Image1Click();
    void FormClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fitToPicture();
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
};

extern TForm2 *Form2;
