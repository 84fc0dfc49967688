// SPDX-License-Identifier: MIT
// The switch and preview anchor: what a plain Qt Widgets program does for
// the same job, with none of the viewer's code. A combo box of the same
// entries; choosing one decodes its two pictures (libjpeg for JPEG, Qt's
// reader for BMP), draws the test-point picture stretched to the main
// window's picture area by nearest-pixel sampling and the identification
// picture beside the list; a click on the picture opens a new window with the
// same decoded picture at its natural size (larger than the screen for the
// largest pictures, as a plain program would leave it).
// Only the catalogue's table is borrowed, for the very same bytes.
#include "catalogue/Catalogue.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <jpeglib.h>

namespace {

// The viewer's window and the places of its selector and two pictures, so
// the probe's keys and click land alike in both programs.
const QRect WindowGeometry(207, 152, 455, 345);
const QRect SelectorGeometry(12, 61, 129, 22);
const QRect IdentificationGeometry(14, 92, 139, 184);
const QRect PictureGeometry(170, 40, 271, 157);

// libjpeg's own error handling (print and exit) is enough here: the bytes
// are built in and known good.
QImage decodeJpeg(QByteArrayView bytes)
{
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(bytes.data()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&cinfo);
    QImage image(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB32);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

QImage decode(const PictureAsset &asset)
{
    // A JPEG file starts with its start-of-image marker.
    if (asset.bytes.size() >= 2 && uchar(asset.bytes[0]) == 0xFF && uchar(asset.bytes[1]) == 0xD8)
        return decodeJpeg(asset.bytes);
    QByteArray bytes = QByteArray::fromRawData(asset.bytes.data(), asset.bytes.size());
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "bmp");
    return reader.read();
}

class PictureView : public QWidget
{
public:
    using QWidget::QWidget;

    void setImage(const QImage &image)
    {
        m_image = image;
        update();
    }
    const QImage &image() const { return m_image; }

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), m_image);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (onClick && rect().contains(event->position().toPoint()))
            onClick();
    }

private:
    QImage m_image;
};

void openPreview(const QImage &image, const QScreen *screen)
{
    auto *window = new PictureView;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("Preview"));
    window->setImage(image);
    window->onClick = [window] { window->close(); };
    window->setGeometry(QRect(screen->availableGeometry().topLeft(), image.size()));
    window->show();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare pictures"));

    auto *label = new QLabel(QStringLiteral("Select Model :"), &window);
    label->move(12, 40);
    auto *selector = new QComboBox(&window);
    selector->addItems(Catalogue::texts());
    selector->setCurrentIndex(-1);
    selector->setGeometry(SelectorGeometry);
    auto *identification = new PictureView(&window);
    identification->setGeometry(IdentificationGeometry);
    auto *picture = new PictureView(&window);
    picture->setGeometry(PictureGeometry);
    picture->onClick = [picture, &window] { openPreview(picture->image(), window.screen()); };

    QObject::connect(selector, &QComboBox::currentIndexChanged, [=](int index) {
        if (index < 0)
            return;
        const ModelEntry &entry = Catalogue::entries()[size_t(index)];
        picture->setImage(decode(entry.testPoint));
        identification->setImage(decode(entry.identification));
    });

    window.setGeometry(WindowGeometry);
    selector->setFocus();
    window.show();
    return app.exec();
}
