// HexTextToInt on any text, and hexadecimal text reading back in its usual dresses.

#include "fuzz/NumTextFuzzSupport.h"
#include "numtext/KelQalConvert.h"

#include <cstring>

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const fuzz::TInput in = fuzz::ReadInput(data, size);
  const int32_t v = HexTextToInt(in.Text);
  // Blanks anywhere do not change the value.
  QString spaced = in.Text;
  spaced.replace(u'$', QStringLiteral(" $ "));
  KEL_FUZZ_EXPECT(HexTextToInt(spaced) == v, in.Text);

  if (size >= 5) {
    uint32_t x;
    std::memcpy(&x, data + 1, 4);
    const QString hex = Int64ToHexText(x);
    for (const QString &dressed : {hex, hex.toLower(), QStringLiteral("0x") + hex, u'$' + hex,
                                   QStringLiteral(" 0X ") + hex, Int64ToZeroHexText(x, 8)})
      KEL_FUZZ_EXPECT(HexTextToInt(dressed) == int32_t(x), dressed);
  }
  return 0;
}
