// SPDX-License-Identifier: MIT
// Makes a photograph-sized JPEG from a picture, as a phone saves one: scaled
// to WIDTH x HEIGHT (upright), stored on its side with EXIF orientation 6
// (turn a quarter clockwise to show), progressive, 4:2:0, quality 90.
//   photo_jpeg IN OUT WIDTH HEIGHT
#include <QCoreApplication>
#include <QImage>
#include <QTransform>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

int main(int argc, char *argv[])
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: photo_jpeg IN OUT WIDTH HEIGHT\n");
        return 2;
    }
    QCoreApplication app(argc, argv); // Qt's JPEG reader is a plugin
    const QImage upright = QImage(QString::fromLocal8Bit(argv[1]))
                               .scaled(std::atoi(argv[3]), std::atoi(argv[4]), Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    if (upright.isNull()) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    const QImage stored = upright.transformed(QTransform().rotate(-90)).convertToFormat(QImage::Format_RGB888);

    std::FILE *out = std::fopen(argv[2], "wb");
    if (!out) {
        std::perror(argv[2]);
        return 1;
    }
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, out);
    cinfo.image_width = JDIMENSION(stored.width());
    cinfo.image_height = JDIMENSION(stored.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // EXIF: a little-endian TIFF directory with the orientation alone.
    static const JOCTET Exif[] = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 0x2A, 0, 8, 0, 0, 0, 1, 0,
                                  0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
    jpeg_write_marker(&cinfo, JPEG_APP0 + 1, Exif, sizeof Exif);
    while (cinfo.next_scanline < cinfo.image_height) {
        auto row = const_cast<JSAMPROW>(stored.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return std::fclose(out) == 0 ? 0 : 1;
}
