#include "platform/ui/KelColors.h"

#include <QPalette>
#include <gtest/gtest.h>

using namespace kel;

namespace {
QPalette KnownPalette() {
  QPalette p;
  p.setColor(QPalette::Base, QColor(1, 1, 1));
  p.setColor(QPalette::Text, QColor(2, 2, 2));
  p.setColor(QPalette::Button, QColor(3, 3, 3));
  p.setColor(QPalette::Highlight, QColor(4, 4, 4));
  p.setColor(QPalette::HighlightedText, QColor(5, 5, 5));
  p.setColor(QPalette::Shadow, QColor(6, 6, 6));
  p.setColor(QPalette::Mid, QColor(7, 7, 7));
  return p;
}

struct ColorCase {
  const char *name;
  TColor color;
  QColor expected; // invalid: no colour
};
} // namespace

class ColorMapping : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorMapping, maps_through_the_palette) {
  EXPECT_EQ(ColorToQColor(GetParam().color, KnownPalette()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Colors, ColorMapping,
    ::testing::Values(ColorCase{"window_is_base", clWindow, QColor(1, 1, 1)},
                      ColorCase{"window_text_is_text", clWindowText, QColor(2, 2, 2)},
                      ColorCase{"btn_face_is_button", clBtnFace, QColor(3, 3, 3)},
                      ColorCase{"highlight", clHighlight, QColor(4, 4, 4)},
                      ColorCase{"highlight_text", clHighlightText, QColor(5, 5, 5)},
                      ColorCase{"window_frame_is_shadow", clWindowFrame, QColor(6, 6, 6)},
                      ColorCase{"inactive_caption_is_mid", clInactiveCaption, QColor(7, 7, 7)},
                      ColorCase{"red_is_bgr", clRed, QColor(255, 0, 0)},
                      ColorCase{"navy", clNavy, QColor(0, 0, 128)},
                      ColorCase{"silver", clSilver, QColor(192, 192, 192)},
                      ColorCase{"none_is_no_colour", clNone, QColor()},
                      ColorCase{"default_is_no_colour", clDefault, QColor()},
                      ColorCase{"unknown_system_index", SystemColor(99), QColor()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TColor, system_colours_have_their_stored_integer_values) {
  EXPECT_EQ(clWindowFrame, -16777210);
  EXPECT_EQ(clBtnFace, -16777201);
  EXPECT_EQ(QColorToColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}

TEST(TColor, contrast_is_measured_as_wcag_does) {
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::black), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(QColor(120, 30, 200), QColor(120, 30, 200)), 1.0);
  // #767676 is the lightest grey that reads on white.
  EXPECT_GE(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.5);
  EXPECT_LT(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.5);
}

// A dark palette's text colour: light, on a dark base.
QPalette DarkText() {
  QPalette p;
  p.setColor(QPalette::Text, QColor(230, 230, 230));
  p.setColor(QPalette::Base, QColor(35, 35, 35));
  return p;
}

TEST(TColor, text_in_a_system_colour_is_fitted_to_a_fixed_ground_only) {
  const QPalette dark = DarkText();
  const QColor white(Qt::white), yellow(255, 255, 128), navy(0, 0, 128);
  // On the palette's own ground the palette's pair stands.
  EXPECT_EQ(TextColorOn(clWindowText, dark.color(QPalette::Base), true, dark),
            QColor(230, 230, 230));
  // On a fixed light ground the dark scheme's light text gives way to black ...
  EXPECT_EQ(TextColorOn(clWindowText, white, false, dark), QColor(Qt::black));
  EXPECT_EQ(TextColorOn(clWindowText, yellow, false, dark), QColor(Qt::black));
  // ... on a fixed dark one it reads already and stays.
  EXPECT_EQ(TextColorOn(clWindowText, navy, false, dark), QColor(230, 230, 230));
  // A colour the program chose is kept, readable or not.
  EXPECT_EQ(TextColorOn(clWhite, white, false, dark), white);
  // A ground that runs from white to a mid grey under the text: the light text reads
  // on neither end, black on both.
  EXPECT_EQ(TextColorOn(clWindowText, white, false, dark, QColor(0x77, 0x77, 0x77)),
            QColor(Qt::black));
  // From white to navy nothing reads on both; black reads least badly on the worse end.
  EXPECT_EQ(TextColorOn(clWindowText, white, false, dark, navy), QColor(Qt::black));
}

TEST(TFontStyles, round_trip_through_qfont) {
  QFont f;
  ApplyFontStyles(f, fsBold | fsStrikeOut);
  EXPECT_TRUE(f.bold());
  EXPECT_FALSE(f.italic());
  EXPECT_EQ(FontStylesOf(f), fsBold | fsStrikeOut);
  ApplyFontStyles(f, fsItalic | fsUnderline);
  EXPECT_EQ(FontStylesOf(f), fsItalic | fsUnderline);
}
