/*
 * Gives an editor the number format of a locale: the process-wide format for the locale the global
 * settings came from, else that locale's own settings, cached until another locale is asked for.
 */
#include "editors/KelQalLocaleFormat.h"

#include "calendar/KelQalCurrency.h"

namespace kel {

TKelFormat TKelLocaleFormat::Of(const QLocale &Locale) const {
  if (Locale == FormatSettingsLocale()) return TKelFormat::Current();
  if (!fSettings || Locale != fLocale) {
    fSettings = std::make_shared<const TFormatSettings>(TFormatSettings::FromLocale(Locale));
    fLocale = Locale;
  }
  TKelSwitches switches = TKelSwitches::Current();
  // Only the low two bits of the locale's currency placement code are kept.
  switches.CurrencyFormat = TCurrencyFormatType(fSettings->CurrencyFormat & 3);
  switches.NegativeFormat = NegativeFormatOfPattern(fSettings->NegCurrFormat);
  return TKelFormat::Shared(fSettings, switches);
}

} // namespace kel
