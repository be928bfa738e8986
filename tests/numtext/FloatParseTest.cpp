/*
 * Tests the text-to-float readers under both separator settings. The forgiving TextToFloat family
 * strips blanks, thousands separators, percent signs, parentheses and minus marks before it reads,
 * while StrToFloat and TryStrToFloat take only a strict grammar. Each test that depends on
 * GlobalFloatErrors sets it with a TValueGuard, which restores the old value when the test ends.
 * With the switch off, bad text gives 0 or the caller's default. With it on, bad text raises
 * EConvertError, and text that strips to nothing raises EMathError.
 */
#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelFloatConv.h"
#include "tests/numtext/NumTextTestSupport.h"

#include <limits>

using namespace kel;
using kel::test::Local;

namespace {

class FloatParsing : public kel::test::BothSeparators {};
// Instantiates every TEST_P of FloatParsing twice: false selects English separators and true
// selects comma decimals.
KEL_BOTH_SEPARATORS(FloatParsing);

TEST_P(FloatParsing, forgives_what_users_type) {
  // With errors off, unreadable or out-of-range text such as "1.2.3" or "1e5000" must read as 0
  // instead of raising.
  TValueGuard<bool> errors(GlobalFloatErrors, false);
  struct {
    const char16_t *text;
    Extended value;
  } const cases[] = {
      {u"1234567.891", 1234567.891L},
      {u"(1,234.50)", -1234.5L},
      {u"98,765.43-", -98765.43L},
      {u"50%", 50},
      {u"12.", 12},
      {u"1.5E", 1.5L},
      {u"1.5E-", -1.5L}, // the trailing minus is a sign mark
      {u"1.5e+", 1.5L},
      {u"--5", -5},
      {u"(-5)", -5},
      {u" - 5 ", -5},
      {u"+7.25", 7.25L},
      {u".5", 0.5L},
      {u"1E-5", 1e-5L},
      {u"2.5e3", 2500},
      {u"", 0},
      {u"-", 0},
      {u"1.2.3", 0},
      {u"1 2", 0},
      {u"abc", 0},
      {u"1e5000", 0},
  };
  // Each text goes through Local, so under comma decimals "(1,234.50)" is read as "(1.234,50)".
  // The untranslated text labels any failure.
  for (const auto &c : cases)
    EXPECT_EQ(TextToFloat(Local(QString::fromUtf16(c.text))), c.value)
        << QString::fromUtf16(c.text).toStdString();
}

TEST_P(FloatParsing, converts_exactly) {
  // Every decimal here is correctly rounded, not just close.
  EXPECT_EQ(TextToFloat(Local(QStringLiteral("0.1"))), 0.1L);
  EXPECT_EQ(TextToFloat(Local(QStringLiteral("123456789012345678901234.5"))),
            123456789012345678901234.5L);
  // The two limits of Extended, the largest finite value and the smallest subnormal, must come
  // back bit-exact.
  EXPECT_EQ(TextToFloat(Local(QStringLiteral("1.18973149535723176502e+4932"))),
            std::numeric_limits<Extended>::max());
  EXPECT_EQ(TextToFloat(Local(QStringLiteral("3.6451995318824746025e-4951"))),
            std::numeric_limits<Extended>::denorm_min());
}

TEST_P(FloatParsing, defaults_replace_bad_text_and_out_of_range_doubles) {
  TValueGuard<bool> errors(GlobalFloatErrors, false);
  // Texts with no separators in them need no Local, because they read the same under both
  // settings.
  EXPECT_EQ(TextToFloatDef(u"x", 7), 7);
  EXPECT_EQ(TextToFloatDef(u"", 7), 7);
  EXPECT_EQ(TextToFloatDef(Local(QStringLiteral("2.5")), 7), 2.5L);
  // TextToDoubleDef also falls back when the value is outside double's range. That is why 1e400
  // and -1.71e308 give 7 while 1.7e308 passes.
  EXPECT_EQ(TextToDoubleDef(u"1e400", 7), 7);
  EXPECT_EQ(TextToDoubleDef(Local(QStringLiteral("-1.71e308")), 7), 7);
  EXPECT_EQ(TextToDoubleDef(Local(QStringLiteral("1.7e308")), 7), 1.7e308);
  EXPECT_EQ(TextToDoubleDef(Local(QStringLiteral("0.1")), 7), 0.1);
}

TEST_P(FloatParsing, with_errors_on_bad_text_raises_the_matching_error) {
  TValueGuard<bool> errors(GlobalFloatErrors, true);
  try {
    // The parentheses are stripped before the message is built, so the message quotes only the
    // inner text.
    TextToFloat(Local(QStringLiteral("(1.2.3)")));
    ADD_FAILURE() << "1.2.3 must raise";
  } catch (const EConvertError &e) {
    EXPECT_EQ(e.Message(), Local(QStringLiteral("'1.2.3' is not a valid floating point value")));
  }
  // Each of these reduces to nothing once sign marks, blanks, percent and the exponent letter are
  // removed. With errors on, even TextToFloatDef raises "Invalid Value" for them instead of
  // returning its default.
  for (const char16_t *empty : {u"", u"-", u" ( ) ", u"%", u"E"}) {
    try {
      TextToFloatDef(empty, 3);
      ADD_FAILURE() << "empty text must raise";
    } catch (const EMathError &e) {
      EXPECT_EQ(e.Message(), u"Invalid Value");
    }
  }
  EXPECT_EQ(TextToFloat(Local(QStringLiteral("1,000.5"))), 1000.5L);
}

// ParseFloatText raises on malformed text even with errors off. For blank text it returns false
// and sets v to 0.
TEST(ParseFloatText, raises_whatever_the_switch_and_reports_empty_as_invalid) {
  TValueGuard<bool> errors(GlobalFloatErrors, false);
  TFormatSettingsGuard restore;
  FormatSettings() = kel::test::EnglishDMY();
  Extended v = 9;
  EXPECT_FALSE(ParseFloatText(u"  ", v));
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(ParseFloatText(u"(3)", v));
  EXPECT_EQ(v, -3);
  EXPECT_THROW(ParseFloatText(u"3x", v), EConvertError);
}

TEST(StripSignMarks, sets_negative_and_never_toggles_it) {
  struct {
    const char16_t *text, *stripped;
    bool negative;
  } const cases[] = {
      {u"--5", u"5", true},     {u"(5)", u"5", true}, {u"5-", u"5", true},
      {u"(-5)", u"5", true},    {u"5", u"5", false},  {u"1E-5", u"1E-5", false},
      {u" ( 7 ) ", u"7", true}, {u"-", u"", true},
  };
  for (const auto &c : cases) {
    // Starting from the opposite of the expected flag proves that StripSignMarks assigns negative
    // rather than only setting it. It also shows that "--5" stays negative instead of toggling
    // back.
    bool negative = !c.negative;
    EXPECT_EQ(StripSignMarks(QString::fromUtf16(c.text), negative), QString::fromUtf16(c.stripped));
    EXPECT_EQ(negative, c.negative) << QString::fromUtf16(c.text).toStdString();
  }
  // StripPercent removes every percent sign, both leading and trailing.
  EXPECT_EQ(StripPercent(QStringLiteral("%5%")), u"5");
}

TEST(StrToFloat, accepts_only_the_strict_grammar_with_the_settings_separator) {
  TFormatSettingsGuard restore;
  // Comma decimals are set, so only "," is the decimal mark here and "1.5" is malformed.
  FormatSettings() = kel::test::EnglishDMYCommaDecimal();
  EXPECT_EQ(StrToFloat(u"-1,5e2"), -150);
  EXPECT_EQ(StrToFloat(u"007"), 7);
  for (const char16_t *bad : {u"1.5", u" 1", u"1e", u"e5", u",", u"+", u"1e+", u"inf"}) {
    Extended v = 42;
    EXPECT_FALSE(TryStrToFloat(bad, v)) << QString::fromUtf16(bad).toStdString();
    // A failed TryStrToFloat leaves v untouched at 42.
    EXPECT_EQ(v, 42);
  }
  EXPECT_THROW(StrToFloat(u"1.5"), EConvertError);
}

} // namespace
