// SPDX-License-Identifier: MIT
#include "toolkit/base/InstalledFamily.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

#include <fontconfig/fontconfig.h>

namespace {

// The families fontconfig puts first for `family`, from the pattern Qt sorts
// when it has no such family (upright, the common script, the default
// language), substituted by the configuration's rules. A face of a strongly
// bound family outranks every face of no such family, and earlier ones outrank
// later ones, so the first of them that is installed is the one Qt's fallback
// lands on; weakly bound ones are ranked after the language, which is left to
// fontconfig.
QStringList stronglyBoundFamilies(const QString &family)
{
    QStringList families;
    FcPattern *pattern = FcPatternCreate();
    if (!pattern)
        return families;
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.constData()));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    if (FcPattern *defaults = FcPatternCreate()) {
        FcDefaultSubstitute(defaults);
        FcChar8 *language = nullptr;
        if (FcPatternGetString(defaults, FC_LANG, 0, &language) == FcResultMatch)
            FcPatternAddString(pattern, FC_LANG, language);
        FcPatternDestroy(defaults);
    }
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcValue value;
    FcValueBinding binding = FcValueBindingWeak;
    for (int i = 0; FcPatternGetWithBinding(pattern, FC_FAMILY, i, &value, &binding) == FcResultMatch; ++i) {
        if (binding == FcValueBindingStrong && value.type == FcTypeString)
            families << QString::fromUtf8(reinterpret_cast<const char *>(value.u.s));
    }
    FcPatternDestroy(pattern);
    return families;
}

enum class Presence { Family, OtherName, Absent };

// Qt's database knows a family by its name and by the other names its faces
// carry; only a family name can be asked for as it is.
Presence presence(const QString &family)
{
    if (!QFontDatabase::styles(family).isEmpty())
        return Presence::Family;
    return QFontDatabase::isSmoothlyScalable(family) ? Presence::OtherName : Presence::Absent;
}

// QFont::substitutes() keeps names in lower case; the database's spelling
// reads better wherever the family is shown.
QString spelledAsInstalled(const QString &family)
{
    const QStringList installed = QFontDatabase::families();
    for (const QString &name : installed) {
        const QStringView plain = QStringView(name).left(name.indexOf(QLatin1String(" [")));
        if (plain.compare(family, Qt::CaseInsensitive) == 0)
            return plain.toString();
    }
    return family;
}

QString resolve(const QString &family)
{
    if (presence(family) != Presence::Absent)
        return family;
    const QStringList substitutes = QFont::substitutes(family);
    for (const QString &substitute : substitutes) {
        switch (presence(substitute)) {
        case Presence::Family: return spelledAsInstalled(substitute);
        case Presence::OtherName: return family;
        case Presence::Absent: break;
        }
    }
    const QStringList bound = stronglyBoundFamilies(family);
    for (const QString &candidate : bound) {
        switch (presence(candidate)) {
        case Presence::Family: return candidate;
        case Presence::OtherName: return family;
        case Presence::Absent: break;
        }
    }
    return family;
}

} // namespace

QString installedFamily(const QString &family)
{
    static QHash<QString, QString> answers;
    const auto known = answers.constFind(family);
    if (known != answers.cend())
        return *known;
    const QString answer = resolve(family);
    answers.insert(family, answer);
    return answer;
}
