// RegroupNumberText only moves thousands separators, settles in one step, and on a
// plain digit run agrees with GroupDigits.

#include "fuzz/NumTextFuzzSupport.h"
#include "numtext/KelQalConvert.h"

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const fuzz::TInput in = fuzz::ReadInput(data, size);
  const QString &s = in.Text;
  const bool lakh = in.Flag(3);
  const QString r = RegroupNumberText(s, lakh);
  KEL_FUZZ_EXPECT(StripThousands(r) == StripThousandsTrim(s), s);
  KEL_FUZZ_EXPECT(RegroupNumberText(r, lakh) == r, s);

  QString digits;
  for (QChar c : s)
    if (c >= u'0' && c <= u'9') digits.append(c);
  QString grouped = digits;
  GroupDigits(grouped, lakh);
  KEL_FUZZ_EXPECT(RegroupNumberText(digits, lakh) == grouped, digits);
  return 0;
}
