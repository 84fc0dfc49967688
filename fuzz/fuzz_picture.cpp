// SPDX-License-Identifier: MIT
// libFuzzer target over the one picture decoding entry point: whatever the
// bytes, decoding must return (an image or an error), never crash, hang or
// abort; at full size and reduced, for JPEG (with its EXIF orientation and
// its four-ink kinds), BMP, PNG and ICO alike.
#include "toolkit/pictures/PictureDecoder.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

namespace {

// The icon path picks an image by area; the sizes the program asks for and
// a degenerate one.
constexpr QSize IconAreas[] = {{16, 16}, {32, 32}, {0, 0}};

// A reduced decode is asked for the main window's picture area, at device
// pixel ratios 1 and 2, and for a tiny one.
constexpr QSize ReducedAreas[] = {{271, 157}, {542, 314}, {1, 1}};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Qt's image readers (the ICO one is a plugin) want an application object.
    static QGuiApplication app(*argc, *argv);
    // Readers warn about every bad offset; at thousands of inputs a second
    // that drowns libFuzzer's own report.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const QImage image = PictureDecoder::decode(bytes, &error);
    if (image.isNull() == error.isEmpty())
        __builtin_trap(); // a result is either an image or an error, never both or neither

    if (!image.isNull()) {
        const QSize upright = image.size();
        for (const QSize area : ReducedAreas) {
            const QImage reduced = PictureDecoder::decodeReduced(bytes, area, &error);
            // Never larger than the picture; as large as the area where it can be.
            if (reduced.width() > upright.width() || reduced.height() > upright.height())
                __builtin_trap();
            if (!reduced.isNull() && reduced.size() != upright
                && (reduced.width() < area.width() || reduced.height() < area.height()))
                __builtin_trap();
        }
    }

    if (PictureDecoder::sniff(bytes) == PictureDecoder::Format::Ico) {
        for (const QSize area : IconAreas)
            (void)PictureDecoder::decodeIconFitting(bytes, area, &error);
    }
    return 0;
}
