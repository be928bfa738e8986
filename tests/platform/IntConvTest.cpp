// The strict integer conversions and the general float text that inspector rows
// hold numbers in.

#include "platform/KelIntConv.h"

#include "tests/support/KelTestSupport.h"

#include <gtest/gtest.h>

namespace kel {
namespace {

using test::RaisedMessage;

TEST(StrToInt, reads_a_sign_and_digits_and_nothing_else) {
  // Only an optional sign and digits are accepted, and leading zeros are allowed.
  EXPECT_EQ(StrToInt(u"-2147483648"), INT32_MIN);
  EXPECT_EQ(StrToInt(u"+2147483647"), INT32_MAX);
  EXPECT_EQ(StrToInt(u"007"), 7);
  EXPECT_EQ(StrToUInt(u"4294967295"), 4294967295u);
  // Blanks, a bare sign, a value one above the range, a decimal point, grouping and letters all
  // raise the same message quoting the input.
  for (const char16_t *bad : {u"", u"-", u" 1", u"1 ", u"2147483648", u"1.0", u"1,000", u"x"})
    EXPECT_EQ(RaisedMessage([&] { StrToInt(bad); }),
              QStringLiteral("'%1' is not a valid integer value").arg(QStringView(bad)));
  // StrToUInt refuses any sign, even a plus, and any value above 4294967295.
  for (const char16_t *bad : {u"-1", u"+1", u"4294967296"})
    EXPECT_EQ(RaisedMessage([&] { StrToUInt(bad); }),
              QStringLiteral("'%1' is not a valid integer value").arg(QStringView(bad)));
}

class FloatToStrTest : public test::FormatSettingsFixture {};

// At fifteen significant digits, 6.000000000000001 rounds to 6. Exponents are written with an
// upper-case E and no plus sign.
TEST_F(FloatToStrTest, writes_fifteen_digits_at_most_and_no_trailing_zeros) {
  struct Case {
    Extended Value;
    const char *Text;
  };
  const Case cases[] = {
      {0, "0"},
      {-2.5L, "-2.5"},
      {6.000000000000001L, "6"},
      {1.0L / 3, "0.333333333333333"},
      {1e20L, "1E20"},
      {1.5e-7L, "1.5E-7"},
      {123456.75L, "123456.75"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(FloatToStr(c.Value), QString::fromLatin1(c.Text));
  // The decimal separator is taken from FormatSettings at the time of the call.
  FormatSettings().DecimalSeparator = u',';
  EXPECT_EQ(FloatToStr(-2.5L), QStringLiteral("-2,5"));
}

} // namespace
} // namespace kel
