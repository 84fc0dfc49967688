// SPDX-License-Identifier: MIT
#include "ui/print/PicturePrinter.h"

#include "toolkit/base/DesignFonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace {

// Puts a titled picture on one printed page. The dialog path sets up a printer, lets the user
// change it, and only then starts a painter on it. Painting measures the title in the device's own
// pixels and passes that height to the layout, which is plain arithmetic on rectangles and needs
// no printer.
constexpr int TitlePoints = 14;
// Between the title and the picture, in title heights.
constexpr double TitleGap = 0.5;

QFont titleFont()
{
    QFont font(DesignFonts::LineFamily, TitlePoints);
    font.setBold(true);
    return font;
}

} // namespace

PicturePrinter::PicturePrinter(QString title, QImage picture)
    : m_title(std::move(title)), m_picture(std::move(picture))
{
}

PicturePrinter::Layout PicturePrinter::layOut(const QRect &page, QSize picture, int titleHeight)
{
    Layout layout;
    layout.title = QRect(page.left(), page.top(), page.width(), titleHeight);
    const int gap = int(titleHeight * TitleGap);
    // QRect's bottom() is its last row, hence the + 1. On a page 1000 x 1400 from the origin, a
    // title 100 high leaves a gap of 50 and room from 150 down, 1250 high; a page too short leaves
    // none.
    const QRect room(page.left(), layout.title.bottom() + 1 + gap, page.width(),
                     std::max(0, page.height() - titleHeight - gap));
    // Enlarges as well as shrinks: 400 x 300 becomes 1000 x 750 in that room.
    const QSize fitted = picture.scaled(room.size(), Qt::KeepAspectRatio);
    layout.picture = QRect(QPoint(room.left() + (room.width() - fitted.width()) / 2, room.top()), fitted);
    return layout;
}

QPageLayout::Orientation PicturePrinter::orientationFor(QSize picture)
{
    // A square picture stays portrait.
    return picture.width() > picture.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void PicturePrinter::setUp(QPrinter &printer) const
{
    printer.setDocName(m_title);
    printer.setPageOrientation(orientationFor(m_picture.size()));
}

bool PicturePrinter::print(QPrinter &printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Only the size is taken, since the painter's origin already lies at the printable corner,
    // inside the margins.
    paintPage(painter, QRect(QPoint(), printer.pageLayout().paintRectPixels(printer.resolution()).size()));
    return painter.end();
}

void PicturePrinter::paintPage(QPainter &painter, const QRect &page) const
{
    // The title's face sized for the device, whose pixels may be much finer
    // than the screen's.
    const QFont font(titleFont(), painter.device());
    painter.setFont(font);
    const Layout layout = layOut(page, m_picture.size(), QFontMetrics(font).height());
    painter.drawText(layout.title, Qt::AlignHCenter | Qt::AlignVCenter, m_title);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(layout.picture, m_picture);
}

bool PicturePrinter::printWithDialog(QWidget *parent) const
{
    QPrinter printer(QPrinter::HighResolution);
    // Before the dialog, so that it opens with this orientation and the user's own choice there is
    // kept.
    setUp(printer);
    QPrintDialog dialog(&printer, parent);
    // Cancelling counts as success, and print is then not called.
    return dialog.exec() != QDialog::Accepted || print(printer);
}
