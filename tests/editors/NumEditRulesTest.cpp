// The typing rules of the number editors, without a widget.

#include "editors/KelQalNumEditRules.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "tests/support/KelTestSupport.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

// An edit state is the text plus a selection start and length. A length of 0 means a bare caret.
TEditText Edit(const char *text, int selStart, int selLength = 0) {
  return TEditText{QString::fromUtf8(text), selStart, selLength};
}

// One row of the sign table: the edit before the key, whether the null text is shown, whether
// positives show "+", the key, the action SignKeyRule must return and the text it must leave.
struct SignCase {
  const char *Name;
  TEditText Before;
  bool Null;
  bool ShowPosSign;
  char16_t Key;
  TSignKeyAction Action;
  const char *TextAfter;
};

class SignKeyRuleTest : public ::testing::TestWithParam<SignCase> {};

// SignKeyRule takes the edit by reference, so the test checks both the returned action and the
// text it leaves behind.
TEST_P(SignKeyRuleTest, sets_the_sign_of_the_whole_value) {
  const SignCase &c = GetParam();
  TEditText edit = c.Before;
  EXPECT_EQ(SignKeyRule(c.Key, edit, c.Null, c.ShowPosSign), c.Action);
  EXPECT_EQ(edit.Text, QString::fromUtf8(c.TextAfter));
}

// On a value, the sign key leaves the text as it is and only reports which sign to set. On empty
// text, or with the whole text selected, "-" is typed as the first character, while "+" is typed
// only with ShowPosSign and swallowed otherwise. A partial selection is deleted first: "421" with
// the "2" selected becomes "41". A null display is cleared, so the key types into empty text.
INSTANTIATE_TEST_SUITE_P(NumberTypingRules, SignKeyRuleTest,
                         ::testing::Values(SignCase{"minus_with_caret_at_start", Edit("1,234", 0),
                                                    false, false, u'-', skaSetNegative, "1,234"},
                                           SignCase{"minus_with_caret_inside", Edit("1,234", 3),
                                                    false, false, u'-', skaSetNegative, "1,234"},
                                           SignCase{"plus_on_a_negative_value", Edit("-1,234", 6),
                                                    false, false, u'+', skaSetPositive, "-1,234"},
                                           SignCase{"plus_on_empty_text_is_swallowed", Edit("", 0),
                                                    false, false, u'+', skaSwallow, ""},
                                           SignCase{"plus_on_empty_text_typed_with_pos_sign",
                                                    Edit("", 0), false, true, u'+', skaType, ""},
                                           SignCase{"minus_on_empty_text_starts_a_number",
                                                    Edit("", 0), false, false, u'-', skaType, ""},
                                           SignCase{"minus_replacing_everything_is_typed",
                                                    Edit("42", 0, 2), false, false, u'-', skaType,
                                                    ""},
                                           SignCase{"selection_goes_first", Edit("421", 1, 1),
                                                    false, false, u'-', skaSetNegative, "41"},
                                           SignCase{"null_display_is_cleared", Edit("<empty>", 0),
                                                    true, false, u'-', skaType, ""}),
                         [](const auto &info) { return std::string(info.param.Name); });

// One row: the edit before, the null flag, whether DecimalKeyAccepted lets '.' in, and the edit
// expected after.
struct DecimalCase {
  const char *Name;
  TEditText Before;
  bool Null;
  bool Accepted;
  TEditText After;
};

class DecimalKeyTest : public ::testing::TestWithParam<DecimalCase> {};

// Accepting the key inserts nothing: the text only loses its selection, so "12.34" with ".3"
// selected becomes "124" with the caret at 2. A refusal must leave both the text and the selection
// as they were.
TEST_P(DecimalKeyTest, allows_one_separator_and_never_loses_text_on_refusal) {
  const DecimalCase &c = GetParam();
  TEditText edit = c.Before;
  EXPECT_EQ(DecimalKeyAccepted(edit, u'.', c.Null), c.Accepted);
  EXPECT_EQ(edit.Text, c.After.Text);
  EXPECT_EQ(edit.SelStart, c.After.SelStart);
  EXPECT_EQ(edit.SelLength, c.After.SelLength);
}

// A second separator is refused only while the first one survives. A selection that holds the
// separator makes room for the new one.
INSTANTIATE_TEST_SUITE_P(
    NumberTypingRules, DecimalKeyTest,
    ::testing::Values(DecimalCase{"first_separator", Edit("12", 2), false, true, Edit("12", 2)},
                      DecimalCase{"second_separator", Edit("1.2", 3), false, false, Edit("1.2", 3)},
                      // The refused key must not take the selected digits with it.
                      DecimalCase{"refused_key_keeps_the_selection", Edit("12.34", 0, 2), false,
                                  false, Edit("12.34", 0, 2)},
                      DecimalCase{"selection_holding_the_separator_is_replaced",
                                  Edit("12.34", 2, 2), false, true, Edit("124", 2)},
                      DecimalCase{"null_display_is_cleared", Edit("n.a.", 0), true, true,
                                  Edit("", 0)}),
    [](const auto &info) { return std::string(info.param.Name); });

struct ForceCase {
  const char *Name;
  TEditText Edit;
  bool Refused;
};

class ForceDecimalsTest : public ::testing::TestWithParam<ForceCase> {};

// With two places, a digit is refused only when two decimals already follow the separator and the
// caret is behind it. It is allowed in front of the separator, with one decimal, when a selection
// removes a decimal or the separator, and when there is no separator.
TEST_P(ForceDecimalsTest, caps_the_decimal_part_at_two_places) {
  EXPECT_EQ(ForceDecimalsRefuses(GetParam().Edit, u'.', 2), GetParam().Refused);
}

INSTANTIATE_TEST_SUITE_P(
    NumberTypingRules, ForceDecimalsTest,
    ::testing::Values(ForceCase{"full_part_caret_at_end", Edit("1.25", 4), true},
                      ForceCase{"full_part_caret_right_after_separator", Edit("1.25", 2), true},
                      ForceCase{"caret_in_front_of_separator", Edit("1.25", 1), false},
                      ForceCase{"room_left", Edit("1.2", 3), false},
                      ForceCase{"digit_replaces_a_decimal", Edit("1.25", 3, 1), false},
                      ForceCase{"digit_replaces_the_separator", Edit("1.25", 1, 2), false},
                      ForceCase{"no_separator", Edit("125", 3), false}),
    [](const auto &info) { return std::string(info.param.Name); });

class RegroupWhileTyping : public test::FormatSettingsFixture {
protected:
  // Types the digits one by one at the caret, regrouping after each key as the
  // editor does on key-up.
  TEditText Type(TEditText edit, const char *digits, bool lakh) {
    // Each digit replaces any selection and is inserted at the caret. The caret then moves past
    // the digit before RegroupEdit rewrites the separators and keeps the caret behind that digit.
    for (const char *d = digits; *d; ++d) {
      DeleteSelection(edit);
      edit.Text.insert(edit.SelStart, QLatin1Char(*d));
      ++edit.SelStart;
      RegroupEdit(edit, lakh);
    }
    return edit;
  }
};

// "-1234.5" with the caret after the 4 becomes "-12346.5", which regroups to "-12,346.5". Only the
// integer part is grouped, and the caret behind the 6 lands at index 7.
TEST_F(RegroupWhileTyping, typing_groups_as_one_goes_and_keeps_the_caret_behind_the_digit) {
  EXPECT_EQ(Type(Edit("", 0), "1234567", false), Edit("1,234,567", 9));
  EXPECT_EQ(Type(Edit("", 0), "1234567", true), Edit("12,34,567", 9));
  // A digit typed in the middle: the caret stays behind it.
  EXPECT_EQ(Type(Edit("1,234", 1), "5", false), Edit("15,234", 2));
  EXPECT_EQ(Type(Edit("-1234.5", 5), "6", false), Edit("-12,346.5", 7));
}

// Deleting the leading "1" leaves a separator in front. RegroupEdit reports true here, where it
// rewrites the text, and the caret stays at 0.
TEST_F(RegroupWhileTyping, deleting_at_the_front_keeps_the_caret_inside_the_text) {
  TEditText edit = Edit(",234,567", 0); // "1" deleted from 1,234,567
  EXPECT_TRUE(RegroupEdit(edit, false));
  EXPECT_EQ(edit, Edit("234,567", 0));
}

// With no digit to group, RegroupEdit reports false and changes neither the text nor the caret.
TEST_F(RegroupWhileTyping, text_of_separators_only_is_left_alone) {
  TEditText edit = Edit(",", 1);
  EXPECT_FALSE(RegroupEdit(edit, false));
  EXPECT_EQ(edit, Edit(",", 1));
}

// The width counts the sign and the separators. "+5.00" has five characters, so one zero goes
// behind the sign, and "1,234" gets one zero in front. Text already longer than the width is left
// as it is.
TEST(NumberTypingRules, zero_padding_keeps_the_sign_in_front) {
  EXPECT_EQ(ZeroPadSigned(QStringLiteral("-42"), 6), QStringLiteral("-00042"));
  EXPECT_EQ(ZeroPadSigned(QStringLiteral("+5.00"), 6), QStringLiteral("+05.00"));
  EXPECT_EQ(ZeroPadSigned(QStringLiteral("1,234"), 6), QStringLiteral("01,234"));
  EXPECT_EQ(ZeroPadSigned(QStringLiteral("1234567"), 6), QStringLiteral("1234567"));
}

// The two-character prefixes must be tried before the one-character ones; otherwise "<=12" would
// read as "<" with "=12" left over. The bare "<" shows that a prefix with nothing after it still
// counts.
TEST(NumberTypingRules, comparison_prefix_is_read_longest_first) {
  struct Case {
    const char *Text;
    TKelComparisonType Type;
    const char *Rest;
  };
  for (const Case &c :
       {Case{"<=12", ecLessEq, "12"}, Case{"<>5", ecNotEqual, "5"}, Case{">=1", ecGreaterEq, "1"},
        Case{"=3", ecEqual, "3"}, Case{">3", ecGreater, "3"}, Case{"<", ecLess, ""}}) {
    QString text = QString::fromUtf8(c.Text);
    // type starts at a wrong value, so the check proves that TakeComparisonPrefix wrote it.
    TKelComparisonType type = c.Type == ecEqual ? ecLess : ecEqual; // anything but the answer
    EXPECT_TRUE(TakeComparisonPrefix(text, type)) << c.Text;
    EXPECT_EQ(type, c.Type) << c.Text;
    EXPECT_EQ(text, QString::fromUtf8(c.Rest)) << c.Text;
  }
  // Without a prefix, the call returns false and leaves both the text and the type unchanged.
  QString plain = QStringLiteral("12");
  TKelComparisonType type = ecGreater;
  EXPECT_FALSE(TakeComparisonPrefix(plain, type));
  EXPECT_EQ(type, ecGreater);
  EXPECT_EQ(plain, QStringLiteral("12"));
}

// DecorateMagnitude takes an unsigned magnitude and a sign. Brackets take the place of the minus,
// and a comparison goes in front followed by a space. Padding fills up to the width behind any
// sign, as in "-05.00", or at the very front when there is no sign. A zero sign never gets a "+".
TEST(NumberTypingRules, magnitude_gets_one_sign_brackets_padding_and_prefix) {
  struct Case {
    const char *Magnitude;
    int Sign;
    TFloatDecoration How;
    const char *Shown;
  };
  const Case cases[] = {
      {"5.00", -1, {.NegAsBrackets = true}, "(5.00)"},
      {"5.00",
       -1,
       {.NegAsBrackets = true, .ShowComparison = true, .Comparison = ecGreaterEq},
       ">= (5.00)"},
      {"5.00", -1, {.ZeroPadWidth = 6}, "-05.00"},
      {"5.00", 1, {.ShowPosSign = true, .ZeroPadWidth = 6}, "+05.00"},
      {"5.00", 1, {.ShowPosSign = true}, "+5.00"},
      {"5.00", 1, {.ZeroPadWidth = 6}, "005.00"},
      {"0.00", 0, {.ShowPosSign = true}, "0.00"},
      {"12.0000", 1, {.ShowComparison = true, .Comparison = ecLessEq}, "<= 12.0000"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(DecorateMagnitude(QString::fromUtf8(c.Magnitude), c.Sign, c.How),
              QString::fromUtf8(c.Shown));
}

// With only the separators set, digits, both separators and '+' pass, but '-', '(' and 'e' do not.
// A set with Minus and Exponent passes 'E' but not '.'. IP characters take '.' but not ','. Hex
// takes 'f' but not 'g'.
TEST(NumberTypingRules, character_sets_take_only_what_the_editor_allows) {
  const TNumCharSet posFloat{.Thousands = u',', .Decimal = u'.'};
  EXPECT_TRUE(IsNumericChar(u'7', posFloat));
  EXPECT_TRUE(IsNumericChar(u'.', posFloat));
  EXPECT_TRUE(IsNumericChar(u'+', posFloat));
  EXPECT_FALSE(IsNumericChar(u'-', posFloat));
  EXPECT_FALSE(IsNumericChar(u'(', posFloat));
  EXPECT_FALSE(IsNumericChar(u'e', posFloat));
  TNumCharSet sci;
  sci.Minus = true;
  sci.Exponent = true;
  EXPECT_TRUE(IsNumericChar(u'E', sci));
  EXPECT_FALSE(IsNumericChar(u'.', sci));
  EXPECT_TRUE(IsIPChar(u'.'));
  EXPECT_FALSE(IsIPChar(u','));
  EXPECT_TRUE(IsHexChar(u'f'));
  EXPECT_FALSE(IsHexChar(u'g'));
}

// Each case runs the editor's choice through SeparatorsInForce and WithSeparators, then formats
// 1234.5 with the result. Custom choices replace both separators. An unset decimal falls back to
// the locale's '.'. Without custom separators, the locale's pair is used whatever the editor
// holds. An unset thousands separator takes the locale's ','.
TEST(NumberTypingRules, an_editors_separators_travel_in_its_format_not_in_the_locale) {
  TFormatSettingsGuard restore;
  FormatSettings().ThousandSeparator = u',';
  FormatSettings().DecimalSeparator = u'.';
  const TKelFormat locale = TKelFormat::Current();
  const struct {
    const char *name;
    bool custom;
    QChar thousands, decimal;
    char16_t inForceThousands, inForceDecimal;
  } cases[] = {
      {"european", true, u'.', u',', u'.', u','},
      {"integer editor keeps the decimal", true, u' ', QChar(), u' ', u'.'},
      {"not custom", false, u' ', u',', u',', u'.'},
      {"unchosen thousands", true, QChar(), u'\'', u',', u'\''},
  };
  for (const auto &c : cases) {
    const TKelFormat own = WithSeparators(
        locale, SeparatorsInForce(locale.Settings(), c.custom, c.thousands, c.decimal));
    EXPECT_EQ(own.Settings().ThousandSeparator, c.inForceThousands) << c.name;
    EXPECT_EQ(own.Settings().DecimalSeparator, c.inForceDecimal) << c.name;
    // With one decimal and grouping on, the text must be "1", the thousands separator, "234", the
    // decimal separator and "5".
    EXPECT_EQ(FloatToGroupedText(1234.5L, 1, false, own),
              QStringLiteral("1") + QChar(c.inForceThousands) + QStringLiteral("234") +
                  QChar(c.inForceDecimal) + u'5')
        << c.name;
  }
  // The global settings are still unchanged, so the editor's separators travelled only in its own
  // format.
  EXPECT_EQ(FormatSettings().ThousandSeparator, u',');
  EXPECT_EQ(FormatSettings().DecimalSeparator, u'.');
}

// When the thousands separator is unset and the chosen decimal equals the locale's ',', the
// thousands separator in force becomes '.', so the two never match. When both are chosen and
// equal, no swap is made.
TEST(NumberTypingRules, an_unchosen_thousands_separator_never_clashes_with_the_decimal_one) {
  TFormatSettingsGuard restore;
  FormatSettings().ThousandSeparator = u',';
  FormatSettings().DecimalSeparator = u'.';
  const TSeparators european = SeparatorsInForce(true, QChar(), u',');
  EXPECT_EQ(european.Decimal, u',');
  EXPECT_EQ(european.Thousands, u'.');
  const TSeparators chosen = SeparatorsInForce(true, u',', u',');
  EXPECT_EQ(chosen.Thousands, u','); // both chosen: the editor's own business
}

} // namespace
} // namespace kel
