// SPDX-License-Identifier: MIT
// Run by the build over every picture that is compiled in: decodes each one
// completely with the program's own decoders and writes the table of their
// upright sizes; or, for the first picture that cannot be shown, says
// "FILE: REASON" and fails, so a damaged picture never reaches the program.
// It only reads the pictures.
//
// For a JPEG photograph it also decodes the reduced copies (1/2, 1/4, 1/8)
// that are no photographs themselves, as the program would decode them to
// draw it small, so the program has them ready instead of decoding the
// whole photograph for the main window: their pixels go into one file that
// the binary carries as it is, and a table says where each one starts.
//
//   picturecheck FOLDER PICTURE...
// writes FOLDER/catalogue/PictureSizes.h, FOLDER/reduced.bin and
// FOLDER/PictureReduced.cpp (which carries reduced.bin into the binary).
#include "toolkit/pictures/JpegDecoder.h"
#include "toolkit/pictures/PictureDecoder.h"
#include "toolkit/pictures/PictureMemory.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

// Why the picture cannot be built in, or empty when it can; its size then.
QString check(const QByteArray &bytes, QSize &size)
{
    if (bytes.isEmpty())
        return QStringLiteral("the file is empty");
    if (PictureDecoder::sniff(bytes) == PictureDecoder::Format::Unknown)
        return QStringLiteral("not a JPEG, PNG, BMP or icon file");
    QString error;
    const QImage image = PictureDecoder::decode(bytes, &error);
    if (image.isNull()) {
        if (error == QLatin1String("picture too large"))
            return QStringLiteral("larger than the program takes: at most %1 million pixels")
                .arg(PictureMemory::MaxPictureBytes / 4 / 1'000'000);
        return error.isEmpty() ? QStringLiteral("cannot be decoded") : error;
    }
    size = image.size();
    return {};
}

// The reduced copies of a JPEG photograph of upright size `natural` that are
// no photographs themselves, largest first.
QList<QImage> reducedCopies(const QByteArray &bytes, QSize natural)
{
    QList<QImage> copies;
    if (PictureDecoder::sniff(bytes) != PictureDecoder::Format::Jpeg
        || !PictureMemory::isPhotographSize(natural))
        return copies;
    for (int denominator : {2, 4, 8}) {
        const QSize size((natural.width() + denominator - 1) / denominator,
                         (natural.height() + denominator - 1) / denominator);
        if (PictureMemory::isPhotographSize(size))
            continue;
        QImage copy = JpegDecoder::decodeReduced(bytes, size);
        if (copy.size() == size && copy.format() == QImage::Format_RGB32)
            copies.append(copy);
    }
    return copies;
}

// Writes `bytes` to `path` unless it holds them already, so an unchanged
// output rebuilds nothing.
bool writeIfChanged(const QString &path, const QByteArray &bytes)
{
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes)
        return true;
    existing.close();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(out.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt's icon reader is a plugin, found through the application.
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: picturecheck FOLDER PICTURE...\n");
        return 2;
    }

    QByteArray rows;
    QByteArray reducedRows;
    QByteArray pixels;
    int reducedCount = 0;
    for (const QString &path : arguments.mid(2)) {
        QFile file(path);
        QByteArray bytes;
        QString problem;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        else
            problem = file.errorString();
        QSize size;
        if (problem.isEmpty())
            problem = check(bytes, size);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(problem));
            return 1;
        }
        const QString name = QFileInfo(path).fileName();
        rows += QStringLiteral("    {\"%1\", %2, %3},\n").arg(name).arg(size.width()).arg(size.height()).toUtf8();
        for (const QImage &copy : reducedCopies(bytes, size)) {
            reducedRows += QStringLiteral("    Reduced{\"%1\", %2, %3, %4},\n")
                               .arg(name)
                               .arg(copy.width())
                               .arg(copy.height())
                               .arg(pixels.size())
                               .toUtf8();
            pixels.append(reinterpret_cast<const char *>(copy.constBits()), copy.sizeInBytes());
            ++reducedCount;
        }
    }

    const QByteArray text = "// Made by the build from the pictures themselves (picturecheck), upright.\n"
                            "#pragma once\n"
                            "\n"
                            "#include <array>\n"
                            "\n"
                            "namespace PictureSizes {\n"
                            "\n"
                            "struct Row\n"
                            "{\n"
                            "    const char *file;\n"
                            "    int width;\n"
                            "    int height;\n"
                            "};\n"
                            "\n"
                            "inline constexpr Row Rows[] = {\n"
                            + rows
                            + "};\n"
                              "\n"
                              "// Photographs decoded reduced, in Format_RGB32 rows without padding,\n"
                              "// at `offset` in ReducedPixels.\n"
                              "struct Reduced\n"
                              "{\n"
                              "    const char *file;\n"
                              "    int width;\n"
                              "    int height;\n"
                              "    long long offset;\n"
                              "};\n"
                              "\n"
                              "inline constexpr std::array<Reduced, "
                            + QByteArray::number(reducedCount) + "> ReducedRows{{\n" + reducedRows
                            + "}};\n"
                              "\n"
                              "extern \"C\" const unsigned char quorvik_reduced_pixels[];\n"
                              "inline const unsigned char *const ReducedPixels = quorvik_reduced_pixels;\n"
                              "\n"
                              "} // namespace PictureSizes\n";

    const QDir folder(arguments.at(1));
    folder.mkpath(QStringLiteral("catalogue"));
    const QString blob = folder.absoluteFilePath(QStringLiteral("reduced.bin"));
    // The pixels go in as they are, without passing through the compiler;
    // the source names them by their digest, so it changes when they do.
    const QByteArray carrier = "// Made by the build (picturecheck): the reduced photographs' pixels.\n"
                               "// " + QCryptographicHash::hash(pixels, QCryptographicHash::Sha256).toHex()
                               + "\n"
                                 "__asm__(\".section .rodata\\n\"\n"
                                 "        \".balign 64\\n\"\n"
                                 "        \".globl quorvik_reduced_pixels\\n\"\n"
                                 "        \"quorvik_reduced_pixels:\\n\"\n"
                                 "        \".incbin \\\"" + blob.toUtf8() + "\\\"\\n\"\n"
                                 "        \".byte 0\\n\"\n"
                                 "        \".previous\\n\");\n";
    const bool written = writeIfChanged(blob, pixels)
                         && writeIfChanged(folder.absoluteFilePath(QStringLiteral("PictureReduced.cpp")), carrier)
                         && writeIfChanged(folder.absoluteFilePath(QStringLiteral("catalogue/PictureSizes.h")), text);
    return written ? 0 : 1;
}
