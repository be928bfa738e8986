/*
 * Tests money conversions between floating values, fixed-point integers and text. Three integer
 * scales appear: TKelCurrency counts hundredths in 32 bits, the long form counts millionths in 64
 * bits, and Currency counts ten-thousandths in 64 bits. For example, 0.125 becomes 12, 1.5 becomes
 * 1500000, and 12345 reads back as 1.2345. Text output depends on global switches and
 * FormatSettings, so the fixture pins each switch with a TValueGuard that restores it when the
 * test ends. The file also checks the EMU table lookups and how system negative patterns map onto
 * styles.
 */
#include "calendar/KelQalCurrency.h"
#include "platform/KelExceptions.h"
#include "tests/support/KelTestSupport.h"

#include <cmath>

using namespace kel;

namespace {

// "£" before the amount, "-" in front, no currency shown, no grouping.
class CurrencyTest : public test::FormatSettingsFixture {
protected:
  // Each guard sets its global when the test starts and puts the previous value back when it is
  // destroyed, so test bodies may change these freely.
  TValueGuard<bool> fShow{GlobalShowCurrency, false};
  TValueGuard<TCurrencyFormatType> fFormat{GlobalCurrencyFormat, cftSymVal};
  TValueGuard<TNegativeFormatType> fNegative{GlobalNegativeFormat, nftFront};
  TValueGuard<bool> fGroup{GlobalGroupCurrency, false};
  TValueGuard<bool> fBlank{GlobalBlankWhenZero, false};
  TValueGuard<bool> fFloatErrors{GlobalFloatErrors, false};
};

} // namespace

TEST(EMUTable, finds_codes_and_names) {
  // The short-code lookup ignores case ("dem" finds 5). It returns 0 for EUR, unknown codes and
  // empty text, so index 0 means "not found".
  EXPECT_EQ(FindEMUShort(QStringLiteral("dem")), 5);
  EXPECT_EQ(FindEMUShort(QStringLiteral("GRD")), 12);
  EXPECT_EQ(FindEMUShort(QStringLiteral("EUR")), 0);
  EXPECT_EQ(FindEMUShort(QString()), 0);
  // The long-name lookup matches part of a name, ignoring case, and returns the first entry that
  // contains it: "mark" finds the Markka entry.
  EXPECT_EQ(FindEMULong(QStringLiteral("franc")), 2); // Belgium comes first
  EXPECT_EQ(FindEMULong(QStringLiteral("mark")), 3);  // Finland, Markka
  EXPECT_EQ(FindEMULong(QStringLiteral("DEUTSCHE")), 5);
  EXPECT_EQ(FindEMULong(QString()), 0);
  EXPECT_EQ(FindEMULong(QStringLiteral("Dollar")), 0);
  EXPECT_EQ(EMULongNames[7], QStringLiteral("Italy, Lira"));
  // The rates are stored as Extended values and compared exactly.
  EXPECT_EQ(EMURates[5], 1.95583L);
  EXPECT_EQ(EMURates[7], 1936.27L);
}

TEST(EMUTable, negative_patterns_map_onto_five_styles) {
  // One expected style for each pattern from 0 to 16; several patterns fold into the same style.
  const TNegativeFormatType expected[17] = {
      nftBrackets,   nftFront,      nftFrontAfter, nftBack,     nftBrackets, nftFront,
      nftBackBefore, nftBack,       nftFront,      nftFront,    nftBack,     nftBack,
      nftFrontAfter, nftBackBefore, nftBrackets,   nftBrackets, nftFront};
  for (int pattern = 0; pattern <= 16; ++pattern)
    EXPECT_EQ(NegativeFormatOfPattern(pattern), expected[pattern]) << pattern;
}

TEST_F(CurrencyTest, the_globals_follow_the_locales_format_settings) {
  // InitializeCurrencyGlobals is called after each settings change so that the globals are read
  // again from the new settings.
  FormatSettings() = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
  InitializeCurrencyGlobals();
  EXPECT_EQ(GlobalCurrencyFormat, cftValSpaceSym); // "1,00 €"
  EXPECT_EQ(GlobalNegativeFormat, nftFront);       // "-1,00 €"
  FormatSettings() = TFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  InitializeCurrencyGlobals();
  EXPECT_EQ(GlobalCurrencyFormat, cftSymVal);
  EXPECT_EQ(GlobalNegativeFormat, nftBrackets); // "($1.00)"

  QString symbol;
  TCurrencyFormatType format;
  TNegativeFormatType negative;
  // GetSystemCurrencyFormat reads the default QLocale, so its results are compared with a fresh
  // TFormatSettings built from QLocale().
  GetSystemCurrencyFormat(symbol, format, negative);
  const TFormatSettings system = TFormatSettings::FromLocale(QLocale());
  EXPECT_EQ(symbol, system.CurrencyString);
  EXPECT_EQ(negative, NegativeFormatOfPattern(system.NegCurrFormat));
}

TEST(MoneyTypes, round_half_to_even_and_refuse_what_does_not_fit) {
  // Ties go to the even number: 12.5 hundredths gives 12, 37.5 gives 38, and -12.5 gives -12.
  EXPECT_EQ(FloatToKelCurrency(0.125L), 12);
  EXPECT_EQ(FloatToKelCurrency(0.375L), 38);
  EXPECT_EQ(FloatToKelCurrency(-0.125L), -12);
  // 21474836.47 and -21474836.48 are INT32_MAX and INT32_MIN hundredths, the two ends of the
  // range.
  EXPECT_EQ(FloatToKelCurrency(21474836.47L), 2147483647);
  EXPECT_EQ(FloatToKelCurrency(-21474836.48L), INT32_MIN);
  EXPECT_EQ(FloatToKelLongCurrency(1.5L), 1500000);
  EXPECT_EQ(FloatToKelLongCurrency(-9000000000000.5L), -9000000000000500000);
  // One hundredth past either end, a far value and NaN all raise "Invalid Value".
  for (Extended bad : {21474836.48L, -21474836.49L, 1e10L, Extended(NAN)})
    EXPECT_EQ(test::RaisedMessage([&] { FloatToKelCurrency(bad); }),
              QStringLiteral("Invalid Value"))
        << double(bad);
  // About 9.22e12 is the end of int64 millionths, so ±9.3e12 and infinity are refused.
  for (Extended bad : {9300000000000.0L, -9300000000000.0L, Extended(INFINITY)})
    EXPECT_EQ(test::RaisedMessage([&] { FloatToKelLongCurrency(bad); }),
              QStringLiteral("Invalid Value"))
        << double(bad);
  EXPECT_EQ(KelCurrencyToFloat(-150), -1.5L);
  EXPECT_EQ(KelLongCurrencyToFloat(2500000), 2.5L);
  EXPECT_EQ(CurrencyToFloat(12345), 1.2345L);
}

// The float of every amount converts back to that amount, up to the ends of each
// type; a product of the whole float by the unit loses the last unit near 2^63.
TEST(MoneyTypes, every_amount_comes_back_from_its_float_up_to_the_ends) {
  // Walks 20000 amounts in from both ends of int64 and int32, 977 units apart for the 64-bit types
  // and one unit apart for the 32-bit type. Each amount must survive the round trip through its
  // float.
  for (int64_t step = 0; step < 20000; ++step) {
    const int64_t top = INT64_MAX - step * 977, bottom = INT64_MIN + step * 977;
    ASSERT_EQ(FloatToKelLongCurrency(KelLongCurrencyToFloat(top)), top);
    ASSERT_EQ(FloatToKelLongCurrency(KelLongCurrencyToFloat(bottom)), bottom);
    ASSERT_EQ(FloatToCurrency(CurrencyToFloat(top)), top);
    ASSERT_EQ(FloatToCurrency(CurrencyToFloat(bottom)), bottom);
    const TKelCurrency small = INT32_MAX - int32_t(step);
    ASSERT_EQ(FloatToKelCurrency(KelCurrencyToFloat(small)), small);
  }
  // Exact halves of a ten-thousandth, to even.
  EXPECT_EQ(FloatToCurrency(0.03125L), 312);
  EXPECT_EQ(FloatToCurrency(-0.09375L), -938);
  // One unit beyond the ends.
  for (Extended bad : {9223372036854.775808L, -9223372036854.775809L})
    EXPECT_EQ(test::RaisedMessage([&] { FloatToKelLongCurrency(bad); }),
              QStringLiteral("Invalid Value"));
  // 922337203685477.5808 is INT64_MAX plus one ten-thousandth.
  for (Extended bad : {922337203685477.5808L, -922337203685477.5809L, Extended(NAN)})
    EXPECT_EQ(test::RaisedMessage([&] { FloatToCurrency(bad); }), QStringLiteral("Invalid Value"));
}

TEST_F(CurrencyTest, fixed_point_text_rounds_half_to_even) {
  // units is the power of ten of the amount's type: 2 for TKelCurrency, 6 for the long form, 4 for
  // Currency.
  const struct {
    int64_t amount;
    int units;
    uint8_t decimals;
    const char *text;
  } cases[] = {
      {125, 2, 1, "1.2"},
      {135, 2, 1, "1.4"},
      {150, 2, 0, "2"},
      {250, 2, 0, "2"},
      {251, 2, 0, "3"},
      {-5, 2, 2, "-0.05"},
      {12345, 2, 4, "123.45"},
      {995, 2, 1, "10.0"},
      {0, 2, 2, "0.00"},
      {1234567, 6, 2, "1.23"},
      {1995000, 6, 2, "2.00"},
      {999999, 6, 2, "1.00"},
      {2500000, 6, 0, "2"},
      {123450, 4, 2, "12.34"},
      {123450, 4, 4, "12.3450"},
      {-15000, 4, 0, "-2"},
      {INT64_MIN, 4, 2, "-922337203685477.58"},
  };
  // Ties round to even at the requested decimals. 125 hundredths at 1 decimal is 1.25, giving 1.2.
  // 995 at 1 decimal is 9.95, which carries to 10.0. INT64_MIN must not overflow while it is
  // negated.
  for (const auto &c : cases) {
    const QString text = c.units == 2   ? KelCurrencyToText(TKelCurrency(c.amount), c.decimals)
                         : c.units == 6 ? KelLongCurrencyToText(c.amount, c.decimals)
                                        : CurrencyToText(c.amount, c.decimals);
    EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.amount << " in 10^-" << c.units;
  }
}

TEST_F(CurrencyTest, zero_blanks_only_while_asked) {
  GlobalBlankWhenZero = true;
  // Blanking applies to a zero amount only; the blank setting is left on afterwards.
  EXPECT_EQ(KelCurrencyToText(0, 2), QString());
  EXPECT_EQ(CurrencyToGroupedText(0), QString());
  EXPECT_EQ(FloatToCurrencyText(0, 2), QString());
  EXPECT_EQ(KelCurrencyToText(5, 2), QStringLiteral("0.05")); // the whole part still shows
  EXPECT_TRUE(GlobalBlankWhenZero);
}

TEST_F(CurrencyTest, grouping_follows_the_global_switch) {
  // CurrencyToGroupedText groups even though GlobalGroupCurrency is false, while the default form
  // does not. 123456789000 ten-thousandths is 12345678.9, shown with two decimals.
  EXPECT_EQ(CurrencyToGroupedText(123456789000), QStringLiteral("12,345,678.90"));
  EXPECT_FALSE(GlobalGroupCurrency);
  EXPECT_EQ(CurrencyToDefaultText(123456789000), QStringLiteral("12345678.90"));
  GlobalGroupCurrency = true;
  // Once the switch is on, the long form groups too: 1234567890000 millionths is 1234567.89, which
  // gives 1234567.9 at one decimal.
  EXPECT_EQ(KelLongCurrencyToText(1234567890000, 1), QStringLiteral("1,234,567.9"));
  EXPECT_EQ(GroupCurrencyDigits(QStringLiteral("1234")), QStringLiteral("1,234"));
}

// Both forms take their decimals from the locale's currency: 0 for yen, 3 for the Kuwaiti dinar, 2
// for sterling. The separators are pinned so that only the decimals vary.
TEST_F(CurrencyTest, default_texts_take_the_decimals_of_the_locales_currency) {
  const struct {
    QLocale locale;
    const char *defaultText, *groupedText; // 1234567.8915
  } cases[] = {
      {QLocale(QLocale::Japanese, QLocale::Japan), "1234568", "1,234,568"},
      {QLocale(QLocale::Arabic, QLocale::Kuwait), "1234567.892", "1,234,567.892"},
      {QLocale(QLocale::English, QLocale::UnitedKingdom), "1234567.89", "1,234,567.89"},
  };
  for (const auto &c : cases) {
    TFormatSettings fs = TFormatSettings::FromLocale(c.locale);
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u',';
    FormatSettings() = fs;
    // 12345678915 ten-thousandths is 1234567.8915. At three decimals that is 891.5 thousandths,
    // which goes to the even 892.
    EXPECT_EQ(CurrencyToDefaultText(12345678915), QString::fromLatin1(c.defaultText))
        << c.locale.name().toStdString();
    EXPECT_EQ(CurrencyToGroupedText(12345678915), QString::fromLatin1(c.groupedText))
        << c.locale.name().toStdString();
  }
}

TEST_F(CurrencyTest, decoration_places_the_string_and_the_sign) {
  FormatSettings().CurrencyString = QStringLiteral("$");
  const struct {
    TNegativeFormatType style;
    const char *shown, *hidden;
  } negatives[] = {{nftBrackets, "($1.00)", "(1.00)"},
                   {nftFront, "-$1.00", "-1.00"},
                   {nftBack, "$1.00-", "1.00-"},
                   {nftFrontAfter, "$-1.00", "-1.00"},
                   {nftBackBefore, "$1.00-", "1.00-"}};
  // With the default cftSymVal placement, nftBack and nftBackBefore give the same text. Once the
  // symbol is hidden, nftFrontAfter looks like nftFront.
  for (const auto &n : negatives) {
    GlobalNegativeFormat = n.style;
    GlobalShowCurrency = true;
    EXPECT_EQ(DecorateCurrency(QStringLiteral("1.00"), true), QString::fromLatin1(n.shown))
        << n.shown;
    GlobalShowCurrency = false;
    EXPECT_EQ(DecorateCurrency(QStringLiteral("1.00"), true), QString::fromLatin1(n.hidden))
        << n.hidden;
    // A positive amount gets neither sign nor symbol while the currency string is hidden.
    EXPECT_EQ(DecorateCurrency(QStringLiteral("1.00"), false), QStringLiteral("1.00"));
  }
  GlobalShowCurrency = true;
  // nftFrontAfter puts the minus after the symbol, so every placement's negative shows it right
  // before the digits.
  GlobalNegativeFormat = nftFrontAfter;
  const struct {
    TCurrencyFormatType format;
    const char *positive, *negative;
  } placements[] = {{cftSymVal, "$1", "$-1"},
                    {cftValSym, "1$", "-1$"},
                    {cftSymSpaceVal, "$ 1", "$ -1"},
                    {cftValSpaceSym, "1 $", "-1 $"}};
  for (const auto &p : placements) {
    GlobalCurrencyFormat = p.format;
    EXPECT_EQ(DecorateCurrency(QStringLiteral("1"), false), QString::fromLatin1(p.positive));
    EXPECT_EQ(DecorateCurrency(QStringLiteral("1"), true), QString::fromLatin1(p.negative));
  }
}

TEST_F(CurrencyTest, float_amounts_as_currency_text) {
  GlobalShowCurrency = true;
  // The nftFront style from the fixture puts the minus before the symbol; 2 decimals pad 1234.5 to
  // 1234.50.
  EXPECT_EQ(FloatToCurrencyText(-1234.5L, 2), QStringLiteral("-£1234.50"));
  EXPECT_EQ(FloatToGroupedCurrencyText(-1234.5L, 2), QStringLiteral("-£1,234.50"));
  EXPECT_EQ(KelCurrencyToText(123456, 2), QStringLiteral("£1234.56"));
}

TEST_F(CurrencyTest, strips_the_currency_string_wherever_it_stands) {
  // Every occurrence is removed, ignoring case, and removal repeats on what is left. "EEURUR"
  // loses its inner EUR, then the EUR that joins up. An empty currency string leaves text
  // untouched.
  EXPECT_EQ(StripCurrencyStr(QStringLiteral("£1£2£")), QStringLiteral("12"));
  FormatSettings().CurrencyString = QStringLiteral("EUR");
  EXPECT_EQ(StripCurrencyStr(QStringLiteral("eur 5 Eur")), QStringLiteral(" 5 "));
  EXPECT_EQ(StripCurrencyStr(QStringLiteral("EEURUR")), QString()); // what is left joins up
  FormatSettings().CurrencyString.clear();
  EXPECT_EQ(StripCurrencyStr(QStringLiteral("£5")), QStringLiteral("£5"));
}

TEST_F(CurrencyTest, currency_text_reads_back_to_ten_thousandths) {
  FormatSettings().CurrencyString = QStringLiteral("$");
  const struct {
    const char16_t *text;
    Currency value;
  } cases[] = {{u"(1,234.50 $)", -12345000},
               {u"$1,234.50", 12345000},
               {u"1234.5-", -12345000},
               {u"12.34567", 123457},
               {u"", 0},
               {u" $ ", 0},
               {u"-$0.01", -100},
               {u"abc", 0},
               {u"1e300", 0}};
  for (const auto &c : cases)
    EXPECT_EQ(TextToCurrency(QString::fromUtf16(c.text)), c.value)
        << QString::fromUtf16(c.text).toStdString();
  // With float errors on, the amount that does not fit raises instead of giving 0.
  GlobalFloatErrors = true;
  EXPECT_EQ(test::RaisedMessage([] { TextToCurrency(QStringLiteral("1e300")); }),
            QStringLiteral("Invalid Value"));
}
