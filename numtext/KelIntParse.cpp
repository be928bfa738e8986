// Integer and IPv4 address parsing. None of it raises except the address reader,
// and that only while its format's IPErrors switch asks for it.

#include "numtext/KelQalConvert.h"
#include "platform/KelTr.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <limits>

namespace kel {

namespace {

struct TIntRead {
  int64_t Value = 0;
  bool Whole = false;    // at least one digit, and reading stopped at the end
  bool Overflow = false; // reading stopped at a digit the value had no room for
};

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// Reads S as if every Skip character had been removed from it and the result
// trimmed of blanks, without making that copy.
TIntRead ReadInteger(QStringView S, char16_t Skip) {
  const char16_t *p = S.utf16(), *e = p + S.size();
  while (p < e && (*p <= 32 || *p == Skip))
    ++p;
  while (e > p && (e[-1] <= 32 || e[-1] == Skip))
    --e;
  const auto skipSeparators = [&] {
    while (p < e && *p == Skip)
      ++p;
  };
  bool negative = false;
  if (p < e && (*p == u'-' || *p == u'+')) {
    negative = *p++ == u'-';
    skipSeparators();
  }
  bool hex = false;
  if (p < e && (*p == u'$' || *p == u'x' || *p == u'X')) {
    hex = true;
    ++p;
  } else if (p < e && *p == u'0') {
    const char16_t *q = p + 1;
    while (q < e && *q == Skip)
      ++q;
    if (q < e && (*q == u'x' || *q == u'X')) {
      hex = true;
      p = q + 1;
    }
  }
  uint64_t value = 0;
  int digits = 0;
  bool overflow = false;
  if (hex) {
    for (int d; p < e && digits < 16; ++p) {
      if (*p == Skip) continue;
      if ((d = HexDigit(*p)) < 0) break;
      value = value << 4 | unsigned(d);
      ++digits;
    }
    overflow = p < e && HexDigit(*p) >= 0;
  } else {
    // The last digit is taken only while the value stays inside 64 bits, so a
    // nineteen-digit number beyond the range stops short instead of wrapping.
    constexpr uint64_t Limit = uint64_t(std::numeric_limits<int64_t>::max()) / 10;
    const unsigned lastMax = negative ? 8 : 7;
    for (; p < e; ++p) {
      if (*p == Skip) continue;
      const unsigned d = unsigned(*p) - u'0';
      if (d > 9) break;
      if (value > Limit || (value == Limit && d > lastMax)) {
        overflow = true;
        break;
      }
      value = value * 10 + d;
      ++digits;
    }
  }
  skipSeparators();
  TIntRead r;
  r.Value = int64_t(negative ? 0 - value : value);
  r.Whole = digits > 0 && p == e;
  r.Overflow = overflow;
  return r;
}

TIntRead ReadInteger(QStringView S, const TKelFormat &F) {
  return ReadInteger(S, F.Settings().ThousandSeparator.unicode());
}

template <typename T> T Clamped(int64_t v) {
  if (v < int64_t(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  if (v > int64_t(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return T(v);
}

} // namespace

int64_t TextToInt64(QStringView S, const TKelFormat &F) { return ReadInteger(S, F).Value; }

int32_t TextToInt(QStringView S, const TKelFormat &F) {
  return Clamped<int32_t>(ReadInteger(S, F).Value);
}

int32_t TextToIntDef(QStringView S, int32_t Default, const TKelFormat &F) {
  const TIntRead r = ReadInteger(S, F);
  if (!r.Whole || r.Value < std::numeric_limits<int32_t>::min() ||
      r.Value > std::numeric_limits<int32_t>::max())
    return Default;
  return int32_t(r.Value);
}

std::optional<int64_t> TextToInt64Within(QStringView S, int64_t Min, int64_t Max,
                                         const TKelFormat &F) {
  const TIntRead r = ReadInteger(S, F);
  if (r.Overflow || r.Value < Min || r.Value > Max) return std::nullopt;
  return r.Value;
}

uint32_t TextToLongWord(QStringView S, const TKelFormat &F) {
  return Clamped<uint32_t>(TextToInt64(S, F));
}
uint16_t TextToWord(QStringView S, const TKelFormat &F) {
  return Clamped<uint16_t>(TextToInt64(S, F));
}
uint8_t TextToByte(QStringView S, const TKelFormat &F) {
  return Clamped<uint8_t>(TextToInt64(S, F));
}

int32_t HexTextToInt(QStringView S, const TKelFormat &F) {
  QString t = AsciiUpper(StripCharSet(StripThousandsTrim(S.toString(), F), KelBlankChars));
  if (t.startsWith(u"0X")) t.remove(0, 2);
  if (!t.isEmpty() && !t.startsWith(u'$')) t.prepend(u'$');
  // Blanks and separators are gone already, so nothing is skipped while reading.
  return int32_t(uint32_t(uint64_t(ReadInteger(t, 0).Value)));
}

uint32_t IPTextToLongWord(QStringView S, const TKelFormat &F) {
  uint32_t result = 0;
  QStringView rest = S;
  for (int i = 0; i < 4; ++i) {
    const qsizetype p = rest.indexOf(u'.');
    const QStringView component = p >= 0 ? rest.first(p) : rest;
    rest = p >= 0 ? rest.sliced(p + 1) : QStringView();
    uint32_t b = TextToLongWord(component, F);
    if (b > 255) {
      if (F.Switches().IPErrors)
        throw EMathError(TKelTr::tr("IP Address Components must be between 0 and 255"));
      // Without errors the component is held at its largest value, so the others
      // keep their places.
      b = 255;
    }
    result = result * 256 + b;
  }
  return result;
}

} // namespace kel
