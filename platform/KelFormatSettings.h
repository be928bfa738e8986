#pragma once
// The process-wide locale settings that the suite's text routines read at the
// moment of each call, with format strings in the suite's own letters:
//   d dd ddd dddd   day, two-digit day, short and long day name
//   m mm mmm mmmm   month, two-digit month, short and long month name
//   yy yyyy         year
//   h hh n nn s ss z zzz   hour, minute, second, millisecond
//   am/pm a/p AMPM  twelve-hour clock markers
//   / :             the date and time separators of these settings

#include "platform/KelPlatformExport.h"
#include <QChar>
#include <QLocale>
#include <QString>
#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

namespace kel {

/// A fixed-size list indexed from 1, as the suite's month and day lists are.
template <typename T, int N> class OneBasedArray {
public:
  T &operator[](int i) { assert(i >= 1 && i <= N); return fItems[i - 1]; }
  const T &operator[](int i) const { assert(i >= 1 && i <= N); return fItems[i - 1]; }
  static constexpr int size() { return N; }
  bool operator==(const OneBasedArray &) const = default;

private:
  std::array<T, N> fItems{};
};

/// The locale settings the text routines read: separators, currency string and styles, date and
/// time formats and names, the two-digit-year window. FormatSettings() is the process-wide one; a
/// TKelFormat carries one to a routine.
struct KEL_PLATFORM_EXPORT TFormatSettings {
  QChar DecimalSeparator = u'.';
  QChar ThousandSeparator = u',';
  QString CurrencyString = QStringLiteral("$");
  /// 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  uint8_t CurrencyFormat = 0;
  /// Which of the sixteen negative patterns, 0 "($1)" ... 15 "(1 $)", a sum takes.
  uint8_t NegCurrFormat = 0;
  uint8_t CurrencyDecimals = 2;
  QChar DateSeparator = u'/';
  QChar TimeSeparator = u':';
  QString ShortDateFormat = QStringLiteral("m/d/yyyy");
  QString LongDateFormat = QStringLiteral("dddd, mmmm d, yyyy");
  QString ShortTimeFormat = QStringLiteral("h:nn AMPM");
  QString LongTimeFormat = QStringLiteral("h:nn:ss AMPM");
  QString TimeAMString = QStringLiteral("AM");
  QString TimePMString = QStringLiteral("PM");
  OneBasedArray<QString, 12> ShortMonthNames;
  OneBasedArray<QString, 12> LongMonthNames;
  /// 1 = Sunday ... 7 = Saturday.
  OneBasedArray<QString, 7> ShortDayNames;
  OneBasedArray<QString, 7> LongDayNames;
  uint16_t TwoDigitYearCenturyWindow = 50;

  bool operator==(const TFormatSettings &) const = default;

  /// English (United States) conventions with a four-digit-year short date: what
  /// the C/POSIX locale stands for.
  static TFormatSettings EnglishUS();
  /// The settings of a Qt locale, translated into the suite's letters.
  static TFormatSettings FromLocale(const QLocale &locale);
};

/// The one process-wide instance, filled on first use from the default QLocale: the
/// system's, unless the program has set another with QLocale::setDefault.
KEL_PLATFORM_EXPORT TFormatSettings &FormatSettings();
/// The locale FormatSettings() was filled from: a widget of another locale formats
/// with that locale's settings instead.
KEL_PLATFORM_EXPORT const QLocale &FormatSettingsLocale();

/// Saves the whole settings record and puts it back when the scope ends, on every
/// path, exceptions included.
class KEL_PLATFORM_EXPORT TFormatSettingsGuard {
public:
  TFormatSettingsGuard() : fSaved(FormatSettings()) {}
  ~TFormatSettingsGuard() { FormatSettings() = fSaved; }
  TFormatSettingsGuard(const TFormatSettingsGuard &) = delete;
  TFormatSettingsGuard &operator=(const TFormatSettingsGuard &) = delete;

private:
  TFormatSettings fSaved;
};

/// Saves one variable (a separator, a switch) and restores it when the scope ends.
template <typename T> class TValueGuard {
public:
  explicit TValueGuard(T &target) : fTarget(target), fSaved(target) {}
  TValueGuard(T &target, T value) : fTarget(target), fSaved(target) { fTarget = std::move(value); }
  ~TValueGuard() { fTarget = std::move(fSaved); }
  TValueGuard(const TValueGuard &) = delete;
  TValueGuard &operator=(const TValueGuard &) = delete;

private:
  T &fTarget;
  T fSaved;
};

/// Qt's date/time pattern ("dd.MM.yyyy", "h:mm AP") in the suite's letters.
KEL_PLATFORM_EXPORT QString QtPatternToSuiteFormat(const QString &qtPattern);

} // namespace kel
