// SPDX-License-Identifier: MIT
// At a scale factor of 2 (QT_SCALE_FACTOR, set before the application is
// made) the windows keep their logical geometry, the stretched picture takes
// one source pixel per device pixel, and the title lettering is drawn at
// device resolution rather than enlarged from a 1x image.
#include "HiDpiRun.h"
#include "WindowFixture.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/controls/TbsSkinButton.h"
#include "ui/CataloguePicture.h"

#include <QSet>
#include <QTest>

namespace {

using HiDpi::ScaleFactor;
using HiDpi::deviceGrab;

constexpr QRgb UnusedBackground = 0xffff00ff;

QImage nearest(const QImage &image, QSize size)
{
    return image.convertToFormat(QImage::Format_RGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Aligned 2 x 2 blocks whose pixels are not all alike: an image enlarged
// from half the resolution has none.
int finerThanLogicalPixels(const QImage &image)
{
    int blocks = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                || image.pixel(x + 1, y + 1) != corner)
                ++blocks;
        }
    }
    return blocks;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), qreal(ScaleFactor));
    }
    void init() { m_fixture = std::make_unique<WindowFixture>(); }
    void cleanup() { m_fixture.reset(); }

    void windowsKeepTheirLogicalGeometry()
    {
        QCOMPARE(Form1->frameGeometry(), QRect(207, 152, 455, 345));
        QCOMPARE(Form1->Image1->geometry(), QRect(4, 5, 271, 157));
        QCOMPARE(Form1->VrLabel1->geometry(), QRect(79, 1, 283, 25));
        WindowFixture::choose(QStringLiteral("SL65"));
        WindowFixture::clickMainPicture();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QCOMPARE(Form2->Image1->size(), QSize(242, 281));
        QTest::mouseClick(Form1->bsSkinButton1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->geometry(), QRect(345, 289, 334, 190));
    }

    void stretchedPictureTakesOneSourcePixelPerDevicePixel_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("C65, shrunk") << "C65";
        QTest::newRow("SL65, grown across") << "SL65";
        QTest::newRow("X65-Cable, a bitmap") << "X65-Cable";
    }

    void stretchedPictureTakesOneSourcePixelPerDevicePixel()
    {
        QFETCH(QString, text);
        WindowFixture::choose(text);
        const QImage source = WindowFixture::decoded(WindowFixture::entry(text).testPoint);
        const QImage grabbed = deviceGrab(Form1->Image1);
        const QSize device = Form1->Image1->size() * ScaleFactor;
        QCOMPARE(grabbed.size(), device);
        QCOMPARE(grabbed, nearest(source, device));
        // Not the 1x picture enlarged: that would lose every other source row.
        QVERIFY(grabbed != nearest(nearest(source, Form1->Image1->size()), device));
    }

    // At natural size the preview shows each picture pixel as a 2 x 2 block.
    void previewRepeatsEachPixelOnTheDevice()
    {
        WindowFixture::choose(QStringLiteral("SL65"));
        WindowFixture::clickMainPicture();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        const QImage source = WindowFixture::decoded(WindowFixture::entry(QStringLiteral("SL65")).testPoint);
        QCOMPARE(deviceGrab(Form2->Image1), nearest(source, source.size() * ScaleFactor));
    }

    void titleLetteringIsDrawnAtDeviceResolution()
    {
        // The main window's title label, copied onto a parent of one colour
        // that no layer uses, so every pixel says where it came from.
        WindowFixture::choose(QStringLiteral("CX75"));
        QWidget parent;
        QPalette plain = parent.palette();
        plain.setColor(QPalette::Window, QColor(UnusedBackground));
        parent.setPalette(plain);
        parent.setAutoFillBackground(true);
        TVrLabel *label = new TVrLabel(&parent);
        label->setGeometry(Form1->VrLabel1->geometry());
        label->setFont(Form1->VrLabel1->font());
        label->setPalette(Form1->VrLabel1->palette());
        label->setTexture(pictureOf(Catalogue::decoration(Catalogue::Decoration::TitleTexture)).image());
        label->setText(Form1->VrLabel1->text());
        parent.resize(label->geometry().bottomRight().x() + 1, label->geometry().bottom() + 1);

        QImage grabbed = parent.grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        grabbed.setDevicePixelRatio(1);
        QCOMPARE(grabbed.size(), label->size() * ScaleFactor);
        const QRgb background = UnusedBackground;

        QVERIFY2(finerThanLogicalPixels(grabbed) > 0, "the lettering was enlarged from a 1x image");

        // No smoothing: every pixel is background, shadow, highlight or a
        // texture pixel (the face shows the texture, stretched to the device).
        const QImage texture = nearest(
            pictureOf(Catalogue::decoration(Catalogue::Decoration::TitleTexture)).image(), grabbed.size());
        QSet<QRgb> allowed{background, TVrLabel::ShadowColor, TVrLabel::HighlightColor};
        for (int y = 0; y < grabbed.height(); ++y) {
            for (int x = 0; x < grabbed.width(); ++x) {
                const QRgb pixel = grabbed.pixel(x, y);
                if (!allowed.contains(pixel) && pixel != texture.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("blended pixel %1 at %2,%3").arg(pixel, 8, 16).arg(x).arg(y)));
            }
        }

        // The lettering spans the text's logical width, in device pixels.
        int left = grabbed.width();
        int right = -1;
        for (int y = 0; y < grabbed.height(); ++y) {
            for (int x = 0; x < grabbed.width(); ++x) {
                if (grabbed.pixel(x, y) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QFont lettering = label->font();
        lettering.setStyleStrategy(QFont::NoAntialias);
        const int advance = QFontMetrics(lettering).horizontalAdvance(label->text());
        const int raisedEdges = 2 * ScaleFactor;
        QVERIFY2(std::abs((right - left + 1) - advance * ScaleFactor) <= 2 * raisedEdges + ScaleFactor,
                 qPrintable(QStringLiteral("lettering %1 device px wide, text %2 logical").arg(right - left + 1).arg(advance)));
    }

private:
    std::unique_ptr<WindowFixture> m_fixture;
};

int main(int argc, char *argv[])
{
    return HiDpi::run<TestHiDpi>(argc, argv);
}

#include "tst_hidpi.moc"
