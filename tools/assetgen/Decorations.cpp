// SPDX-License-Identifier: MIT
#include "Decorations.h"

#include "Palette.h"
#include "Random.h"

#include <QPainter>
#include <QPainterPath>

namespace {

// The lettering and emblem in banner() sit at fixed pixel positions, so a change of size here
// moves only the background, the gloss and the border.
constexpr int BannerWidth = 269;
constexpr int BannerHeight = 83;
constexpr int TextureWidth = 950;
constexpr int TextureHeight = 44;
// Measured along x. Two fifths of each period, 8.8 px, is stripe and the remaining 13.2 px is bare
// metal.
constexpr double StripePeriod = 22.0; // about 6 px once the label shrinks the texture
constexpr std::uint32_t CircuitSeed = 0x0b4e7u;

// The size is in pixels, not points, so the lettering fits its fixed boxes whatever the image's
// resolution setting.
QFont titleFont(int px, bool bold, bool italic = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(px);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Faint board traces behind the lettering: right-angled runs ending in pads.
void drawCircuitMotif(QPainter &p, const QRectF &area)
{
    // Created anew from the constant seed on each call, so the motif doesn't change between runs.
    Random random(CircuitSeed);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 14; ++i) {
        QPointF at(random.between(area.left(), area.right()), random.between(area.top(), area.bottom()));
        QPainterPath run(at);
        for (int s = 0; s < 3; ++s) {
            const double length = random.between(10, 40);
            const int dir = random.below(4);
            // The four directions are right, down at half length, up-right at 45 degrees, and
            // left. The factor 0.7 keeps the diagonal close to the drawn length: 20 gives (14,
            // -14), about 19.8 long. Nothing holds a run inside the area; the image edge cuts off
            // what leaves it.
            const QPointF step = dir == 0 ? QPointF(length, 0) : dir == 1 ? QPointF(0, length * 0.5)
                               : dir == 2 ? QPointF(length * 0.7, -length * 0.7) : QPointF(-length, 0);
            at += step;
            run.lineTo(at);
        }
        p.setPen(QPen(QColor(70, 200, 240, 55), 1.2));
        p.drawPath(run);
        p.setPen(QPen(QColor(70, 200, 240, 90), 1.2));
        // After the three steps `at` is the end of the run, so the pad closes the trace there.
        p.drawEllipse(at, 2.2, 2.2);
    }
}

// A handset outline with a glowing screen, the banner's emblem.
void drawPhoneEmblem(QPainter &p, const QRectF &r)
{
    // Everything but the pen widths and the keys' corner radius is a fraction of the rectangle, so
    // the emblem can be resized freely.
    QLinearGradient shell(r.topLeft(), r.topRight());
    shell.setColorAt(0, Palette::LightSteel);
    shell.setColorAt(0.5, Palette::Steel);
    shell.setColorAt(1, Palette::DarkSteel);
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.setBrush(shell);
    p.drawRoundedRect(r, r.width() * 0.3, r.width() * 0.3);
    const QRectF screen(r.left() + r.width() * 0.16, r.top() + r.height() * 0.14, r.width() * 0.68, r.height() * 0.32);
    QLinearGradient glow(screen.topLeft(), screen.bottomLeft());
    glow.setColorAt(0, Palette::Cyan.lighter(130));
    glow.setColorAt(1, Palette::TitleBlue);
    p.setPen(QPen(Palette::NightBlue, 1));
    p.setBrush(glow);
    p.drawRect(screen);
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::DarkSteel);
    // Columns are 0.23 of the width apart and keys 0.17 wide, so the last ends at 0.81. The rows
    // run from 0.54 to 0.905 of the height, below the screen, which ends at 0.46.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRoundedRect(QRectF(r.left() + r.width() * (0.18 + col * 0.23), r.top() + r.height() * (0.54 + row * 0.1),
                                     r.width() * 0.17, r.height() * 0.065), 1, 1);
}

} // namespace

namespace Decorations {

// Paints from back to front: sky, traces, gloss, emblem, lettering, border. The sky has to come
// first because it covers the whole, still undefined, image.
QImage banner()
{
    QImage image(BannerWidth, BannerHeight, QImage::Format_RGB32);
    const QRectF frame(0, 0, BannerWidth, BannerHeight);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    QLinearGradient sky(frame.topLeft(), frame.bottomRight());
    sky.setColorAt(0, Palette::NightBlue);
    sky.setColorAt(0.55, Palette::DeepBlue);
    sky.setColorAt(1, Palette::TitleBlue);
    p.fillRect(frame, sky);
    drawCircuitMotif(p, frame);
    // Glossy upper half.
    QLinearGradient gloss(frame.topLeft(), QPointF(0, frame.height() * 0.5));
    gloss.setColorAt(0, QColor(255, 255, 255, 46));
    gloss.setColorAt(1, QColor(255, 255, 255, 6));
    p.fillRect(QRectF(0, 0, BannerWidth, BannerHeight * 0.5), gloss);

    drawPhoneEmblem(p, QRectF(12, 12, 26, 58));

    // Title with a shadow in the title label's blue.
    const QFont name = titleFont(30, true, true);
    // The title is a path rather than drawn text so that a gradient can fill the letters and a
    // shifted copy can serve as the shadow.
    QPainterPath title;
    title.addText(QPointF(50, 40), name, QStringLiteral("Quorvik"));
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::TitleBlue.darker(170));
    p.drawPath(title.translated(2, 2));
    // Ends at y = 40, the title's baseline, so the letters turn fully cyan at their foot; anything
    // lower keeps that colour.
    QLinearGradient chrome(QPointF(0, 16), QPointF(0, 40));
    chrome.setColorAt(0, Qt::white);
    chrome.setColorAt(0.55, Palette::LightSteel);
    chrome.setColorAt(1, Palette::Cyan);
    p.setBrush(chrome);
    p.drawPath(title);

    p.setFont(titleFont(12, true));
    p.setPen(Palette::Amber);
    p.drawText(QRectF(51, 44, 210, 16), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("X6X/X7X edition v3.0"));
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    // The half pixel centres the 1 px pen on row 62; at a whole number, antialiasing would smear
    // the line over two rows.
    p.drawLine(QPointF(51, 62.5), QPointF(258, 62.5));
    p.setFont(titleFont(10, false, true));
    p.setPen(Palette::LightSteel);
    p.drawText(QRectF(51, 64, 205, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("By TALORVEK"));

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 60), 1));
    // The border is centred at 267.5 and 81.5, so it fills column 267 and row 81, the last ones
    // visible. Drawn at the image's true edge it would be cut off.
    p.drawRect(frame.adjusted(0.5, 0.5, -1.5, -1.5)); // the panel shows 268 x 82 of it
    return image;
}

// Stacks three layers: an opaque vertical gradient, then a translucent left-to-right tint, then
// translucent stripes. The gradient must stay first, as it is the only layer that replaces the
// undefined pixels.
QImage titleTexture()
{
    QImage image(TextureWidth, TextureHeight, QImage::Format_RGB32);
    const QRectF frame(0, 0, TextureWidth, TextureHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Polished blue metal: light at the top, a bright band below the middle, deep at the foot.
    QLinearGradient metal(frame.topLeft(), frame.bottomLeft());
    metal.setColorAt(0.0, QColor(96, 176, 230));
    metal.setColorAt(0.38, Palette::TitleBlue);
    metal.setColorAt(0.52, QColor(40, 150, 220));
    metal.setColorAt(0.62, QColor(8, 84, 160));
    metal.setColorAt(1.0, Palette::DeepBlue);
    p.fillRect(frame, metal);
    // Drifts towards cyan along the word.
    QLinearGradient drift(frame.topLeft(), frame.topRight());
    // Starts as a faint darkening at the left and ends as a cyan veil at the right, leaving the
    // metal bands visible throughout.
    drift.setColorAt(0, QColor(0, 0, 0, 40));
    drift.setColorAt(1, QColor(70, 200, 240, 60));
    p.fillRect(frame, drift);
    // Broad, soft diagonal stripes that survive the shrink to label size.
    p.setPen(Qt::NoPen);
    // Each stripe leans right by the full height, so the loop starts 44 px before the image; the
    // first stripe then touches only the top-left corner, from 0 to 8.8 px. Starting at 0 would
    // leave that corner bare. The last of the 46 stripes starts at x = 946.
    for (double x = -TextureHeight; x < TextureWidth; x += StripePeriod) {
        const QPolygonF stripe({QPointF(x, TextureHeight), QPointF(x + TextureHeight, 0),
                                QPointF(x + TextureHeight + StripePeriod * 0.4, 0), QPointF(x + StripePeriod * 0.4, TextureHeight)});
        p.setBrush(QColor(255, 255, 255, 28));
        p.drawPolygon(stripe);
    }
    return image;
}

} // namespace Decorations
