// SPDX-License-Identifier: MIT
#include "ui/Unit2.h"

#include "toolkit/base/AccessibleFactory.h"
#include "toolkit/base/HandlerGuard.h"
#include "toolkit/base/PaintTiming.h"
#include "toolkit/controls/TbsSkinHint.h"
#include "toolkit/controls/TbsSkinPanel.h"
#include "toolkit/frame/FrameAltKeyFilter.h"
#include "toolkit/frame/TbsBusinessSkinForm.h"
#include "toolkit/frame/WindowCloseKey.h"
#include "toolkit/frame/WindowFrame.h"
#include "toolkit/frame/WindowPlacement.h"
#include "toolkit/look/SkinMenuStyle.h"
#include "ui/PrintingModule.h"
#include "ui/WindowDesign.h"
#include "ui/preview/PictureClipboard.h"
#include "ui/preview/PreviewView.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QVBoxLayout>

#include <utility>

TForm2 *Form2 = nullptr;

namespace {

const QSize DesignedOuterSize(544, 375);

} // namespace

TForm2::TForm2(TbsSkinData *skinData, ShownEntrySource shown, QWidget *parent)
    : QWidget(parent, Qt::Window), m_skinData(skinData), m_shown(std::move(shown))
{
    setAccessibleRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    applyWindowDesign(this);

    // The view gives the automatic scroll bars: they appear only while the
    // panel reaches past the client area.
    m_view = new PreviewView(this);
    QWidget *canvas = m_view->canvas();

    sPanel1 = new TbsSkinPanel(canvas);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    sPanel1->setGeometry(8, 24, 457, 257);
    sPanel1->setSkinData(skinData);

    Image1 = new PreviewPicture(sPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 5, 425, 228);
    TbsSkinHint::setShowHint(Image1, true);
    m_view->setPicture(Image1);
    m_view->setSkinData(skinData);
    canvas->resize(sPanel1->geometry().bottomRight().x() + 1, sPanel1->geometry().bottom() + 1);

    using HandlerGuard::guarded;
    connect(Image1, &TImage::mouseMoved, this, guarded(this, &TForm2::Image1MouseMove));
    connect(Image1, &TImage::clicked, this, guarded(this, &TForm2::Image1Click));
    connect(m_view, &PreviewView::backgroundClicked, this, guarded(this, &TForm2::FormClick));

    addCommands(skinData);
    WindowCloseKey::installOnce();
    m_placement = new WindowPlacement(this);
    m_placement->setContent([this] {
        FormShow();
        return clientSizeShowingAll();
    });
    resize(DesignedOuterSize);
}

TForm2::~TForm2() = default;

// The keys work in the whole window; the picture's menu shows the same
// commands with their first key.
void TForm2::addCommands(TbsSkinData *skinData)
{
    m_pictureMenu = new QMenu(this);
    m_pictureMenu->setObjectName(QStringLiteral("pictureMenu"));
    auto *menuStyle = new SkinMenuStyle(m_pictureMenu);
    menuStyle->setSkinData(skinData);
    m_pictureMenu->setStyle(menuStyle);
    for (const PreviewCommandEntry &entry : previewCommands()) {
        auto *action = new QAction(QCoreApplication::translate("PreviewCommands", entry.text), this);
        action->setShortcuts(entry.keys);
        action->setShortcutVisibleInContextMenu(true);
        const PreviewCommand command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { HandlerGuard::run([&] { run(command); }); });
        addAction(action);
        m_pictureMenu->addAction(action);
        if (command == PreviewCommand::GoToTestPoint)
            m_testPointAction = action;
        if (entry.endsGroup)
            m_pictureMenu->addSeparator();
    }
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this, [this](QPoint pos) {
        HandlerGuard::run([&] { m_pictureMenu->popup(Image1->mapToGlobal(pos)); });
    });
}

void TForm2::run(PreviewCommand command)
{
    switch (command) {
    case PreviewCommand::CopyPicture: copyPictureToClipboard(Image1->picture().image()); break;
    case PreviewCommand::ZoomIn: m_view->zoomIn(); break;
    case PreviewCommand::ZoomOut: m_view->zoomOut(); break;
    case PreviewCommand::NaturalSize: m_view->zoomToNaturalSize(); break;
    case PreviewCommand::FitToWindow: m_view->toggleFit(); break;
    case PreviewCommand::GoToTestPoint:
        if (m_testPoint)
            m_view->toggleTestPoint(*m_testPoint, m_ground);
        break;
    case PreviewCommand::FullScreen: setFullScreen(!isFullScreen()); break;
    case PreviewCommand::Print: PrintingModule::printPicture(this, m_shownTitle, Image1->picture().image()); break;
    }
}

// The window state alone: the view follows it in changeEvent, also when the
// window manager changes it.
void TForm2::setFullScreen(bool fullScreen)
{
    setWindowState(fullScreen ? windowState() | Qt::WindowFullScreen : windowState() & ~Qt::WindowFullScreen);
}

// An own frame has left the whole window to the view already while it fills
// the screen: it watches the window's state ahead of the window itself.
void TForm2::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        m_view->setPresenting(isFullScreen());
    QWidget::changeEvent(event);
}

void TForm2::prepare()
{
    chooseFrame();
    m_placement->prepare();
}

// Where the window system draws no frame, Qt's stand-in centres the caption
// and cuts it at both ends; the window draws its own then, as the main
// window does, with the look. Chosen before the native window exists, as a
// frameless window must be. The view fills what holds it, the window or the
// own frame's client area; the window's size is the picture's, not the
// layout's.
void TForm2::chooseFrame()
{
    if (std::exchange(m_frameChosen, true))
        return;
    QWidget *holder = this;
    if (!WindowFrame::systemDrawsFrames()) {
        m_ownFrame = new TbsBusinessSkinForm(this, TbsBusinessSkinForm::FrameStyle::SkinnedMaximizable);
        m_ownFrame->setSkinData(m_skinData);
        // No keyboard system menu or mnemonic in a skinned window.
        FrameAltKeyFilter::installOnce();
        holder = m_ownFrame->clientArea();
    }
    auto *fill = new QVBoxLayout(holder);
    fill->setContentsMargins(QMargins());
    fill->setSizeConstraint(QLayout::SetNoConstraint);
    fill->addWidget(m_view);
    m_view->show();
}

void TForm2::setVisible(bool visible)
{
    if (visible)
        chooseFrame();
    m_placement->setVisible(visible, [this](bool shown) { QWidget::setVisible(shown); });
    if (visible)
        PaintTiming::settleBeforeFirstPaint(m_view);
    else
        Image1->releaseDecoded(); // the next showing starts from the ready copy again
}

void TForm2::FormShow()
{
    // The hint names the picture shown here, also after the main window has
    // moved on to another model.
    const ShownEntry shown = m_shown ? m_shown() : ShownEntry();
    m_shownTitle = shown.title;
    setWindowTitle(CaptionPrefix + m_shownTitle + QStringLiteral(" ]"));
    Image1->setAccessibleDescription(m_shownTitle);
    Image1->showAtNaturalSize(shown.picture);
    m_view->restart();
    m_view->fitCanvasToPicture();
    m_testPoint = shown.testPoint;
    m_ground = shown.ground;
    m_testPointAction->setEnabled(m_testPoint.has_value());
    // A picture larger than the window opens with its test point in sight.
    m_view->startAtTestPoint(m_testPoint);
}

// The panel holds the picture at (8, 5) and the window holds the panel at
// (8, 24); both have grown by those places, so the whole picture shows
// without a scroll bar. A window that would not fit the screen is capped,
// and the scroll bars reach the rest.
QSize TForm2::clientSizeShowingAll() const
{
    const QMargins ownFrame = m_ownFrame ? m_ownFrame->frameMargins() : QMargins();
    return m_view->canvas()->size().grownBy(ownFrame);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    // Esc leaves the full screen first, then closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (isFullScreen())
            setFullScreen(false);
        else
            close();
        return;
    }
    if (!m_view->scrollByKey(event))
        QWidget::keyPressEvent(event);
}

// The menu key opens the picture's menu over the middle of the view; a right
// click on the background opens none.
void TForm2::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() != QContextMenuEvent::Keyboard) {
        event->ignore();
        return;
    }
    m_pictureMenu->popup(m_view->globalCentre());
}

void TForm2::Image1MouseMove()
{
    Image1->setToolTip(m_shownTitle + QStringLiteral(" [ Click to Close ]"));
}

void TForm2::Image1Click()
{
    close();
}

void TForm2::FormClick()
{
    close();
}
