// The float and percent editors: display rules, the one-separator rule, the cap on
// decimals, comparison prefixes, scale, percentages and full accuracy.

#include "editors/KelQalNumEdit.h"

#include "platform/ui/KelMessages.h"
#include "tests/editors/NumEditForm.h"
#include "uisettings/KelQalUICtrl.h"

#include <QApplication>
#include <QClipboard>
#include <QStringList>
#include <gtest/gtest.h>

namespace kel {
namespace {

using test::NumForm;

TEST(TKelFloatEdit, display_puts_one_sign_brackets_padding_and_prefix_on_the_value) {
  struct Case {
    const char *Name;
    Extended Value;
    std::function<void(TKelFloatEdit &)> Set;
    const char *Shown;
  };
  // All cases use two decimal places. Brackets follow a comparison prefix, and zero padding to
  // MaxLength 6 goes after the sign: -05.00 and +05.00.
  const Case cases[] = {
      {"brackets", -5, [](TKelFloatEdit &e) { e.SetNegAsBrackets(true); }, "(5.00)"},
      {"brackets_after_a_comparison", -5,
       [](TKelFloatEdit &e) {
         e.SetNegAsBrackets(true);
         e.SetShowComparisonType(true);
         e.SetComparisonType(ecGreaterEq);
       },
       ">= (5.00)"},
      {"padded_negative", -5,
       [](TKelFloatEdit &e) {
         e.SetMaxLength(6);
         e.SetZeroPad(true);
       },
       "-05.00"},
      {"padded_positive_sign", 5,
       [](TKelFloatEdit &e) {
         e.SetMaxLength(6);
         e.SetZeroPad(true);
         e.SetShowPosSign(true);
       },
       "+05.00"},
      {"positive_sign", 5, [](TKelFloatEdit &e) { e.SetShowPosSign(true); }, "+5.00"},
      {"grouped_and_trimmed", 1234567.5,
       [](TKelFloatEdit &e) {
         e.SetShowThousandSeparators(true);
         e.SetTrimTrailingZeroes(true);
       },
       "1,234,567.5"},
  };
  for (const Case &c : cases) {
    NumForm<TKelFloatEdit> f;
    f.E.SetDecimalPlaces(2);
    c.Set(f.E);
    f.E.SetAsFloat(c.Value);
    EXPECT_EQ(f.E.text(), QString::fromUtf8(c.Shown)) << c.Name;
    // Every display rule is read back away, so AsFloat returns the value as set.
    EXPECT_EQ(f.E.AsFloat(), c.Value) << c.Name;
  }
}

// MaxLength limits typing and pasting; a value the program sets is never cut.
TEST(TKelFloatEdit, MaxLength_limits_the_user_but_not_the_program) {
  NumForm<TKelFloatEdit> f;
  f.E.SetDecimalPlaces(1);
  f.E.SetMaxLength(6);
  // A set value longer than MaxLength is shown whole.
  f.E.SetAsFloat(1234567.5);
  EXPECT_EQ(f.E.text(), QStringLiteral("1234567.5"));
  EXPECT_EQ(f.E.AsFloat(), 1234567.5);

  f.E.SetAsFloat(0);
  f.Enter();
  f.E.selectAll();
  // Eight typed digits stop at six, and a pasted text is cut to the same six.
  f.Type("12345678");
  EXPECT_EQ(f.E.text(), QStringLiteral("123456"));

  f.E.selectAll();
  QApplication::clipboard()->setText(QStringLiteral("98765432"));
  f.Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f.E.text(), QStringLiteral("987654"));
}

// The controller's brackets rule is applied and its changes are pushed to the editor. Once the
// usage set leaves out eutFormat, the editor shows a minus sign whatever the controller says.
TEST(TKelFloatEdit, the_controllers_brackets_rule_applies_under_eutFormat_only) {
  NumForm<TKelFloatEdit> f;
  TKelUICtrl ctrl;
  ctrl.SetNegAsBrackets(true);
  f.E.SetUICtrl(&ctrl);
  f.E.SetDecimalPlaces(2);
  f.E.SetAsFloat(-5);
  EXPECT_EQ(f.E.text(), QStringLiteral("(5.00)"));
  ctrl.SetNegAsBrackets(false); // the controller pushes the change to its editors
  EXPECT_EQ(f.E.text(), QStringLiteral("-5.00"));
  ctrl.SetNegAsBrackets(true);
  f.E.SetUIUsage(TKelUIUsageTypes{eutColorSet, eutBlank_Null, eutNavigation});
  EXPECT_EQ(f.E.text(), QStringLiteral("-5.00"));
}

TEST(TKelFloatEdit, a_refused_decimal_separator_leaves_the_selection_alone) {
  NumForm<TKelFloatEdit> f;
  f.Enter();
  f.Type("12.34");
  f.E.setSelection(0, 2);
  // The text already has a separator, so the dot is refused and the selection "12" is kept.
  f.Type(".");
  EXPECT_EQ(f.E.text(), QStringLiteral("12.34"));
  EXPECT_EQ(f.E.selectedText(), QStringLiteral("12"));
  // A selection holding the separator is replaced: the text keeps one separator.
  f.E.setSelection(2, 2);
  // The selection (2, 2) is ".3", so the new dot replaces it: 12 + . + 4 gives 12.4.
  f.Type(".");
  EXPECT_EQ(f.E.text(), QStringLiteral("12.4"));
  f.Type(".");
  EXPECT_EQ(f.E.text(), QStringLiteral("12.4"));
}

TEST(TKelPosFloatEdit, ForceDecimals_refuses_digits_beyond_the_decimal_places) {
  NumForm<TKelPosFloatEdit> f;
  f.E.SetDecimalPlaces(2);
  f.E.SetForceDecimals(true);
  f.Enter();
  // The third decimal of 1.259 is refused, leaving 1.25. Integer digits before the separator are
  // still accepted, so 3 at the start gives 31.25.
  f.Type("1.259");
  EXPECT_EQ(f.E.text(), QStringLiteral("1.25"));
  f.E.setCursorPosition(2); // right behind the separator counts as the decimal part
  f.Type("7");
  EXPECT_EQ(f.E.text(), QStringLiteral("1.25"));
  f.E.setCursorPosition(0);
  f.Type("3");
  EXPECT_EQ(f.E.text(), QStringLiteral("31.25"));
}

// Runs with the system separator and with the field's own comma. AutoAdvDecimals turns AutoAdvance
// on. One decimal keeps the focus, and the second fills both places and moves it to the next
// widget.
TEST(TKelPosFloatEdit, a_full_decimal_part_advances_with_AutoAdvDecimals) {
  for (const bool custom : {false, true}) {
    NumForm<TKelPosFloatEdit> f;
    // With its own separators the field finds its own decimal part.
    f.E.SetCustomSeparators(custom);
    f.E.SetCustomDecimal(u',');
    f.E.SetCustomThousands(u'.');
    f.E.SetDecimalPlaces(2);
    f.E.SetAutoAdvDecimals(true);
    EXPECT_TRUE(f.E.AutoAdvance());
    f.Enter();
    f.Type(custom ? "3,1" : "3.1");
    EXPECT_TRUE(f.E.hasFocus()) << custom;
    f.Type("4");
    EXPECT_TRUE(f.After->hasFocus()) << custom;
  }
}

TEST(TKelPosFloatEdit, a_typed_comparison_prefix_sets_the_comparison_and_shows_on_exit) {
  NumForm<TKelPosFloatEdit> f;
  f.E.SetShowComparisonType(true);
  f.Enter();
  // The typed prefix sets the comparison type, and the number after it is the value, 12.
  f.Type("<=12");
  EXPECT_EQ(f.E.text(), QStringLiteral("<=12")); // nothing is redisplayed under the caret
  EXPECT_EQ(f.E.ComparisonType(), ecLessEq);
  EXPECT_EQ(f.E.AsFloat(), 12);
  f.Leave();
  // On leaving, the text is redisplayed with a space after the prefix and the default four
  // decimals.
  EXPECT_EQ(f.E.text(), QStringLiteral("<= 12.0000"));
}

// A scale of 1000 shows the stored 5000 as 5.0000, and typing 7 stores 7000.
TEST(TKelPosFloatEdit, scale_divides_the_stored_value_for_display) {
  NumForm<TKelPosFloatEdit> f;
  f.E.SetScale(1000);
  f.E.SetAsFloat(5000);
  EXPECT_EQ(f.E.text(), QStringLiteral("5.0000"));
  EXPECT_EQ(f.E.AsScaledFloat(), 5);
  f.Enter();
  f.E.selectAll();
  f.Type("7");
  EXPECT_EQ(f.E.AsFloat(), 7000);
  f.E.SetScale(0); // a zero scale would lose the value
  EXPECT_EQ(f.E.Scale(), 1);
  // A negative scale is taken as its size, so -10 becomes 10.
  f.E.SetScale(-10);
  EXPECT_EQ(f.E.Scale(), 10);
}

// A blank rule set to what it already is changes nothing: the text being typed is
// not redisplayed under the caret.
TEST(TKelFloatEdit, an_unchanged_blank_rule_leaves_the_typed_text_alone) {
  NumForm<TKelFloatEdit> f;
  f.Enter();
  f.E.selectAll();
  f.Type("3.14159");
  f.E.SetBlankWhenZero(false);
  f.E.SetBlankWhenNull(false);
  EXPECT_EQ(f.E.text(), QStringLiteral("3.14159"));
  // A real change of the rule does reformat, rounding the typed text to four decimals.
  f.E.SetBlankWhenZero(true);
  EXPECT_EQ(f.E.text(), QStringLiteral("3.1416"));
}

// With full accuracy the value keeps every digit while the text is rounded to four places.
// FullAccuracyEdit shows eighteen digits while editing.
TEST(TKelFloatEdit, full_accuracy_keeps_every_digit_while_the_text_shows_the_value_rounded) {
  NumForm<TKelFloatEdit> f;
  const Extended third = 1.0L / 3;
  f.E.SetFullAccuracy(true);
  f.E.SetFullAccuracyEdit(true);
  f.E.SetAsFloat(third);
  EXPECT_EQ(f.E.text(), QStringLiteral("0.3333"));
  EXPECT_EQ(f.E.AsFloat(), third);
  f.Enter();
  EXPECT_EQ(f.E.text(), QStringLiteral("0.333333333333333333"));
  f.Leave();
  EXPECT_EQ(f.E.text(), QStringLiteral("0.3333"));
  // Leaving reads the eighteen shown digits back, so the value is only checked to within 1e-17.
  EXPECT_NEAR(double(f.E.AsFloat()), double(third), 1e-17);
  f.E.SetFullAccuracy(false); // the value drops to what is shown
  EXPECT_EQ(f.E.AsFloat(), 0.3333L);
}

TEST(TKelPosFloatEdit, full_accuracy_holds_with_a_comparison_prefix_and_a_conversion_handler) {
  NumForm<TKelPosFloatEdit> f;
  const Extended third = 1.0L / 3;
  f.E.SetFullAccuracy(true);
  f.E.SetShowComparisonType(true);
  f.E.SetAsFloat(third);
  // With no comparison chosen, the prefix shows as "= ", and AsFloat is still the exact third.
  EXPECT_EQ(f.E.text(), QStringLiteral("= 0.3333"));
  EXPECT_EQ(f.E.AsFloat(), third); // the prefix is part of what shows the value

  // A handler gives the displayed number; a new one is taken even when it happens
  // to read like the old value divided by the scale.
  f.E.SetOnConvert([](QObject *, const QString &Text, Extended &Value) {
    Value = QStringView(Text).toDouble();
  });
  f.E.SetShowComparisonType(false);
  f.E.SetScale(1000);
  f.E.SetAsFloat(5000);
  ASSERT_EQ(f.E.text(), QStringLiteral("5.0000"));
  // The handler reads "5000" as 5000, and the scale of 1000 then makes it 5000000.
  f.E.SetText(QStringLiteral("5000"));
  EXPECT_EQ(f.E.AsFloat(), 5000000);
}

TEST(TKelFloatEdit, the_keypad_decimal_key_types_the_editors_own_separator) {
  NumForm<TKelFloatEdit> f;
  f.E.SetCustomSeparators(true);
  f.E.SetCustomDecimal(u',');
  f.E.SetCustomThousands(u'.');
  f.E.SetNumPadDecimal(true);
  f.Enter();
  f.Type("12");
  // The keypad period types the field's own comma, and 12,5 reads 12.5. The global format settings
  // keep '.'.
  QTest::keyClick(f.Editor, Qt::Key_Period, Qt::KeypadModifier);
  f.Type("5");
  EXPECT_EQ(f.E.text(), QStringLiteral("12,5"));
  EXPECT_EQ(f.E.AsFloat(), 12.5L);
  f.Leave();
  EXPECT_EQ(f.E.text(), QStringLiteral("12,5000"));
  EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');
}

TEST(TKelFloatEdit, leaving_below_the_lower_bound_names_the_bound_with_the_decimal_places) {
  NumForm<TKelFloatEdit> f;
  TRecordingMessageHandler boxes;
  f.E.SetDecimalPlaces(2);
  f.E.SetBoundLower(-1);
  f.E.SetBoundUpper(1);
  f.E.SetBoundsEnabled(true);
  f.Enter();
  // -1.5 is below the lower bound of -1, which the message shows at two decimals as -1.00.
  f.Type("-1.5");
  f.Leave();
  EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral(
                               "Your entered Value is below the acceptable limit of -1.00")});
  EXPECT_TRUE(f.EditorRegainsFocus());
}

TEST(TKelPercentEdit, the_displayed_number_is_the_percentage_and_AsFloat_the_fraction) {
  NumForm<TKelPercentEdit> f;
  f.E.SetShowPercent(true);
  f.Enter();
  // The typed 50 is the percentage, and AsFloat is the fraction 0.5.
  f.Type("50");
  EXPECT_EQ(f.E.AsPercentage(), 50);
  EXPECT_EQ(f.E.AsFloat(), 0.5L);
  f.Leave();
  EXPECT_EQ(f.E.text(), QStringLiteral("50.00%"));
  // With scaling off, the same 0.5 is displayed as 0.50%.
  f.E.SetScaled(false); // AsFloat stays, the display follows
  EXPECT_EQ(f.E.AsFloat(), 0.5L);
  EXPECT_EQ(f.E.text(), QStringLiteral("0.50%"));
  f.E.SetMaxLength(7);
  f.E.SetZeroPad(true);
  // Padding to MaxLength 7 goes after the minus sign, giving -05.00%.
  f.E.SetAsPercentage(-5);
  EXPECT_EQ(f.E.text(), QStringLiteral("-05.00%"));
}

} // namespace
} // namespace kel
