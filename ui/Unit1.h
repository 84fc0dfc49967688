// SPDX-License-Identifier: MIT
#pragma once

#include "ui/ShownEntry.h"

#include <QWidget>

class TImage;
class QLabel;
class TVrLabel;
class TbsBusinessSkinForm;
class TbsCompressedStoredSkin;
class TbsSkinButton;
class TbsSkinComboBox;
class TbsSkinData;
class TbsSkinHint;
class TbsSkinPanel;
class TbsSkinStdLabel;

// The main window: the model selector, the identification picture below it,
// the scaled test-point picture in the right panel, and the About button.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    static inline const QString InitialTitleText = QStringLiteral("SIEMENS X6x-X7x TP");
    static inline const QString InitialPictureHint = QStringLiteral("Click For Full Zoom !");

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The look (not visible); the about window's skin data reads the same stored skin.
    TbsCompressedStoredSkin *bsCompressedStoredSkin1 = nullptr;
    TbsSkinData *bsSkinData1 = nullptr;
    TbsBusinessSkinForm *bsBusinessSkinForm1 = nullptr;
    TbsSkinHint *bsSkinHint1 = nullptr;

    // Controls, in creation (and tab) order.
    TVrLabel *VrLabel1 = nullptr;
    TbsSkinPanel *bsSkinPanel1 = nullptr;
    TbsSkinStdLabel *bsSkinStdLabel1 = nullptr;
    TbsSkinComboBox *model1 = nullptr;
    TImage *modelid = nullptr;
    TbsSkinPanel *bsSkinPanel2 = nullptr;
    TImage *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    TbsSkinPanel *bsSkinPanel3 = nullptr;
    TImage *Image2 = nullptr;
    TbsSkinButton *bsSkinButton1 = nullptr;

    // What the preview shows when it is shown.
    ShownEntry shownEntry() const;

    void model1Change();
    void Image1MouseMove();
    void Image1Click();
    void bsSkinButton1Click();

private:
    void createLook();
    void createControls(QWidget *client);
    void connectHandlers();
};

extern TForm1 *Form1;
