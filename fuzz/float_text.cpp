// TextToFloat, TextToFloatDef and TextToDoubleDef under both error switches, the
// fast parser against the reference one, and the fixed and scientific text of a
// parsed value reading back to the same text.

#include "fuzz/NumTextFuzzSupport.h"
#include "numtext/KelQalConvert.h"
#include "tests/support/reference/KelNumTextReference.h"

#include <cmath>
#include <cstring>

using namespace kel;

namespace {

// One parser's result: Valid is what the parser returned, Value the value it wrote, and Error the
// message of an EConvertError it raised.
struct TOutcome {
  bool Valid = false;
  Extended Value = 0;
  QString Error; // empty when nothing was raised
};

// Only EConvertError is caught, so any other exception escapes the fuzz target. A raised error
// must carry a message, because an empty Error stands for nothing raised.
template <typename F> TOutcome Parse(F &&parse, const QString &text) {
  TOutcome o;
  try {
    o.Valid = parse(text, o.Value);
  } catch (const EConvertError &e) {
    o.Error = e.Message();
    KEL_FUZZ_EXPECT(!o.Error.isEmpty(), text);
  }
  return o;
}

// == alone treats -0 and +0 as equal, so the sign bits are compared as well.
bool SameBits(Extended a, Extended b) { return a == b && std::signbit(a) == std::signbit(b); }

// A text of at most 18 significant digits reads back to a value whose text it is.
void ExpectRoundTrip(const QString &text, QString (*format)(Extended, uint8_t), uint8_t decimals) {
  // With errors on, text that fails to read back raises here instead of yielding a quiet value.
  TValueGuard<bool> errors(GlobalFloatErrors, true);
  if (text.contains(u"INF") || text.contains(u"NAN")) return;
  const Extended back = TextToFloat(text);
  KEL_FUZZ_EXPECT(format(back, decimals) == text, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const fuzz::TInput in = fuzz::ReadInput(data, size);
  const QString &s = in.Text;

  const TOutcome fast =
      Parse([](const QString &t, Extended &v) { return ParseFloatText(t, v); }, s);
  const TOutcome ref =
      Parse([](const QString &t, Extended &v) { return reference::ParseFloatText(t, v); }, s);
  // Both parsers must agree on the error, the validity and the exact bits. A parse that is not
  // valid leaves Value at 0.
  KEL_FUZZ_EXPECT(fast.Error == ref.Error, s);
  KEL_FUZZ_EXPECT(fast.Valid == ref.Valid, s);
  KEL_FUZZ_EXPECT(SameBits(fast.Value, ref.Value), s);
  KEL_FUZZ_EXPECT(fast.Valid ? std::isfinite(fast.Value) : fast.Value == 0, s);

  const bool good = fast.Error.isEmpty() && fast.Valid;
  {
    // With errors off, a bad text gives 0 or the default instead of raising. TextToDoubleDef also
    // falls back to 2.5 beyond about 1.7e308.
    TValueGuard<bool> errors(GlobalFloatErrors, false);
    KEL_FUZZ_EXPECT(SameBits(TextToFloat(s), good ? fast.Value : 0), s);
    KEL_FUZZ_EXPECT(SameBits(TextToFloatDef(s, 7.5L), good ? fast.Value : 7.5L), s);
    const double d = TextToDoubleDef(s, 2.5);
    KEL_FUZZ_EXPECT(good && std::fabs(fast.Value) <= 1.7e308L ? d == double(fast.Value) : d == 2.5,
                    s);
  }
  {
    TValueGuard<bool> errors(GlobalFloatErrors, true);
    // def 0 runs TextToFloat and def 1 runs TextToFloatDef. Each must return the parsed value,
    // raise the parser's own error, or raise "Invalid Value" when the parse was neither raised nor
    // valid.
    for (int def = 0; def < 2; ++def) {
      try {
        const Extended v = def ? TextToFloatDef(s, 7.5L) : TextToFloat(s);
        KEL_FUZZ_EXPECT(good && SameBits(v, fast.Value), s);
      } catch (const EConvertError &e) {
        KEL_FUZZ_EXPECT(e.Message() == fast.Error, s);
      } catch (const EMathError &e) {
        KEL_FUZZ_EXPECT(fast.Error.isEmpty() && !fast.Valid, s);
        KEL_FUZZ_EXPECT(e.Message() == u"Invalid Value", s);
      }
    }
  }

  if (good) {
    // Bits above the low three give 0 to 19 decimals. For example, Flags 0xA8 gives 168 >> 3 = 21,
    // and 21 % 20 = 1.
    const uint8_t decimals = uint8_t((in.Flags >> 3) % 20);
    ExpectRoundTrip(
        FloatToFixedText(fast.Value, decimals),
        [](Extended v, uint8_t d) { return FloatToFixedText(v, d); }, decimals);
    ExpectRoundTrip(
        FloatToSciText(fast.Value, decimals),
        [](Extended v, uint8_t d) { return FloatToSciText(v, d); }, decimals);
    KEL_FUZZ_EXPECT(FloatToFixedText(fast.Value, decimals) ==
                        reference::FloatToFixedText(fast.Value, decimals),
                    s);
  }
  return 0;
}
