// SPDX-License-Identifier: MIT
// assetgen: draws the program's built-in pictures and writes them, encoded
// as the catalogue embeds them, into the folder given on the command line.
//   assetgen catalogue/assets
#include "Boards.h"
#include "Decorations.h"
#include "Handsets.h"
#include "Icons.h"
#include "Quantize.h"
#include "Schematics.h"
#include "Writers.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <functional>

namespace {

constexpr int PaletteSize = 256;

struct Output
{
    const char *file;
    std::function<QByteArray()> encode;
};

QByteArray boardJpeg(const char *model)
{
    return Writers::jpeg(Boards::testPoint(QLatin1String(model)));
}

QByteArray handsetBmp(const char *model)
{
    return Writers::bmp24(Handsets::identification(QLatin1String(model)));
}

QList<Output> outputs()
{
    return {
        {"a60.jpg", [] { return boardJpeg("A60"); }},
        {"a65.jpg", [] { return boardJpeg("A65"); }},
        {"a70.jpg", [] { return boardJpeg("A70"); }},
        {"c65.jpg", [] { return boardJpeg("C65"); }},
        {"cf62.jpg", [] { return boardJpeg("CF62"); }},
        {"cx65.jpg", [] { return boardJpeg("CX65"); }},
        {"cx75.jpg", [] { return boardJpeg("CX75"); }},
        {"sl65.jpg", [] { return boardJpeg("SL65"); }},
        {"cfx65cable.bmp", [] { return Writers::bmp8(Quantize::toIndexed(Schematics::connectorCable(), PaletteSize)); }},
        {"x65cable.bmp", [] { return Writers::bmp8(Quantize::toIndexed(Schematics::usbCable(), PaletteSize)); }},
        {"ida60.bmp", [] { return handsetBmp("A60"); }},
        {"ida65.bmp", [] { return handsetBmp("A65"); }},
        {"ida70.bmp", [] { return handsetBmp("A70"); }},
        {"idc65.bmp", [] { return handsetBmp("C65"); }},
        {"idcf62.bmp", [] { return handsetBmp("CF62"); }},
        {"idcx65.bmp", [] { return handsetBmp("CX65"); }},
        {"idcx75.bmp", [] { return handsetBmp("CX75"); }},
        {"idsl65.bmp", [] { return handsetBmp("SL65"); }},
        {"idcfx65.bmp", [] { return handsetBmp("CFX65"); }},
        {"idx65usb.jpg", [] { return Writers::jpeg(Handsets::usbPlug()); }},
        {"banner.jpg", [] { return Writers::jpeg(Decorations::banner(), Writers::DefaultJpegQuality, true); }},
        {"texture.bmp", [] { return Writers::bmp24(Decorations::titleTexture()); }},
        {"messenger1.ico", [] { return Writers::ico(Icons::firstMessenger(), Icons::FlattenOnto); }},
        {"messenger2.ico", [] { return Writers::ico(Icons::secondMessenger(), Icons::FlattenOnto); }},
    };
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs a platform; no display is wanted.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: assetgen <output folder>\n"
                             "Draws the built-in pictures and writes them into the folder.\n");
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.exists()) {
        std::fprintf(stderr, "assetgen: no such folder: %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (const Output &output : outputs()) {
        const QString path = folder.filePath(QLatin1String(output.file));
        const QByteArray bytes = output.encode();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%-16s %8lld bytes\n", output.file, static_cast<long long>(bytes.size()));
    }
    return 0;
}
