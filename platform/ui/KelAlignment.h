#pragma once
// Horizontal and vertical text alignment as stored forms name it.

#include <Qt>

namespace kel {

/// Horizontal alignment of a control's text.
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
/// Vertical alignment of a control's text.
enum TVAlignment { vaTop, vaCenter, vaBottom };

constexpr Qt::Alignment QtAlignmentOf(TAlignment horizontal, TVAlignment vertical) {
  const Qt::Alignment h = horizontal == taCenter         ? Qt::AlignHCenter
                          : horizontal == taRightJustify ? Qt::AlignRight
                                                         : Qt::AlignLeft;
  const Qt::Alignment v = vertical == vaTop      ? Qt::AlignTop
                          : vertical == vaBottom ? Qt::AlignBottom
                                                 : Qt::AlignVCenter;
  return h | v;
}

} // namespace kel
