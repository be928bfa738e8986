#pragma once
// The operating system's time zones as an array of records, sorted from west to
// east, with look-ups by name and readable transition rules.

#include "calendar/KelCalendarExport.h"
#include "platform/KelDateLib.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kel {

/// One time zone as the zone lists show it: its key and display names, its biases and the two
/// yearly transition rules.
struct KEL_CALENDAR_EXPORT TKelTimeZoneInfo {
  QString KeyName;
  QString DisplayName;
  /// Minutes to add to local standard time to get UTC: positive west of Greenwich.
  int32_t Bias = 0;
  QString StandardName;
  TSystemTime StandardDate; ///< when standard time begins
  int32_t StandardBias = 0;
  QString DaylightName;
  TSystemTime DaylightDate; ///< when daylight time begins
  int32_t DaylightBias = 0;
  bool UseDaylightTime = false;
};

using TKelTimeZoneArray = QList<TKelTimeZoneInfo>;

/// Clears List and fills it with the zone key names in the system's order.
KEL_CALENDAR_EXPORT void TimeZoneKeyNames(QStringList &List);
/// One record per zone key, sorted by SortTimeZonesOnBias. A system without zones
/// leaves Zones as they were (sorted).
KEL_CALENDAR_EXPORT void LoadTimeZones(TKelTimeZoneArray &Zones);
/// From the largest Bias to the smallest: from UTC-12 eastwards to UTC+13.
KEL_CALENDAR_EXPORT void SortTimeZonesOnBias(TKelTimeZoneArray &Zones);
KEL_CALENDAR_EXPORT void TimeZoneDisplayNames(const TKelTimeZoneArray &Zones, QStringList &List);
/// "15 March at 02:00:00" for a fixed date, "Last Sunday of March at 02:00:00" for
/// a yearly rule, empty text for no transition.
KEL_CALENDAR_EXPORT QString TransitionText(const TSystemTime &T);
/// The zone in use on this machine, or -1.
KEL_CALENDAR_EXPORT int LocalTimeZoneIndex(const TKelTimeZoneArray &Zones);
/// The first zone whose name equals S ignoring case, or -1.
KEL_CALENDAR_EXPORT int IndexOfTimeZoneKey(const TKelTimeZoneArray &Zones, const QString &S);
KEL_CALENDAR_EXPORT int IndexOfTimeZoneDisplay(const TKelTimeZoneArray &Zones, const QString &S);
KEL_CALENDAR_EXPORT int IndexOfTimeZoneStd(const TKelTimeZoneArray &Zones, const QString &S);
KEL_CALENDAR_EXPORT int IndexOfTimeZoneDlt(const TKelTimeZoneArray &Zones, const QString &S);

} // namespace kel
