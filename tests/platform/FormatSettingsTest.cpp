/*
 * Checks how TFormatSettings::FromLocale turns a QLocale into the suite's separators, date
 * pattern, currency fields and month and day name arrays, and how QtPatternToSuiteFormat rewrites
 * Qt date and time patterns into the suite's letters. It also checks that TFormatSettingsGuard and
 * TValueGuard put values back when their scope is left by an exception. It checks that
 * FormatSettingsFixture installs an English day-month-year setting. FormatSettings() returns a
 * writable object that keeps changes between calls, so a test that alters it relies on a guard or
 * the fixture to restore it.
 */
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"
#include "tests/support/KelTestSupport.h"

#include <stdexcept>

using namespace kel;

// The name arrays are indexed from 1: month 1 is January and 12 is December, day 1 is Sunday and 7
// is Saturday.
TEST(TFormatSettings, c_locale_means_english_us_with_four_digit_years) {
  const TFormatSettings fs = TFormatSettings::FromLocale(QLocale::c());
  EXPECT_EQ(fs.DecimalSeparator, u'.');
  EXPECT_EQ(fs.ThousandSeparator, u',');
  EXPECT_EQ(fs.ShortDateFormat, QStringLiteral("m/d/yyyy"));
  EXPECT_EQ(fs.CurrencyString, QStringLiteral("$"));
  EXPECT_EQ(fs.LongMonthNames[1], QStringLiteral("January"));
  EXPECT_EQ(fs.ShortMonthNames[12], QStringLiteral("Dec"));
  EXPECT_EQ(fs.LongDayNames[1], QStringLiteral("Sunday"));
  EXPECT_EQ(fs.ShortDayNames[7], QStringLiteral("Sat"));
}

TEST(TFormatSettings, reads_a_german_locale_in_the_suites_letters) {
  const TFormatSettings fs = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(fs.DecimalSeparator, u',');
  EXPECT_EQ(fs.ThousandSeparator, u'.');
  EXPECT_EQ(fs.DateSeparator, u'.');
  // Months are written as m in the suite's letters and the year keeps four digits, so the German
  // short date reads dd.mm.yyyy.
  EXPECT_EQ(fs.ShortDateFormat, QStringLiteral("dd.mm.yyyy"));
  EXPECT_EQ(fs.TimeSeparator, u':');
  EXPECT_EQ(fs.CurrencyString, QStringLiteral("€"));
  // These tests pair the codes with layouts: 0 puts the symbol before the amount with no blank,
  // and 3 puts it after the amount with a blank.
  EXPECT_EQ(fs.CurrencyFormat, 3); // "1,00 €"
  EXPECT_EQ(fs.LongMonthNames[3], QStringLiteral("März"));
  EXPECT_EQ(fs.LongDayNames[2], QStringLiteral("Montag"));
}

TEST(TFormatSettings, reads_currency_placement_and_negative_pattern) {
  const TFormatSettings us = TFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(us.CurrencyFormat, 0);           // "$1.00"
  // Negative code 0 wraps the amount in parentheses, while code 8 below puts a minus before the
  // number and the symbol after it with a blank.
  EXPECT_EQ(us.NegCurrFormat, 0);            // "($1.00)"
  const TFormatSettings de = TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(de.NegCurrFormat, 8);            // "-1,00 €"
}

TEST(TFormatSettings, currency_decimals_are_those_of_the_locales_currency) {
  const struct {
    QLocale locale;
    int decimals;
  } cases[] = {
      {QLocale(QLocale::Japanese, QLocale::Japan), 0},      // yen
      {QLocale(QLocale::Arabic, QLocale::Kuwait), 3},       // dinar
      {QLocale(QLocale::Arabic, QLocale::Bahrain), 3},      // dinar
      {QLocale(QLocale::English, QLocale::UnitedStates), 2},
      {QLocale(QLocale::German, QLocale::Switzerland), 2},
      {QLocale::c(), 2},
  };
  // Decimals follow the currency: yen gives 0, both dinars 3 and the rest 2. The locale name is
  // streamed so that a failing row can be identified.
  for (const auto &c : cases)
    EXPECT_EQ(TFormatSettings::FromLocale(c.locale).CurrencyDecimals, c.decimals)
        << c.locale.name().toStdString();
}

// name becomes the instance's suffix through the lambda in the instantiation; qt is the input
// pattern and suite the expected result.
struct PatternCase {
  const char *name;
  QString qt;
  QString suite;
};

class QtPatternToSuiteFormatTest : public ::testing::TestWithParam<PatternCase> {};

TEST_P(QtPatternToSuiteFormatTest, translates) {
  EXPECT_EQ(QtPatternToSuiteFormat(GetParam().qt), GetParam().suite);
}

// Traced from the cases: M becomes m, minutes mm become nn, H becomes h, AP becomes AMPM, the zone
// letter t is dropped together with the blank before it, and quoted text is kept as written.
INSTANTIATE_TEST_SUITE_P(
    Patterns, QtPatternToSuiteFormatTest,
    ::testing::Values(PatternCase{"us_short_date", QStringLiteral("M/d/yy"), QStringLiteral("m/d/yy")},
                      PatternCase{"long_date", QStringLiteral("dddd, MMMM d, yyyy"),
                                  QStringLiteral("dddd, mmmm d, yyyy")},
                      PatternCase{"minutes_are_n", QStringLiteral("HH:mm:ss"), QStringLiteral("hh:nn:ss")},
                      PatternCase{"am_pm", QStringLiteral("h:mm AP"), QStringLiteral("h:nn AMPM")},
                      PatternCase{"zone_dropped", QStringLiteral("HH:mm:ss t"), QStringLiteral("hh:nn:ss")},
                      PatternCase{"quoted_kept", QStringLiteral("d 'de' MMMM"),
                                  QStringLiteral("d 'de' mmmm")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TFormatSettingsGuard, restores_every_field_when_the_scope_throws) {
  // A whole copy taken before the guard lets one comparison at the end cover every field,
  // including the altered month name.
  const TFormatSettings before = FormatSettings();
  try {
    TFormatSettingsGuard guard;
    FormatSettings().DecimalSeparator = u'#';
    FormatSettings().LongMonthNames[5] = QStringLiteral("Maybe");
    throw EConvertError(QStringLiteral("boom"));
  } catch (const EConvertError &e) {
    // The catch also checks that what() carries the same text as Message().
    EXPECT_EQ(e.Message(), QStringLiteral("boom"));
    EXPECT_STREQ(e.what(), "boom");
  }
  EXPECT_EQ(FormatSettings(), before);
}

TEST(TValueGuard, sets_for_the_scope_and_restores_on_throw) {
  QChar sep = u'.';
  try {
    // The guard sets the new value at construction and writes the old one back when the exception
    // unwinds the scope.
    TValueGuard<QChar> guard(sep, u',');
    EXPECT_EQ(sep, u',');
    throw std::runtime_error("x");
  } catch (const std::runtime_error &) {
  }
  EXPECT_EQ(sep, u'.');
}

class FixtureTest : public test::FormatSettingsFixture {};

TEST_F(FixtureTest, installs_english_day_month_year) {
  // The fixture's English setting is day first with a slash separator.
  EXPECT_EQ(FormatSettings().ShortDateFormat, QStringLiteral("dd/mm/yyyy"));
  EXPECT_EQ(FormatSettings().DateSeparator, u'/');
}
