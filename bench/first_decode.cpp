// SPDX-License-Identifier: MIT
// The first decode of one built-in picture in a fresh process, where the
// warm loop of bench_pictures hides one-time costs (reader lookup, first
// touches of fresh memory). Run it once per process:
//   first_decode X65-Cable            the entry's test-point picture
//   first_decode A60 identification   the entry's identification picture
#include "catalogue/Catalogue.h"
#include "toolkit/pictures/PictureDecoder.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

double decodeMilliseconds(QByteArrayView bytes, bool *ok)
{
    const auto start = std::chrono::steady_clock::now();
    const QImage image = PictureDecoder::decode(bytes);
    const auto end = std::chrono::steady_clock::now();
    *ok = !image.isNull();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_decode ENTRY [identification]\n");
        return 2;
    }
    const ModelEntry *entry = Catalogue::findByText(argv[1]);
    if (!entry) {
        std::fprintf(stderr, "no entry %s\n", argv[1]);
        return 2;
    }
    const bool identification = argc > 2 && std::strcmp(argv[2], "identification") == 0;
    const QByteArrayView bytes = identification ? entry->identification.bytes : entry->testPoint.bytes;

    bool firstOk = false;
    bool secondOk = false;
    const double first = decodeMilliseconds(bytes, &firstOk);
    const double second = decodeMilliseconds(bytes, &secondOk);
    if (!firstOk || !secondOk) {
        std::fprintf(stderr, "decode failed\n");
        return 1;
    }
    std::printf("first %.3f ms, second %.3f ms\n", first, second);
    return 0;
}
