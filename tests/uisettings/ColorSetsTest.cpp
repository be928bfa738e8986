/*
 * Checks how the colour sets pick a background, font colour and style from a control's state
 * flags, how clNone and clDefault stand in for a level, and how setters, defaults, Assign and
 * update mode signal. Paint gives every level of an edit set a distinct colour and style so that a
 * wrong pick names its level; SignalLog records the two callbacks, and Plain and Flat are the two
 * logs a change can leave. The last test draws a combo frame into an image and reads single
 * pixels, once with the registry reporting themes on.
 */
#include "uisettings/KelQalColorSets.h"

#include "platform/KelExceptions.h"
#include "platform/KelRegistry.h"
#include "tests/support/KelFileTestSupport.h"
#include "tests/support/KelTestSupport.h"

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStringList>
#include <gtest/gtest.h>

using namespace kel;

namespace {

// Records the colour set's two signals in order.
struct SignalLog {
  // Both callbacks capture this, so a SignalLog must stay where it was built for as long as the
  // set can signal.
  explicit SignalLog(TKelColorSet &set) {
    set.SetOnChange([this](QObject *) { Log << QStringLiteral("change"); });
    set.SetOnFlatChange([this](QObject *) { Log << QStringLiteral("flat"); });
  }
  QStringList Log;
};

const QStringList Plain{QStringLiteral("change")};
const QStringList Flat{QStringLiteral("change"), QStringLiteral("flat")};

// Distinct colours so that a wrong pick shows which one it was.
constexpr TColor kRW = 0x000001, kRO = 0x000002, kFocus = 0x000003, kHot = 0x000004,
                 kDisabled = 0x000005, kRWSpecial = 0x000011, kROSpecial = 0x000012,
                 kFocusSpecial = 0x000013, kHotSpecial = 0x000014, kRWFont = 0x000101,
                 kROFont = 0x000102, kFocusFont = 0x000103, kHotFont = 0x000104,
                 kRWSpecialFont = 0x000111, kStart = 0x123456, kStartFont = 0x654321;

void Paint(TKelEditColorSet &s) {
  s.SetRWColor(kRW);
  s.SetROColor(kRO);
  s.SetFocusColor(kFocus);
  s.SetHotColor(kHot);
  s.SetDisabledColor(kDisabled);
  s.SetRWSpecialColor(kRWSpecial);
  s.SetROSpecialColor(kROSpecial);
  s.SetFocusSpecialColor(kFocusSpecial);
  s.SetHotSpecialColor(kHotSpecial);
  s.SetRWFontColor(kRWFont);
  s.SetROFontColor(kROFont);
  s.SetFocusFontColor(kFocusFont);
  s.SetHotFontColor(kHotFont);
  s.SetRWSpecialFontColor(kRWSpecialFont);
  s.SetRWFontStyle(fsBold);
  s.SetROFontStyle(fsItalic);
  s.SetFocusFontStyle(fsUnderline);
  s.SetHotFontStyle(fsStrikeOut);
  // Both switches are on so that the focus and hot levels can be reached; a test that needs them
  // off turns them off afterwards.
  s.SetShowFocus(true);
  s.SetHotTracking(true);
}

// The five flags in the order GetColorStates takes them, then the three outputs expected.
struct StateCase {
  const char *name;
  bool enabled, readOnly, focused, hot, special;
  TColor color, fontColor;
  TFontStyles style;
};

} // namespace

class ColorStates : public ::testing::TestWithParam<StateCase> {};

TEST_P(ColorStates, pick_background_font_colour_and_style_by_state_priority) {
  const StateCase &c = GetParam();
  TKelEditColorSet set;
  Paint(set);
  // The outputs start at values no level uses, so a state that leaves one untouched shows as
  // kStart, kStartFont or all four styles.
  TColor color = kStart, font = kStartFont;
  TFontStyles style = fsBold | fsItalic | fsUnderline | fsStrikeOut;
  set.GetColorStates(c.enabled, c.readOnly, c.focused, c.hot, c.special, color, font, style);
  EXPECT_EQ(color, c.color);
  EXPECT_EQ(font, c.fontColor);
  EXPECT_EQ(style, c.style);
}

constexpr TFontStyles kAllStyles = fsBold | fsItalic | fsUnderline | fsStrikeOut;

// Read-only outranks focus and focus outranks hot; disabled sets only the background and leaves
// font and style at their start values. Paint sets no focus special font colour, so special_focus
// expects clWindowText, and neither special row takes the plain levels' styles. The name lambda
// makes each row's name the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Table, ColorStates,
    ::testing::Values(
        StateCase{"read_write", true, false, false, false, false, kRW, kRWFont, fsBold},
        StateCase{"read_only_beats_focus", true, true, true, true, false, kRO, kROFont, fsItalic},
        StateCase{"focus_beats_hot", true, false, true, true, false, kFocus, kFocusFont,
                  fsUnderline},
        StateCase{"hot", true, false, false, true, false, kHot, kHotFont, fsStrikeOut},
        StateCase{"disabled_keeps_font", false, true, true, true, false, kDisabled, kStartFont,
                  kAllStyles},
        StateCase{"special_read_write", true, false, false, false, true, kRWSpecial, kRWSpecialFont,
                  0},
        StateCase{"special_focus", true, false, true, false, true, kFocusSpecial, clWindowText, 0},
        StateCase{"disabled_has_no_special_variant", false, false, false, false, true, kDisabled,
                  kStartFont, kAllStyles}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TKelEditColorSet, focus_and_hot_colours_need_their_switches) {
  TKelEditColorSet set;
  Paint(set);
  set.SetShowFocus(false);
  set.SetHotTracking(false);
  TColor color = kStart, font = kStartFont;
  TFontStyles style = 0;
  // Focused and hot at once, yet with both switches off the read-write levels win.
  set.GetColorStates(true, false, true, true, false, color, font, style);
  EXPECT_EQ(color, kRW);
  EXPECT_EQ(font, kRWFont);
}

TEST(TKelEditColorSet, none_keeps_the_colour_in_use_and_default_takes_the_suite_default) {
  TKelEditColorSet set;
  Paint(set);
  TColor color = kStart, font = kStartFont;
  TFontStyles style = 0;

  // Read-only without colours of its own shows the read-write ones.
  set.SetROColor(clNone);
  set.SetROFontColor(clNone);
  set.GetColorStates(true, true, false, false, false, color, font, style);
  EXPECT_EQ(color, kRW);
  EXPECT_EQ(font, kRWFont);

  // No read-write colour: the control's own colour stays.
  set.SetRWColor(clNone);
  color = kStart;
  set.GetColorStates(true, false, false, false, false, color, font, style);
  EXPECT_EQ(color, kStart);

  // clDefault gives the suite's own focus colour in place of kFocus.
  set.SetFocusColor(clDefault);
  set.GetColorStates(true, false, true, false, false, color, font, style);
  EXPECT_EQ(color, TColor(0x0080FFFF));
}

TEST(TKelEditColorSet, number_colours_follow_the_sign_in_every_state_when_NumDiff_is_on) {
  TKelEditColorSet set;
  struct {
    int sign;
    bool numDiff, enabled;
    TColor font;
  } rows[] = {{-1, true, true, clRed},       {1, true, true, clNavy},
              {0, true, true, clWindowText}, {-1, false, true, clWindowText},
              {-1, true, false, clRed},      {1, true, false, clNavy}};
  // The set is unpainted: with NumDiff on, negative numbers take clRed and positive clNavy even
  // when disabled, zero keeps clWindowText, and with NumDiff off the sign is ignored.
  for (const auto &r : rows) {
    set.SetNumDiff(r.numDiff);
    TColor color = clWindow, font = clWindowText;
    TFontStyles style = 0;
    set.GetNumericColorStates(r.enabled, true, false, false, false, r.sign, color, font, style);
    EXPECT_EQ(font, r.font) << "sign " << r.sign << " numDiff " << r.numDiff << " enabled "
                            << r.enabled;
  }
}

TEST(TKelColorSet, frame_colour_by_state_with_none_falling_back_to_the_base_frame) {
  TKelColorSet set;
  set.SetShowFocus(true);
  set.SetHotTracking(true);
  set.SetBorderColor(clGreen);
  set.SetBorderFocusColor(clBlue);
  set.SetBorderHotColor(clRed);
  set.SetBorderDisabledColor(clGray);
  // As passed: a set first flag keeps the base frame even when focused and hot, the second flag
  // off gives the disabled colour, and the third and fourth pick focus over hot.
  EXPECT_EQ(set.GetFrameColor(false, true, false, false), clGreen);
  EXPECT_EQ(set.GetFrameColor(false, true, true, true), clBlue);
  EXPECT_EQ(set.GetFrameColor(false, true, false, true), clRed);
  EXPECT_EQ(set.GetFrameColor(true, true, true, true), clGreen);
  EXPECT_EQ(set.GetFrameColor(false, false, true, true), clGray);

  // A hot level of clNone falls back to the base frame, and a clDefault disabled level takes
  // clWindow.
  set.SetBorderHotColor(clNone);
  EXPECT_EQ(set.GetFrameColor(false, true, false, true), clGreen);
  set.SetBorderDisabledColor(clDefault);
  EXPECT_EQ(set.GetFrameColor(false, false, false, false), clWindow);
  // Without a frame colour the focus colour frames every state.
  set.SetBorderColor(clNone);
  EXPECT_EQ(set.GetFrameColor(false, true, false, false), clBlue);
  set.SetBorderFocusColor(clNone);
  // With neither a base nor a focus frame colour, both the state frame and the focus frame fall
  // back to clWindowFrame.
  EXPECT_EQ(set.GetFrameColor(false, true, false, false), clWindowFrame);
  EXPECT_EQ(set.GetFocusFrameColor(), clWindowFrame);
}

TEST(TKelColorSet, sizes_are_clamped_into_one_or_two) {
  TKelCompleteColorSet set;
  // Below 1 becomes 1 and above 2 becomes 2: 0 and -1 give 1, 5 gives 2.
  for (auto [in, out] : {std::pair{0, 1}, {-1, 1}, {1, 1}, {2, 2}, {5, 2}}) {
    set.SetBorderSize(in);
    set.SetBoxFrameSize(in);
    EXPECT_EQ(set.BorderSize(), out) << in;
    EXPECT_EQ(set.BoxFrameSize(), out) << in;
  }
}

TEST(TKelColorSet, setters_signal_once_on_change_and_flat_switches_signal_a_flat_change) {
  TKelCompleteColorSet set;
  SignalLog signals(set);

  // A set starts marked as defaults; writing the value already held sends nothing and keeps the
  // mark, while a real change sends one plain change and clears it.
  set.SetRWColor(clWindow); // unchanged
  EXPECT_TRUE(signals.Log.isEmpty());
  EXPECT_TRUE(set.Set_Defaults());

  set.SetRWColor(clRed);
  EXPECT_EQ(signals.Log, Plain);
  EXPECT_FALSE(set.Set_Defaults());

  // Each flat setter gets the value that differs from the set's start, so every call is a change;
  // the log is cleared before each so that one call's signals are checked alone.
  const std::function<void()> flatSetters[] = {
      [&] { set.SetFlat(true); }, [&] { set.SetFlatBtns(false); }, [&] { set.SetLineEdit(true); },
      [&] { set.SetXPThemesCombos(true); }};
  for (const auto &setter : flatSetters) {
    signals.Log.clear();
    setter();
    EXPECT_EQ(signals.Log, Flat);
  }
}

TEST(TKelEditColorSet, line_edit_and_flat_switch_each_other) {
  TKelEditColorSet set;
  SignalLog signals(set);
  set.SetLineEdit(true);
  EXPECT_TRUE(set.Flat());
  EXPECT_EQ(signals.Log, Flat);
  // LineEdit on turns Flat on and Flat off turns LineEdit off, but Flat on leaves LineEdit off.
  set.SetFlat(false);
  EXPECT_FALSE(set.LineEdit());
  set.SetFlat(true);
  EXPECT_FALSE(set.LineEdit());
}

TEST(TKelColorSet, update_mode_holds_every_signal_until_one_flat_change_at_the_end) {
  TKelEditColorSet set;
  SignalLog signals(set);
  set.BeginUpdate();
  set.SetFlat(true);
  set.SetRWColor(clRed);
  // A flat switch, a colour change and a reset to the colour defaults, all held back; EndUpdate
  // reports them as one change and one flat change.
  set.SetColor_Defaults();
  EXPECT_TRUE(signals.Log.isEmpty());
  set.EndUpdate();
  EXPECT_EQ(signals.Log, Flat);
}

TEST(TKelColorSet, defaults_put_every_level_back_and_mark_the_set) {
  TKelCompleteColorSet set;
  Paint(set);
  set.SetFlat(true);
  set.SetBorderSize(2);
  set.SetNumNegFontColor(clGreen);
  set.SetListColor(clRed);
  set.SetHeadingStyle(elsSunken);
  set.SetLineColor(clRed);
  SignalLog signals(set);

  // One call resets every level of the complete set, the edit, number, list, heading and line
  // colours alike, and ShowFocus; it signals once and marks the set. Setting it false afterwards
  // only clears the mark.
  set.SetSet_Defaults(true);

  EXPECT_EQ(signals.Log, Flat);
  EXPECT_TRUE(set.Set_Defaults());
  EXPECT_FALSE(set.Flat());
  EXPECT_EQ(set.BorderSize(), 1);
  EXPECT_EQ(set.RWColor(), clWindow);
  EXPECT_EQ(set.ROColor(), TColor(0x00FFFFF0));
  EXPECT_EQ(set.RWFontStyle(), 0);
  EXPECT_EQ(set.NumNegFontColor(), clRed);
  EXPECT_EQ(set.ListColor(), clWindow);
  EXPECT_EQ(set.HeadingStyle(), elsNormal);
  EXPECT_EQ(set.LineColor(), clWindowText);
  EXPECT_FALSE(set.ShowFocus());

  set.SetSet_Defaults(false);
  EXPECT_FALSE(set.Set_Defaults());
}

TEST(TKelColorSet, assign_copies_what_both_sets_have_and_signals_one_flat_change) {
  TKelCompleteColorSet source;
  Paint(source);
  source.SetFlat(true);
  source.SetBorderColor(clGreen);
  source.SetNumDiff(true);
  source.SetListHighlightColor(clLime);
  source.SetXPThemesCombos(true);
  source.SetGroupFrameWidth(3);

  TKelCompleteColorSet complete;
  SignalLog signals(complete);
  // Assign from a set of the same class copies every level set on the source, signals one plain
  // and one flat change and clears the defaults mark.
  complete.Assign(&source);
  EXPECT_EQ(signals.Log, Flat);
  EXPECT_FALSE(complete.Set_Defaults());
  EXPECT_TRUE(complete.Flat());
  EXPECT_EQ(complete.BorderColor(), clGreen);
  EXPECT_EQ(complete.FocusColor(), kFocus);
  EXPECT_EQ(complete.HotFontStyle(), fsStrikeOut);
  EXPECT_TRUE(complete.NumDiff());
  EXPECT_EQ(complete.ListHighlightColor(), clLime);
  EXPECT_EQ(complete.GroupFrameWidth(), 3);

  // A combo set takes the list colours of a complete set, and the base levels.
  TKelComboColorSet combo;
  combo.Assign(&source);
  EXPECT_EQ(combo.ListHighlightColor(), clLime);
  EXPECT_TRUE(combo.XPThemesCombos());
  EXPECT_EQ(combo.RWFontColor(), kRWFont);

  // An edit set takes the shared levels of a combo set and keeps its own.
  TKelEditColorSet edit;
  edit.SetNumDiff(true);
  edit.Assign(&combo);
  EXPECT_EQ(edit.RWFontColor(), kRWFont);
  EXPECT_TRUE(edit.NumDiff());
}

TEST(TKelColorSet, assigning_something_that_is_no_colour_set_raises_and_changes_nothing) {
  TKelEditColorSet set;
  SignalLog signals(set);
  QObject stranger;
  try {
    // The message names the source's and the target's classes; a null source raises the same error
    // type, and neither attempt sends a signal or clears the defaults mark.
    set.Assign(&stranger);
    FAIL() << "no error";
  } catch (const EConvertError &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Cannot assign a QObject to a TKelEditColorSet"));
  }
  EXPECT_THROW(set.Assign(nullptr), EConvertError);
  EXPECT_TRUE(signals.Log.isEmpty());
  EXPECT_TRUE(set.Set_Defaults());
}

TEST(TKelCompleteColorSet, box_mark_item_and_heading_colours_by_state) {
  TKelCompleteColorSet set;
  set.SetShowFocus(true);
  set.SetHotTracking(true);

  // The box frame keeps the frame colour's flag order: clWindowFrame by default, clHighlight when
  // focused, the plain frame under the first flag, and clWindow with the second flag off.
  EXPECT_EQ(set.GetBoxFrameColor(false, true, false, false), clWindowFrame);
  EXPECT_EQ(set.GetBoxFrameColor(false, true, true, false), clHighlight);
  EXPECT_EQ(set.GetBoxFrameColor(true, true, true, false), clWindowFrame);
  EXPECT_EQ(set.GetBoxFrameColor(false, false, true, false), clWindow);
  set.SetBoxFrameHotColor(clNone);
  EXPECT_EQ(set.GetBoxFrameColor(false, true, false, true), clWindowFrame);

  TColor mark = kStart;
  set.SetMarkROColor(clNone);
  set.GetMarkColor(true, true, true, true, mark);
  EXPECT_EQ(mark, clWindowText); // read-only without its own colour: the read-write one
  set.SetMarkRWColor(clDefault);
  mark = kStart;
  set.GetMarkColor(false, true, false, false, mark);
  EXPECT_EQ(mark, clWindowText);

  TColor item = kStart;
  TFontStyles itemStyle = 0;
  set.SetItemFocusFontStyle(fsBold);
  set.SetItemRWFontStyle(fsItalic);
  // A focused item takes clHighlight with the focus style; with the second flag off it takes
  // clWindow and the read-write style.
  set.GetItemColor(false, true, true, false, item, itemStyle);
  EXPECT_EQ(item, clHighlight);
  EXPECT_EQ(itemStyle, fsBold);
  set.GetItemColor(false, false, true, false, item, itemStyle);
  EXPECT_EQ(item, clWindow);
  EXPECT_EQ(itemStyle, fsItalic);

  TColor head = kStart, headBk = kStart;
  TFontStyles headStyle = 0;
  set.SetHeadingHotFontStyle(fsUnderline);
  // The first call expects clHighlight on clBtnFace with the hot style set just before; the
  // second, with the first flag off and the second on, expects clWindow and no style.
  set.GetHeadingColors(true, false, true, head, headBk, headStyle);
  EXPECT_EQ(head, clHighlight);
  EXPECT_EQ(headBk, clBtnFace);
  EXPECT_EQ(headStyle, fsUnderline);
  set.SetHeadingDisabledBkColor(clNone);
  set.GetHeadingColors(false, true, true, head, headBk, headStyle);
  EXPECT_EQ(head, clWindow);
  EXPECT_EQ(headBk, clBtnFace); // the plain heading background stays
  EXPECT_EQ(headStyle, 0);
}

namespace {
class ComboFrame : public kel::test::TempHomeFixture {};
} // namespace

TEST_F(ComboFrame, frames_the_box_and_the_button_surround_unless_the_themed_look_is_on) {
  TKelComboColorSet set;
  set.SetBorderColor(clRed);
  const QPalette palette;
  // Each paint starts from a black 60 by 20 image, with 16 as the width the pixel checks subtract
  // for the button and clWhite as the last colour argument, so an untouched pixel stays black.
  auto paint = [&](TComboBoxStyle style) {
    QImage image(60, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    set.FlattenComboControl(painter, image.rect(), palette, 16, style, false, true, false, false,
                            clWhite);
    return image;
  };
  const QColor red = ColorToQColor(clRed, palette), white = ColorToQColor(clWhite, palette),
               face = ColorToQColor(clBtnFace, palette);

  QImage image = paint(csDropDown);
  // Column 0 is the red border and column 1 the white inside it; column 60 - 16 - 2 is the button
  // surround in clBtnFace, which a csSimple box lacks, so there it stays black.
  EXPECT_EQ(image.pixelColor(0, 10), red);
  EXPECT_EQ(image.pixelColor(1, 10), white);
  EXPECT_EQ(image.pixelColor(60 - 16 - 2, 10), face); // the button's surround
  EXPECT_EQ(paint(csSimple).pixelColor(60 - 16 - 2, 10), QColor(Qt::black));

  // The themed look stays off until the registry says themes are on.
  set.SetXPThemesCombos(true);
  EXPECT_EQ(paint(csDropDown).pixelColor(0, 10), red);
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(
      QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager"), true));
  // With ThemeActive "1" the themed look takes over and the flat frame is no longer drawn, so
  // column 0 stays black.
  reg.WriteString(QStringLiteral("ThemeActive"), QStringLiteral("1"));
  EXPECT_EQ(paint(csDropDown).pixelColor(0, 10), QColor(Qt::black));
}
