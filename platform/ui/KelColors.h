#pragma once
// Colours as the suite stores them: 0x00BBGGRR for a plain colour, 0xFF000000 plus
// the index for a system colour, and two markers that are no colour at all.

#include "platform/ui/KelPlatformUIExport.h"
#include <QColor>
#include <QFont>
#include <cstdint>

class QPalette;

namespace kel {

using TColor = int32_t;

constexpr TColor SystemColor(int index) { return TColor(0xFF000000u | uint32_t(index)); }
constexpr bool IsSystemColor(TColor c) { return (uint32_t(c) & 0xFF000000u) == 0xFF000000u; }

constexpr TColor clNone = 0x1FFFFFFF;    ///< keep the colour the control would use anyway
constexpr TColor clDefault = 0x20000000; ///< use the property's built-in default

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
constexpr TColor clInactiveCaptionText = SystemColor(19);
constexpr TColor clBtnHighlight = SystemColor(20);
constexpr TColor cl3DDkShadow = SystemColor(21);
constexpr TColor cl3DLight = SystemColor(22);
constexpr TColor clInfoText = SystemColor(23);
constexpr TColor clInfoBk = SystemColor(24);
constexpr TColor clHotLight = SystemColor(26);
constexpr TColor clGradientActiveCaption = SystemColor(27);
constexpr TColor clGradientInactiveCaption = SystemColor(28);
constexpr TColor clMenuHighlight = SystemColor(29);
constexpr TColor clMenuBar = SystemColor(30);

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clLtGray = clSilver;
constexpr TColor clDkGray = clGray;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;

constexpr TColor RGBColor(int r, int g, int b) {
  return TColor((uint32_t(b & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | uint32_t(r & 0xFF));
}

/// The colour to paint with. System colours are read from the palette (the
/// widget's own, so a styled application keeps its look); clNone and clDefault
/// give an invalid QColor, which callers treat as "leave it as it is".
KEL_PLATFORMUI_EXPORT QColor ColorToQColor(TColor color, const QPalette &palette);
/// A plain colour; alpha is dropped.
KEL_PLATFORMUI_EXPORT TColor QColorToColor(const QColor &color);

/// The share of light a colour gives (WCAG's relative luminance): 0 black, 1 white.
KEL_PLATFORMUI_EXPORT double RelativeLuminance(const QColor &color);
KEL_PLATFORMUI_EXPORT double RelativeLuminance(QRgb rgb);
/// How far apart two colours are for a reader, as WCAG measures it: 1 (the same
/// luminance) to 21 (black on white). Text wants 4.5 or more.
KEL_PLATFORMUI_EXPORT double ContrastRatio(const QColor &a, const QColor &b);

/// The colour to write text in on a ground whose colour is already known. A text
/// colour given as a plain colour is the program's choice and is kept. A system
/// colour belongs to the palette's scheme: on a ground the palette also gave, it is
/// kept; on a fixed ground (a gradient, a colour set's focus colour) it can be the
/// light text of a dark scheme on white, so it gives way to black or white, whichever
/// reads on that ground, unless it reads well already. A ground that runs from one
/// colour to another (a gradient across the text) is given by both ends.
KEL_PLATFORMUI_EXPORT QColor TextColorOn(TColor text, const QColor &ground, bool groundFromPalette,
                                         const QPalette &palette,
                                         const QColor &groundTo = QColor());

/// Font styles as a small flag set.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;

KEL_PLATFORMUI_EXPORT TFontStyles FontStylesOf(const QFont &font);
KEL_PLATFORMUI_EXPORT void ApplyFontStyles(QFont &font, TFontStyles styles);

} // namespace kel
