// SPDX-License-Identifier: MIT
#include "ui/Unit2.h"

#include "toolkit/TImage.h"
#include "toolkit/TVrLabel.h"
#include "toolkit/TbsSkinHint.h"
#include "toolkit/TbsSkinPanel.h"
#include "ui/Unit1.h"
#include "ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

TForm2 *Form2 = nullptr;

namespace {

const QSize DesignedOuterSize(544, 375);
const QPoint PanelPlace(8, 24);
const QPoint PicturePlace(8, 5);

} // namespace

TForm2::TForm2(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    setFont(font);
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    // The scroll area gives the automatic scroll bars: they appear only while
    // the panel reaches past the client area.
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(false);
    m_scrollArea->setFocusPolicy(Qt::NoFocus);
    m_canvas = new QWidget;
    m_canvas->setObjectName(QStringLiteral("canvas"));
    m_scrollArea->setWidget(m_canvas);
    m_scrollArea->viewport()->setBackgroundRole(QPalette::Window);
    m_canvas->installEventFilter(this);
    m_scrollArea->viewport()->installEventFilter(this);

    sPanel1 = new TbsSkinPanel(m_canvas);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    sPanel1->setGeometry(QRect(PanelPlace, QSize(457, 257)));
    if (Form1)
        sPanel1->setSkinData(Form1->bsSkinData1);

    Image1 = new TImage(sPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(QRect(PicturePlace, QSize(425, 228)));
    TbsSkinHint::setShowHint(Image1, true);
    Image1->setAccessibleName(QStringLiteral("Test point picture, natural size"));

    m_canvas->resize(sPanel1->geometry().bottomRight().x() + 1, sPanel1->geometry().bottom() + 1);

    connect(Image1, &TImage::mouseMoved, this, &TForm2::Image1MouseMove);
    connect(Image1, &TImage::clicked, this, &TForm2::Image1Click);

    resize(DesignedOuterSize);
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

// A hidden window being shown: its show handling runs before the native
// window is created and mapped, so it appears at once in its fitted size and
// place instead of being resized after it is on the screen. (A spontaneous
// show, such as a restore from the task bar, is not a new showing.)
void TForm2::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        FormShow();
        centreOnFirstShowing();
    }
    QWidget::setVisible(visible);
    // The scroll area places its scroll bars on events posted while it is
    // shown; handled after the first paint, they painted the bars again.
    if (visible)
        QCoreApplication::sendPostedEvents(m_scrollArea);
}

void TForm2::FormShow()
{
    const QString title = Form1 ? Form1->VrLabel1->text() : QString();
    setWindowTitle(CaptionPrefix + title + QStringLiteral(" ]"));
    if (Form1)
        Image1->setPicture(Form1->Image1->picture());
    Image1->setAutoSize(true);
    fitToPicture();
}

// The panel holds the picture at (8, 5) and the window holds the panel at
// (8, 24); both grow by those places so the whole picture shows without a
// scroll bar. A window that would not fit the screen's work area is capped to
// it, and the scroll bars reach the rest.
void TForm2::fitToPicture()
{
    const QSize picture = Image1->size();
    sPanel1->resize(PicturePlace.x() + picture.width(), PicturePlace.y() + picture.height());
    const QSize content(PanelPlace.x() + sPanel1->width(), PanelPlace.y() + sPanel1->height());
    m_canvas->resize(content);

    QSize client = content;
    if (const QScreen *screen = this->screen()) {
        const QMargins frame = frameAllowance();
        const QSize room = screen->availableGeometry().size().shrunkBy(frame);
        client = client.boundedTo(room);
    }
    resize(client);
    m_scrollArea->setGeometry(rect());
}

void TForm2::centreOnFirstShowing()
{
    if (m_shownBefore)
        return;
    m_shownBefore = true;
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    move(centredIn(screen->availableGeometry(), size().grownBy(frameAllowance())));
}

QMargins TForm2::frameAllowance() const
{
    const QMargins known = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return known.isNull() ? AssumedFrame : known;
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    m_scrollArea->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void TForm2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && scrollByKey(event->key()))
        return;
    QWidget::keyPressEvent(event);
}

// The scroll area takes no focus (it would draw none and steal Tab), so the
// window moves its bars itself.
bool TForm2::scrollByKey(int key)
{
    QScrollBar *across = m_scrollArea->horizontalScrollBar();
    QScrollBar *down = m_scrollArea->verticalScrollBar();
    switch (key) {
    case Qt::Key_Left: across->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Right: across->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_Up: down->triggerAction(QAbstractSlider::SliderSingleStepSub); return true;
    case Qt::Key_Down: down->triggerAction(QAbstractSlider::SliderSingleStepAdd); return true;
    case Qt::Key_PageUp: down->triggerAction(QAbstractSlider::SliderPageStepSub); return true;
    case Qt::Key_PageDown: down->triggerAction(QAbstractSlider::SliderPageStepAdd); return true;
    case Qt::Key_Home: down->triggerAction(QAbstractSlider::SliderToMinimum); return true;
    case Qt::Key_End: down->triggerAction(QAbstractSlider::SliderToMaximum); return true;
    default: return false;
    }
}

void TForm2::Image1MouseMove()
{
    const QString title = Form1 ? Form1->VrLabel1->text() : QString();
    Image1->setToolTip(title + QStringLiteral(" [ Click to Close ]"));
}

void TForm2::Image1Click()
{
    close();
}

void TForm2::FormClick()
{
    close();
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        m_backgroundPressed = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *widget = static_cast<QWidget *>(watched);
        const bool click = m_backgroundPressed && mouse->button() == Qt::LeftButton
                           && widget->rect().contains(mouse->position().toPoint());
        m_backgroundPressed = false;
        if (click) {
            FormClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
