// Formats are values: threads that format and parse with formats of their own
// each get their own format's results, whatever the others and the process-wide
// settings do meanwhile. Run under ThreadSanitizer by scripts/run-tests.

#include "calendar/KelQalCurrency.h"
#include "calendar/KelQalDateTime.h"
#include "numtext/KelQalConvert.h"
#include "tests/support/KelTestSupport.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace kel;

namespace {

// What one round of conversions gives under a format.
struct TRound {
  // Every field takes part in the defaulted comparison, so one != between two rounds flags a
  // difference in any formatted string or parsed value.
  QString Grouped, Money, Date, Time;
  Extended Parsed = 0;
  Currency ParsedMoney = 0;
  TDateTime ParsedDate = 0, ParsedTime = 0;
  bool operator==(const TRound &) const = default;
};

// Formats fixed values and parses the caller's texts, all through F. The texts come from the
// caller because each format reads only its own separators and date order.
TRound RunRound(const TKelFormat &F, const QString &number, const QString &money,
                const QString &date, const QString &time) {
  TRound r;
  r.Grouped = FloatToGroupedText(1234567.891L, 2, false, F);
  // Currency here is scaled by 10000: -12345678 is -1234.5678, which the expectations show rounded
  // to -1,234.57.
  r.Money = CurrencyToGroupedText(-12345678, F);
  r.Date = DateToText(EncodeDate(2026, 12, 13), F);
  r.Time = TimeToFormatText(QStringLiteral("hh:nn:ss"), EncodeTime(9, 5, 7, 0), F);
  r.Parsed = TextToFloat(number, F);
  r.ParsedMoney = TextToCurrency(money, F);
  r.ParsedDate = TextToDate(date, false, F);
  r.ParsedTime = TextToTime(time, false, F);
  return r;
}

// Shows the currency symbol where the given type places it. As the expected money texts show, that
// is before the value for the US format and after a space for the German one.
TKelSwitches MoneyShown(TCurrencyFormatType placement) {
  TKelSwitches s;
  s.ShowCurrency = true;
  s.CurrencyFormat = placement;
  return s;
}

} // namespace

TEST(TKelFormat, four_threads_with_two_formats_each_get_their_own_results) {
  const TKelFormat us(TFormatSettings::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates)),
                      MoneyShown(cftSymVal));
  const TKelFormat de(TFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany)),
                      MoneyShown(cftValSpaceSym));
  const auto usRound = [&] {
    return RunRound(us, QStringLiteral("1,234.5"), QStringLiteral("$1,234.56"),
                    QStringLiteral("12/13/2026"), QStringLiteral("9:05:07"));
  };
  const auto deRound = [&] {
    return RunRound(de, QStringLiteral("1.234,5"), QStringLiteral("1.234,56 €"),
                    QStringLiteral("13.12.2026"), QStringLiteral("9:05:07"));
  };
  // The reference rounds run on this thread before any worker starts or any process-wide setting
  // changes, and the literal checks below pin them down.
  const TRound usExpected = usRound(), deExpected = deRound();
  EXPECT_EQ(usExpected.Grouped, QStringLiteral("1,234,567.89"));
  EXPECT_EQ(deExpected.Grouped, QStringLiteral("1.234.567,89"));
  EXPECT_EQ(usExpected.Money, QStringLiteral("-$1,234.57"));
  EXPECT_EQ(deExpected.Money, QStringLiteral("-1.234,57 €"));
  EXPECT_EQ(usExpected.Date, QStringLiteral("12/13/2026"));
  EXPECT_EQ(deExpected.Date, QStringLiteral("13.12.2026"));
  EXPECT_EQ(usExpected.Time, QStringLiteral("09:05:07"));
  EXPECT_EQ(deExpected.Time, QStringLiteral("09:05:07"));
  // Both formats read their own spellings of the same number, money, date and time, so the parsed
  // fields agree. 1,234.56 parses to 12345600 in the same scaled units.
  for (const TRound *r : {&usExpected, &deExpected}) {
    EXPECT_EQ(r->Parsed, 1234.5L);
    EXPECT_EQ(r->ParsedMoney, 12345600);
    EXPECT_EQ(r->ParsedDate, EncodeDate(2026, 12, 13));
    EXPECT_EQ(r->ParsedTime, EncodeTime(9, 5, 7, 0));
  }

  // The process-wide settings and switches change all the while: no thread reads
  // them.
  const TFormatSettings saved = FormatSettings();
  // Saved here and put back after the joins, so later tests see the settings they started with.
  const bool savedBlank = GlobalBlankWhenZero, savedPos = GlobalShowPosSign;
  // The writer loop below runs until every worker has counted itself out. Both counters are atomic
  // because all threads touch them.
  std::atomic<int> running{4};
  std::atomic<int> mismatches{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // Even threads use the US format and odd ones the German, so two threads share each format,
    // each doing 300 rounds.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 300; ++i)
        if (t % 2 == 0 ? usRound() != usExpected : deRound() != deExpected) ++mismatches;
      --running;
    });
  }
  // Flips the decimal separator and the date format on every pass, and the two global switches on
  // cycles of 2 and 3, so their combinations keep changing while the workers run.
  for (int i = 0; running > 0; ++i) {
    FormatSettings().DecimalSeparator = i % 2 ? u',' : u'.';
    FormatSettings().ShortDateFormat = i % 2 ? QStringLiteral("yyyy-mm-dd") : saved.ShortDateFormat;
    GlobalBlankWhenZero = i % 2;
    GlobalShowPosSign = i % 3 == 0;
    std::this_thread::yield();
  }
  for (std::thread &t : threads)
    t.join();
  // Restored only after the joins, when no worker can still be running a round.
  FormatSettings() = saved;
  GlobalBlankWhenZero = savedBlank;
  GlobalShowPosSign = savedPos;
  EXPECT_EQ(mismatches, 0);
}
