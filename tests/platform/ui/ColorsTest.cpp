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

TEST(TFontStyles, round_trip_through_qfont) {
  QFont f;
  ApplyFontStyles(f, fsBold | fsStrikeOut);
  EXPECT_TRUE(f.bold());
  EXPECT_FALSE(f.italic());
  EXPECT_EQ(FontStylesOf(f), fsBold | fsStrikeOut);
  ApplyFontStyles(f, fsItalic | fsUnderline);
  EXPECT_EQ(FontStylesOf(f), fsItalic | fsUnderline);
}
