// Decode and draw figures for the built-in pictures.
#include "catalogue/Catalogue.h"
#include "toolkit/JpegDecoder.h"
#include "toolkit/Picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

void decodeJpeg(benchmark::State &state, QByteArrayView bytes)
{
    for (auto _ : state) {
        QImage image = JpegDecoder::decode(bytes);
        benchmark::DoNotOptimize(image.constBits());
    }
    const QImage image = JpegDecoder::decode(bytes);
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

void registerAll()
{
    const PictureAsset *largest = nullptr;
    for (const ModelEntry &entry : Catalogue::entries()) {
        for (const PictureAsset *asset : {&entry.testPoint, &entry.identification}) {
            if (asset->format != PictureAsset::Format::Jpeg)
                continue;
            const QByteArrayView bytes = asset->bytes;
            const std::string name = "decode/" + entry.text.toStdString()
                                     + (asset == &entry.testPoint ? "/test-point" : "/identification");
            benchmark::RegisterBenchmark(name.c_str(), [bytes](benchmark::State &s) { decodeJpeg(s, bytes); })
                ->Unit(benchmark::kMillisecond);
            const auto area = [](const PictureAsset *a) { return a->naturalSize.width() * a->naturalSize.height(); };
            if (asset == &entry.testPoint && (!largest || area(asset) > area(largest)))
                largest = asset;
        }
    }
    const PictureAsset &banner = Catalogue::decoration(Catalogue::Decoration::Banner);
    benchmark::RegisterBenchmark("decode/banner", [&banner](benchmark::State &s) { decodeJpeg(s, banner.bytes); })
        ->Unit(benchmark::kMillisecond);
    if (largest) {
        benchmark::RegisterBenchmark("draw-scaled/largest-test-point",
                                     [largest](benchmark::State &s) { drawScaled(s, *largest); })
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
