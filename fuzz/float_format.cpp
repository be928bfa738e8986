// The fast fixed-point, grouped and scientific text of any extended value against
// the reference formatter: same text to the last digit, under every switch.

#include "fuzz/NumTextFuzzSupport.h"
#include "numtext/KelQalConvert.h"
#include "tests/support/reference/KelNumTextReference.h"

#include <cstring>

using namespace kel;

namespace {

// The bit patterns that arithmetic produces: unnormals and pseudo-infinities,
// which the processor refuses as operands, are given their integer bit.
Extended ValueOf(const uint8_t *bytes) {
  uint64_t mantissa;
  uint16_t se;
  std::memcpy(&mantissa, bytes, 8);
  std::memcpy(&se, bytes + 8, 2);
  const uint64_t integerBit = uint64_t(1) << 63;
  if ((se & 0x7FFF) == 0) {
    if (mantissa & integerBit) se |= 1; // a pseudo-denormal is that normal value
  } else {
    mantissa |= integerBit;
  }
  unsigned char raw[sizeof(Extended)] = {};
  std::memcpy(raw, &mantissa, 8);
  std::memcpy(raw + 8, &se, 2);
  Extended v;
  std::memcpy(&v, raw, sizeof v);
  return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 12) return 0;
  fuzz::TInput in = fuzz::ReadInput(data, 1);
  const Extended v = ValueOf(data + 1);
  const int decimals = data[11] % 24;
  GlobalShowPosSign = in.Flag(3);
  GlobalBlankWhenZero = in.Flag(4);
  const bool lakh = in.Flag(5);
  const QString shown = reference::FloatToSciText(v, 17);
  KEL_FUZZ_EXPECT(
      FloatToFixedText(v, uint8_t(decimals)) == reference::FloatToFixedText(v, decimals), shown);
  KEL_FUZZ_EXPECT(FloatToGroupedText(v, uint8_t(decimals), lakh) ==
                      reference::FloatToGroupedText(v, decimals, lakh),
                  shown);
  KEL_FUZZ_EXPECT(FloatToSciText(v, uint8_t(decimals)) == reference::FloatToSciText(v, decimals),
                  shown);
  return 0;
}
