// SPDX-License-Identifier: MIT
// Draws the application icon at every hicolor size from the program's own
// pictures: the title lettering's texture as a rounded tile, and the C65
// handset standing on it. Run by hand (`iconsgen packaging/icons`); its
// output is committed, so installing never needs a display or fonts.
#include "catalogue/Catalogue.h"
#include "toolkit/pictures/PictureDecoder.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cstdio>

namespace {

constexpr std::array IconSizes{16, 22, 24, 32, 48, 64, 128, 256};
const QByteArray HandsetName = QByteArrayLiteral("C65");
const QString IconName = QStringLiteral("org.talorvek.quorvik.png");

// Fractions of the icon's side: the tile's corner radius, and the margin
// kept free around the handset inside the tile.
constexpr qreal CornerRadius = 0.18;
constexpr qreal HandsetMargin = 0.08;
constexpr qreal OutlineWidth = 0.02;
const QColor OutlineColor(11, 121, 202); // the title lettering's shadow blue

// The handset bitmaps sit on pure white; that white becomes transparent.
QImage keyOutWhite(const QImage &image)
{
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < keyed.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if (line[x] == 0xFFFFFFFFu)
                line[x] = 0;
        }
    }
    return keyed;
}

QImage decoded(const PictureAsset &asset)
{
    return PictureDecoder::decode(asset.bytes);
}

void drawTile(QPainter &painter, int side, const QImage &texture)
{
    const qreal outline = std::max<qreal>(1.0, side * OutlineWidth);
    const QRectF tile = QRectF(0, 0, side, side).adjusted(outline / 2, outline / 2, -outline / 2, -outline / 2);
    QPainterPath rounded;
    rounded.addRoundedRect(tile, side * CornerRadius, side * CornerRadius);
    painter.save();
    painter.setClipPath(rounded);
    // A square piece of the texture, so the stripes keep their slant.
    const QRect piece(0, 0, texture.height(), texture.height());
    painter.drawImage(tile, texture, piece);
    painter.restore();
    painter.setPen(QPen(OutlineColor, outline));
    painter.drawPath(rounded);
}

void drawHandset(QPainter &painter, int side, const QImage &handset)
{
    const qreal margin = side * HandsetMargin;
    const QSizeF room(side - 2 * margin, side - 2 * margin);
    const QSizeF fitted = QSizeF(handset.size()).scaled(room, Qt::KeepAspectRatio);
    const QRectF place(QPointF((side - fitted.width()) / 2, (side - fitted.height()) / 2), fitted);
    painter.drawImage(place, handset);
}

QImage drawIcon(int side, const QImage &texture, const QImage &handset)
{
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawTile(painter, side, texture);
    drawHandset(painter, side, handset);
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: iconsgen OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QImage texture = decoded(Catalogue::decoration(Catalogue::Decoration::TitleTexture));
    const ModelEntry *entry = Catalogue::findByText(HandsetName);
    if (texture.isNull() || !entry) {
        std::fprintf(stderr, "iconsgen: the built-in pictures are missing\n");
        return 1;
    }
    const QImage handset = keyOutWhite(decoded(entry->identification));
    for (int side : IconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(side);
        if (!out.mkpath(folder)) {
            std::fprintf(stderr, "iconsgen: cannot create %s\n", qPrintable(out.filePath(folder)));
            return 1;
        }
        const QString path = out.filePath(folder + QLatin1Char('/') + IconName);
        if (!drawIcon(side, texture, handset).save(path, "PNG")) {
            std::fprintf(stderr, "iconsgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
