// The integer readers against a plain copy-and-strip reading of the same rules, the
// narrow readers' clamping, and integer text reading back to its value.

#include "fuzz/NumTextFuzzSupport.h"
#include "numtext/KelQalConvert.h"

#include <algorithm>
#include <cstring>
#include <limits>

using namespace kel;

namespace {

struct TPlainRead {
  int64_t Value = 0;
  bool Whole = false;
};

// The integer reader step by step, on a stripped and trimmed copy.
TPlainRead PlainRead(QString t) {
  t.remove(FormatSettings().ThousandSeparator);
  while (!t.isEmpty() && t.front().unicode() <= 32)
    t.remove(0, 1);
  while (!t.isEmpty() && t.back().unicode() <= 32)
    t.chop(1);
  qsizetype i = 0;
  const auto at = [&](qsizetype k) { return k < t.size() ? t[k].unicode() : char16_t(0); };
  bool negative = false;
  if (at(i) == u'-' || at(i) == u'+') negative = t[i++] == u'-';
  bool hex = false;
  if (at(i) == u'$' || at(i) == u'x' || at(i) == u'X') {
    hex = true;
    ++i;
  } else if (at(i) == u'0' && (at(i + 1) == u'x' || at(i + 1) == u'X')) {
    hex = true;
    i += 2;
  }
  unsigned __int128 v = 0;
  int digits = 0;
  for (;; ++i, ++digits) {
    const char16_t c = at(i);
    int d = -1;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (hex && c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else if (hex && c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    if (d < 0 || (hex && digits == 16)) break;
    const unsigned __int128 next = v * (hex ? 16 : 10) + unsigned(d);
    // A decimal digit that would leave the 64-bit range is not taken.
    if (!hex && next > (negative ? (unsigned __int128)1 << 63 : ((unsigned __int128)1 << 63) - 1))
      break;
    v = next;
  }
  TPlainRead r;
  const uint64_t u = uint64_t(v);
  r.Value = int64_t(negative ? 0 - u : u);
  r.Whole = digits > 0 && i == t.size();
  return r;
}

template <typename T> int64_t Clamp(int64_t v) {
  return std::clamp<int64_t>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const fuzz::TInput in = fuzz::ReadInput(data, size);
  const QString &s = in.Text;
  const TPlainRead plain = PlainRead(s);
  const int64_t v = TextToInt64(s);
  KEL_FUZZ_EXPECT(v == plain.Value, s);
  KEL_FUZZ_EXPECT(TextToInt(s) == Clamp<int32_t>(v), s);
  KEL_FUZZ_EXPECT(TextToLongWord(s) == Clamp<uint32_t>(v), s);
  KEL_FUZZ_EXPECT(TextToWord(s) == Clamp<uint16_t>(v), s);
  KEL_FUZZ_EXPECT(TextToByte(s) == Clamp<uint8_t>(v), s);
  const bool fits = plain.Whole && v == Clamp<int32_t>(v);
  KEL_FUZZ_EXPECT(TextToIntDef(s, 5) == (fits ? v : 5), s);
  KEL_FUZZ_EXPECT(TextToIntDef(s, -9) == (fits ? v : -9), s);

  // Any 64-bit value in the input's first bytes reads back from each of its texts.
  if (size >= 9) {
    int64_t x;
    std::memcpy(&x, data + 1, 8);
    const bool lakh = in.Flag(3);
    KEL_FUZZ_EXPECT(TextToInt64(Int64ToText(x)) == x, Int64ToText(x));
    KEL_FUZZ_EXPECT(TextToInt64(Int64ToGroupedText(x, lakh)) == x, Int64ToGroupedText(x, lakh));
    KEL_FUZZ_EXPECT(TextToInt64(Int64ToZeroText(x, data[1])) == x, Int64ToZeroText(x, data[1]));
    const auto x32 = int32_t(x);
    KEL_FUZZ_EXPECT(TextToIntDef(IntToGroupedText(x32, lakh), 0) == x32, IntToText(x32));
  }
  return 0;
}
