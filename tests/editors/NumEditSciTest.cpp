// The scientific, IP and hex editors: notation, conversion errors on leaving only,
// padding and the bounds texts.

#include "editors/KelQalNumEdit.h"

#include "platform/KelExceptions.h"
#include "platform/ui/KelMessages.h"
#include "tests/editors/NumEditForm.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::NumForm;

// Without SciRange every value is shown in scientific notation with four mantissa decimals,
// rounded, so 12345.678 becomes 1.2346E+4. With SciRange, 123.4567 and zero show in fixed
// notation, while 1000000 and 0.0001 themselves still show in scientific notation. Trimming drops
// the trailing mantissa zeros, so 1200 becomes 1.2E+3.
TEST(TKelSciFloatEdit, chooses_scientific_or_fixed_notation_by_magnitude) {
  struct Case {
    const char *Name;
    bool SciRange;
    bool Trim;
    Extended Value;
    const char *Shown;
  };
  const Case cases[] = {
      {"default_is_scientific", false, false, 12345.678L, "1.2346E+4"},
      {"inside_the_range", true, false, 123.4567L, "123.4567"},
      {"upper_limit_excluded", true, false, 1000000, "1.0000E+6"},
      {"lower_limit_excluded", true, false, 0.0001L, "1.0000E-4"},
      {"zero_is_fixed", true, false, 0, "0.0000"},
      {"trimmed_mantissa", false, true, 1200, "1.2E+3"},
      {"negative", false, false, -0.00012345L, "-1.2345E-4"},
  };
  for (const Case &c : cases) {
    NumForm<TKelSciFloatEdit> f;
    f.E.SetSciRange(c.SciRange);
    f.E.SetTrimTrailingZeroes(c.Trim);
    f.E.SetAsFloat(c.Value);
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown)) << c.Name;
  }
}

// The 'x' and the space are refused. The lower-case 'e' stays in the text while typing, and the
// value already reads -1500.
TEST(TKelSciFloatEdit, typed_exponents_convert_and_show_in_notation_on_exit) {
  NumForm<TKelSciFloatEdit> f;
  f.Enter();
  f.Type("-1.5x e3");
  EXPECT_EQ(f.E.text(), QStringLiteral("-1.5e3"));
  EXPECT_EQ(f.E.AsFloat(), -1500);
  EXPECT_EQ(f.E.Sign(), -1);
  f.Leave();
  // Only leaving rewrites the text in notation with four decimals.
  EXPECT_EQ(f.E.text(), QStringLiteral("-1.5000E+3"));
}

// The missing fourth component becomes 0. The LongWord holds the components as bytes, the first
// one highest, so 10 lands in the top byte. With BlankWhenZero the all-zero address shows as
// empty.
TEST(TKelIPEdit, a_missing_component_counts_as_zero) {
  NumForm<TKelIPEdit> f;
  f.Enter();
  f.Type("10.0.0");
  f.Leave();
  EXPECT_EQ(f.E.text(), QStringLiteral("10.0.0.0"));
  EXPECT_EQ(f.E.AsLongWord(), 0x0A000000u);
  f.E.SetBlankWhenZero(true);
  f.E.SetAsLongWord(0);
  EXPECT_TRUE(f.E.text().isEmpty());
}

// While typing, no box appears. The value is built from the text so far, with 30 (0x1E) in the top
// byte.
TEST(TKelIPEdit, a_component_above_255_is_an_error_only_when_leaving) {
  NumForm<TKelIPEdit> f;
  TRecordingMessageHandler boxes;
  f.E.SetAsLongWord(0x0A000001);
  f.Enter();
  f.E.selectAll();
  f.Type("300.1.1.1");
  EXPECT_TRUE(boxes.Texts().isEmpty());
  // Read while typing: the last address the text gave (30, on the way to 300),
  // never one with the component held to 255.
  EXPECT_EQ(f.E.AsLongWord(), 0x1E000000u);
  // Only leaving shows the box. The text stays, and the editor takes the focus back.
  f.Leave();
  EXPECT_EQ(boxes.Texts(),
            QStringList{QStringLiteral("IP Address Components must be between 0 and 255")});
  EXPECT_TRUE(f.EditorRegainsFocus());
  EXPECT_EQ(f.E.text(), QStringLiteral("300.1.1.1"));
}

// The handler takes the place of the box and leaving carries on: the typed text
// stays, the last address it gave (1.2.3.99) is the value whose bounds are
// checked, and OnExit comes, while the field keeps the focus.
TEST(TKelIPEdit, a_conversion_handler_replaces_the_box_and_leaving_carries_on) {
  NumForm<TKelIPEdit> f;
  QStringList heard;
  f.E.SetOnConvertError([&](QObject *, const QString &Text) { heard << "error " + Text; });
  f.E.SetOnBoundsError([&](QObject *, const QString &Text, TKelBoundsValidationtype) {
    heard << "bounds " + Text;
  });
  f.E.SetOnExit([&](QObject *) { heard << QStringLiteral("exit"); });
  f.E.SetAsLongWord(0x01020304);
  f.E.SetBoundLower(QStringLiteral("2.0.0.0"));
  f.E.SetBoundsEnabled(true);
  f.Enter();
  f.E.selectAll();
  f.Type("1.2.3.999");
  f.Leave();
  EXPECT_EQ(heard, (QStringList{QStringLiteral("error 1.2.3.999"), QStringLiteral("bounds 1.2.3.999"),
                                QStringLiteral("exit")}));
  EXPECT_EQ(f.E.text(), QStringLiteral("1.2.3.999"));
  EXPECT_EQ(f.E.AsLongWord(), 0x01020363u);
  EXPECT_TRUE(f.EditorRegainsFocus());
  // The text still holds 999, so ending the entry again fails.
  EXPECT_FALSE(f.E.EndEntry());
}

TEST(TKelIPEdit, bounds_are_dotted_text_and_refuse_components_above_255) {
  NumForm<TKelIPEdit> f;
  EXPECT_EQ(f.E.BoundUpper(), QStringLiteral("255.255.255.255"));
  f.E.SetBoundLower(QStringLiteral("10.0.0.0"));
  EXPECT_EQ(f.E.BoundLower(), QStringLiteral("10.0.0.0"));
  EXPECT_THROW(f.E.SetBoundUpper(QStringLiteral("1.2.300.4")), EMathError);
  EXPECT_EQ(f.E.BoundUpper(), QStringLiteral("255.255.255.255"));
  TRecordingMessageHandler boxes;
  f.E.SetBoundsEnabled(true);
  f.Enter();
  f.Type("9.1.1.1");
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(
                               "Your entered Value is below the acceptable limit of 10.0.0.0")});
}

// The value shows in upper case, padded to eight digits. Without ZeroPad only the needed digits
// show.
TEST(TKelHexEdit, shows_upper_case_digits_padded_to_MaxLength) {
  NumForm<TKelHexEdit> f;
  f.E.SetAsLongWord(255);
  EXPECT_EQ(f.E.text(), QStringLiteral("000000FF"));
  f.E.SetZeroPad(false);
  EXPECT_EQ(f.E.text(), QStringLiteral("FF"));
  f.E.SetAsLongWord(0xFFFFFFFFu);
  EXPECT_EQ(f.E.text(), QStringLiteral("FFFFFFFF"));
}

// 'g', 'z' and '-' are refused. The typed digits stay in lower case until leaving rewrites them
// padded and in upper case.
TEST(TKelHexEdit, typed_hex_digits_give_the_value_and_other_letters_are_refused) {
  NumForm<TKelHexEdit> f;
  f.Enter();
  f.Type("fgz-f");
  EXPECT_EQ(f.E.text(), QStringLiteral("ff"));
  EXPECT_EQ(f.E.AsLongWord(), 255u);
  f.Leave();
  EXPECT_EQ(f.E.text(), QStringLiteral("000000FF"));
}

// The bound "ff" is stored in the padded upper-case form, and the message quotes that form. 0x100
// is 256, which lies above 255.
TEST(TKelHexEdit, the_bounds_message_names_the_bound_in_eight_digits) {
  NumForm<TKelHexEdit> f;
  TRecordingMessageHandler boxes;
  f.E.SetBoundUpper(QStringLiteral("ff"));
  EXPECT_EQ(f.E.BoundUpper(), QStringLiteral("000000FF"));
  f.E.SetBoundsEnabled(true);
  f.Enter();
  f.Type("100");
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(
                               "Your entered Value is above the acceptable limit of 000000FF")});
  EXPECT_TRUE(f.EditorRegainsFocus());
}

} // namespace
} // namespace kel
