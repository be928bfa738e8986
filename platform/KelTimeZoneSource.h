#pragma once
// The operating system's time-zone keys, read from the system tz database: one key
// per Windows zone id of CLDR's map (data/windowszones.inc) whose zones the system
// has, holding the values a Windows zone key holds.

#include "platform/KelDateLib.h"
#include "platform/KelPlatformExport.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace kel {

/// The values of one zone key: its display text, English long names and the
/// TZI block (biases in minutes, UTC = local standard time + Bias; the two yearly
/// rules as SYSTEMTIMEs with year 0, wDay = occurrence 1-4 or 5 for the last).
struct KEL_PLATFORM_EXPORT TTimeZoneKeyValues {
  QString Display;
  QString Std;
  QString Dlt;
  int32_t Bias = 0;
  int32_t StandardBias = 0;
  int32_t DaylightBias = 0;
  TSystemTime StandardDate;
  TSystemTime DaylightDate;
};

/// What the operating system reports as the zone in use.
struct KEL_PLATFORM_EXPORT TCurrentTimeZone {
  int32_t Bias = 0;
  QString StandardName;
};

/// A snapshot of the zones the system knows, taken when the source is made: the
/// counterpart of opening the registry's time-zone key. The yearly rules are those
/// of the current year of the runtime's clock.
class KEL_PLATFORM_EXPORT TTimeZoneSource {
public:
  TTimeZoneSource();
  ~TTimeZoneSource();
  TTimeZoneSource(const TTimeZoneSource &) = delete;
  TTimeZoneSource &operator=(const TTimeZoneSource &) = delete;

  /// The key names in the order a registry enumerates them (ignoring case).
  QStringList KeyNames() const { return fKeyNames; }
  /// False when there is no such key.
  bool ReadKey(const QString &KeyName, TTimeZoneKeyValues &Values) const;
  TCurrentTimeZone Current() const;

private:
  class TZoneNames;
  /// A key's representative zone and its names, read for all keys at once: whether
  /// a name is shared only shows across them.
  struct TKeyEntry {
    QByteArray Representative;
    QString Std;
    QString Dlt;
  };
  QByteArray WindowsIdOf(const QByteArray &ianaId) const;
  QByteArray RepresentativeOf(const QByteArray &windowsId) const;
  void ReadKeyEntries() const;

  std::unique_ptr<TZoneNames> fNames;
  QSet<QByteArray> fAvailable;
  QHash<QByteArray, QByteArray> fLinks;           ///< old zone name -> current name
  QMultiHash<QByteArray, QByteArray> fOldNamesOf; ///< current zone name -> old names
  QStringList fKeyNames;
  mutable QHash<QString, TKeyEntry> fKeyEntries;
  int fYear;
};

} // namespace kel
