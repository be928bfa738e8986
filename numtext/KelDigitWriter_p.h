#pragma once
// Number text is written backwards into a small stack buffer and turned into a
// QString once: one allocation per formatted number, no intermediate copies.

#include <QString>
#include <cstdint>

namespace kel::detail {

// Room for the longest text the writers produce: 20 digits, 18 decimals, their
// separators, a sign and an exponent.
inline constexpr int NumberBufferSize = 96;

// "00" "01" ... "99": two digits per division halves the dependent chain.
inline constexpr char DigitPairs[] = "00010203040506070809"
                                     "10111213141516171819"
                                     "20212223242526272829"
                                     "30313233343536373839"
                                     "40414243444546474849"
                                     "50515253545556575859"
                                     "60616263646566676869"
                                     "70717273747576777879"
                                     "80818283848586878889"
                                     "90919293949596979899";

class TBackwardText {
public:
  TBackwardText() : fStart(fBuf + NumberBufferSize) {}

  void Put(char16_t c) {
    Q_ASSERT(fStart > fBuf);
    *--fStart = c;
  }
  void PutPair(unsigned v) {
    Q_ASSERT(fStart - 2 >= fBuf);
    fStart -= 2;
    fStart[0] = char16_t(DigitPairs[2 * v]);
    fStart[1] = char16_t(DigitPairs[2 * v + 1]);
  }
  void PutDigits(uint64_t u) {
    while (u >= 100) {
      PutPair(unsigned(u % 100));
      u /= 100;
    }
    if (u >= 10)
      PutPair(unsigned(u));
    else
      Put(char16_t(u'0' + u));
  }
  // The lowest Count digits of u, with leading zeros; returns what is left above.
  uint64_t PutLowDigits(uint64_t u, int Count) {
    for (; Count >= 2; Count -= 2) {
      PutPair(unsigned(u % 100));
      u /= 100;
    }
    if (Count) {
      Put(char16_t(u'0' + u % 10));
      u /= 10;
    }
    return u;
  }
  // Digits of u with a separator before each group: Western groups of three, or
  // lakh grouping (three, then twos).
  void PutGroupedDigits(uint64_t u, char16_t Sep, bool Lakh) {
    if (u < 1000) return PutDigits(u);
    u = PutLowDigits(u, 3);
    const int group = Lakh ? 2 : 3;
    const uint64_t limit = Lakh ? 100 : 1000;
    for (;;) {
      Put(Sep);
      if (u < limit) return PutDigits(u);
      u = PutLowDigits(u, group);
    }
  }
  void PutZeros(int Count) {
    for (int i = 0; i < Count; ++i)
      Put(u'0');
  }
  void PutText(QStringView s) {
    for (qsizetype i = s.size(); i > 0; --i)
      Put(s[i - 1].unicode());
  }
  int Size() const { return int(fBuf + NumberBufferSize - fStart); }
  QString ToString() const { return QString(reinterpret_cast<const QChar *>(fStart), Size()); }

private:
  char16_t fBuf[NumberBufferSize];
  char16_t *fStart;
};

// The magnitude of a signed value, also for the smallest value of the type.
inline uint64_t Magnitude(int64_t v) { return v < 0 ? 0 - uint64_t(v) : uint64_t(v); }

} // namespace kel::detail
