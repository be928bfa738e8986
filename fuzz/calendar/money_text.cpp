// The money types' texts and the EMU look-ups: KelCurrencyToText and
// KelLongCurrencyToText, under every decoration, grouping and separator the
// settings allow, read back through TextToCurrency to the amount rounded half to
// even at the decimals shown; FindEMUShort and FindEMULong find a code or a part
// of a name in any case and never name a currency the text does not match.
//
// Input: a flag byte (CalendarFuzzSupport.h), a byte of decoration switches, then
// eight bytes of amount (little-endian), a byte of decimals, and the text of the
// look-ups.

#include "calendar/KelQalCurrency.h"
#include "fuzz/calendar/CalendarFuzzSupport.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace kel;

namespace {

// The amount rounded half to even to whole steps, counted in steps (a count that
// never overflows, where the rounded amount itself may).
int64_t StepsOf(int64_t amount, int64_t step) {
  const bool negative = amount < 0;
  const uint64_t magnitude = negative ? 0 - uint64_t(amount) : uint64_t(amount);
  uint64_t steps = magnitude / uint64_t(step);
  const uint64_t rest = magnitude % uint64_t(step);
  if (rest * 2 > uint64_t(step) || (rest * 2 == uint64_t(step) && steps % 2 == 1)) ++steps;
  return negative ? -int64_t(steps) : int64_t(steps);
}

int64_t PowerOfTen(int n) {
  int64_t p = 1;
  while (n-- > 0)
    p *= 10;
  return p;
}

// Text of an amount in a type of `units` decimal digits, read back in
// ten-thousandths: the amount rounded at the decimals shown, exactly while the
// text has no more than four decimals, else to the nearest ten-thousandth.
void CheckRoundTrip(const QString &shown, int64_t amount, int units, int decimals,
                    const QString &what) {
  const QString where = what + QStringLiteral(" -> ") + shown;
  Currency back = 0;
  try {
    back = TextToCurrency(shown);
  } catch (const Exception &e) {
    KEL_FUZZ_EXPECT(false, where + QStringLiteral(" raised ") + e.Message());
  }
  const int digits = std::min(decimals, units);
  if (digits <= 4) {
    const int64_t steps = StepsOf(amount, PowerOfTen(units - digits));
    KEL_FUZZ_EXPECT(back == steps * PowerOfTen(4 - digits), where);
  } else {
    // Beyond four decimals the parser rounds through a binary float, which may
    // take a half either way.
    const long double exact = (long double)amount / PowerOfTen(units - 4);
    KEL_FUZZ_EXPECT(std::fabs((long double)back - exact) <= 0.55L, where);
  }
}

void CheckLookUps(const QString &text, const uint8_t *pick, size_t size) {
  const int code = FindEMUShort(text), name = FindEMULong(text);
  KEL_FUZZ_EXPECT(code >= 0 && code <= EMUCount && name >= 0 && name <= EMUCount, text);
  if (code > 0) KEL_FUZZ_EXPECT(AsciiUpper(text) == EMUShortNames[code], text);
  if (name > 0)
    KEL_FUZZ_EXPECT(!text.isEmpty() && AsciiUpper(EMULongNames[name]).contains(AsciiUpper(text)),
                    text);
  if (size < 3) return;

  // A code in a case the input picks, and a part of a name in lower case.
  const int n = 1 + pick[0] % EMUCount;
  QString spelt = EMUShortNames[n];
  for (int i = 0; i < spelt.size(); ++i)
    if ((pick[1] >> i) & 1) spelt[i] = spelt[i].toLower();
  KEL_FUZZ_EXPECT(FindEMUShort(spelt) == n, spelt);
  const QString &full = EMULongNames[n];
  const int from = pick[1] % full.size();
  const QString part = full.mid(from, 1 + pick[2] % (full.size() - from)).toLower();
  const int found = FindEMULong(part);
  KEL_FUZZ_EXPECT(found >= 1 && found <= n, part);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::ReadCalendarInput(data, std::min<size_t>(size, 1));
  if (size < 11) return 0;
  const uint8_t style = data[1];
  static const QString symbols[] = {QStringLiteral("$"), QStringLiteral("€"),
                                    QStringLiteral("EUR"), QString()};
  FormatSettings().CurrencyString = symbols[style & 3];
  TValueGuard<bool> show(GlobalShowCurrency, (style >> 2) & 1);
  TValueGuard<bool> group(GlobalGroupCurrency, (style >> 3) & 1);
  TValueGuard<TCurrencyFormatType> format(GlobalCurrencyFormat, TCurrencyFormatType(style >> 6));
  TValueGuard<TNegativeFormatType> negative(GlobalNegativeFormat,
                                            TNegativeFormatType(((style >> 4) & 3) + (data[0] >> 7)));
  int64_t amount;
  std::memcpy(&amount, data + 2, sizeof amount);
  const int decimals = data[10] % 9;
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char *>(data + 11), qsizetype(size - 11));
  const QString what = QStringLiteral("%1 at %2 decimals, style %3")
                           .arg(QString::number(amount), QString::number(decimals),
                                QString::number(style));

  const TKelCurrency small = TKelCurrency(amount);
  CheckRoundTrip(KelCurrencyToText(small, uint8_t(decimals)), small, 2, decimals, what);
  CheckRoundTrip(KelLongCurrencyToText(amount, uint8_t(decimals)), amount, 6, decimals, what);

  CheckLookUps(text, data + 11, size - 11);
  return 0;
}
