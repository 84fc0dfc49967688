// SPDX-License-Identifier: MIT
#include "catalogue/Catalogue.h"

#include "catalogue/PictureSizes.h"

#include <QResource>

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// The size the build read from the file, found by the file's name. A file
// the table names that is missing from catalogue/assets/ stops the build here.
// (An index, not a pointer: the sanitizer build does not take the address of
// a static table as a constant, so the check below could not be evaluated.)
constexpr int sizeIndex(std::string_view file)
{
    for (std::size_t i = 0; i < std::size(PictureSizes::Rows); ++i) {
        if (file == PictureSizes::Rows[i].file)
            return int(i);
    }
    return -1;
}

constexpr bool everyPictureIsThere()
{
    for (const CatalogueTable::Row &row : CatalogueTable::Rows) {
        if (sizeIndex(row.testPointFile) < 0 || sizeIndex(row.identificationFile) < 0)
            return false;
    }
    for (const char *file : CatalogueTable::DecorationFiles) {
        if (sizeIndex(file) < 0)
            return false;
    }
    return true;
}
static_assert(everyPictureIsThere(), "a picture named in CatalogueTable.h is not in catalogue/assets/");

// A place lies on its test-point picture.
constexpr bool onPicture(const std::optional<CatalogueTable::Place> &place, const PictureSizes::Row &picture)
{
    return !place || (place->x >= 0 && place->y >= 0 && place->x < picture.width && place->y < picture.height);
}

constexpr bool placesOnPicture(std::size_t row)
{
    const CatalogueTable::Row &entry = CatalogueTable::Rows[row];
    const int at = sizeIndex(entry.testPointFile);
    return at < 0
           || (onPicture(entry.testPointPlace, PictureSizes::Rows[at])
               && onPicture(entry.groundPlace, PictureSizes::Rows[at]));
}

// A row's text as a template argument, so that the compiler names the row
// whose place is refused.
struct RowText
{
    char text[32] = {};
};

constexpr RowText rowText(const char *text)
{
    RowText row;
    for (std::size_t i = 0; text[i] && i + 1 < std::size(row.text); ++i)
        row.text[i] = text[i];
    return row;
}

template <RowText Row, bool OnPicture>
struct TestPointPlaceOf
{
    static_assert(OnPicture, "the test point or ground place in this row of CatalogueTable.h lies outside its "
                             "test-point picture (see PictureSizes.h for the picture's size)");
    static constexpr bool checked = true;
};

template <std::size_t... Row>
constexpr bool everyPlaceIsOnItsPicture(std::index_sequence<Row...>)
{
    return (TestPointPlaceOf<rowText(CatalogueTable::Rows[Row].text), placesOnPicture(Row)>::checked && ...);
}
static_assert(everyPlaceIsOnItsPicture(std::make_index_sequence<std::size(CatalogueTable::Rows)>()));

std::optional<QPoint> pointOf(const std::optional<CatalogueTable::Place> &place)
{
    return place ? std::optional<QPoint>(QPoint(place->x, place->y)) : std::nullopt;
}

// Uncompressed resources are mapped straight from the binary, so the view
// stays valid for the whole run and nothing is copied.
PictureAsset asset(const char *file)
{
    const QResource resource(QLatin1String(":/catalogue/") + QLatin1String(file));
    Q_ASSERT_X(resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression,
               "Catalogue", file);
    // Every file the table names has a size row: checked above, at build time.
    const PictureSizes::Row &size = PictureSizes::Rows[sizeIndex(file)];
    PictureAsset picture{QSize(size.width, size.height),
                         QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size()),
                         {}};
    for (const PictureSizes::Reduced &reduced : PictureSizes::ReducedRows) {
        if (std::string_view(reduced.file) == file)
            picture.reduced.append({QSize(reduced.width, reduced.height), PictureSizes::ReducedPixels + reduced.offset});
    }
    return picture;
}

constexpr std::size_t EntryCount = std::size(CatalogueTable::Rows);
constexpr std::size_t DecorationCount = std::size(CatalogueTable::DecorationFiles);

struct Tables
{
    std::array<ModelEntry, EntryCount> entries;
    std::array<PictureAsset, DecorationCount> decorations;
    QByteArrayView block; // from the first picture's first byte to the last one's end
};

QByteArrayView blockOf(const Tables &t)
{
    const char *first = nullptr;
    const char *end = nullptr;
    const auto cover = [&](const PictureAsset &picture) {
        const char *start = picture.bytes.data();
        first = first ? std::min(first, start) : start;
        end = std::max(end, start + picture.bytes.size());
    };
    for (const ModelEntry &entry : t.entries) {
        cover(entry.testPoint);
        cover(entry.identification);
    }
    for (const PictureAsset &decoration : t.decorations)
        cover(decoration);
    return QByteArrayView(first, end - first);
}

const Tables &tables()
{
    static const Tables t = [] {
        Tables built;
        for (std::size_t i = 0; i < EntryCount; ++i) {
            const CatalogueTable::Row &row = CatalogueTable::Rows[i];
            built.entries[i] = {row.text, asset(row.testPointFile), asset(row.identificationFile),
                                pointOf(row.testPointPlace), pointOf(row.groundPlace)};
        }
        for (std::size_t i = 0; i < DecorationCount; ++i)
            built.decorations[i] = asset(CatalogueTable::DecorationFiles[i]);
        built.block = blockOf(built);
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

const PictureAsset &decoration(Decoration role)
{
    return tables().decorations.at(static_cast<std::size_t>(role));
}

QByteArrayView encodedBlock()
{
    return tables().block;
}

} // namespace Catalogue
