/*
 * Reads the system's time zones through TTimeZoneSource into records, orders them from the largest
 * bias to the smallest, and answers name look-ups and readable transition rules over that array.
 * LoadTimeZones gives one record per key name, leaving a record at its defaults when its key
 * cannot be read, and then always sorts. So callers see the same order whether or not anything was
 * loaded. Each look-up returns the first matching position, so when names repeat the result
 * depends on that order.
 */
#include "calendar/KelQalTimeZones.h"

#include "numtext/KelQalConvert.h"
#include "platform/KelTimeZoneSource.h"

#include <utility>
#include <vector>

namespace kel {

namespace {

void FillKeyNames(const TTimeZoneSource &source, QStringList &list) {
  const QStringList names = source.KeyNames();
  // A system without a tz database stands for a registry whose key cannot be
  // opened: the list stays as it was.
  if (!names.isEmpty()) list = names;
}

// The member to compare is passed as a pointer to member. Both sides go through LocaleUpper, so
// "utc" finds "UTC", and the first hit wins.
template <typename Field>
int IndexOfZone(const TKelTimeZoneArray &zones, const QString &text, Field field) {
  const QString wanted = LocaleUpper(text);
  for (int i = 0; i < zones.size(); ++i)
    if (LocaleUpper(zones[i].*field) == wanted) return i;
  return -1;
}

// Every field is padded to two digits and joined by the current TimeSeparator: 2:05:00 gives
// "02:05:00".
QString ClockText(const TSystemTime &t) {
  const QChar sep = FormatSettings().TimeSeparator;
  return IntToZeroText(t.wHour, 2) + sep + IntToZeroText(t.wMinute, 2) + sep +
         IntToZeroText(t.wSecond, 2);
}

} // namespace

void TimeZoneKeyNames(QStringList &List) { FillKeyNames(TTimeZoneSource(), List); }

void LoadTimeZones(TKelTimeZoneArray &Zones) {
  const TTimeZoneSource source;
  QStringList names;
  FillKeyNames(source, names);
  if (!names.isEmpty()) {
    // The array is sized up front so that position i stays paired with names[i] even when a key is
    // skipped.
    TKelTimeZoneArray zones(names.size());
    for (int i = 0; i < names.size(); ++i) {
      TTimeZoneKeyValues values;
      if (!source.ReadKey(names[i], values)) continue; // stays an empty record
      TKelTimeZoneInfo &z = zones[i];
      z.KeyName = names[i];
      z.DisplayName = values.Display;
      z.StandardName = values.Std;
      z.DaylightName = values.Dlt;
      z.Bias = values.Bias;
      z.StandardBias = values.StandardBias;
      z.DaylightBias = values.DaylightBias;
      z.StandardDate = values.StandardDate;
      z.DaylightDate = values.DaylightDate;
      // A zone counts as observing daylight time exactly when its StandardDate names a month.
      z.UseDaylightTime = z.StandardDate.wMonth != 0;
    }
    Zones = std::move(zones);
  }
  SortTimeZonesOnBias(Zones);
}

void SortTimeZonesOnBias(TKelTimeZoneArray &Zones) {
  const int n = int(Zones.size());
  if (n < 2) return;
  // An iterative quicksort over 1-based positions; zones of equal bias end in the
  // order it leaves them, which users of the list have come to expect.
  auto bias = [&](int position) { return Zones[position - 1].Bias; };
  // Pending ranges wait on this stack while the inner loop partitions the current range. The order
  // is descending because i stops at the first bias not above the pivot. For example, biases 0,
  // 300, -60 come out as 300, 0, -60.
  std::vector<std::pair<int, int>> stack{{1, n}};
  while (!stack.empty()) {
    auto [l, r] = stack.back();
    stack.pop_back();
    while (l < r) {
      int i = l, j = r;
      const int32_t pivot = bias((l + r) / 2);
      do {
        while (bias(i) > pivot)
          ++i;
        while (bias(j) < pivot)
          --j;
        if (j >= i) {
          std::swap(Zones[i - 1], Zones[j - 1]);
          ++i;
          --j;
        }
      } while (j >= i);
      // The larger side is pushed onto the stack, and the loop goes on with the smaller side.
      if (j - l < r - i) {
        if (i < r) stack.emplace_back(i, r);
        r = j;
      } else {
        if (j > l) stack.emplace_back(l, j);
        l = i;
      }
    }
  }
}

void TimeZoneDisplayNames(const TKelTimeZoneArray &Zones, QStringList &List) {
  for (const TKelTimeZoneInfo &z : Zones)
    List.append(z.DisplayName);
}

QString TransitionText(const TSystemTime &T) {
  // Fields no zone key holds (a month 13, a weekday 7) read as no transition
  // rather than as a name from outside the lists.
  if (T.wMonth == 0 || T.wMonth > 12 || T.wDayOfWeek > 6) return QString();
  const TFormatSettings &fs = FormatSettings();
  const QString at = QStringLiteral(" at ") + ClockText(T);
  // A nonzero year marks a one-off date, read as day and month name: month 3, day 15 gives "15
  // March at ...".
  if (T.wYear != 0) return IntToText(T.wDay) + u' ' + fs.LongMonthNames[T.wMonth] + at;
  static const QString kOccurrences[] = {QStringLiteral("1st"), QStringLiteral("2nd"),
                                         QStringLiteral("3rd"), QStringLiteral("4th")};
  // Without a year, wDay counts the weekday's occurrence within the month, and any value outside
  // 1-4, such as 5, reads as the last.
  const QString occurrence =
      T.wDay >= 1 && T.wDay <= 4 ? kOccurrences[T.wDay - 1] : QStringLiteral("Last");
  // wDayOfWeek counts from 0 = Sunday while LongDayNames starts at 1, hence the +1.
  return occurrence + u' ' + fs.LongDayNames[T.wDayOfWeek + 1] + QStringLiteral(" of ") +
         fs.LongMonthNames[T.wMonth] + at;
}

int LocalTimeZoneIndex(const TKelTimeZoneArray &Zones) {
  // Both the bias and the standard name must match, because several zones share a bias. The first
  // such zone is returned.
  const TCurrentTimeZone current = TTimeZoneSource().Current();
  for (int i = 0; i < Zones.size(); ++i)
    if (Zones[i].Bias == current.Bias && Zones[i].StandardName == current.StandardName) return i;
  return -1;
}

int IndexOfTimeZoneKey(const TKelTimeZoneArray &Zones, const QString &S) {
  return IndexOfZone(Zones, S, &TKelTimeZoneInfo::KeyName);
}

int IndexOfTimeZoneDisplay(const TKelTimeZoneArray &Zones, const QString &S) {
  return IndexOfZone(Zones, S, &TKelTimeZoneInfo::DisplayName);
}

int IndexOfTimeZoneStd(const TKelTimeZoneArray &Zones, const QString &S) {
  return IndexOfZone(Zones, S, &TKelTimeZoneInfo::StandardName);
}

int IndexOfTimeZoneDlt(const TKelTimeZoneArray &Zones, const QString &S) {
  return IndexOfZone(Zones, S, &TKelTimeZoneInfo::DaylightName);
}

} // namespace kel
