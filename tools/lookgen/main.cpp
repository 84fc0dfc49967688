// SPDX-License-Identifier: MIT
// lookgen: draws the pictures of the stored look and writes them with the
// look's description into the folder given on the command line.
//   lookgen ui/look/skin
#include "Description.h"
#include "LookParts.h"

#include "toolkit/look/SkinKeys.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QtEndian>

#include <cstdio>

namespace {

// A 32-bit bitmap with straight alpha (BITMAPV4HEADER, bit fields for the
// usual BGRA layout): the program's own bitmap decoder reads it at start-up
// without any image reader, and other tools show it with its transparency.
QByteArray bitmapWithAlpha(const QImage &picture)
{
    constexpr int FileHeaderSize = 14;
    constexpr int InfoHeaderSize = 108;
    constexpr quint32 BitFields = 3;
    constexpr int DotsPerMeter = 3780; // 96 dpi
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int rowBytes = image.width() * 4;
    const int pixelBytes = rowBytes * image.height();

    QByteArray bytes(FileHeaderSize + InfoHeaderSize + pixelBytes, '\0');
    auto *at = reinterpret_cast<uchar *>(bytes.data());
    auto put16 = [&](int offset, quint16 value) { qToLittleEndian(value, at + offset); };
    auto put32 = [&](int offset, quint32 value) { qToLittleEndian(value, at + offset); };
    at[0] = 'B';
    at[1] = 'M';
    put32(2, quint32(bytes.size()));
    put32(10, FileHeaderSize + InfoHeaderSize);
    const int info = FileHeaderSize;
    put32(info, InfoHeaderSize);
    put32(info + 4, quint32(image.width()));
    put32(info + 8, quint32(image.height())); // bottom row first
    put16(info + 12, 1);
    put16(info + 14, 32);
    put32(info + 16, BitFields);
    put32(info + 20, quint32(pixelBytes));
    put32(info + 24, DotsPerMeter);
    put32(info + 28, DotsPerMeter);
    put32(info + 40, 0x00FF0000u); // red
    put32(info + 44, 0x0000FF00u); // green
    put32(info + 48, 0x000000FFu); // blue
    put32(info + 52, 0xFF000000u); // alpha
    put32(info + 56, 0x57696E20u); // "Win ": the sRGB colour space
    uchar *pixels = at + FileHeaderSize + InfoHeaderSize;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(image.height() - 1 - y));
        for (int x = 0; x < image.width(); ++x)
            qToLittleEndian(quint32(row[x]), pixels + y * rowBytes + 4 * x);
    }
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    // Pictures are set pixel by pixel, so no GUI platform is needed.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lookgen <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const QList<LookParts::Sheet> sheets = LookParts::sheets();
    QString error;
    const QByteArray description = Description::write(sheets, &error);
    if (description.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    for (const LookParts::Sheet &sheet : sheets) {
        if (!writeFile(folder.filePath(sheet.file), bitmapWithAlpha(sheet.image))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sheet.file));
            return 1;
        }
    }
    if (!writeFile(folder.filePath(SkinKeys::DescriptionFile), description)) {
        std::fprintf(stderr, "cannot write skin.ini\n");
        return 1;
    }
    return 0;
}
