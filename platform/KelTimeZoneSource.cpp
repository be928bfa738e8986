#include "platform/KelTimeZoneSource.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QTimeZone>
#include <algorithm>
#include <unicode/ucal.h>

namespace kel {

namespace {

// CLDR's map from Windows zone ids to tz zones, compiled in (data/README.md says
// where it comes from). Qt 6.4 carries an older copy that files zones under ids
// whose offset they have since left.
struct TWindowsZoneRow {
  const char *WindowsId;
  const char *Territory; // "001": the id's primary zone
  const char *Zones;
};

const TWindowsZoneRow kWindowsZoneRows[] = {
#include "data/windowszones.inc"
};

class TWindowsZones {
public:
  static const TWindowsZones &Instance() {
    static const TWindowsZones table;
    return table;
  }
  const QList<QByteArray> &Ids() const { return fIds; }
  QByteArray WindowsIdOf(const QByteArray &zone) const { return fWindowsIdOf.value(zone); }
  // The primary zone first, then the other territories' zones in CLDR's order.
  QList<QByteArray> ZonesOf(const QByteArray &windowsId) const { return fZonesOf.value(windowsId); }

private:
  TWindowsZones() {
    for (const TWindowsZoneRow &row : kWindowsZoneRows) {
      const QByteArray id(row.WindowsId);
      QList<QByteArray> &zones = fZonesOf[id];
      if (zones.isEmpty()) fIds.append(id);
      for (const QByteArray &zone : QByteArray(row.Zones).split(' ')) {
        fWindowsIdOf.insert(zone, id);
        if (qstrcmp(row.Territory, "001") == 0) {
          zones.removeOne(zone);
          zones.prepend(zone);
        } else if (!zones.contains(zone)) {
          zones.append(zone);
        }
      }
    }
  }

  QList<QByteArray> fIds;
  QHash<QByteArray, QByteArray> fWindowsIdOf;
  QHash<QByteArray, QList<QByteArray>> fZonesOf;
};

const QLocale &English() {
  static const QLocale english(QLocale::English, QLocale::UnitedStates);
  return english;
}

} // namespace

// English long names straight from ICU. QTimeZone::displayName gives the same
// names, but Qt 6.4 checks every new zone against ICU's whole list of ids first,
// which alone costs several times what loading all zones otherwise does.
class TTimeZoneSource::TZoneNames {
public:
  TZoneNames() {
    UErrorCode status = U_ZERO_ERROR;
    fCalendar = ucal_open(u"UTC", 3, "en_US", UCAL_GREGORIAN, &status);
    if (U_FAILURE(status)) fCalendar = nullptr;
  }
  ~TZoneNames() {
    if (fCalendar) ucal_close(fCalendar);
  }
  TZoneNames(const TZoneNames &) = delete;
  TZoneNames &operator=(const TZoneNames &) = delete;

  void Read(const QByteArray &zoneId, QString &standard, QString &daylight) {
    if (!Read(zoneId, UCAL_STANDARD, standard) || !Read(zoneId, UCAL_DST, daylight)) {
      const QTimeZone zone(zoneId);
      standard = zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName, English());
      daylight = zone.displayName(QTimeZone::DaylightTime, QTimeZone::LongName, English());
    }
  }

private:
  bool Read(const QByteArray &id, UCalendarDisplayNameType type, QString &name) {
    if (!fCalendar) return false;
    const QString zoneId = QString::fromLatin1(id);
    UErrorCode status = U_ZERO_ERROR;
    ucal_setTimeZone(fCalendar, reinterpret_cast<const UChar *>(zoneId.utf16()),
                     int32_t(zoneId.size()), &status);
    UChar buffer[128];
    const int32_t length = ucal_getTimeZoneDisplayName(fCalendar, type, "en_US", buffer,
                                                       int32_t(std::size(buffer)), &status);
    if (U_FAILURE(status) || length <= 0 || length > int32_t(std::size(buffer))) return false;
    name = QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), length);
    return true;
  }

  UCalendar *fCalendar = nullptr;
};

namespace {

// ICU falls back to "GMT+04:30" for a zone it has no name for.
bool IsOffsetName(const QString &name) {
  return name.startsWith(QLatin1String("GMT")) &&
         (name.size() == 3 || name[3] == u'+' || name[3] == u'-' || name[3] == QChar(0x2212));
}

// The wall-clock moment just before a transition, as the yearly rule of a zone
// key states it: month, weekday (0 = Sunday), its occurrence in the month (5 =
// the last) and the time.
TSystemTime YearlyRule(const QDateTime &local) {
  const QDate d = local.date();
  const QTime t = local.time();
  TSystemTime rule;
  rule.wMonth = uint16_t(d.month());
  rule.wDayOfWeek = uint16_t(d.dayOfWeek() % 7);
  rule.wDay = uint16_t(d.day() + 7 > d.daysInMonth() ? 5 : (d.day() - 1) / 7 + 1);
  rule.wHour = uint16_t(t.hour());
  rule.wMinute = uint16_t(t.minute());
  rule.wSecond = uint16_t(t.second());
  return rule;
}

QDateTime NowAsUtc() {
  uint16_t y, m, d, h, n, s, z;
  const TDateTime now = Now();
  DecodeDate(now, y, m, d);
  DecodeTime(now, h, n, s, z);
  return QDateTime(QDate(y, m, d), QTime(h, n, s, z), QTimeZone::utc());
}

// Biases and the two rules of one zone in one year. A zone that does not both
// start and end daylight saving time in the year has no rules.
void ReadRules(const QTimeZone &zone, int year, TTimeZoneKeyValues &values) {
  values.Bias = -zone.standardTimeOffset(NowAsUtc()) / 60;
  const QDateTime yearStart(QDate(year, 1, 1), QTime(0, 0), QTimeZone::utc());
  bool haveStandard = false, haveDaylight = false;
  for (const QTimeZone::OffsetData &t :
       zone.transitions(yearStart.addDays(-1), yearStart.addYears(1).addDays(1))) {
    const QTimeZone::OffsetData before = zone.offsetData(t.atUtc.addSecs(-1));
    const bool intoDaylight = t.daylightTimeOffset != 0 && before.daylightTimeOffset == 0;
    const bool intoStandard = t.daylightTimeOffset == 0 && before.daylightTimeOffset != 0;
    const QDateTime local = t.atUtc.addSecs(before.offsetFromUtc);
    if (local.date().year() != year) continue;
    // The first start and the last end of daylight time describe the year best
    // where a zone interrupts daylight time (for a month of fasting, say).
    if (intoDaylight && !haveDaylight) {
      values.DaylightDate = YearlyRule(local);
      values.DaylightBias = -t.daylightTimeOffset / 60;
      haveDaylight = true;
    } else if (intoStandard) {
      values.StandardDate = YearlyRule(local);
      haveStandard = true;
    }
  }
  if (!haveStandard || !haveDaylight) {
    values.StandardDate = TSystemTime();
    values.DaylightDate = TSystemTime();
    values.DaylightBias = 0;
  }
}

// Offsets from UTC in the middle of January and of July: zones that agree on both
// keep the same clocks, whether or not they call their summer time daylight time
// (Dublin keeps London's clocks with an Irish standard time in summer).
using TWinterSummerOffsets = std::pair<int, int>;

TWinterSummerOffsets WinterSummerOffsets(const QByteArray &zoneId, int year) {
  // Qt keeps only a few zones' rules in memory and reads the others' files again
  // on every use; the offsets of one year do not change while a program runs.
  static QHash<std::pair<QByteArray, int>, TWinterSummerOffsets> known;
  const auto found = known.constFind({zoneId, year});
  if (found != known.cend()) return *found;
  const QTimeZone zone(zoneId);
  auto offsetOn = [&](int month) {
    return zone.offsetFromUtc(QDateTime(QDate(year, month, 15), QTime(12, 0), QTimeZone::utc()));
  };
  return known[{zoneId, year}] = {offsetOn(1), offsetOn(7)};
}

QString OffsetText(int32_t bias) {
  if (bias == 0) return QStringLiteral("(GMT)");
  const int offset = -bias;
  const int magnitude = offset < 0 ? -offset : offset;
  return QStringLiteral("(GMT%1%2:%3)")
      .arg(QChar(offset < 0 ? u'-' : u'+'))
      .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
      .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QString CityOf(const QByteArray &ianaId) {
  QString city = QString::fromLatin1(ianaId.mid(ianaId.lastIndexOf('/') + 1));
  city.replace(u'_', u' ');
  return city;
}

bool IsCityZone(const QByteArray &ianaId) {
  return ianaId.contains('/') && !ianaId.startsWith("Etc/");
}

QString DaylightNameFor(QString standardName) {
  return standardName.replace(QLatin1String("Standard"), QLatin1String("Daylight"));
}

// A name ICU has no word for reads best as the key itself ("Altai Standard Time"),
// and a zone without daylight saving time keeps its standard name for it.
void MendNames(const QString &keyName, QString &standard, QString &daylight) {
  if (IsOffsetName(standard)) standard = keyName;
  if (IsOffsetName(daylight)) daylight = DaylightNameFor(standard);
}

// What the tz database's own summary file adds to Qt's list of zones, which holds
// only those of zone.tab: the fixed-offset zones that two keys ("UTC", "Dateline
// Standard Time") consist of, and the old names under which CLDR files other keys
// ("India Standard Time" is Asia/Calcutta, now a link to Asia/Kolkata).
struct TDatabaseNames {
  QSet<QByteArray> Names;
  QHash<QByteArray, QByteArray> Links;           // old name -> current name
  QMultiHash<QByteArray, QByteArray> OldNamesOf; // current name -> old names
};

TDatabaseNames ReadDatabaseNames() {
  TDatabaseNames db;
  QStringList folders{QStringLiteral("/usr/share/zoneinfo"), QStringLiteral("/usr/lib/zoneinfo"),
                      QStringLiteral("/usr/share/lib/zoneinfo")};
  const QString tzdir = qEnvironmentVariable("TZDIR");
  if (!tzdir.isEmpty()) folders.prepend(tzdir);
  for (const QString &folder : folders) {
    QFile file(folder + QStringLiteral("/tzdata.zi"));
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QByteArray data = file.readAll();
    for (const QByteArray &line : data.split('\n')) {
      if (line.startsWith("Z ")) {
        db.Names.insert(line.split(' ').value(1));
      } else if (line.startsWith("L ")) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3) continue;
        db.Names.insert(fields[2]);
        db.Links.insert(fields[2], fields[1]);
        db.OldNamesOf.insert(fields[1], fields[2]);
      }
    }
    break;
  }
  return db;
}

int CurrentYear() {
  uint16_t y, m, d;
  DecodeDate(Date(), y, m, d);
  return y;
}

} // namespace

TTimeZoneSource::~TTimeZoneSource() = default;

TTimeZoneSource::TTimeZoneSource() : fNames(std::make_unique<TZoneNames>()), fYear(CurrentYear()) {
  const QList<QByteArray> listed = QTimeZone::availableTimeZoneIds();
  TDatabaseNames db = ReadDatabaseNames();
  fAvailable = db.Names.unite(QSet<QByteArray>(listed.begin(), listed.end()));
  fLinks = std::move(db.Links);
  fOldNamesOf = std::move(db.OldNamesOf);

  // A key exists where the system has one of its zones.
  for (const QByteArray &id : TWindowsZones::Instance().Ids())
    if (!RepresentativeOf(id).isEmpty()) fKeyNames.append(QString::fromLatin1(id));
  std::sort(fKeyNames.begin(), fKeyNames.end(), [](const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) < 0;
  });
}

// CLDR files some zones under names the tz database keeps only as links
// (Asia/Calcutta for Asia/Kolkata), and the system may name a zone either way: a
// zone is looked up under its own name, then its current one, then its old ones.
QByteArray TTimeZoneSource::WindowsIdOf(const QByteArray &ianaId) const {
  const TWindowsZones &table = TWindowsZones::Instance();
  QByteArray windowsId = table.WindowsIdOf(ianaId);
  const QByteArray current = fLinks.value(ianaId, ianaId);
  if (windowsId.isEmpty() && current != ianaId) windowsId = table.WindowsIdOf(current);
  for (auto old = fOldNamesOf.constFind(current);
       windowsId.isEmpty() && old != fOldNamesOf.cend() && old.key() == current; ++old)
    windowsId = table.WindowsIdOf(old.value());
  return windowsId;
}

// The primary zone, or the first of the key's zones the system has.
QByteArray TTimeZoneSource::RepresentativeOf(const QByteArray &windowsId) const {
  for (const QByteArray &id : TWindowsZones::Instance().ZonesOf(windowsId))
    if (fAvailable.contains(id)) return id;
  return QByteArray();
}

void TTimeZoneSource::ReadKeyEntries() const {
  if (!fKeyEntries.isEmpty()) return;
  QHash<QString, int> uses;
  for (const QString &key : fKeyNames) {
    TKeyEntry entry;
    entry.Representative = RepresentativeOf(key.toLatin1());
    if (entry.Representative.isEmpty()) continue;
    fNames->Read(entry.Representative, entry.Std, entry.Dlt);
    MendNames(key, entry.Std, entry.Dlt);
    ++uses[entry.Std];
    fKeyEntries.insert(key, entry);
  }
  // ICU names several keys alike ("Eastern Standard Time" for Haiti as for New
  // York); the key's own name then keeps them apart, as Windows names them, so
  // that the zone in use is found by its name.
  for (auto it = fKeyEntries.begin(); it != fKeyEntries.end(); ++it) {
    if (uses.value(it->Std) > 1 && it->Std != it.key()) {
      it->Std = it.key();
      it->Dlt = DaylightNameFor(it.key());
    }
  }
}

bool TTimeZoneSource::ReadKey(const QString &KeyName, TTimeZoneKeyValues &Values) const {
  // Key names are matched ignoring case, as a registry does.
  const auto key = std::find_if(fKeyNames.begin(), fKeyNames.end(), [&](const QString &name) {
    return name.compare(KeyName, Qt::CaseInsensitive) == 0;
  });
  if (key == fKeyNames.end()) return false;
  ReadKeyEntries();
  const auto entry = fKeyEntries.constFind(*key);
  if (entry == fKeyEntries.cend()) return false;
  const QTimeZone zone(entry->Representative);
  if (!zone.isValid()) return false;

  TTimeZoneKeyValues values;
  values.Std = entry->Std;
  values.Dlt = entry->Dlt;
  ReadRules(zone, fYear, values);

  // The representative's city leads; the other zones of the key follow, by their
  // current names (Kolkata rather than Calcutta). CLDR lags behind the tz
  // database: a zone whose clocks have since left the representative's (Vostok,
  // no longer with Bishkek) is not listed under this key.
  QStringList cities;
  auto addCity = [&](const QByteArray &id) {
    const QString city = CityOf(fLinks.value(id, id));
    if (IsCityZone(id) && !cities.contains(city)) cities.append(city);
  };
  addCity(entry->Representative);
  const TWinterSummerOffsets clocks = WinterSummerOffsets(entry->Representative, fYear);
  for (const QByteArray &id : TWindowsZones::Instance().ZonesOf(key->toLatin1()))
    if (fAvailable.contains(id) && IsCityZone(id) && WinterSummerOffsets(id, fYear) == clocks)
      addCity(id);
  values.Display = OffsetText(values.Bias) + u' ' +
                   (cities.isEmpty() ? values.Std : cities.join(QLatin1String(", ")));
  Values = values;
  return true;
}

TCurrentTimeZone TTimeZoneSource::Current() const {
  const QByteArray systemId = QTimeZone::systemTimeZoneId();
  const QByteArray windowsId = WindowsIdOf(systemId);
  TTimeZoneKeyValues values;
  if (windowsId.isEmpty() || !ReadKey(QString::fromLatin1(windowsId), values)) {
    // A zone CLDR does not map still has its own names and offset.
    fNames->Read(systemId, values.Std, values.Dlt);
    MendNames(QString::fromLatin1(systemId), values.Std, values.Dlt);
    ReadRules(QTimeZone::systemTimeZone(), fYear, values);
  }
  return {values.Bias, values.Std};
}

} // namespace kel
