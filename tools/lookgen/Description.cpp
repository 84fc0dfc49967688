// SPDX-License-Identifier: MIT
#include "Description.h"

#include "LookPalette.h"

#include "toolkit/base/DesignFonts.h"
#include "toolkit/look/SkinKeys.h"
#include "ui/look/StoredLook.h"

#include <QTextStream>

namespace Description {

namespace {

// These overloads let writeKeys format a field by its type alone. HexRgb leaves out alpha, so a
// translucent colour would be written as an opaque one.
QString text(const QColor &c) { return c.name(QColor::HexRgb); }
QString text(int n) { return QString::number(n); }

QString text(const QMargins &m)
{
    return QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

// Position and size, not two corners: the second button frame begins "48,0,48".
QString text(const QRect &r)
{
    return QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString text(const QSize &s) { return QStringLiteral("%1,%2").arg(s.width()).arg(s.height()); }

// A corner cut of {2, 1} becomes "2,1", and an empty list an empty value.
QString text(const QList<int> &numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    return parts.join(u',');
}

// The look's colours and metrics: the program's defaults, which its pictures
// are drawn to (LookParts), and its own cut corners. All are written, so the
// description is complete.
SkinLookData values()
{
    // Works on a copy, so the shared defaults stay as they are and only the corner cut is
    // replaced.
    SkinLookData d = LookParts::Defaults;
    d.frameCornerCut = LookParts::FrameCornerCut;
    return d;
}

// Each key pairs a name with a pointer to a member of SkinLookData, and T selects the matching
// text overload. Taking the array by reference lets N be deduced, so a key added to a table is
// written without a change here.
template<typename T, size_t N>
void writeKeys(QTextStream &out, const SkinLookData &d, const SkinKeys::Key<T> (&keys)[N])
{
    for (const auto &key : keys)
        out << key.name << "=" << text(d.*key.field) << "\n";
}

// The result points into the caller's list, so it is valid only while that list lives unchanged.
// Null means that no sheet draws the section.
const LookParts::Element *findElement(const QList<LookParts::Sheet> &sheets, const QString &section)
{
    for (const LookParts::Sheet &sheet : sheets)
        for (const LookParts::Element &element : sheet.elements)
            if (element.section == section)
                return &element;
    return nullptr;
}

bool hasState(const LookParts::Element &element, QLatin1StringView state)
{
    for (const auto &frame : element.frames)
        if (frame.first == state)
            return true;
    return false;
}

} // namespace

QByteArray write(const QList<LookParts::Sheet> &sheets, QString *error)
{
    using namespace SkinKeys;
    // The loader rejects a look that lacks a section or a state, and reads
    // no section it does not know: check both before writing anything.
    qsizetype elements = 0;
    // Counts elements, not sheets, because one sheet can hold several controls: the caption
    // buttons sheet adds five.
    for (const LookParts::Sheet &sheet : sheets)
        elements += sheet.elements.size();
    if (elements != qsizetype(std::size(Pictures))) {
        *error = QStringLiteral("the sheets draw %1 controls, the look has %2")
                     .arg(elements)
                     .arg(std::size(Pictures));
        return {};
    }
    // With the counts equal, finding every listed section also rules out extra ones, as long as
    // the listed names are distinct.
    for (const PictureSection &section : Pictures) {
        const LookParts::Element *element = findElement(sheets, section.name);
        if (!element) {
            *error = QStringLiteral("no picture for [%1]").arg(section.name);
            return {};
        }
        for (QLatin1StringView state : section.states) {
            // Empty entries in the state list ask for nothing and are skipped.
            if (!state.isEmpty() && !hasState(*element, state)) {
                *error = QStringLiteral("[%1] lacks the state %2").arg(section.name, state);
                return {};
            }
        }
    }

    const SkinLookData d = values();
    QByteArray bytes;
    QTextStream out(&bytes);
    out << "# " << StoredLook::Name << ": deep-blue glossy caption, sky-blue highlights, cool grey-blue face.\n"
        << "# Written by lookgen; every control names its picture, the 9-slice margins\n"
        << "# that stay unscaled, and one rectangle of the picture per state.\n\n"
        << "[look]\nname=" << StoredLook::Name << "\n\n"
        << "# family,cell height in pixels[,bold]\n"
        << "[" << FontsSection << "]\n"
        << CaptionFont << "=" << DesignFonts::LineFamily << "," << DesignFonts::LinePixels << ","
        << BoldFont << "\n\n";
    out << "[" << ColorsSection << "]\n";
    writeKeys(out, d, Colors);
    out << "\n[" << MetricsSection << "]\n";
    writeKeys(out, d, Integers);
    writeKeys(out, d, Margins);
    writeKeys(out, d, Sizes);
    writeKeys(out, d, Lists);
    out << "\n";
    // Sections follow the order of Pictures, not that of the sheets. The lookup cannot give null
    // here, since the check above has already returned for a missing section.
    for (const PictureSection &section : Pictures) {
        const LookParts::Element &element = *findElement(sheets, section.name);
        out << "[" << element.section << "]\n"
            << PictureKey << "=" << element.file << "\n"
            << MarginsKey << "=" << text(element.margins) << "\n";
        // Writes every frame the element has, in drawing order, including states that the check
        // did not ask for.
        for (const auto &[state, area] : element.frames)
            out << state << "=" << text(area) << "\n";
        out << "\n";
    }
    // The stream buffers its text; without the flush the returned bytes could lack the end of the
    // description.
    out.flush();
    return bytes;
}

} // namespace Description
