// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QStringList>

// Small pixel glyphs for caption and arrow buttons, drawn from text rows:
// '#' takes the glyph colour, 'o' the accent colour, anything else is left.
namespace Glyphs {

const QStringList &close();
const QStringList &minimize();
const QStringList &rollUp();
const QStringList &maximize();
const QStringList &systemMenu();
const QStringList &downArrow();

QSize size(const QStringList &glyph);
void draw(QImage &image, QPoint origin, const QStringList &glyph, const QColor &color,
          const QColor &accent);

} // namespace Glyphs
