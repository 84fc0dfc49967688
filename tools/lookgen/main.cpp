// SPDX-License-Identifier: MIT
// lookgen: draws the pictures of the stored look and writes them with the
// look's description into the folder given on the command line.
//   lookgen app/look/skin
#include "Description.h"
#include "LookParts.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>

#include <cstdio>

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
    constexpr int DotsPerMeter = 3780;   // 96 dpi, fixed so reruns give identical files
    for (const LookParts::Sheet &sheet : sheets) {
        QImage image = sheet.image;
        image.setDotsPerMeterX(DotsPerMeter);
        image.setDotsPerMeterY(DotsPerMeter);
        if (!image.save(folder.filePath(sheet.file), "PNG", 9)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(sheet.file));
            return 1;
        }
    }
    QFile description(folder.filePath(QStringLiteral("skin.ini")));
    if (!description.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || description.write(Description::write(sheets)) < 0) {
        std::fprintf(stderr, "cannot write skin.ini\n");
        return 1;
    }
    return 0;
}
