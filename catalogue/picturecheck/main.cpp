// SPDX-License-Identifier: MIT
// Run by the build over every picture that is compiled in: decodes each one
// completely with the program's own decoders and writes the table of their
// upright sizes; or, for the first picture that cannot be shown, says
// "FILE: REASON" and fails, so a damaged picture never reaches the program.
// It only reads the pictures.
//   picturecheck OUTPUT.h PICTURE...
#include "toolkit/pictures/PictureDecoder.h"
#include "toolkit/pictures/PictureMemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {

// Why the picture cannot be built in, or empty when it can; its size then.
QString check(const QString &path, QSize &size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    const QByteArray bytes = file.readAll();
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

} // namespace

int main(int argc, char *argv[])
{
    // Qt's icon reader is a plugin, found through the application.
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: picturecheck OUTPUT.h PICTURE...\n");
        return 2;
    }

    QByteArray rows;
    for (const QString &path : arguments.mid(2)) {
        QSize size;
        const QString problem = check(path, size);
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(problem));
            return 1;
        }
        rows += QStringLiteral("    {\"%1\", %2, %3},\n")
                    .arg(QFileInfo(path).fileName())
                    .arg(size.width())
                    .arg(size.height())
                    .toUtf8();
    }

    const QByteArray text = "// Made by the build from the pictures themselves (picturecheck), upright.\n"
                            "#pragma once\n"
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
                            + rows + "};\n\n} // namespace PictureSizes\n";

    // Written only when it changes, so an unchanged table recompiles nothing.
    const QString output = arguments.at(1);
    QFile existing(output);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == text)
        return 0;
    existing.close();
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(output), qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
