/*
 * Converts between the suite's stored colour and font-style encodings and Qt's, and measures
 * contrast as WCAG does. ColorToQColor resolves system colours through the given palette by index.
 * TextColorOn builds on ColorToQColor and ContrastRatio to replace a system text colour that would
 * not read on a fixed ground.
 */
#include "platform/ui/KelColors.h"

#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>

namespace kel {

namespace {

// What each system colour index stands for in a Qt palette.
QColor SystemPaletteColor(int index, const QPalette &p) {
  // An index with no case here, such as 25 or anything above 30, gives an invalid colour, just as
  // clNone does.
  switch (index) {
  case 0: case 10: case 11: case 15: return p.color(QPalette::Button);
  case 1: case 4: case 30: return p.color(QPalette::Window);
  case 2: case 13: case 27: case 29: return p.color(QPalette::Highlight);
  case 3: case 12: case 28: return p.color(QPalette::Mid);
  case 5: return p.color(QPalette::Base);
  case 6: case 21: return p.color(QPalette::Shadow);
  case 7: case 19: return p.color(QPalette::WindowText);
  case 8: return p.color(QPalette::Text);
  case 9: case 14: return p.color(QPalette::HighlightedText);
  case 16: return p.color(QPalette::Dark);
  case 17: return p.color(QPalette::Disabled, QPalette::Text);
  case 18: return p.color(QPalette::ButtonText);
  case 20: return p.color(QPalette::Light);
  case 22: return p.color(QPalette::Midlight);
  case 23: return p.color(QPalette::ToolTipText);
  case 24: return p.color(QPalette::ToolTipBase);
  case 26: return p.color(QPalette::Link);
  default: return QColor();
  }
}

} // namespace

QColor ColorToQColor(TColor color, const QPalette &palette) {
  if (color == clNone || color == clDefault) return QColor();
  // The low byte is the index: clHighlight, 0xFF00000D, gives index 13 and so the palette's
  // Highlight.
  if (IsSystemColor(color)) return SystemPaletteColor(int(uint32_t(color) & 0xFF), palette);
  // Only values whose top byte is neither 0 nor 0xFF reach this test.
  if (uint32_t(color) & 0xFF000000u) return QColor(); // no other high bytes name a colour
  const uint32_t c = uint32_t(color);
  // Red sits in the lowest byte: clMaroon, 0x000080, gives red 128, green 0, blue 0.
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

TColor QColorToColor(const QColor &color) {
  return RGBColor(color.red(), color.green(), color.blue());
}

double RelativeLuminance(QRgb rgb) {
  // The linear light of each of the 256 channel levels, worked out once: a caption's
  // shade asks for every one of its pixels.
  static const std::array<double, 256> linear = [] {
    std::array<double, 256> table{};
    for (int v = 0; v < 256; ++v) {
      const double s = v / 255.0;
      // Level 10 (s ≈ 0.0392) still takes the linear branch; level 11 (s ≈ 0.0431) takes the power
      // curve.
      table[size_t(v)] = s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    }
    return table;
  }();
  return 0.2126 * linear[size_t(qRed(rgb))] + 0.7152 * linear[size_t(qGreen(rgb))] +
         0.0722 * linear[size_t(qBlue(rgb))];
}

double RelativeLuminance(const QColor &c) { return RelativeLuminance(c.rgb()); }

double ContrastRatio(const QColor &a, const QColor &b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // Black on white gives (1 + 0.05) / (0 + 0.05) = 21; the 0.05 keeps a black colour from dividing
  // by zero.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TextColorOn(TColor text, const QColor &ground, bool groundFromPalette,
                   const QPalette &palette, const QColor &groundTo) {
  const QColor resolved = ColorToQColor(text, palette);
  // Plain colours, colours that resolve to nothing, and grounds the palette gave are returned
  // unchanged; only a system text colour on a fixed ground is checked.
  if (!resolved.isValid() || !IsSystemColor(text) || groundFromPalette) return resolved;
  const auto worst = [&](const QColor &c) {
    const double r = ContrastRatio(c, ground);
    // With a gradient the text must read against both ends, so the lower of the two ratios counts.
    return groundTo.isValid() ? std::min(r, ContrastRatio(c, groundTo)) : r;
  };
  constexpr double kReadable = 4.5;
  if (worst(resolved) >= kReadable) return resolved;
  const QColor black(Qt::black), white(Qt::white);
  // On a tie, black is chosen.
  return worst(black) >= worst(white) ? black : white;
}

TFontStyles FontStylesOf(const QFont &font) {
  TFontStyles s = 0;
  if (font.bold()) s |= fsBold;
  if (font.italic()) s |= fsItalic;
  if (font.underline()) s |= fsUnderline;
  if (font.strikeOut()) s |= fsStrikeOut;
  return s;
}

void ApplyFontStyles(QFont &font, TFontStyles styles) {
  // Each flag is set or cleared, so a style not in the set is taken off the font.
  font.setBold(styles & fsBold);
  font.setItalic(styles & fsItalic);
  font.setUnderline(styles & fsUnderline);
  font.setStrikeOut(styles & fsStrikeOut);
}

} // namespace kel
