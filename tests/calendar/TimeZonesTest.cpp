/*
 * Tests the time zone table that LoadTimeZones builds from the system's tz database. It covers the
 * table's sort from west to east by bias, the English text TransitionText makes of a transition
 * rule, the lookups by key, display, standard and daylight name, and the local zone's index. The
 * fixture pins the current date with TFixedNowGuard before loading, so the offsets and rules are
 * those in force on that day; CurrentTimeZonesTest moves that date to 2025. Biases are in minutes,
 * positive west of UTC, as the offset check near the end shows. The results depend on the tz
 * database of the machine that runs them.
 */
#include "calendar/KelQalTimeZones.h"
#include "tests/support/KelTestSupport.h"

#include <QTimeZone>

using namespace kel;

namespace {

// The zones as the system's tz database has them on a given day, by default in
// 2011.
class TimeZonesTest : public test::FormatSettingsFixture {
protected:
  // The load runs in the constructor body, after fToday has fixed the date, so the table reflects
  // that day and not the day the tests run.
  explicit TimeZonesTest(TDateTime today = EncodeDate(2011, 6, 15)) : fToday(today) {
    LoadTimeZones(fZones);
  }

  // A missing key fails the test and returns a shared default record, so callers can go on reading
  // fields without indexing with -1.
  const TKelTimeZoneInfo &Zone(const char *key) {
    const int i = IndexOfTimeZoneKey(fZones, QString::fromLatin1(key));
    EXPECT_GE(i, 0) << key;
    static const TKelTimeZoneInfo none;
    return i < 0 ? none : fZones[i];
  }

  TFixedNowGuard fToday;
  TKelTimeZoneArray fZones;
};

// Each record's key is its position in the input, so after a sort the keys show which records
// moved.
TKelTimeZoneArray ZonesWithBiases(std::initializer_list<int> biases) {
  TKelTimeZoneArray zones;
  for (int bias : biases) {
    TKelTimeZoneInfo z;
    z.Bias = bias;
    z.KeyName = QString::number(zones.size());
    zones.append(z);
  }
  return zones;
}

QList<int> BiasesOf(const TKelTimeZoneArray &zones) {
  QList<int> biases;
  for (const TKelTimeZoneInfo &z : zones)
    biases.append(z.Bias);
  return biases;
}

// Fields go year, month, weekday, day, hour, minute, second, millisecond. The cases below show
// that year 0 makes a yearly rule where day is the week of the month, and a set year makes a fixed
// date.
TSystemTime Rule(uint16_t year, uint16_t month, uint16_t dow, uint16_t day, uint16_t hour,
                 uint16_t minute = 0) {
  return TSystemTime{year, month, dow, day, hour, minute, 0, 0};
}

} // namespace

TEST(SortTimeZonesOnBias, orders_from_west_to_east) {
  TKelTimeZoneArray zones = ZonesWithBiases({300, -60, 0});
  SortTimeZonesOnBias(zones);
  // A larger bias lies further west: 300 (UTC-5) comes before 0, which comes before -60 (UTC+1).
  EXPECT_EQ(BiasesOf(zones), (QList<int>{300, 0, -60}));

  // Enough zones, with repeats, to take every branch of the partitioning.
  QList<int> biases;
  for (int i = 0; i < 200; ++i)
    biases.append((i * 37) % 27 * 60 - 720);
  zones.clear();
  for (int b : biases)
    zones.append(ZonesWithBiases({b}));
  SortTimeZonesOnBias(zones);
  // The expected order is just the biases sorted from high to low.
  std::sort(biases.begin(), biases.end(), std::greater<>());
  EXPECT_EQ(BiasesOf(zones), biases);
}

TEST(SortTimeZonesOnBias, moves_whole_records) {
  TKelTimeZoneArray zones = ZonesWithBiases({-60, 300});
  SortTimeZonesOnBias(zones);
  // Key "1" was the 300 record, second in the input. It now leads, so the whole record moved, not
  // only its bias.
  EXPECT_EQ(zones[0].KeyName, QStringLiteral("1"));
  EXPECT_EQ(zones[1].KeyName, QStringLiteral("0"));
}

struct TransitionCase {
  const char *name;
  TSystemTime rule;
  const char16_t *text;
};

class TransitionTextTest : public test::FormatSettingsFixture,
                           public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(TransitionTextTest, reads_as_english) {
  EXPECT_EQ(TransitionText(GetParam().rule), QString::fromUtf16(GetParam().text));
}

// Month 0 or above 12, and weekday above 6, give no text. Day 5 and day 0 both read as the last
// weekday, and minutes show as in 00:01:00. Each case names its own test instance.
INSTANTIATE_TEST_SUITE_P(
    Rules, TransitionTextTest,
    ::testing::Values(
        TransitionCase{"no_transition", Rule(0, 0, 0, 5, 3), u""},
        TransitionCase{"last_weekday", Rule(0, 10, 0, 5, 3), u"Last Sunday of October at 03:00:00"},
        TransitionCase{"nth_weekday", Rule(0, 3, 0, 2, 2), u"2nd Sunday of March at 02:00:00"},
        TransitionCase{"first_friday", Rule(0, 4, 5, 1, 0, 1), u"1st Friday of April at 00:01:00"},
        TransitionCase{"third", Rule(0, 8, 6, 3, 22), u"3rd Saturday of August at 22:00:00"},
        TransitionCase{"fourth", Rule(0, 9, 4, 4, 0), u"4th Thursday of September at 00:00:00"},
        TransitionCase{"day_zero_is_last", Rule(0, 3, 1, 0, 1),
                       u"Last Monday of March at 01:00:00"},
        TransitionCase{"fixed_date", Rule(2011, 3, 0, 15, 2), u"15 March at 02:00:00"},
        TransitionCase{"month_out_of_range", Rule(0, 13, 0, 1, 2), u""},
        TransitionCase{"weekday_out_of_range", Rule(0, 3, 7, 1, 2), u""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TimeZonesTest, transition_text_uses_the_time_separator_of_the_moment) {
  // The separator is read when the text is made, so 01.30.00 follows the change made just before.
  FormatSettings().TimeSeparator = u'.';
  EXPECT_EQ(TransitionText(Rule(0, 3, 0, 5, 1, 30)),
            QStringLiteral("Last Sunday of March at 01.30.00"));
}

TEST_F(TimeZonesTest, loads_every_zone_key_sorted_west_to_east) {
  QStringList keys;
  TimeZoneKeyNames(keys);
  // The loaded table holds exactly one record per key the system reports, and IndexOfTimeZoneKey
  // finds each of them.
  ASSERT_GT(keys.size(), 100);
  EXPECT_EQ(fZones.size(), keys.size());
  for (const QString &key : keys)
    EXPECT_GE(IndexOfTimeZoneKey(fZones, key), 0) << key.toStdString();
  for (int i = 1; i < fZones.size(); ++i)
    EXPECT_GE(fZones[i - 1].Bias, fZones[i].Bias) << i;
  // 720 is UTC-12, the westmost offset, and -840 is UTC+14, the eastmost.
  EXPECT_EQ(fZones.front().Bias, 720); // Dateline Standard Time
  EXPECT_EQ(fZones.back().Bias, -840); // Line Islands
  for (const char *key :
       {"UTC", "India Standard Time", "Nepal Standard Time", "Greenland Standard Time"})
    Zone(key); // filed under zone names the tz database keeps only as links
}

TEST_F(TimeZonesTest, eastern_standard_time_reads_like_its_windows_key) {
  const TKelTimeZoneInfo &z = Zone("Eastern Standard Time");
  // 300 minutes west is UTC-5. With a DaylightBias of -60, summer time stands at 240, which is
  // UTC-4.
  EXPECT_EQ(z.Bias, 300);
  EXPECT_EQ(z.StandardBias, 0);
  EXPECT_EQ(z.DaylightBias, -60);
  EXPECT_TRUE(z.UseDaylightTime);
  EXPECT_EQ(z.StandardName, QStringLiteral("Eastern Standard Time"));
  EXPECT_EQ(z.DaylightName, QStringLiteral("Eastern Daylight Time"));
  EXPECT_EQ(TransitionText(z.DaylightDate), QStringLiteral("2nd Sunday of March at 02:00:00"));
  EXPECT_EQ(TransitionText(z.StandardDate), QStringLiteral("1st Sunday of November at 02:00:00"));
  EXPECT_TRUE(z.DisplayName.startsWith(QStringLiteral("(GMT-05:00) New York, ")))
      << z.DisplayName.toStdString();
  EXPECT_TRUE(z.DisplayName.contains(QStringLiteral(", Toronto")));
}

TEST_F(TimeZonesTest, zones_elsewhere_carry_their_own_rules_and_offsets) {
  const struct {
    const char *key;
    int bias, daylightBias;
    const char16_t *daylightStarts, *standardStarts, *display;
  } cases[] = {
      {"GMT Standard Time", 0, -60, u"Last Sunday of March at 01:00:00",
       u"Last Sunday of October at 02:00:00", u"(GMT) London, "},
      {"AUS Eastern Standard Time", -600, -60, u"1st Sunday of October at 02:00:00",
       u"1st Sunday of April at 03:00:00", u"(GMT+10:00) Sydney, Melbourne"},
      {"Lord Howe Standard Time", -630, -30, u"1st Sunday of October at 02:00:00",
       u"1st Sunday of April at 02:00:00", u"(GMT+10:30) Lord Howe"},
      {"India Standard Time", -330, 0, u"", u"", u"(GMT+05:30) Kolkata"},
      {"Newfoundland Standard Time", 210, -60, u"2nd Sunday of March at 00:01:00",
       u"1st Sunday of November at 02:00:00", u"(GMT-03:30) St Johns"},
      {"UTC", 0, 0, u"", u"", u"(GMT) Coordinated Universal Time"},
      {"Dateline Standard Time", 720, 0, u"", u"", u"(GMT-12:00) Dateline Standard Time"},
  };
  // Lord Howe's DaylightBias of -30 moves it from UTC+10:30 to UTC+11 in summer. Zones with no
  // daylight rule have a DaylightBias of 0 and empty transition texts.
  for (const auto &c : cases) {
    const TKelTimeZoneInfo &z = Zone(c.key);
    EXPECT_EQ(z.Bias, c.bias) << c.key;
    EXPECT_EQ(z.DaylightBias, c.daylightBias) << c.key;
    // UseDaylightTime must be set exactly when the zone has a daylight rule, which here means a
    // non-empty daylight text.
    EXPECT_EQ(z.UseDaylightTime, c.daylightStarts[0] != 0) << c.key;
    EXPECT_EQ(TransitionText(z.DaylightDate), QString::fromUtf16(c.daylightStarts)) << c.key;
    EXPECT_EQ(TransitionText(z.StandardDate), QString::fromUtf16(c.standardStarts)) << c.key;
    EXPECT_TRUE(z.DisplayName.startsWith(QString::fromUtf16(c.display)))
        << z.DisplayName.toStdString();
  }
  // A zone ICU has no name for is named after its key.
  EXPECT_EQ(Zone("Dateline Standard Time").StandardName, QStringLiteral("Dateline Standard Time"));
}

TEST_F(TimeZonesTest, finds_the_zone_in_use) {
  const int local = LocalTimeZoneIndex(fZones);
  ASSERT_GE(local, 0);
  const QTimeZone system = QTimeZone::systemTimeZone();
  const QByteArray windowsId =
      QTimeZone::ianaIdToWindowsId(system.id() == "UTC" ? "Etc/UTC" : system.id());
  if (!windowsId.isEmpty()) {
    EXPECT_EQ(fZones[local].KeyName, QString::fromLatin1(windowsId));
  }

  // The standard name must match exactly, case and all.
  TKelTimeZoneArray zones{fZones[local]};
  // A one-record table holding the local zone, with its standard name lowercased, is no longer
  // matched. So the local zone is found by exact standard name.
  zones[0].StandardName = zones[0].StandardName.toLower();
  EXPECT_EQ(LocalTimeZoneIndex(zones), -1);
}

TEST_F(TimeZonesTest, look_ups_ignore_case) {
  // All four lookups compare without case. The key, the upper-cased display name, and the standard
  // and daylight names in other cases all find the same record.
  const int lordHowe = IndexOfTimeZoneKey(fZones, QStringLiteral("lord howe standard TIME"));
  ASSERT_GE(lordHowe, 0);
  EXPECT_EQ(IndexOfTimeZoneDisplay(fZones, fZones[lordHowe].DisplayName.toUpper()), lordHowe);
  EXPECT_EQ(IndexOfTimeZoneStd(fZones, QStringLiteral("lord howe standard time")), lordHowe);
  EXPECT_EQ(IndexOfTimeZoneDlt(fZones, QStringLiteral("LORD HOWE DAYLIGHT TIME")), lordHowe);
  // Zones that share a name are found at the first of them.
  const int eastern = IndexOfTimeZoneStd(fZones, QStringLiteral("Eastern Standard Time"));
  ASSERT_GE(eastern, 0);
  // No record before the one found may carry the name, which shows the lookup returns the first
  // match.
  for (int i = 0; i < eastern; ++i)
    EXPECT_NE(fZones[i].StandardName, QStringLiteral("Eastern Standard Time"));
  EXPECT_EQ(IndexOfTimeZoneKey(fZones, QStringLiteral("Atlantis Standard Time")), -1);
  // An unknown key and an empty display name both give -1.
  EXPECT_EQ(IndexOfTimeZoneDisplay(fZones, QString()), -1);
}

TEST_F(TimeZonesTest, display_names_follow_the_array) {
  QStringList names{QStringLiteral("kept")};
  // Names are appended after what the list already holds, in table order.
  TimeZoneDisplayNames(fZones, names);
  ASSERT_EQ(names.size(), fZones.size() + 1);
  EXPECT_EQ(names[0], QStringLiteral("kept"));
  EXPECT_EQ(names[1], fZones[0].DisplayName);
}

namespace {

// The zones as the system's tz database has them in 2025, when several have left
// the offsets older maps file them under.
class CurrentTimeZonesTest : public TimeZonesTest {
protected:
  CurrentTimeZonesTest() : TimeZonesTest(EncodeDate(2025, 6, 15)) {}
};

} // namespace

TEST_F(CurrentTimeZonesTest, keys_take_the_offset_of_their_current_primary_zone) {
  const struct {
    const char *key;
    int bias;
    const char16_t *display;
  } cases[] = {
      {"Mountain Standard Time (Mexico)", 420, u"(GMT-07:00) Mazatlan"},
      {"Central Asia Standard Time", -360, u"(GMT+06:00) Bishkek"},
      {"West Asia Standard Time", -300, u"(GMT+05:00) Tashkent"},
      {"Central Standard Time (Mexico)", 360, u"(GMT-06:00) Mexico City"},
  };
  // 420 minutes west is UTC-7 and -360 is UTC+6. Each key must take the offset its main city has
  // in 2025.
  for (const auto &c : cases) {
    const TKelTimeZoneInfo &z = Zone(c.key);
    EXPECT_EQ(z.Bias, c.bias) << c.key;
    EXPECT_TRUE(z.DisplayName.startsWith(QString::fromUtf16(c.display)))
        << z.DisplayName.toStdString();
  }
  // Almaty must now be listed under West Asia, and Vostok no longer under Central Asia.
  EXPECT_TRUE(Zone("West Asia Standard Time").DisplayName.contains(QStringLiteral("Almaty")));
  EXPECT_FALSE(Zone("Central Asia Standard Time").DisplayName.contains(QStringLiteral("Vostok")));
}

TEST_F(CurrentTimeZonesTest, display_names_list_only_cities_that_keep_the_zones_clocks) {
  // Noon UTC in mid-January and mid-July: one of them is winter and the other summer in either
  // hemisphere.
  auto middleOf = [](int month) {
    return QDateTime(QDate(2025, month, 15), QTime(12, 0), QTimeZone::utc());
  };
  // Maps each city to every IANA id that ends in it. The city is the id's last part with
  // underscores turned to spaces, so America/New_York gives "New York". The map allows several ids
  // to end in the same city.
  QMultiHash<QString, QByteArray> zonesOfCity;
  for (const QByteArray &id : QTimeZone::availableTimeZoneIds()) {
    QString city = QString::fromLatin1(id.mid(id.lastIndexOf('/') + 1));
    zonesOfCity.insert(city.replace(u'_', u' '), id);
  }
  int checked = 0;
  for (const TKelTimeZoneInfo &z : std::as_const(fZones)) {
    // Takes the text after ") ", so "(GMT-05:00) New York, Toronto" gives "New York, Toronto".
    const QString places = z.DisplayName.mid(z.DisplayName.indexOf(QLatin1String(") ")) + 2);
    if (places == z.StandardName) continue; // a zone without a city
    // In winter and in summer a city's clock shows the zone's standard or its
    // daylight time (Dublin's summer counts as standard time in the tz database).
    const QList<int> zoneOffsets{-z.Bias * 60, -(z.Bias + z.DaylightBias) * 60};
    for (const QString &city : places.split(QStringLiteral(", "))) {
      const QList<QByteArray> ids = zonesOfCity.values(city);
      // A city passes when any of its ids shows one of the zone's two offsets both in January and
      // in July.
      const bool keepsClocks = std::any_of(ids.begin(), ids.end(), [&](const QByteArray &id) {
        const QTimeZone zone(id);
        return zoneOffsets.contains(zone.offsetFromUtc(middleOf(1))) &&
               zoneOffsets.contains(zone.offsetFromUtc(middleOf(7)));
      });
      EXPECT_TRUE(keepsClocks) << city.toStdString() << " under " << z.KeyName.toStdString()
                               << " (" << z.DisplayName.toStdString() << ")";
      ++checked;
    }
  }
  // Guards against a loop that checked almost nothing, as with an empty table or no matching ids.
  EXPECT_GT(checked, 300);
  EXPECT_TRUE(Zone("GMT Standard Time").DisplayName.contains(QStringLiteral("Dublin")));
}
