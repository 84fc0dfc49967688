// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class TImage;
class TbsCompressedStoredSkin;
class TbsSkinButton;
class TbsSkinData;
class TbsSkinPanel;
class TbsSkinStdLabel;
class TsLabel;
class WindowPlacement;
class WindowTranslucency;

// The about window: borderless, always on top, translucent; the program's
// title and the maker's contact lines, and an OK button that hides it.
class Tabout : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize ClientSize{334, 190};
    static constexpr int Opacity = 200; // of 255

    // Its skin data reads `storedSkin` (the main window's). Its parent is the
    // main window: it comes up centred on that window's monitor.
    explicit Tabout(TbsCompressedStoredSkin *storedSkin, QWidget *parent = nullptr);
    ~Tabout() override;

    TbsSkinData *bsSkinData1 = nullptr;
    // The design's skinned-frame component: with no frame to draw, what it
    // does is the translucency.
    WindowTranslucency *bsBusinessSkinForm1 = nullptr;

    TbsSkinPanel *bsSkinPanel1 = nullptr;
    TbsSkinStdLabel *bsSkinStdLabel1 = nullptr;
    TsLabel *sLabel3 = nullptr;
    TsLabel *sLabel4 = nullptr;
    TImage *Image1 = nullptr;
    TsLabel *sLabel5 = nullptr;
    TImage *Image2 = nullptr;
    TsLabel *sLabel7 = nullptr;
    TsLabel *sLabel6 = nullptr;
    TbsSkinButton *bsSkinButton1 = nullptr;

    void bsSkinButton1Click();

    // Centred on the first showing (WindowPlacement).
    void setVisible(bool visible) override;

private:
    void createControls();
    TsLabel *createContactLabel(const char *name, QPoint place, const QString &text);

    WindowPlacement *m_placement = nullptr;
};

extern Tabout *about;
