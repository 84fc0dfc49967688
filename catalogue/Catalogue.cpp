// SPDX-License-Identifier: MIT
#include "catalogue/Catalogue.h"

#include <QResource>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using Format = PictureAsset::Format;

// Uncompressed resources are mapped straight from the binary, so the view
// stays valid for the whole run and nothing is copied.
PictureAsset asset(const char *file, Format format, int width, int height)
{
    const QResource resource(QLatin1String(":/catalogue/") + QLatin1String(file));
    Q_ASSERT_X(resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression,
               "Catalogue", file);
    return {format, QSize(width, height),
            QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size())};
}

constexpr int IdWidth = 139;
constexpr int IdHeight = 184;

PictureAsset identification(const char *file, Format format = Format::Bmp)
{
    return asset(file, format, IdWidth, IdHeight);
}

struct Tables
{
    std::array<ModelEntry, 10> entries;
    std::array<PictureAsset, 4> decorations;
};

// All the pictures' bytes lie in one block of the binary, mapped from the
// file: its pages are clean copies that the kernel can take back and bring in
// again from the page cache whenever they are read.
struct Span
{
    std::uintptr_t first = 0;
    std::uintptr_t end = 0;
};

Span spanOf(const Tables &t)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    Span span{UINTPTR_MAX, 0};
    const auto cover = [&span](const PictureAsset &asset) {
        const auto start = reinterpret_cast<std::uintptr_t>(asset.bytes.data());
        span.first = std::min(span.first, start);
        span.end = std::max(span.end, start + static_cast<std::uintptr_t>(asset.bytes.size()));
    };
    for (const ModelEntry &entry : t.entries) {
        cover(entry.testPoint);
        cover(entry.identification);
    }
    for (const PictureAsset &decoration : t.decorations)
        cover(decoration);
    span.first = span.first / page * page;
    return span;
}

Span s_span;

// Reading a picture maps in not only its own pages but whole blocks of the
// file around them (a megabyte and more), all counted against the program.
void releaseSpan()
{
    if (s_span.end > s_span.first)
        madvise(reinterpret_cast<void *>(s_span.first), s_span.end - s_span.first, MADV_DONTNEED);
}

const Tables &tables()
{
    static const Tables t = [] {
        Tables built{
            {{
                {"A60", asset("a60.jpg", Format::Jpeg, 572, 397), identification("ida60.bmp")},
                {"A65", asset("a65.jpg", Format::Jpeg, 1000, 387), identification("ida65.bmp")},
                {"A70", asset("a70.jpg", Format::Jpeg, 691, 487), identification("ida70.bmp")},
                {"C65", asset("c65.jpg", Format::Jpeg, 1324, 933), identification("idc65.bmp")},
                {"CF62", asset("cf62.jpg", Format::Jpeg, 520, 516), identification("idcf62.bmp")},
                {"CX65", asset("cx65.jpg", Format::Jpeg, 1584, 624), identification("idcx65.bmp")},
                {"CX75", asset("cx75.jpg", Format::Jpeg, 871, 642), identification("idcx75.bmp")},
                {"SL65", asset("sl65.jpg", Format::Jpeg, 242, 281), identification("idsl65.bmp")},
                {"CFX65-Cable", asset("cfx65cable.bmp", Format::Bmp, 443, 260),
                 identification("idcfx65.bmp")},
                {"X65-Cable", asset("x65cable.bmp", Format::Bmp, 620, 280),
                 identification("idx65usb.jpg", Format::Jpeg)},
            }},
            {{
                asset("banner.jpg", Format::Jpeg, 269, 83),
                asset("texture.bmp", Format::Bmp, 950, 44),
                asset("messenger1.ico", Format::Ico, 48, 48),
                asset("messenger2.ico", Format::Ico, 48, 48),
            }},
        };
        // Finding each picture read its length, stored before its bytes.
        s_span = spanOf(built);
        releaseSpan();
        return built;
    }();
    return t;
}

} // namespace

namespace Catalogue {

std::span<const ModelEntry> entries()
{
    return tables().entries;
}

QStringList texts()
{
    QStringList list;
    for (const ModelEntry &entry : entries())
        list << QString::fromLatin1(entry.text);
    return list;
}

const ModelEntry *findByText(QByteArrayView text)
{
    for (const ModelEntry &entry : entries()) {
        if (QByteArrayView(entry.text) == text)
            return &entry;
    }
    return nullptr;
}

void releaseEncodedPages()
{
    tables();
    releaseSpan();
}

void releaseEncodedPagesSoon()
{
    // A switch decodes two pictures in one paint: one release after it, not
    // one per picture in the middle of drawing.
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QTimer::singleShot(0, [] {
        pending = false;
        releaseEncodedPages();
    });
}

const PictureAsset &decoration(Decoration role)
{
    return tables().decorations.at(static_cast<std::size_t>(role));
}

} // namespace Catalogue
