// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QWidget>

#include <optional>

#include "ui/ShownEntry.h"
#include "ui/preview/PreviewCommands.h"
#include "ui/preview/PreviewPicture.h"

class PreviewView;
class QAction;
class QMenu;
class TbsSkinData;
class TbsBusinessSkinForm;
class TbsSkinPanel;
class WindowPlacement;

// The preview window: the main window's current test-point picture at its
// natural size, in a window fitted to it, with the model in the caption.
// The picture zooms inside the window, fits it, fills the screen, copies to
// the clipboard and prints, by keys and a context menu; each showing starts
// at natural size in a window.
class TForm2 : public QWidget
{
    Q_OBJECT
public:
    static inline const QString CaptionPrefix = QStringLiteral("Rera Viradi Preview    [");

    // Draws its panel with `skinData` and shows what `shown` gives when it is
    // shown. Its parent is the main window: it comes up on that window's monitor.
    TForm2(TbsSkinData *skinData, ShownEntrySource shown, QWidget *parent = nullptr);
    ~TForm2() override;

    // Each showing from hidden shows what `shown` gives, fitted and placed
    // (WindowPlacement); the frame is chosen first.
    void setVisible(bool visible) override;
    // Gets the window ready to show at once: its frame chosen, its native
    // window made; for idle time.
    void prepare();

    TbsSkinPanel *sPanel1 = nullptr;
    PreviewPicture *Image1 = nullptr;

    void FormShow();
    void Image1MouseMove();
    void Image1Click();
    void FormClick();

    // How the window is sized and placed by its frame.
    WindowPlacement *placement() const { return m_placement; }
    // The window's own frame, where the window system gives it none
    // (WindowFrame::systemDrawsFrames); null elsewhere, or before it is chosen.
    TbsBusinessSkinForm *ownFrame() const { return m_ownFrame; }
    // The picture's context menu, made once; for tests.
    QMenu *pictureMenu() const { return m_pictureMenu; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void addCommands(TbsSkinData *skinData);
    void run(PreviewCommand command);
    void setFullScreen(bool fullScreen);
    QSize clientSizeShowingAll() const;
    void chooseFrame();

    TbsSkinData *m_skinData = nullptr;
    ShownEntrySource m_shown;
    bool m_frameChosen = false;
    TbsBusinessSkinForm *m_ownFrame = nullptr;
    PreviewView *m_view = nullptr;
    WindowPlacement *m_placement = nullptr;
    QString m_shownTitle;
    QMenu *m_pictureMenu = nullptr;
    // Where the shown picture's test point and its ground lie, if it has them.
    std::optional<QPoint> m_testPoint;
    std::optional<QPoint> m_ground;
    QAction *m_testPointAction = nullptr;
};

extern TForm2 *Form2;
