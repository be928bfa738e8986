// TextToCurrency: nothing escapes with the float error switch off, only the
// documented errors with it on; and an amount in any decoration the settings
// allow reads back to itself.

#include "calendar/KelQalCurrency.h"
#include "fuzz/calendar/CalendarFuzzSupport.h"
#include "platform/KelExceptions.h"

#include <cstdlib>

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const fuzz::TInput in = fuzz::ReadCalendarInput(data, size);
  const QString &s = in.Text;
  static const QString symbols[] = {QStringLiteral("$"), QStringLiteral("£"), QStringLiteral("EUR"),
                                    QStringLiteral("€")};
  FormatSettings().CurrencyString = symbols[(in.Flags >> 2) & 3];
  TValueGuard<bool> show(GlobalShowCurrency, in.Flag(4));
  TValueGuard<bool> group(GlobalGroupCurrency, in.Flag(5));
  TValueGuard<TCurrencyFormatType> format(GlobalCurrencyFormat, TCurrencyFormatType(in.Flags >> 6));
  TValueGuard<TNegativeFormatType> negative(GlobalNegativeFormat,
                                            TNegativeFormatType((in.Flags >> 4) % 5));

  const Currency value = TextToCurrency(s);
  {
    TValueGuard<bool> errors(GlobalFloatErrors, true);
    try {
      KEL_FUZZ_EXPECT(TextToCurrency(s) == value, s);
    } catch (const EConvertError &) {
      KEL_FUZZ_EXPECT(value == 0, s);
    } catch (const EMathError &) {
      KEL_FUZZ_EXPECT(value == 0, s);
    }
  }

  // Amounts a user could type (well inside the digits an 80-bit float holds).
  if (std::llabs(value) < 1000000000000000LL) {
    const QString shown = CurrencyToText(value, 4);
    KEL_FUZZ_EXPECT(TextToCurrency(shown) == value, s + QStringLiteral(" -> ") + shown);
  }
  return 0;
}
