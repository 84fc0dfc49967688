// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include "catalogue/Catalogue.h"
#include "toolkit/base/AccessibleFactory.h"
#include "toolkit/base/HandlerGuard.h"
#include "toolkit/base/PaintTiming.h"
#include "toolkit/controls/TbsSkinButton.h"
#include "toolkit/controls/TbsSkinHint.h"
#include "toolkit/controls/TbsSkinPanel.h"
#include "toolkit/controls/TbsSkinStdLabel.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TVrLabel.h"
#include "toolkit/frame/FrameAltKeyFilter.h"
#include "toolkit/frame/TbsBusinessSkinForm.h"
#include "toolkit/frame/WindowCloseKey.h"
#include "toolkit/look/TbsCompressedStoredSkin.h"
#include "toolkit/look/TbsSkinData.h"
#include "toolkit/selector/TbsSkinComboBox.h"
#include "ui/abt.h"
#include "ui/CataloguePicture.h"
#include "ui/look/StoredLook.h"
#include "ui/ProgramIdentity.h"
#include "ui/Unit2.h"
#include "ui/WindowDesign.h"
#include "ui/WindowShow.h"

#include <QLabel>

// Builds the main window and answers the model selector. The constructor makes the look objects,
// places the controls at fixed positions in the skinned form's client area and connects the
// handlers last, so values set while building do not run them. A change of model updates the title
// and both pictures and reveals the test-point panel; clicks on the picture or the About button
// show the other windows. The controls themselves hold the current choice, and shownEntry reads it
// back from them.
TForm1 *Form1 = nullptr;

namespace {

// The client area left inside this size has to be at least 440 by 307 for the right-hand panel to
// fit: it spans 157 + 283 across and 29 + 278 down.
const QRect OuterGeometry(207, 152, 455, 345);

} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setAccessibleRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ProgramIdentity::Title);
    applyWindowDesign(this);

    // Has to run before createControls, which takes its parent from bsBusinessSkinForm1 and hands
    // bsSkinData1 to the controls.
    createLook();
    createControls(bsBusinessSkinForm1->clientArea());
    connectHandlers();
    setGeometry(OuterGeometry);
}

TForm1::~TForm1() = default;

// Builds a chain in which each link needs the one before: the stored skin takes the bytes, the
// skin data takes the stored skin, and the form, the hint and later the controls take the skin
// data.
void TForm1::createLook()
{
    bsCompressedStoredSkin1 = new TbsCompressedStoredSkin(this);
    bsCompressedStoredSkin1->setObjectName(QStringLiteral("bsCompressedStoredSkin1"));
    bsCompressedStoredSkin1->setStoredSkin(StoredLook::FileName, StoredLook::bytes());

    bsSkinData1 = new TbsSkinData(this);
    bsSkinData1->setObjectName(QStringLiteral("bsSkinData1"));
    bsSkinData1->setCompressedStoredSkin(bsCompressedStoredSkin1);

    bsBusinessSkinForm1 = new TbsBusinessSkinForm(this, TbsBusinessSkinForm::FrameStyle::Skinned);
    bsBusinessSkinForm1->setObjectName(QStringLiteral("bsBusinessSkinForm1"));
    bsBusinessSkinForm1->setSkinData(bsSkinData1);
    // Alt+F4 closes the window; no keyboard system menu or mnemonic opens in
    // a skinned window.
    WindowCloseKey::installOnce();
    FrameAltKeyFilter::installOnce();

    bsSkinHint1 = new TbsSkinHint(this);
    bsSkinHint1->setObjectName(QStringLiteral("bsSkinHint1"));
    bsSkinHint1->setSkinData(bsSkinData1);
    bsSkinHint1->setActive(true);
}

// Positions are relative to each control's own parent: Image1 at (4, 5) in bsSkinPanel2, itself at
// (157, 29), lies at (161, 34) in the client area. Moving a panel therefore moves all that was
// created inside it.
void TForm1::createControls(QWidget *client)
{
    VrLabel1 = new TVrLabel(client);
    VrLabel1->setObjectName(QStringLiteral("VrLabel1"));
    VrLabel1->setGeometry(79, 1, 283, 25);
    VrLabel1->setFont(designFont({.underline = true}, QStringLiteral("Arial"), 14));
    // The texture is asked for as an image straight away, unlike the banner below, which is handed
    // over as a Picture and left undecoded until drawn.
    VrLabel1->setTexture(pictureOf(Catalogue::decoration(Catalogue::Decoration::TitleTexture)).image());
    VrLabel1->setText(InitialTitleText);

    bsSkinPanel1 = new TbsSkinPanel(client);
    bsSkinPanel1->setObjectName(QStringLiteral("bsSkinPanel1"));
    bsSkinPanel1->setGeometry(1, 29, 153, 260);
    bsSkinPanel1->setBorder(TbsSkinPanel::Border::Frame);
    bsSkinPanel1->setSkinData(bsSkinData1);
    bsSkinPanel1->setAccessibleName(QStringLiteral("Model"));

    bsSkinStdLabel1 = new TbsSkinStdLabel(bsSkinPanel1);
    bsSkinStdLabel1->setObjectName(QStringLiteral("bsSkinStdLabel1"));
    bsSkinStdLabel1->setGeometry(11, 8, 68, 13);
    bsSkinStdLabel1->setFont(designFont({.underline = true}));
    bsSkinStdLabel1->setText(QStringLiteral("Select Model :"));
    bsSkinStdLabel1->setSkinData(bsSkinData1);

    model1 = new TbsSkinComboBox(bsSkinPanel1);
    model1->setObjectName(QStringLiteral("model1"));
    model1->setSkinData(bsSkinData1);
    model1->setGeometry(8, 29, 129, 22);
    model1->setItems(Catalogue::texts());
    // Only fills the selector: changed is not connected yet, so the title keeps InitialTitleText
    // and no pictures are set for this model.
    model1->setText(QStringLiteral("A60"));
    model1->setAccessibleName(QStringLiteral("Select Model"));
    // Readers say the label with the selector, whose name is the chosen model.
    bsSkinStdLabel1->setBuddy(model1);

    modelid = new TImage(bsSkinPanel1);
    modelid->setObjectName(QStringLiteral("modelid"));
    modelid->setGeometry(10, 60, 137, 181);
    modelid->setTransparent(true);
    modelid->setAccessibleName(QStringLiteral("Handset picture"));

    bsSkinPanel2 = new TbsSkinPanel(client);
    bsSkinPanel2->setObjectName(QStringLiteral("bsSkinPanel2"));
    bsSkinPanel2->setGeometry(157, 29, 283, 278);
    bsSkinPanel2->setBorder(TbsSkinPanel::Border::Lowered);
    bsSkinPanel2->setSkinData(bsSkinData1);
    bsSkinPanel2->setAccessibleName(QStringLiteral("Test point"));
    // Stays hidden until model1Change first shows it, as Image1 has no picture before then. Label1
    // and bsSkinPanel3 are its children and appear with it.
    bsSkinPanel2->hide();

    Image1 = new TImage(bsSkinPanel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(4, 5, 271, 157);
    Image1->setStretch(true);
    // Holds until the pointer first moves over the picture; Image1MouseMove then puts the model's
    // name into it.
    Image1->setToolTip(InitialPictureHint);
    TbsSkinHint::setShowHint(Image1, true);
    Image1->setCursor(Qt::PointingHandCursor);
    // Reached by Tab (after the selector) so Enter or Space opens the
    // preview; a click gives it no focus, so the wheel stays with the selector.
    Image1->setFocusPolicy(Qt::TabFocus);
    Image1->setAccessibleName(QStringLiteral("Test point picture"));

    Label1 = new QLabel(bsSkinPanel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(41, 166, 202, 13);
    Label1->setFont(designFont({.bold = true, .underline = true}));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setText(QStringLiteral("CLICK ON TP FOR FULL PREVIEW"));
    Label1->setAutoFillBackground(true);
    Label1->setBackgroundRole(QPalette::Button);

    bsSkinPanel3 = new TbsSkinPanel(bsSkinPanel2);
    bsSkinPanel3->setObjectName(QStringLiteral("bsSkinPanel3"));
    bsSkinPanel3->setGeometry(3, 182, 277, 93);
    bsSkinPanel3->setBorder(TbsSkinPanel::Border::Raised);
    bsSkinPanel3->setSkinData(bsSkinData1);
    bsSkinPanel3->setAccessibleName(QStringLiteral("Banner"));

    Image2 = new TImage(bsSkinPanel3);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(5, 5, 268, 82);
    Image2->setPicture(pictureOf(Catalogue::decoration(Catalogue::Decoration::Banner)));
    Image2->setAccessibleName(QStringLiteral("Banner"));

    bsSkinButton1 = new TbsSkinButton(client);
    bsSkinButton1->setObjectName(QStringLiteral("bsSkinButton1"));
    bsSkinButton1->setSkinData(bsSkinData1);
    bsSkinButton1->setText(QStringLiteral("About"));
    bsSkinButton1->setPlace(18, 291, 118);

    // The keyboard starts on the selector. Tab can reach Image1 only once its panel is visible,
    // since Qt skips hidden widgets.
    model1->setFocus();
}

// Runs after createControls because it needs the finished controls. Passing this as the context
// object makes Qt drop the connections when the window is destroyed. A new handler should go
// through guarded like the others.
void TForm1::connectHandlers()
{
    using HandlerGuard::guarded;
    connect(model1, &TbsSkinComboBox::changed, this, guarded(this, &TForm1::model1Change));
    connect(Image1, &TImage::mouseMoved, this, guarded(this, &TForm1::Image1MouseMove));
    connect(Image1, &TImage::clicked, this, guarded(this, &TForm1::Image1Click));
    connect(bsSkinButton1, &QAbstractButton::clicked, this,
            guarded(this, &TForm1::bsSkinButton1Click));
}

// Collects what the window shows at the moment of the call; nothing is cached, so a later change
// of model needs a new call. When the selector's text matches no catalogue entry, both points stay
// empty and the title and picture are still returned.
ShownEntry TForm1::shownEntry() const
{
    ShownEntry shown{VrLabel1->text(), Image1->picture()};
    if (const ModelEntry *entry = Catalogue::findByText(model1->text().toLatin1())) {
        shown.testPoint = entry->testPointPlace;
        shown.ground = entry->groundPlace;
    }
    return shown;
}

// The title and the panel follow the selector's text directly, while the pictures and their
// descriptions change only when the catalogue knows that text. The pictures come from pictureOf,
// which leaves decoding until they are drawn.
void TForm1::model1Change()
{
    PaintTiming::repaintTogether(this, {modelid, Image1});
    VrLabel1->setText(QStringLiteral("SIEMENS ") + model1->text());
    bsSkinPanel2->setVisible(true);
    if (const ModelEntry *entry = Catalogue::findByText(model1->text().toLatin1())) {
        Image1->setPicture(pictureOf(entry->testPoint));
        modelid->setPicture(pictureOf(entry->identification));
        // The accessible names stay fixed, so the description is what tells a screen reader which
        // model the picture belongs to.
        Image1->setAccessibleDescription(model1->text());
        modelid->setAccessibleDescription(model1->text());
    }
}

void TForm1::Image1MouseMove()
{
    // Rebuilt from the selector on every move, so model1Change need not touch the hint. With A60
    // chosen it begins with "[A60]".
    Image1->setToolTip(QStringLiteral("[") + model1->text() + QStringLiteral("]  Click For Full Zoom !!"));
}

void TForm1::Image1Click()
{
    // No entry is passed along: the preview reads a ShownEntry each time it is shown, so it picks
    // up the model chosen by then.
    showWindow(Form2);
}

void TForm1::bsSkinButton1Click()
{
    showWindow(about);
}
