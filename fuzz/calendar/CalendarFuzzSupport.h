#pragma once
// What the calendar fuzz targets share: the first input byte picks the settings
// and switches, the rest is the text (UTF-8), and a failed expectation aborts
// with the input so that libFuzzer keeps it.

#include "common/KelQalGlobals.h"
#include "fuzz/FuzzSupport.h"
#include "platform/KelDateLib.h"
#include "platform/KelFormatSettings.h"

#include <QString>
#include <cstdint>

namespace kel::fuzz {

// Bits 0-1: the short date order (day-month-year with "/", month-day-year with
// "/", year-month-day with "-", day-month-year with "." and "," decimals); bits 2
// up are the target's. Today is 15 June 2011 throughout.
inline TInput ReadCalendarInput(const uint8_t *data, size_t size) {
  static const bool clockStopped = (SetFixedNow(EncodeDate(2011, 6, 15) + 0.375), true);
  (void)clockStopped;
  TInput in;
  if (size > 0) {
    in.Flags = data[0];
    in.Text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  }
  TFormatSettings fs = TFormatSettings::EnglishUS();
  fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
  switch (in.Flags & 3) {
  case 0: fs.ShortDateFormat = QStringLiteral("dd/mm/yyyy"); break;
  case 1: fs.ShortDateFormat = QStringLiteral("mm/dd/yyyy"); break;
  case 2:
    fs.ShortDateFormat = QStringLiteral("yyyy-mm-dd");
    fs.DateSeparator = u'-';
    break;
  case 3:
    fs.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    fs.DateSeparator = u'.';
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u'.';
    break;
  }
  FormatSettings() = fs;
  GlobalShowPosSign = false;
  GlobalBlankWhenZero = false;
  GlobalFloatErrors = false;
  GlobalDateErrors = true;
  GlobalYearDigitType = edyCutOff;
  GlobalYearCutOff = 1920;
  return in;
}

} // namespace kel::fuzz
