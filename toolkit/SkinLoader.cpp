// SPDX-License-Identifier: MIT
#include "toolkit/SkinLoader.h"

#include "toolkit/Fonts.h"

#include "toolkit/SkinDescription.h"
#include "toolkit/SkinLookData.h"

#include <QFile>
#include <QFontMetrics>
#include <QImageReader>

#include <climits>

namespace SkinLoader {

namespace {

const QString DescriptionFile = QStringLiteral("skin.ini");
const QString Colors = QStringLiteral("colors");
const QString Metrics = QStringLiteral("metrics");
// These two keys are reserved in a picture's section; its other keys name frames.
const QString PictureKey = QStringLiteral("picture");
const QString MarginsKey = QStringLiteral("margins");

// Turns entries of the description into typed values for SkinLookData. A colour or metric that is
// missing leaves its target untouched, so whatever the caller put there stands as the default,
// while a picture that cannot be had comes back null and makes the whole load fail.
class Reader
{
public:
    Reader(const QString &root, const SkinDescription &description)
        : m_root(root), m_description(description)
    {
    }

    void color(const QString &key, QColor &into) const
    {
        if (const auto c = m_description.color(Colors, key))
            into = *c;
    }
    void margins(const QString &key, QMargins &into) const
    {
        if (const auto m = m_description.margins(Metrics, key))
            into = *m;
    }
    void positive(const QString &key, int &into) const
    {
        // Zero and negative numbers are treated like a missing entry: a captionHeight of 0 leaves
        // the value already there.
        if (const auto n = m_description.integer(Metrics, key); n && *n > 0)
            into = *n;
    }

    // The control's picture, with at least the frames it needs; null if the
    // description or the sheet does not give them.
    SkinPicture picture(const QString &section, const QStringList &needed)
    {
        const auto file = m_description.value(section, PictureKey);
        if (!file)
            return {};
        const QImage sheet = decoded(*file);
        if (sheet.isNull())
            return {};
        QHash<QString, QRect> frames;
        // Each remaining key is taken for a frame, needed or not, so one unreadable rectangle
        // rejects the whole picture. A new kind of setting in these sections has to be skipped
        // here, as the margins are.
        for (const QString &key : m_description.keys(section)) {
            if (key == PictureKey || key == MarginsKey)
                continue;
            const auto area = m_description.rect(section, key);
            // A frame must lie wholly on the sheet: on one 64 pixels wide, a frame at x 48 with a
            // width of 32 would reach 80 and is refused.
            if (!area || !sheet.rect().contains(*area))
                return {};
            frames.insert(key, *area);
        }
        for (const QString &frame : needed)
            if (!frames.contains(frame))
                return {};
        // Margins are optional here and default to zero on all sides.
        return SkinPicture(sheet, m_description.margins(section, MarginsKey).value_or(QMargins()),
                           frames);
    }

private:
    // Several controls share a sheet; decode each file once.
    QImage decoded(const QString &file)
    {
        const auto cached = m_sheets.constFind(file);
        if (cached != m_sheets.cend())
            return *cached;
        // The look's sheets are all PNG: naming the format without probing
        // keeps Qt from loading every image format plugin to ask it.
        QImageReader reader(m_root + u'/' + file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        // A sheet that failed to load is stored too, as a null image, so a missing file named by
        // several sections is tried only once.
        m_sheets.insert(file, image);
        return image;
    }

    QString m_root;
    // Held by reference: the description must outlive the reader, as it does in load().
    const SkinDescription &m_description;
    QHash<QString, QImage> m_sheets;
};

void readColors(const Reader &r, SkinLookData &d)
{
    r.color(QStringLiteral("face"), d.face);
    r.color(QStringLiteral("windowText"), d.windowText);
    r.color(QStringLiteral("disabledText"), d.disabledText);
    r.color(QStringLiteral("highlight"), d.highlight);
    r.color(QStringLiteral("highlightText"), d.highlightText);
    r.color(QStringLiteral("hintText"), d.hintText);
    r.color(QStringLiteral("captionText"), d.captionText);
    r.color(QStringLiteral("captionTextInactive"), d.captionTextInactive);
    r.color(QStringLiteral("captionShadow"), d.captionShadow);
    r.color(QStringLiteral("captionShadowInactive"), d.captionShadowInactive);
    r.color(QStringLiteral("menuText"), d.menuText);
    r.color(QStringLiteral("menuHighlightText"), d.menuHighlightText);
    r.color(QStringLiteral("menuShortcut"), d.menuShortcut);
}

void readMetrics(const SkinDescription &description, const Reader &r, SkinLookData &d)
{
    r.margins(QStringLiteral("frameMargins"), d.frameMargins);
    r.positive(QStringLiteral("captionHeight"), d.captionHeight);
    // Unlike the other metrics, a missing list does not keep the earlier value: it is replaced by
    // an empty one.
    d.frameCornerCut = description.integers(Metrics, QStringLiteral("frameCornerCut"))
                           .value_or(QList<int>());
    // Taken as it stands, without the check for positive numbers that the single metrics get.
    if (const auto s = description.size(Metrics, QStringLiteral("captionButtonSize")))
        d.captionButtonSize = *s;
    r.positive(QStringLiteral("captionButtonTop"), d.captionButtonTop);
    r.positive(QStringLiteral("captionButtonEdge"), d.captionButtonEdge);
    r.positive(QStringLiteral("captionButtonSpacing"), d.captionButtonSpacing);
    r.margins(QStringLiteral("captionTextMargins"), d.captionTextMargins);
    r.positive(QStringLiteral("buttonHeight"), d.buttonHeight);
    r.positive(QStringLiteral("comboBoxHeight"), d.comboBoxHeight);
    r.positive(QStringLiteral("comboArrowWidth"), d.comboArrowWidth);
    r.positive(QStringLiteral("itemHeight"), d.itemHeight);
    r.positive(QStringLiteral("textIndent"), d.textIndent);
    r.margins(QStringLiteral("listFrameMargins"), d.listFrameMargins);
    r.margins(QStringLiteral("hintMargins"), d.hintMargins);
    r.margins(QStringLiteral("menuFrameMargins"), d.menuFrameMargins);
}

bool readPictures(Reader &r, SkinLookData &d)
{
    const QStringList caption = {"normal", "hot", "pressed", "inactive"};
    // Matched to d.captionButtons by position, so the order here decides which picture each button
    // gets, and the list needs at least as many names as that array has entries.
    const QStringList captionSections = {"captionButton.systemMenu", "captionButton.rollUp",
                                         "captionButton.minimize", "captionButton.close"};
    d.frame = r.picture("frame", {"active", "inactive"});
    for (size_t i = 0; i < d.captionButtons.size(); ++i)
        d.captionButtons[i] = r.picture(captionSections[qsizetype(i)], caption);
    d.panel = r.picture("panel", {"normal"});
    d.button = r.picture("button", {"normal", "hot", "pressed", "focused", "disabled"});
    d.comboBox = r.picture("comboBox", {"normal", "hot", "focused", "disabled"});
    d.comboArrow = r.picture("comboArrow", {"normal", "hot", "pressed", "disabled"});
    d.listFrame = r.picture("listFrame", {"normal"});
    d.listItem = r.picture("listItem", {"selected"});
    d.hint = r.picture("hint", {"normal"});
    d.menuFrame = r.picture("menuFrame", {"normal"});
    d.menuItem = r.picture("menuItem", {"highlighted"});
    d.menuSeparator = r.picture("menuSeparator", {"normal"});

    // Checked only after all have been read. A picture added to the look needs an entry here as
    // well as its read above, or its absence would go unnoticed. Pointers save copying the
    // pictures.
    const SkinPicture *all[] = {&d.frame,     &d.panel,    &d.button,    &d.comboBox,
                                &d.comboArrow, &d.listFrame, &d.listItem, &d.hint,
                                &d.menuFrame, &d.menuItem, &d.menuSeparator};
    for (const SkinPicture *picture : all)
        if (picture->isNull())
            return false;
    for (const SkinPicture &button : d.captionButtons)
        if (button.isNull())
            return false;
    return true;
}

} // namespace

// "family,cellHeight[,bold]": the pixel size is the one whose line height
// comes closest to the cell height asked for, whatever font the family maps to.
std::optional<QFont> font(const SkinDescription &description, const QString &key)
{
    const auto text = description.value(QStringLiteral("fonts"), key);
    if (!text)
        return std::nullopt;
    // QStringList::value() gives an empty string past the end, so a text without a height fails in
    // toInt() and one without a third part is simply not bold.
    const QStringList parts = text->split(u',');
    bool ok = false;
    const int cellHeight = parts.value(1).trimmed().toInt(&ok);
    if (parts.size() < 2 || !ok || cellHeight <= 0)
        return std::nullopt;
    QFont font(parts.at(0).trimmed());
    // Only the exact lower-case word counts, after trimming; anything else there leaves the font
    // regular.
    font.setBold(parts.value(2).trimmed() == QLatin1String("bold"));
    // The bounds handed over are half the cell height and the whole of it: 7 and 14 for a cell
    // height of 14. For a height of 1 the half rounds down to 0, and std::max lifts it to 1, since
    // a pixel size must be positive.
    font.setPixelSize(pixelSizeForLineHeight(font, cellHeight, std::max(1, cellHeight / 2), cellHeight,
                                             LineHeightFit::Closest));
    return font;
}

// Fills data step by step and does not undo anything: when a picture turns out to be missing, the
// colours, metrics and font have already been overwritten. A caller that gets false should
// therefore not go on with data as if it were unchanged.
bool load(const QString &root, SkinLookData &data)
{
    QFile file(root + u'/' + DescriptionFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const SkinDescription description = SkinDescription::parse(file.readAll());
    // Both sections must be present, though any single colour or metric in them may be left out.
    // Checking this first means that a description without them leaves data untouched.
    if (!description.hasSection(Colors) || !description.hasSection(Metrics))
        return false;
    Reader reader(root, description);
    readColors(reader, data);
    readMetrics(description, reader, data);
    // The font is optional: a missing or malformed entry stores an empty value and does not fail
    // the load.
    data.captionFont = font(description, QStringLiteral("caption"));
    // The pictures alone decide the result from here on.
    return readPictures(reader, data);
}

} // namespace SkinLoader
