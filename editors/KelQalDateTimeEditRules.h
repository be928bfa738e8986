#pragma once
// What the calendar editors read from a text and show for a value, apart from any
// widget. Every date and time text goes through the calendar routines; these only
// choose the routine and its format, and hand it the switches it reads for that
// one call as part of its format argument F (left out: the process-wide one).

#include "calendar/KelQalDateTime.h"
#include "common/KelQalFormat.h"
#include "editors/KelEditorsExport.h"
#include "platform/KelExceptions.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace kel {

/// The format a date or time editor works in: the locale's short or long one, or
/// the editor's own.
KEL_EDITORS_EXPORT QString FormatOf(TKelDateFormatType Type, const QString &Custom,
                                    const TKelFormat &F = TKelFormat::Current());
KEL_EDITORS_EXPORT QString FormatOf(TKelTimeFormatType Type, const QString &Custom,
                                    const TKelFormat &F = TKelFormat::Current());

/// How a date editor reads its text.
struct KEL_EDITORS_EXPORT TDateReading {
  TKelDateFormatType FormatType = edfShortDate;
  QString Format; ///< the custom format
  TKel2DigitYr YearDigitType = edyCutOff;
  uint16_t YearCutOff = 1920;
  bool ImplyHistoric = false;
};

/// The date a text stands for; nothing for a text that is no date.
KEL_EDITORS_EXPORT std::optional<TDateTime>
TryReadDateText(const QString &Text, const TDateReading &Reading,
                const TKelFormat &F = TKelFormat::Current());
/// The same, raising "Invalid Date <text>" for a text that is no date.
KEL_EDITORS_EXPORT TDateTime ReadDateText(const QString &Text, const TDateReading &Reading,
                                          const TKelFormat &F = TKelFormat::Current());
KEL_EDITORS_EXPORT EConvertError InvalidDateError(const QString &Text);
/// The text of a date; empty for day 0 with BlankWhenZero. Never raises.
KEL_EDITORS_EXPORT QString DateShownText(TDateTime Date, TKelDateFormatType Type,
                                         const QString &Custom, bool BlankWhenZero,
                                         const TKelFormat &F = TKelFormat::Current());

/// The time of day a text stands for; AMPMAllowFirst takes "p" for "PM". Nothing
/// for a text that is no time, or with ReadTimeText the error "Invalid Time <text>".
KEL_EDITORS_EXPORT std::optional<TTime>
TryReadTimeText(const QString &Text, bool AMPMAllowFirst,
                const TKelFormat &F = TKelFormat::Current());
KEL_EDITORS_EXPORT TTime ReadTimeText(const QString &Text, bool AMPMAllowFirst,
                                      const TKelFormat &F = TKelFormat::Current());
KEL_EDITORS_EXPORT EConvertError InvalidTimeError(const QString &Text);
/// The text of a time of day; empty for midnight with BlankWhenZero.
KEL_EDITORS_EXPORT QString TimeShownText(TTime Time, TKelTimeFormatType Type, const QString &Custom,
                                         bool BlankWhenZero,
                                         const TKelFormat &F = TKelFormat::Current());
/// A time moved past midnight comes back into the day: 26:00 is 02:00 and -00:20 is
/// 23:40. Exactly 1 (24:00) stays.
KEL_EDITORS_EXPORT TTime WrapAroundMidnight(TDateTime Time);

/// A number as the year, month and weekday editors show it: empty for 0 with
/// BlankWhenZero.
KEL_EDITORS_EXPORT QString NumberShownText(int Value, bool BlankWhenZero,
                                           const TKelFormat &F = TKelFormat::Current());

/// The text of a month or weekday editor: the number, or the short or long name.
KEL_EDITORS_EXPORT QString NameShownText(TKelMonthFormatType Format, int Value,
                                         const QString &ShortName, const QString &LongName,
                                         bool BlankWhenZero,
                                         const TKelFormat &F = TKelFormat::Current());
KEL_EDITORS_EXPORT QString NameShownText(TKelDOWFormatType Format, int Value,
                                         const QString &ShortName, const QString &LongName,
                                         bool BlankWhenZero,
                                         const TKelFormat &F = TKelFormat::Current());

/// A month typed as number or name: above 12 is 12, a name is looked up (short
/// names first); 0 for nothing that matches.
KEL_EDITORS_EXPORT uint16_t ReadMonthText(const QString &Text,
                                          const TKelFormat &F = TKelFormat::Current());
/// The locale's name of a month 1-12; empty for 0.
KEL_EDITORS_EXPORT QString MonthNameOf(int Month, bool Long,
                                       const TKelFormat &F = TKelFormat::Current());

/// A day of the week typed as number or name, in ISO numbering (1 = Monday) or the
/// runtime's (1 = Sunday): above 7 is 7, empty text or 0 is 0. A name that matches
/// no day is 0, except in ISO numbering, where it raises "Invalid Day of the Week".
KEL_EDITORS_EXPORT uint8_t ReadDOWText(const QString &Text, bool ISO8601,
                                       const TKelFormat &F = TKelFormat::Current());
/// The name of day DOW in the given numbering; empty for 0.
KEL_EDITORS_EXPORT QString DOWNameOf(int DOW, bool ISO8601, bool Long,
                                     const TKelFormat &F = TKelFormat::Current());

} // namespace kel
