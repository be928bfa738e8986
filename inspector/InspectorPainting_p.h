#pragma once
// The inspector's drawing recipes as plain functions of their settings, so that
// they are tested without a widget.

#include "inspector/KelInspectorExport.h"
#include <QColor>
#include <QImage>
#include <QSize>

class QFont;
class QPainter;
class QRect;
class QStyle;

namespace kel {

// The colour of band `band` of `steps` bands running from start to end: the first
// band is start, the last is end, the others evenly between.
KEL_INSPECTOR_EXPORT QColor GradientBandColor(const QColor &start, const QColor &end, int steps,
                                              int band);

// Fills rect with `steps` bands from start to end, across the width (horizontal)
// or down the height (vertical). Fewer than two steps give a plain start colour.
// Painted straight, without an image of the whole rect to copy from, which would
// have to be written to every pixel first.
KEL_INSPECTOR_EXPORT void PaintGradient(QPainter &p, const QRect &rect, const QColor &start,
                                        const QColor &end, int steps, bool horizontal);

// Brushed metal made from base: darker towards the bottom so that light caption
// text reads on it, with horizontal streaks of up to `grain` levels. The grain is
// seeded, so the same settings give the same picture.
KEL_INSPECTOR_EXPORT QImage MetalShadeImage(QSize size, const QColor &base, int grain);

// Darkens (for light text) or lightens (for dark text) a shade just enough that text
// of that colour reads on every pixel of it, at WCAG's 4.5:1: the caption keeps its
// look, and neither its palette nor its font colour can make it unreadable.
KEL_INSPECTOR_EXPORT void KeepTextReadable(QImage &shade, const QColor &text);

// The colour at position `at` of `length` across a gradient painted by
// PaintGradient: the band that covers it.
KEL_INSPECTOR_EXPORT QColor GradientColorAt(const QColor &start, const QColor &end, int steps,
                                            int length, int at);

// The size a line edit with this font and no text margins asks for under `style`,
// where no style sheet applies: what its sizeHint() gives, worked out from the font
// and the style alone. Making a line edit only to ask it costs more than the first
// frame's text (its empty text layout loads the default font and its fallbacks).
KEL_INSPECTOR_EXPORT QSize LineEditSizeHint(const QFont &font, const QStyle &style);

} // namespace kel
