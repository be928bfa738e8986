// TextToFraction and TextToMixedFraction: only the zero-denominator error escapes,
// results are well formed, and the text of a non-zero result reads back to it.

#include "fuzz/NumTextFuzzSupport.h"
#include "values/KelQalFractions.h"

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const fuzz::TInput in = fuzz::ReadInput(data, size);
  const QString &s = in.Text;
  const auto zeroDenominator = [&s](const EMathError &e) {
    KEL_FUZZ_EXPECT(e.Message() == u"Denominator cannot be 0", s);
  };
  try {
    const TKelFraction f = TextToFraction(s);
    KEL_FUZZ_EXPECT(f.Denominator != 0, s);
    if (f.Numerator != 0) KEL_FUZZ_EXPECT(TextToFraction(FractionToText(f)) == f, s);
    const TKelFraction r = ReduceFraction(f);
    KEL_FUZZ_EXPECT(r.Denominator != 0 && r.Denominator <= f.Denominator, s);
  } catch (const EMathError &e) {
    zeroDenominator(e);
  }
  try {
    const TKelMixedFraction m = TextToMixedFraction(s);
    KEL_FUZZ_EXPECT(m.Denominator != 0, s);
    // A bare numerator is read as a signed 32-bit value, so one above that range
    // cannot come back without a whole part.
    if (!MixedFractionIsZero(m) && (m.WholePart != 0 || m.Numerator <= 2147483647u))
      KEL_FUZZ_EXPECT(!MixedFractionsDiffer(TextToMixedFraction(MixedFractionToText(m)), m, false),
                      s);
    const TKelMixedFraction r = ReduceMixedFraction(m);
    KEL_FUZZ_EXPECT(r.Numerator < r.Denominator || r.Numerator == 0, s);
    KEL_FUZZ_EXPECT(!MixedFractionsDiffer(r, ReduceMixedFraction(r), true), s);
    // Arithmetic on what was read wraps but never faults.
    (void)AddMixedFractions(m, r);
    (void)MultiplyMixedFractions(m, r);
  } catch (const EMathError &e) {
    zeroDenominator(e);
  }
  return 0;
}
