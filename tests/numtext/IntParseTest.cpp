/*
 * Tests the text-to-integer readers under both separator settings. TextToInt64 skips blanks, signs
 * and thousands separators and accepts the hex prefixes "$", "x" and "0x". It reads the leading
 * number and stops at the first other character or before a digit that would overflow. The narrow
 * readers clamp to their type's range, TextToIntDef needs the whole text to be a number in range,
 * and HexTextToInt reads only hex. IPTextToLongWord packs four components and follows
 * GlobalIPErrors for components above 255.
 */
#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "tests/numtext/NumTextTestSupport.h"

#include <limits>

using namespace kel;
using kel::test::Local;

namespace {

class IntParsing : public kel::test::BothSeparators {};
KEL_BOTH_SEPARATORS(IntParsing);

// Hex text is read as 64-bit two's complement, so sixteen F digits give -1, and a seventeenth
// digit is left unread. An inner blank, as in "1 2", ends the number.
TEST_P(IntParsing, reads_the_leading_number_and_forgives_the_rest) {
  struct {
    const char16_t *text;
    int64_t value;
  } const cases[] = {
      {u"", 0},
      {u"-", 0},
      {u"  1,234 ", 1234},
      {u"-1,234,567", -1234567},
      {u"+17", 17},
      {u"12abc", 12},
      {u"$1F", 31},
      {u"x1f", 31},
      {u"-0X10", -16},
      {u"$FFFFFFFFFFFFFFFF", -1},
      {u"$123456789ABCDEF01", 0x123456789ABCDEF0},
      {u"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {u"-9223372036854775808", std::numeric_limits<int64_t>::min()},
      // One past the range stops before the last digit instead of wrapping.
      {u"9223372036854775808", 922337203685477580},
      {u"99999999999999999999", 999999999999999999},
      {u"1 2", 1},
  };
  for (const auto &c : cases)
    EXPECT_EQ(TextToInt64(Local(QString::fromUtf16(c.text))), c.value)
        << QString::fromUtf16(c.text).toStdString();
}

TEST_P(IntParsing, narrow_readers_clamp_to_their_range) {
  // TextToInt(u"99999999999") saturates at INT32_MAX, 2147483647, rather than wrapping. A negative
  // text read by an unsigned reader gives 0.
  EXPECT_EQ(TextToInt(u"99999999999"), 2147483647);
  EXPECT_EQ(TextToInt(u"-99999999999"), -2147483647 - 1);
  EXPECT_EQ(TextToInt(u"12x"), 12);
  EXPECT_EQ(TextToLongWord(u"-1"), 0u);
  EXPECT_EQ(TextToLongWord(u"99999999999"), 4294967295u);
  EXPECT_EQ(TextToWord(u"70000"), 65535);
  EXPECT_EQ(TextToWord(u"-3"), 0);
  EXPECT_EQ(TextToByte(u"300"), 255);
  EXPECT_EQ(TextToByte(u"254"), 254);
}

TEST_P(IntParsing, int_def_needs_a_whole_number_in_range) {
  // Trailing junk, empty text or a lone sign give the default, although the lenient readers would
  // accept them.
  EXPECT_EQ(TextToIntDef(u"12abc", 5), 5);
  EXPECT_EQ(TextToIntDef(Local(QStringLiteral("  1,234  ")), 5), 1234);
  EXPECT_EQ(TextToIntDef(u"", 5), 5);
  EXPECT_EQ(TextToIntDef(u"-", 5), 5);
  EXPECT_EQ(TextToIntDef(u"-2147483648", 5), -2147483647 - 1);
  EXPECT_EQ(TextToIntDef(u"2147483648", 5), 5);
  // A value beyond int64 also gives the default, not the truncated leading read that TextToInt64
  // returns.
  EXPECT_EQ(TextToIntDef(u"9223372036854775808", 5), 5);
  EXPECT_EQ(TextToIntDef(u"$7F", 5), 127);
}

// HexTextToInt skips blanks anywhere, ignores case and a "$", "0x" or "0X" prefix, and stops at
// the first non-hex character. A leading minus therefore reads as 0. Past eight digits the high
// digits are shifted out: "123456789" keeps 0x23456789.
TEST_P(IntParsing, hex_text_ignores_blanks_case_and_prefixes) {
  struct {
    const char16_t *text;
    int32_t value;
  } const cases[] = {
      {u"ff", 255},
      {u"0x1F", 31},
      {u"1 F", 31},
      {u"$1f", 31},
      {u"", 0},
      {u"-1F", 0},
      {u"12G4", 0x12},
      {u"FFFFFFFF", -1},
      {u"123456789", 0x23456789},
      {u" 0X 7fffffff ", 0x7FFFFFFF},
  };
  for (const auto &c : cases)
    EXPECT_EQ(HexTextToInt(QString::fromUtf16(c.text)), c.value)
        << QString::fromUtf16(c.text).toStdString();
}

TEST(IPTextToLongWord, reads_four_components_most_significant_first) {
  TValueGuard<bool> errors(GlobalIPErrors, true);
  EXPECT_EQ(IPTextToLongWord(u"192.168.1.1"), 0xC0A80101u);
  // Missing trailing components count as zero.
  EXPECT_EQ(IPTextToLongWord(u"10.1"), 0x0A010000u);
  // Each component is read leniently: "-3" gives 0 and "7x" gives 7. Any fifth component is
  // dropped.
  EXPECT_EQ(IPTextToLongWord(u" 1 . 2.-3.7x.99"), 0x01020007u);
  EXPECT_EQ(IPTextToLongWord(u""), 0u);
  try {
    IPTextToLongWord(u"1.2.300.4");
    ADD_FAILURE() << "a component above 255 must raise";
  } catch (const EMathError &e) {
    EXPECT_EQ(e.Message(), u"IP Address Components must be between 0 and 255");
  }
}

TEST(IPTextToLongWord, without_errors_holds_a_large_component_at_255) {
  TValueGuard<bool> errors(GlobalIPErrors, false);
  // With errors off, 300 is clamped to 255, which is 0xFF in the third byte.
  EXPECT_EQ(IPTextToLongWord(u"1.2.300.4"), 0x0102FF04u);
}

} // namespace
