// SPDX-License-Identifier: MIT
// Build-time helper: writes a PNG icon's pixels as raw premultiplied ARGB32
// words in the build machine's byte order, for the program to wrap in a
// QImage without decoding. Qt's image reader costs several milliseconds on
// its first use (it surveys the image format plugins), more than the program
// can spend on its icon at start-up.
// Usage: iconpack IN.png OUT.argb
#include <QSaveFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: iconpack IN.png OUT.argb\n");
        return 2;
    }
    const QImage icon = QImage(QString::fromLocal8Bit(argv[1]))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (icon.isNull() || icon.width() != icon.height()) {
        std::fprintf(stderr, "iconpack: %s is no square picture\n", argv[1]);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "iconpack: cannot write %s\n", argv[2]);
        return 1;
    }
    for (int y = 0; y < icon.height(); ++y) {
        const auto row = reinterpret_cast<const char *>(icon.constScanLine(y));
        if (out.write(row, qsizetype(icon.width()) * 4) != qsizetype(icon.width()) * 4)
            return 1;
    }
    return out.commit() ? 0 : 1;
}
