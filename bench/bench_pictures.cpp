// SPDX-License-Identifier: MIT
// Decode and draw figures for the built-in pictures.
#include "catalogue/Catalogue.h"
#include "toolkit/pictures/JpegDecoder.h"
#include "toolkit/pictures/Picture.h"
#include "toolkit/pictures/PictureDecoder.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// The screen the preview opens on: a larger picture is shown clipped to it.
const QSize ScreenSize(1024, 768);
// Where the preview draws its picture: the panel's place plus the picture's.
const QPoint PreviewPicturePlace(16, 29);

// JPEGs through our libjpeg-turbo decoder, the bitmaps through the picture
// decoder that a picture area uses for them.
void decodePicture(benchmark::State &state, QByteArrayView bytes, bool jpeg)
{
    const auto decode = [jpeg](QByteArrayView data) {
        return jpeg ? JpegDecoder::decode(data) : PictureDecoder::decode(data);
    };
    for (auto _ : state) {
        QImage image = decode(bytes);
        benchmark::DoNotOptimize(image.constBits());
    }
    const QImage image = decode(bytes);
    state.counters["Mpixels/s"] = benchmark::Counter(
        double(image.width()) * image.height() / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

// The main window's picture area: the whole picture stretched to 271 x 157
// by nearest-pixel sampling, onto an off-screen surface like the backing store.
void drawScaled(benchmark::State &state, const PictureAsset &asset)
{
    const QImage image = Picture(asset.bytes, asset.naturalSize).image();
    QImage target(271, 157, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(target.rect(), image);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

// The preview's picture at natural size, already decoded, onto a surface the
// size of the screen: what opening the preview must draw.
void drawNatural(benchmark::State &state, const PictureAsset &asset)
{
    const QImage image = Picture(asset.bytes, asset.naturalSize).image();
    QImage target(ScreenSize, QImage::Format_RGB32);
    target.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&target);
        painter.drawImage(PreviewPicturePlace, image);
        painter.end();
        benchmark::DoNotOptimize(target.constBits());
    }
}

void registerAll()
{
    const PictureAsset *largest = nullptr;
    // The bitmap identification pictures are all 139 x 184 at 24 bits: the
    // first one stands for them all.
    bool bitmapIdentificationTimed = false;
    for (const ModelEntry &entry : Catalogue::entries()) {
        for (const PictureAsset *asset : {&entry.testPoint, &entry.identification}) {
            const bool jpeg = PictureDecoder::sniff(asset->bytes) == PictureDecoder::Format::Jpeg;
            if (!jpeg && asset != &entry.testPoint) {
                if (bitmapIdentificationTimed)
                    continue;
                bitmapIdentificationTimed = true;
            }
            const QByteArrayView bytes = asset->bytes;
            const std::string name = "decode/" + entry.text.toStdString()
                                     + (asset == &entry.testPoint ? "/test-point" : "/identification");
            benchmark::RegisterBenchmark(name.c_str(), [bytes, jpeg](benchmark::State &s) { decodePicture(s, bytes, jpeg); })
                ->Unit(benchmark::kMillisecond);
            const auto area = [](const PictureAsset *a) { return a->naturalSize.width() * a->naturalSize.height(); };
            if (asset == &entry.testPoint && (!largest || area(asset) > area(largest)))
                largest = asset;
        }
    }
    const PictureAsset &banner = Catalogue::decoration(Catalogue::Decoration::Banner);
    benchmark::RegisterBenchmark("decode/banner", [&banner](benchmark::State &s) { decodePicture(s, banner.bytes, true); })
        ->Unit(benchmark::kMillisecond);
    const PictureAsset &texture = Catalogue::decoration(Catalogue::Decoration::TitleTexture);
    benchmark::RegisterBenchmark("decode/title-texture", [&texture](benchmark::State &s) { decodePicture(s, texture.bytes, false); })
        ->Unit(benchmark::kMillisecond);
    if (largest) {
        benchmark::RegisterBenchmark("draw-scaled/largest-test-point",
                                     [largest](benchmark::State &s) { drawScaled(s, *largest); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("draw-natural/largest-test-point",
                                     [largest](benchmark::State &s) { drawNatural(s, *largest); })
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv); // QPainter's raster engine needs no display
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
