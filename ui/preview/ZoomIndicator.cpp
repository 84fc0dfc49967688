// SPDX-License-Identifier: MIT
#include "ui/preview/ZoomIndicator.h"

#include "toolkit/base/DesignFonts.h"
#include "toolkit/base/InstalledFamily.h"
#include "toolkit/look/TbsSkinData.h"
#include "ui/preview/PreviewZoom.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

namespace {

// Large enough to read at a glance from the bench.
constexpr int TextPixels = 20;
// Room around the text beyond the hint's own margins, for the larger face.
const QMargins Padding(6, 2, 6, 2);
// Its distance from the bottom of the view.
constexpr int BottomGap = 24;

} // namespace

ZoomIndicator::ZoomIndicator(QWidget *parent) : MomentaryOverlay(parent, DefaultShownFor)
{
    parent->installEventFilter(this);
}

void ZoomIndicator::setSkinData(TbsSkinData *skinData)
{
    TbsSkinData::attach(m_skinData, skinData, this, qOverload<>(&QWidget::update));
}

void ZoomIndicator::showZoom(double zoom, const QString &place)
{
    m_text = place.isEmpty() ? PreviewZoom::percent(zoom) : place + QStringLiteral(", ") + PreviewZoom::percent(zoom);
    placeInParent();
    showForAMoment();
}

QFont ZoomIndicator::zoomFont() const
{
    // By the installed family, as every design face is asked for: the same
    // face, without fontconfig's fallback sort of every installed face.
    QFont font(installedFamily(DesignFonts::LineFamily));
    font.setPixelSize(TextPixels);
    font.setBold(true);
    return font;
}

QSize ZoomIndicator::sizeHint() const
{
    const QSize textSize = QFontMetrics(zoomFont()).size(0, m_text);
    return textSize.grownBy(TbsSkinData::lookOf(m_skinData).hintMargins() + Padding);
}

void ZoomIndicator::placeInParent()
{
    const QSize size = sizeHint();
    const QRect room = parentWidget()->rect();
    setGeometry(room.center().x() - size.width() / 2, std::max(0, room.bottom() + 1 - BottomGap - size.height()),
                size.width(), size.height());
}

bool ZoomIndicator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && isVisible())
        placeInParent();
    return QWidget::eventFilter(watched, event);
}

void ZoomIndicator::paintEvent(QPaintEvent *)
{
    const SkinLook &look = TbsSkinData::lookOf(m_skinData);
    QPainter painter(this);
    look.drawHint(painter, rect(), QString(), zoomFont());
    painter.setPen(look.hintTextColor());
    painter.drawText(rect().marginsRemoved(look.hintMargins()), Qt::AlignCenter, m_text);
}
