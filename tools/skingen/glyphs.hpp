// Line glyphs for buttons, emblems and page decorations.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

#include "tools/skingen/skin_layout.hpp"

namespace skingen {

// Draws the glyph centred in a square of `size` pixels at `centre`.
void DrawGlyph(QPainter& p, Glyph glyph, QPointF centre, double size, const QColor& ink);

enum class ArrowDirection { kLeft, kRight, kUp, kDown };
// An arrow of `length` pixels pointing in the direction, centred at `centre`.
void DrawArrow(QPainter& p, QPointF centre, ArrowDirection direction, double length,
               const QColor& ink, double width = 2.0);
// A chevron (">" shape) of `size` pixels.
void DrawChevron(QPainter& p, QPointF centre, ArrowDirection direction, double size,
                 const QColor& ink, double width = 2.0);
void DrawCheck(QPainter& p, QPointF centre, double size, const QColor& ink, double width = 2.0);
void DrawBrush(QPainter& p, QPointF centre, double size, const QColor& ink);
void DrawBucket(QPainter& p, QPointF centre, double size, const QColor& ink);

}  // namespace skingen
