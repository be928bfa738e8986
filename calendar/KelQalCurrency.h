#pragma once
// The money side of the number text: the twelve legacy currencies of the European
// Monetary Union with their fixed euro rates, the suite's fixed-point money types,
// and currency text with the locale's symbol placement and negative style. The
// settings and switches of the text routines are those of their last argument F
// (left out: the process-wide ones at the call).

#include "calendar/KelCalendarExport.h"
#include "common/KelQalFormat.h"
#include "platform/KelTypes.h"

#include <QString>
#include <array>
#include <cstdint>

namespace kel {

/// Hundredths and millionths of the unit; the runtime's Currency holds
/// ten-thousandths.
using TKelCurrency = int32_t;
using TKelLongCurrency = int64_t;

/// The EMU table, numbered 1 to 12 (0 is no currency): ISO 4217 codes, names, and
/// the irrevocable number of units per euro.
inline constexpr int EMUCount = 12;
extern KEL_CALENDAR_EXPORT const std::array<QString, EMUCount + 1> EMUShortNames;
extern KEL_CALENDAR_EXPORT const std::array<QString, EMUCount + 1> EMULongNames;
extern KEL_CALENDAR_EXPORT const std::array<Extended, EMUCount + 1> EMURates;

/// The number of the code equal to S, ignoring ASCII case; 0 for none.
KEL_CALENDAR_EXPORT int FindEMUShort(const QString &S);
/// The number of the first name that contains S, ignoring ASCII case; 0 for none
/// or for empty text.
KEL_CALENDAR_EXPORT int FindEMULong(const QString &S);

/// The operating system locale's currency string and placement, and its negative
/// pattern (0-15) mapped onto the five negative styles.
KEL_CALENDAR_EXPORT void GetSystemCurrencyFormat(QString &CurrencyStr,
                                                 TCurrencyFormatType &CurrencyFormat,
                                                 TNegativeFormatType &NegativeFormat);
KEL_CALENDAR_EXPORT TNegativeFormatType NegativeFormatOfPattern(int Pattern);
/// Sets GlobalCurrencyFormat and GlobalNegativeFormat from the format settings.
/// Runs once before main; call again after installing other settings.
KEL_CALENDAR_EXPORT void InitializeCurrencyGlobals();

/// Rounded half to even. "Invalid Value" (EConvertError) for an amount whose
/// result does not fit the type; every amount of a type comes back exactly from
/// its float (KelCurrencyToFloat and its kin).
KEL_CALENDAR_EXPORT TKelCurrency FloatToKelCurrency(Extended X);
KEL_CALENDAR_EXPORT Extended KelCurrencyToFloat(TKelCurrency C);
KEL_CALENDAR_EXPORT TKelLongCurrency FloatToKelLongCurrency(Extended X);
KEL_CALENDAR_EXPORT Extended KelLongCurrencyToFloat(TKelLongCurrency L);
KEL_CALENDAR_EXPORT Currency FloatToCurrency(Extended X);
KEL_CALENDAR_EXPORT Extended CurrencyToFloat(Currency V);
/// X in units of 10^-Decimals (0 to 18) as a signed 64-bit count, the conversion
/// beneath the three above.
KEL_CALENDAR_EXPORT int64_t FloatToMinorUnits(Extended X, int Decimals);

/// Thousands separators in a run of digits while GroupCurrency is on.
KEL_CALENDAR_EXPORT QString GroupCurrencyDigits(const QString &S,
                                                const TKelFormat &F = TKelFormat::Current());
/// The text of an amount's magnitude with the currency string (while
/// ShowCurrency is on) and the negative style.
KEL_CALENDAR_EXPORT QString DecorateCurrency(const QString &S, bool Negative,
                                             const TKelFormat &F = TKelFormat::Current());

/// Money text with Decimals digits, rounded half to even; never more digits than
/// the type holds. Empty for zero while BlankWhenZero is on.
KEL_CALENDAR_EXPORT QString KelCurrencyToText(TKelCurrency C, uint8_t Decimals,
                                              const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT QString KelLongCurrencyToText(TKelLongCurrency L, uint8_t Decimals,
                                                  const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT QString CurrencyToText(Currency V, uint8_t Decimals,
                                           const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT QString CurrencyToDefaultText(Currency V,
                                                  const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT QString CurrencyToGroupedText(Currency V,
                                                  const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT QString FloatToCurrencyText(Extended X, uint8_t Decimals,
                                                const TKelFormat &F = TKelFormat::Current());
KEL_CALENDAR_EXPORT QString FloatToGroupedCurrencyText(Extended X, uint8_t Decimals,
                                                       const TKelFormat &F = TKelFormat::Current());

/// S without the currency string, wherever and however often it stands, ignoring
/// case.
KEL_CALENDAR_EXPORT QString StripCurrencyStr(const QString &S,
                                             const TKelFormat &F = TKelFormat::Current());
/// Currency text to ten-thousandths: thousands separators, the currency string and
/// brackets or minus signs are taken. An amount beyond the type gives 0, or raises
/// "Invalid Value" while FloatErrors is on.
KEL_CALENDAR_EXPORT Currency TextToCurrency(const QString &S,
                                            const TKelFormat &F = TKelFormat::Current());

} // namespace kel
