// SPDX-License-Identifier: MIT
#include "ui/abt.h"

#include "catalogue/Catalogue.h"
#include "toolkit/base/AccessibleFactory.h"
#include "toolkit/base/HandlerGuard.h"
#include "toolkit/controls/TbsSkinButton.h"
#include "toolkit/controls/TbsSkinPanel.h"
#include "toolkit/controls/TbsSkinStdLabel.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TsLabel.h"
#include "toolkit/frame/WindowCloseKey.h"
#include "toolkit/frame/WindowPlacement.h"
#include "toolkit/frame/WindowTranslucency.h"
#include "toolkit/look/TbsCompressedStoredSkin.h"
#include "toolkit/look/TbsSkinData.h"
#include "ui/ContactDetails.h"
#include "ui/ProgramIdentity.h"
#include "ui/WindowDesign.h"

Tabout *about = nullptr;

namespace {

const QColor ContactColor(Qt::blue);

// The icon's image that suits the area best, drawn unscaled from the top-left;
// decoded on the first showing, as the window starts hidden.
Picture iconFitting(Catalogue::Decoration role, QSize area)
{
    return Picture::iconFitting(Catalogue::decoration(role).bytes, area);
}

} // namespace

// A dialog, not a tool window: window managers give a newly mapped dialog
// the keyboard focus (most leave a tool window without it), so Enter or Space
// reaches the OK button as soon as the window is up.
Tabout::Tabout(TbsCompressedStoredSkin *storedSkin, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setAccessibleRole(this, QAccessible::Dialog);
    setObjectName(QStringLiteral("about"));
    setWindowTitle(QStringLiteral("about"));
    applyWindowDesign(this);
    resize(ClientSize);

    bsSkinData1 = new TbsSkinData(this);
    bsSkinData1->setObjectName(QStringLiteral("bsSkinData1"));
    bsSkinData1->setCompressedStoredSkin(storedSkin);

    bsBusinessSkinForm1 = new WindowTranslucency(this, Opacity);
    bsBusinessSkinForm1->setObjectName(QStringLiteral("bsBusinessSkinForm1"));

    createControls();
    WindowCloseKey::installOnce();
    // Centred on the monitor that holds the main window (the whole screen,
    // not its work area: the window stays on top of panels too), on the
    // first showing only; the window has no caption, so it stays where it
    // first appeared.
    m_placement = new WindowPlacement(this, WindowPlacement::Area::Screen);
}

Tabout::~Tabout() = default;

void Tabout::createControls()
{
    bsSkinPanel1 = new TbsSkinPanel(this);
    bsSkinPanel1->setObjectName(QStringLiteral("bsSkinPanel1"));
    bsSkinPanel1->setGeometry(4, 5, 324, 176);
    bsSkinPanel1->setBorder(TbsSkinPanel::Border::Frame);
    bsSkinPanel1->setSkinData(bsSkinData1);

    bsSkinStdLabel1 = new TbsSkinStdLabel(bsSkinPanel1);
    bsSkinStdLabel1->setObjectName(QStringLiteral("bsSkinStdLabel1"));
    bsSkinStdLabel1->setGeometry(32, 8, 254, 13);
    bsSkinStdLabel1->setFont(designFont({.bold = true}));
    bsSkinStdLabel1->setText(ProgramIdentity::AboutLine);
    bsSkinStdLabel1->setSkinData(bsSkinData1);

    sLabel3 = new TsLabel(bsSkinPanel1);
    sLabel3->setObjectName(QStringLiteral("sLabel3"));
    sLabel3->move(8, 39);
    sLabel3->setFont(designFont({.underline = true}));
    sLabel3->setText(QStringLiteral("Contact :"));

    sLabel4 = createContactLabel("sLabel4", {9, 59}, QStringLiteral("E-mail : ") + ContactDetails::Email);

    Image1 = new TImage(bsSkinPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(10, 80, 30, 28);
    Image1->setPicture(iconFitting(Catalogue::Decoration::FirstMessenger, Image1->size()));
    Image1->setAccessibleName(QStringLiteral("ICQ"));

    sLabel5 = createContactLabel("sLabel5", {45, 87}, QStringLiteral("  ICQ :  ") + ContactDetails::Icq);

    Image2 = new TImage(bsSkinPanel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(8, 115, 34, 32);
    Image2->setPicture(iconFitting(Catalogue::Decoration::SecondMessenger, Image2->size()));
    Image2->setAccessibleName(QStringLiteral("Messenger"));

    sLabel7 = createContactLabel("sLabel7", {49, 122}, QStringLiteral("Msn : ") + ContactDetails::Messenger);
    sLabel6 = createContactLabel("sLabel6", {49, 152}, QStringLiteral("SMS : ") + ContactDetails::Phone);

    bsSkinButton1 = new TbsSkinButton(bsSkinPanel1);
    bsSkinButton1->setObjectName(QStringLiteral("bsSkinButton1"));
    bsSkinButton1->setSkinData(bsSkinData1);
    bsSkinButton1->setText(QStringLiteral("OK"));
    bsSkinButton1->setPlace(232, 149, 79);
    connect(bsSkinButton1, &QAbstractButton::clicked, this,
            HandlerGuard::guarded(this, &Tabout::bsSkinButton1Click));
    bsSkinButton1->setFocus();
}

TsLabel *Tabout::createContactLabel(const char *name, QPoint place, const QString &text)
{
    auto *label = new TsLabel(bsSkinPanel1);
    label->setObjectName(QString::fromLatin1(name));
    label->move(place);
    label->setFont(designFont({.bold = true}));
    label->setTextColor(ContactColor);
    label->setText(text);
    return label;
}

void Tabout::setVisible(bool visible)
{
    m_placement->setVisible(visible, [this](bool shown) { QWidget::setVisible(shown); });
}

void Tabout::bsSkinButton1Click()
{
    close();
}
