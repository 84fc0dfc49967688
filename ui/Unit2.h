// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QWidget>

class QScrollArea;
class TImage;
class TbsSkinPanel;

// The preview window: the main window's current test-point picture at its
// natural size, in a window fitted to it, with the model in the caption.
class TForm2 : public QWidget
{
    Q_OBJECT
public:
    static inline const QString CaptionPrefix = QStringLiteral("Rera Viradi Preview    [");
    // Room kept for a system frame that is not known yet (before the window
    // was first mapped): border and caption bar of a usual desktop theme.
    static constexpr QMargins AssumedFrame{4, 28, 4, 4};

    explicit TForm2(QWidget *parent = nullptr);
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
    QMargins frameAllowance() const;

    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_canvas = nullptr;
    bool m_shownBefore = false;
    bool m_backgroundPressed = false;
};

extern TForm2 *Form2;
