// SPDX-License-Identifier: MIT
// Prints each built-in picture's size as the catalogue has it, beside the
// size Qt's reader finds in the same bytes, turned upright as their EXIF
// orientation says:
//   TEXT test-point|identification WxH read WxH
#include "catalogue/Catalogue.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include <cstdio>

namespace {

QSize readSize(const PictureAsset &asset)
{
    QByteArray bytes = QByteArray::fromRawData(asset.bytes.data(), asset.bytes.size());
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read().size();
}

void print(const ModelEntry &entry, const char *role, const PictureAsset &asset)
{
    const QSize read = readSize(asset);
    std::printf("%s %s %dx%d read %dx%d\n", entry.text.constData(), role, asset.naturalSize.width(),
                asset.naturalSize.height(), read.width(), read.height());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    for (const ModelEntry &entry : Catalogue::entries()) {
        print(entry, "test-point", entry.testPoint);
        print(entry, "identification", entry.identification);
    }
    return 0;
}
