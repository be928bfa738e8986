/*
 * Tests the integer-to-text writers: plain, zero-padded, hex, grouped, and dotted IP text.
 * TSwitchGuard applies GlobalShowPosSign and GlobalBlankWhenZero for its scope. The decimal
 * writers honour both switches. The hex writers ignore ShowPosSign and honour BlankWhenZero. The
 * grouping suite runs under both separator settings, with expected texts translated by Local.
 */
#include "numtext/KelQalConvert.h"
#include "tests/numtext/NumTextTestSupport.h"

#include <limits>

using namespace kel;
using kel::test::Local;
using kel::test::TSwitches;
using kel::test::TSwitchGuard;

namespace {

// These limits cover values whose magnitude has no positive counterpart in the same type.
constexpr int32_t MinInt = std::numeric_limits<int32_t>::min();
constexpr int64_t MinInt64 = std::numeric_limits<int64_t>::min();

// Both switches off, as a default TSwitchGuard sets them.
constexpr TSwitches Plain{};
constexpr TSwitches PosSign{true, false};
constexpr TSwitches Blank{false, true};

TEST(IntToText, writes_sign_digits_and_honours_the_switches) {
  struct {
    int64_t value;
    TSwitches sw;
    const char16_t *expected;
  } const cases[] = {
      {0, Plain, u"0"},      {0, Blank, u""},
      {0, PosSign, u"0"},    {42, Plain, u"42"},
      {42, PosSign, u"+42"}, {-42, PosSign, u"-42"},
      {-7, Blank, u"-7"},    {MinInt, Plain, u"-2147483648"},
  };
  // Each case goes through both the 32- and 64-bit writers. The int32_t cast is exact because
  // every case value fits.
  for (const auto &c : cases) {
    TSwitchGuard guard(c.sw);
    EXPECT_EQ(IntToText(int32_t(c.value)), QString::fromUtf16(c.expected)) << c.value;
    EXPECT_EQ(Int64ToText(c.value), QString::fromUtf16(c.expected)) << c.value;
  }
  EXPECT_EQ(Int64ToText(MinInt64), u"-9223372036854775808");
  EXPECT_EQ(Int64ToText(std::numeric_limits<int64_t>::max()), u"9223372036854775807");
}

TEST(IntToZeroText, pads_with_the_sign_inside_the_width) {
  struct {
    const char *name;
    int32_t value;
    uint8_t width;
    TSwitches sw;
    const char16_t *expected;
  } const cases[] = {
      {"plain", 42, 4, Plain, u"0042"},
      {"negative", -5, 3, Plain, u"-05"},
      {"sign_takes_a_place", -5, 2, Plain, u"-5"},
      {"positive_sign", 7, 3, PosSign, u"+07"},
      {"zero_has_no_sign", 0, 3, PosSign, u"000"},
      {"blank_zero", 0, 4, Blank, u"    "},
      {"wider_than_width_is_not_cut", 12345, 3, Plain, u"12345"},
      {"negative_wider", -123, 2, Plain, u"-123"},
      {"width_zero", -8, 0, Plain, u"-8"},
      {"smallest", MinInt, 12, Plain, u"-02147483648"},
  };
  for (const auto &c : cases) {
    TSwitchGuard guard(c.sw);
    EXPECT_EQ(IntToZeroText(c.value, c.width), QString::fromUtf16(c.expected)) << c.name;
    EXPECT_EQ(Int64ToZeroText(c.value, c.width), QString::fromUtf16(c.expected)) << c.name;
  }
  TSwitchGuard guard;
  // Width 21 holds the sign, one padding zero and the 19 digits of the smallest int64.
  EXPECT_EQ(Int64ToZeroText(MinInt64, 21), u"-09223372036854775808");
  // The widest padding is far longer than any number.
  const QString wide = IntToZeroText(-7, 255);
  EXPECT_EQ(wide.size(), 255);
  EXPECT_TRUE(wide.startsWith(u"-000"));
  EXPECT_TRUE(wide.endsWith(u"007"));
}

TEST(Int64ToHexText, shows_twos_complement_without_sign_rules) {
  // ShowPosSign is on, yet hex text shows no "+", and negatives print as 64-bit two's complement.
  TSwitchGuard guard(PosSign);
  EXPECT_EQ(Int64ToHexText(255), u"FF");
  EXPECT_EQ(Int64ToHexText(0), u"0");
  EXPECT_EQ(Int64ToHexText(-1), u"FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Int64ToHexText(MinInt64), u"8000000000000000");
  EXPECT_EQ(Int64ToZeroHexText(0xABC, 6), u"000ABC");
  EXPECT_EQ(Int64ToZeroHexText(0x12345, 2), u"12345");
  TSwitchGuard blank(Blank);
  // BlankWhenZero still applies to hex text: zero becomes empty, or width spaces when padded.
  EXPECT_EQ(Int64ToHexText(0), u"");
  EXPECT_EQ(Int64ToZeroHexText(0, 3), u"   ");
}

class Grouping : public kel::test::BothSeparators {};
KEL_BOTH_SEPARATORS(Grouping);

// GroupDigits edits the string in place. Western grouping splits every three digits from the
// right. Lakh grouping splits the last three, then every two, so "12345678" becomes "1,23,45,678".
TEST_P(Grouping, groups_a_digit_run_western_or_lakh) {
  struct {
    const char16_t *digits, *western, *lakh;
  } const cases[] = {
      {u"", u"", u""},
      {u"123", u"123", u"123"},
      {u"1234", u"1,234", u"1,234"},
      {u"123456", u"123,456", u"1,23,456"},
      {u"1234567", u"1,234,567", u"12,34,567"},
      {u"12345678", u"12,345,678", u"1,23,45,678"},
  };
  for (const auto &c : cases) {
    QString w = QString::fromUtf16(c.digits), l = w;
    GroupDigits(w, false);
    GroupDigits(l, true);
    EXPECT_EQ(w, Local(QString::fromUtf16(c.western)));
    EXPECT_EQ(l, Local(QString::fromUtf16(c.lakh)));
  }
}

TEST_P(Grouping, grouped_integers_keep_sign_and_switches) {
  TSwitchGuard guard;
  // The sign stays outside the groups, even for the smallest value, whose magnitude does not fit
  // the signed type.
  EXPECT_EQ(IntToGroupedText(MinInt, false), Local(QStringLiteral("-2,147,483,648")));
  EXPECT_EQ(Int64ToGroupedText(MinInt64, true),
            Local(QStringLiteral("-92,23,37,20,36,85,47,75,808")));
  EXPECT_EQ(IntToGroupedText(999, false), u"999");
  // Nested guards: Blank also turns ShowPosSign off, and the guards restore in reverse when the
  // test ends.
  TSwitchGuard pos(PosSign);
  EXPECT_EQ(IntToGroupedText(1234567, true), Local(QStringLiteral("+12,34,567")));
  TSwitchGuard blank(Blank);
  EXPECT_EQ(Int64ToGroupedText(0, false), u"");
}

// RegroupNumberText drops the typed separators and blanks and regroups only the integer digits.
// Fraction digits, trailing zeros, a trailing decimal separator and parentheses are kept. Text of
// blanks only becomes empty.
TEST_P(Grouping, regroup_moves_separators_of_typed_text) {
  struct {
    const char16_t *typed, *expected;
    bool lakh;
  } const cases[] = {
      {u"12,34", u"1,234", false},
      {u"-1234567.891", u"-1,234,567.891", false},
      {u"1234567", u"12,34,567", true},
      {u"  1,2,3,4,5.67890 ", u"12,345.67890", false},
      {u"(1234)", u"(1,234)", false},
      {u"123", u"123", false},
      {u"12345.", u"12,345.", false},
      {u"", u"", false},
      {u"   ", u"", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RegroupNumberText(Local(QString::fromUtf16(c.typed)), c.lakh),
              Local(QString::fromUtf16(c.expected)))
        << QString::fromUtf16(c.typed).toStdString();
}

TEST(LongWordToIPText, reads_most_significant_byte_first) {
  TSwitchGuard guard;
  // The most significant byte comes first: 0xC0 is 192.
  EXPECT_EQ(LongWordToIPText(0xC0A80101u), u"192.168.1.1");
  EXPECT_EQ(LongWordToIPText(0), u"0.0.0.0");
  EXPECT_EQ(LongWordToIPText(0xFFFFFFFFu), u"255.255.255.255");
}

} // namespace
