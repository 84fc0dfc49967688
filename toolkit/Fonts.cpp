/*
 * Makes Qt fall back to Liberation Sans where MS Sans Serif is missing.
 */
#include "toolkit/Fonts.h"

#include <QFont>

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}
