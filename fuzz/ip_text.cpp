// IPTextToLongWord under both switch states, and address text reading back.

#include "fuzz/NumTextFuzzSupport.h"
#include "numtext/KelQalConvert.h"

#include <cstring>

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const fuzz::TInput in = fuzz::ReadInput(data, size);
  const QString &s = in.Text;
  uint32_t lenient;
  {
    TValueGuard<bool> errors(GlobalIPErrors, false);
    lenient = IPTextToLongWord(s); // raises nothing
  }
  {
    TValueGuard<bool> errors(GlobalIPErrors, true);
    try {
      // Without a component above 255 both states read the same address.
      KEL_FUZZ_EXPECT(IPTextToLongWord(s) == lenient, s);
    } catch (const EMathError &e) {
      KEL_FUZZ_EXPECT(e.Message() == u"IP Address Components must be between 0 and 255", s);
    }
  }
  if (size >= 5) {
    uint32_t x;
    std::memcpy(&x, data + 1, 4);
    TValueGuard<bool> errors(GlobalIPErrors, true);
    KEL_FUZZ_EXPECT(IPTextToLongWord(LongWordToIPText(x)) == x, LongWordToIPText(x));
  }
  return 0;
}
