// SPDX-License-Identifier: MIT
#include "toolkit/controls/TVrLabel.h"

#include <QAccessible>
#include <QPainter>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Checks a TVrLabel pixel by pixel: where its lettering lands, how its raised layers and texture
// are drawn, and that later changes reach the screen. Stage places the label on a striped parent,
// and its grab returns the label's rectangle with whatever shows through from below. A grab
// without a texture serves as the mask of the face, which the texture tests hold against a second,
// textured grab. Expected positions come from a separate drawing of the same text, and expected
// texture colours from integer arithmetic.
const QString TitleText = QStringLiteral("SIEMENS X6x-X7x TP");
const QSize TitleSize(283, 25);
// The offset across is no multiple of StripeWidth, so a label that took its own corner for the
// parent's would show the wrong stripes.
const QPoint LabelPos(7, 5);

// Colours no layer of the label uses, so every grabbed pixel says where it came from.
const QRgb FaceColor = qRgb(250, 0, 250);
const QRgb StripeA = qRgb(1, 2, 3);
const QRgb StripeB = qRgb(40, 50, 60);
constexpr int StripeWidth = 3;

QFont titleFont()
{
    QFont font(QStringLiteral("Arial"), 14);
    font.setUnderline(true);
    return font;
}

// Each texture pixel names its own coordinates; blue 240 sets it apart
// from the background, shadow, highlight and face colours.
QImage coordinateTexture(int w = 23, int h = 9)
{
    QImage image(w, h, QImage::Format_RGB32);
    // qRgb keeps the low eight bits, so large coordinates wrap: column 24 gives 260, stored as 4.
    // Expected colours are read back from the texture itself, so the comparisons stay exact.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(20 + 10 * x, 30 + 20 * y, 240));
    return image;
}

// Nearest-neighbour source index for a destination pixel: pixel centres,
// ties to the lower index (measured on Qt 6.4, see QT-NOTES).
int sourceIndex(int destination, int sourceSize, int destinationSize)
{
    // Rounds (2 * destination + 1) * sourceSize / (2 * destinationSize) up and subtracts one, all
    // in integers. With 4 source and 10 destination pixels, destination 2 gives (20 + 19) / 20 - 1
    // = 0, a tie going down, and destination 3 gives (28 + 19) / 20 - 1 = 1. For positive sizes
    // and a destination inside the target, the result stays between 0 and sourceSize - 1.
    return ((2 * destination + 1) * sourceSize + 2 * destinationSize - 1) / (2 * destinationSize) - 1;
}

QRgb stretchedTexel(const QImage &texture, QSize target, QPoint at)
{
    // target is the size of the whole label, because the texture is stretched over the label and
    // not over the text.
    return texture.pixel(sourceIndex(at.x(), texture.width(), target.width()),
                         sourceIndex(at.y(), texture.height(), target.height()));
}

QRgb stripeAt(QPoint parentPoint)
{
    // x 0 to 2 gives 0 and StripeA, x 3 to 5 gives 1 and StripeB. The label's own x 0 is parent x
    // 7, which gives 2 and StripeA again. y plays no part.
    return (parentPoint.x() / StripeWidth) % 2 ? StripeB : StripeA;
}

// A parent that paints a pattern, so a label drawing any background of its
// own would show.
class StripedParent : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int x = 0; x < width(); x += StripeWidth)
            painter.fillRect(x, 0, StripeWidth, height(), stripeAt(QPoint(x, 0)));
    }
};

struct Stage
{
    StripedParent parent;
    TVrLabel *label;
    explicit Stage(const QString &text = TitleText, QSize size = TitleSize,
                   const QImage &texture = QImage())
    {
        parent.resize(size + QSize(2 * LabelPos.x(), 2 * LabelPos.y()));
        label = new TVrLabel(&parent);
        label->setGeometry(QRect(LabelPos, size));
        label->setFont(titleFont());
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(FaceColor));
        label->setPalette(palette);
        label->setText(text);
        label->setTexture(texture);
    }
    // What the screen shows in the label's rectangle, parent included.
    QImage grab()
    {
        // The rectangle is in parent coordinates, but the image starts at the label's corner, so
        // tests add LabelPos only to look up stripes. One fixed format lets whole images and
        // single pixels be compared.
        return parent.grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

bool inside(const QImage &image, QPoint p) { return image.rect().contains(p); }

bool isFace(const QImage &plain, QPoint p)
{
    return inside(plain, p) && plain.pixel(p) == FaceColor;
}

int countFace(const QImage &plain)
{
    int count = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            count += isFace(plain, {x, y});
    return count;
}

QString describe(QPoint p, QRgb actual, QRgb expected)
{
    return QStringLiteral("at (%1, %2): #%3, expected #%4")
        .arg(p.x()).arg(p.y())
        .arg(actual & RGB_MASK, 6, 16, QLatin1Char('0'))
        .arg(expected & RGB_MASK, 6, 16, QLatin1Char('0'));
}

// The lettering as Qt draws it with its top-left corner at origin, on an
// image of the label's size: the oracle for where the face must land.
QImage referenceLettering(const QString &text, QSize size, QPoint origin)
{
    QFont font = titleFont();
    // Without smoothing each pixel is either the exact face colour or not, which isFace relies on.
    font.setStyleStrategy(QFont::NoAntialias);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(FaceColor));
    // drawText places the baseline, so the ascent is added to make origin the top-left corner.
    painter.drawText(origin + QPoint(0, QFontMetrics(font).ascent()), text);
    return image;
}

} // namespace

class TestTVrLabel : public QObject
{
    Q_OBJECT

private slots:
    void faceIsCentredByTheTextExtent_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("clamped");
        QTest::newRow("title") << TitleText << TitleSize << false;
        QTest::newRow("short text, tall label") << QStringLiteral("X6") << QSize(120, 40) << false;
        QTest::newRow("wider than the label") << TitleText << QSize(90, 25) << true;
    }

    void faceIsCentredByTheTextExtent()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(bool, clamped);
        const QFontMetrics metrics(titleFont());
        const int textWidth = metrics.horizontalAdvance(text);
        // Confirms that the font in use really makes the text overflow in the row that claims it,
        // and in no other.
        QCOMPARE(textWidth > size.width(), clamped);
        // Text that fits gets half of the leftover width, rounded down: 99 spare pixels put it at
        // 49. Text that does not fit starts at 2 and is cut on the right.
        const QPoint origin(clamped ? 2 : (size.width() - textWidth) / 2,
                            (size.height() - metrics.height()) / 2);

        Stage stage(text, size);
        const QImage plain = stage.grab();
        const QImage expected = referenceLettering(text, size, origin);
        // Two empty letterings would otherwise match and prove nothing.
        QVERIFY(countFace(expected) > 0);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                QVERIFY2(isFace(plain, {x, y}) == isFace(expected, {x, y}),
                         qPrintable(describe({x, y}, plain.pixel(x, y), expected.pixel(x, y))));
    }

    // Face over highlight over shadow, and the parent everywhere else.
    void raisedLayersSurroundTheFace_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::newRow("title") << TitleText << TitleSize;
        QTest::newRow("wider than the label") << TitleText << QSize(90, 25);
    }

    void raisedLayersSurroundTheFace()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        Stage stage(text, size);
        const QImage plain = stage.grab();
        const QPoint diagonal(1, 1);
        int shadows = 0;
        int highlights = 0;
        // Pixels on the outermost rows and columns are skipped below, because one diagonal
        // neighbour lies outside the grab and cannot be tested for face.
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QPoint p(x, y);
                QRgb expected = stripeAt(p + LabelPos);
                // Clipped lettering: the face beyond the edge is not seen.
                if (isFace(plain, p) || !inside(plain, p + diagonal) || !inside(plain, p - diagonal))
                    continue;
                // A face pixel to the lower right puts this one on the upper-left rim, which is
                // highlight. It is tested before the shadow because the highlight covers the
                // shadow where both apply.
                if (isFace(plain, p + diagonal)) {
                    expected = TVrLabel::HighlightColor;
                    ++highlights;
                } else if (isFace(plain, p - diagonal)) {
                    expected = TVrLabel::ShadowColor;
                    ++shadows;
                }
                QVERIFY2(plain.pixel(p) == expected, qPrintable(describe(p, plain.pixel(p), expected)));
            }
        }
        QVERIFY(shadows > 0);
        QVERIFY(highlights > 0);
    }

    void faceTakesTheStretchedTexture_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QImage>("texture");
        // 950 columns shrink to 283, so most are dropped, while 9 rows grow to 25.
        QTest::newRow("title, texture shrunk across") << TitleText << TitleSize << coordinateTexture(950, 9);
        QTest::newRow("title, texture repeated") << TitleText << TitleSize << coordinateTexture();
        QTest::newRow("wider than the label") << TitleText << QSize(90, 25) << coordinateTexture();
        QTest::newRow("tall label") << QStringLiteral("X6") << QSize(120, 40) << coordinateTexture(5, 60);
    }

    void faceTakesTheStretchedTexture()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(QImage, texture);
        const QImage plain = Stage(text, size).grab();
        const QImage textured = Stage(text, size, texture).grab();
        QVERIFY(countFace(plain) > 0);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QPoint p(x, y);
                // The texture may change face pixels only; shadow, highlight and parent must equal
                // the plain grab.
                const QRgb expected = isFace(plain, p) ? stretchedTexel(texture, size, p) : plain.pixel(p);
                QVERIFY2(textured.pixel(p) == expected, qPrintable(describe(p, textured.pixel(p), expected)));
            }
        }
    }

    void underlineRowIsTextured()
    {
        const QImage texture = coordinateTexture();
        const QImage plain = Stage().grab();
        const QImage textured = Stage(TitleText, TitleSize, texture).grab();
        const int textWidth = QFontMetrics(titleFont()).horizontalAdvance(TitleText);

        // The underline is the one face row that runs unbroken under the whole text.
        int underlineRow = -1;
        int runStart = 0;
        for (int y = 0; y < plain.height() && underlineRow < 0; ++y) {
            int run = 0;
            for (int x = 0; x < plain.width(); ++x) {
                // A gap restarts the count, so a row of separate letters does not add up to a full
                // run.
                run = isFace(plain, {x, y}) ? run + 1 : 0;
                // Accepts a run one pixel short of the text's advance; the loop further down
                // checks that same number of pixels.
                if (run >= textWidth - 1) {
                    underlineRow = y;
                    // x is the last pixel of the run so far: a run of 200 reaching x = 240 began
                    // at 41.
                    runStart = x - run + 1;
                    break;
                }
            }
        }
        QVERIFY2(underlineRow >= 0, "no underline in the face");
        for (int x = runStart; x < runStart + textWidth - 1; ++x) {
            const QPoint p(x, underlineRow);
            const QRgb expected = stretchedTexel(texture, TitleSize, p);
            QVERIFY2(textured.pixel(p) == expected, qPrintable(describe(p, textured.pixel(p), expected)));
        }
    }

    // The composed image is kept between paints, so each change must drop it:
    // after the change the label looks exactly like one built that way.
    void everyChangeIsDrawn_data()
    {
        QTest::addColumn<QImage>("texture");
        QTest::addColumn<std::function<void(TVrLabel *)>>("change");
        const QImage texture = coordinateTexture();
        QTest::newRow("text") << texture << std::function<void(TVrLabel *)>([](TVrLabel *label) {
            label->setText(QStringLiteral("X6"));
        });
        QTest::newRow("font") << texture << std::function<void(TVrLabel *)>([](TVrLabel *label) {
            label->setFont(QFont(QStringLiteral("Arial"), 9));
        });
        QTest::newRow("size") << texture << std::function<void(TVrLabel *)>([](TVrLabel *label) {
            label->resize(150, 30);
        });
        // The face colour only shows without a texture.
        QTest::newRow("palette") << QImage() << std::function<void(TVrLabel *)>([](TVrLabel *label) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(0, 200, 0));
            label->setPalette(palette);
        });
        QTest::newRow("texture") << texture << std::function<void(TVrLabel *)>([](TVrLabel *label) {
            label->setTexture(coordinateTexture(7, 3));
        });
    }

    void everyChangeIsDrawn()
    {
        QFETCH(QImage, texture);
        QFETCH(std::function<void(TVrLabel *)>, change);
        Stage changed(TitleText, TitleSize, texture);
        // Forces a paint so that the label holds a composed image before the change; without it
        // nothing stale could show up.
        const QImage before = changed.grab();
        change(changed.label);
        const QImage after = changed.grab();

        Stage fresh(TitleText, TitleSize, texture);
        change(fresh.label);
        QCOMPARE(after, fresh.grab());
        // Without this, a change with no visible effect would pass the comparison above.
        QVERIFY(after != before);
    }

    void settingTextRepaintsTheShownLabel()
    {
        Stage stage;
        stage.parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage.parent));
        int paints = 0;
        struct PaintCounter : QObject
        {
            int *count;
            explicit PaintCounter(int *c) : count(c) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                *count += event->type() == QEvent::Paint;
                // False lets the event go on to the label, so counting does not stop it from
                // painting.
                return false;
            }
        } counter(&paints);
        stage.label->installEventFilter(&counter);
        // Paints still pending from showing the window are handled here and then discarded by the
        // reset, so that the count that follows belongs to setText.
        QCoreApplication::processEvents();
        paints = 0;

        stage.label->setText(QStringLiteral("SIEMENS C6x"));
        QTRY_VERIFY(paints > 0);
        QCOMPARE(stage.grab(), Stage(QStringLiteral("SIEMENS C6x")).grab());
    }

    void accessibleNameIsTheText()
    {
        Stage stage;
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(stage.label);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), TitleText);
        // The same interface is asked again, so the name must follow the label's text and not stay
        // as it was when first queried.
        stage.label->setText(QStringLiteral("SIEMENS S6x"));
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("SIEMENS S6x"));
    }
};

QTEST_MAIN(TestTVrLabel)
#include "tst_tvrlabel.moc"
