#pragma once
// Number text is written backwards into a small stack buffer and turned into a
// QString once: one allocation per formatted number, no intermediate copies.

#include <QString>
#include <cstdint>

namespace kel::detail {

// Room for the longest text the writers produce: 20 digits, 18 decimals, their
// separators, a sign and an exponent.
inline constexpr int NumberBufferSize = 96;

class TBackwardText {
public:
  TBackwardText() : fStart(fBuf + NumberBufferSize) {}

  void Put(char16_t c) { *--fStart = c; }
  void PutDigits(uint64_t u) {
    do {
      Put(char16_t(u'0' + u % 10));
      u /= 10;
    } while (u != 0);
  }
  // Exactly Count digits of u, with leading zeros.
  void PutDigitsPadded(uint64_t u, int Count) {
    for (int i = 0; i < Count; ++i) {
      Put(char16_t(u'0' + u % 10));
      u /= 10;
    }
  }
  // Digits of u with a separator before each group: Western groups of three, or
  // lakh grouping (three, then twos).
  void PutGroupedDigits(uint64_t u, char16_t Sep, bool Lakh) {
    int inGroup = 0, groupSize = 3;
    do {
      if (inGroup == groupSize) {
        Put(Sep);
        inGroup = 0;
        if (Lakh) groupSize = 2;
      }
      Put(char16_t(u'0' + u % 10));
      ++inGroup;
      u /= 10;
    } while (u != 0);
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
