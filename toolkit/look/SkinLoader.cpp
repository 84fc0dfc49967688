// SPDX-License-Identifier: MIT
#include "toolkit/look/SkinLoader.h"

#include "toolkit/base/Fonts.h"
#include "toolkit/base/InstalledFamily.h"

#include "toolkit/look/SkinDescription.h"
#include "toolkit/look/SkinKeys.h"
#include "toolkit/look/SkinLookData.h"
#include "toolkit/pictures/BmpDecoder.h"

#include <QFile>

namespace SkinLoader {

namespace {

using namespace SkinKeys;

// Turns the picture sections of one description into SkinPictures, keeping the sheets it has
// decoded for as long as it lives. It holds the description by reference, so the description must
// outlive it; load() declares the two in that order.
class Reader
{
public:
    Reader(const QString &root, const SkinDescription &description)
        : m_root(root), m_description(description)
    {
    }

    // The control's picture, with at least the states the look needs; null if
    // the description or the sheet does not give them.
    SkinPicture picture(const PictureSection &section)
    {
        const QString name = section.name;
        const auto file = m_description.value(name, PictureKey);
        if (!file)
            return {};
        const QImage sheet = decoded(*file);
        if (sheet.isNull())
            return {};
        QHash<QString, QRect> frames;
        for (const QString &key : m_description.keys(name)) {
            // Every key besides these two is read as a frame rectangle, so a stray key whose value
            // is no rectangle fails the whole picture.
            if (key == PictureKey || key == MarginsKey)
                continue;
            const auto area = m_description.rect(name, key);
            // A frame must lie wholly inside its sheet: in a sheet 64 pixels wide, a 20 pixel
            // frame at x 50 would end at x 69 and is refused.
            if (!area || !sheet.rect().contains(*area))
                return {};
            frames.insert(key, *area);
        }
        // Empty slots only pad the fixed-size array. States beyond the required ones are not an
        // error and stay in the frames.
        for (const QLatin1StringView state : section.states)
            if (!state.isEmpty() && !frames.contains(state))
                return {};
        return SkinPicture(sheet, m_description.margins(name, MarginsKey).value_or(QMargins()),
                           frames);
    }

private:
    // Several controls share a sheet; decode each file once. The sheets are
    // 32-bit bitmaps with alpha, which our own decoder reads: no image
    // reader, no plugin lookup at start-up.
    QImage decoded(const QString &file)
    {
        // A sheet that failed to open or decode is kept as a null image too, so a cached entry can
        // still be null and picture() has to test it.
        const auto cached = m_sheets.constFind(file);
        if (cached != m_sheets.cend())
            return *cached;
        QFile bytes(m_root + u'/' + file);
        const QImage image = bytes.open(QIODevice::ReadOnly)
            ? BmpDecoder::decode(bytes.readAll())
            : QImage();
        m_sheets.insert(file, image);
        return image;
    }

    QString m_root;
    const SkinDescription &m_description;
    QHash<QString, QImage> m_sheets;
};

// "family,cellHeight[,bold]": the pixel size is the one whose line height
// comes closest to the cell height asked for, whatever font the family maps to.
std::optional<QFont> font(const SkinDescription &description, const QString &key)
{
    const auto text = description.value(FontsSection, key);
    if (!text)
        return std::nullopt;
    const QStringList parts = text->split(u',');
    bool ok = false;
    // value() gives an empty string for a missing part where at() would assert. The empty string
    // then fails toInt, and the font is refused.
    const int cellHeight = parts.value(1).trimmed().toInt(&ok);
    if (parts.size() < 2 || !ok || cellHeight <= 0)
        return std::nullopt;
    QFont font(installedFamily(parts.at(0).trimmed()));
    font.setBold(parts.value(2).trimmed() == BoldFont);
    // A cell height of 20 passes 10 and 20 as the limits. For a height of 1 the half rounds down
    // to 0, so max() lifts it to 1, as a pixel size must be above zero.
    font.setPixelSize(pixelSizeForLineHeight(font, cellHeight, std::max(1, cellHeight / 2), cellHeight,
                                             LineHeightFit::Closest));
    return font;
}

// A value that is absent or does not parse leaves its field as it was, so `d` must already hold
// usable defaults.
void readValues(const SkinDescription &description, SkinLookData &d)
{
    for (const auto &key : Colors)
        if (const auto c = description.color(ColorsSection, key.name))
            d.*key.field = *c;
    for (const auto &key : Integers)
        if (const auto n = description.integer(MetricsSection, key.name); n && *n > 0)
            d.*key.field = *n;
    for (const auto &key : Margins)
        if (const auto m = description.margins(MetricsSection, key.name))
            d.*key.field = *m;
    for (const auto &key : Sizes)
        if (const auto s = description.size(MetricsSection, key.name))
            d.*key.field = *s;
    for (const auto &key : Lists)
        if (const auto l = description.integers(MetricsSection, key.name))
            d.*key.field = *l;
    // Unlike the tables above, this assigns even when there is no font, which clears a font set
    // earlier.
    d.captionFont = font(description, CaptionFont);
}

// Stops at the first null picture; the pictures stored before it stay in `d`.
bool readPictures(Reader &r, SkinLookData &d)
{
    for (const PictureSection &section : Pictures) {
        SkinPicture &picture = section.of(d);
        picture = r.picture(section);
        if (picture.isNull())
            return false;
    }
    return true;
}

} // namespace

bool load(const QString &root, SkinLookData &data)
{
    QFile file(root + u'/' + DescriptionFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const SkinDescription description = SkinDescription::parse(file.readAll());
    // Both sections must be present, though single keys in them may be missing. A missing fonts
    // section only leaves the caption font empty.
    if (!description.hasSection(ColorsSection) || !description.hasSection(MetricsSection))
        return false;
    readValues(description, data);
    Reader reader(root, description);
    return readPictures(reader, data);
}

} // namespace SkinLoader
