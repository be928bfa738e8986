// Float parsing. A short number of the usual shape is read in one pass straight
// from the user's text (QuickFloatText). Everything else is cleaned (percent signs,
// thousands separators, brackets) in one pass that writes the characters kept into
// a Latin-1 buffer on the stack; the trimming only looks at the ends of that
// buffer, and the strict conversion reads it where it lies.

#include "numtext/KelQalConvert.h"
#include "platform/KelTr.h"
#include "platform/KelExceptions.h"
#include "platform/KelFloatConv_p.h"
#include "platform/KelFormatSettings.h"

#include <type_traits>

namespace kel {

namespace {

enum TFloatScan { fsEmpty, fsInvalid, fsValid };

template <typename Char> unsigned CodeOf(Char c) {
  return static_cast<std::make_unsigned_t<Char>>(c);
}

// Writes every character of S but '%', the thousands separator and brackets to Out,
// each through Map; a bracket sets Negative. Returns the count written.
template <typename Char, typename MapChar>
[[gnu::always_inline]] inline qsizetype CleanInto(QStringView S, char16_t Thousands, Char *Out,
                                                  bool &Negative, MapChar Map) {
  const char16_t *src = S.utf16();
  const qsizetype n = S.size();
  Char *o = Out;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = src[i];
    // Digits are most of any text and map to themselves (a digit that is the
    // decimal separator included).
    if (detail::IsDecimalDigit(c) && c != Thousands) {
      *o++ = Char(c);
      continue;
    }
    if (c == Thousands || c == u'%') continue;
    if (c == u'(' || c == u')') {
      Negative = true;
      continue;
    }
    *o++ = Map(c);
  }
  return o - Out;
}

// The cleaned text between B and E once blanks, outer minus signs and an
// unfinished ending ("12.", "1.5E", "3e+") are taken off; the minus signs set
// Negative. Each stage strips one run from each end: at the back, blanks, minus
// signs, then the characters of an unfinished ending with blanks among them; at the
// front, blanks, minus signs, blanks.
template <typename Char>
[[gnu::always_inline]] inline void TrimToNumber(const Char *Buf, qsizetype &B, qsizetype &E,
                                                Char Sep, bool &Negative) {
  qsizetype b = B, e = E;
  // Most text starts and ends with a digit, which no stage takes off.
  if (e - b > 0 && detail::IsDecimalDigit(Buf[b]) && detail::IsDecimalDigit(Buf[e - 1]) &&
      !detail::IsDecimalDigit(Sep))
    return;
  const auto blank = [](Char c) { return CodeOf(c) <= 32; };
  while (e > b && blank(Buf[e - 1]))
    --e;
  if (e > b && Buf[e - 1] == Char('-')) {
    Negative = true;
    while (e > b && Buf[e - 1] == Char('-'))
      --e;
  }
  while (b < e && blank(Buf[b]))
    ++b;
  if (b < e && Buf[b] == Char('-')) {
    Negative = true;
    while (b < e && Buf[b] == Char('-'))
      ++b;
    while (b < e && blank(Buf[b]))
      ++b;
  }
  // 'E' | 0x20 is 'e'. The front now holds neither a blank nor a minus sign, which
  // this never passes.
  while (e > b) {
    const Char last = Buf[e - 1];
    if (!blank(last) && last != Char('+') && last != Char('-') && (last | 0x20) != Char('e') &&
        last != Sep)
      break;
    --e;
  }
  B = b;
  E = e;
}

// The cleaned text of S, as the error message shows it.
QString CleanedText(QStringView S, const TKelFormat &F) {
  const TFormatSettings &fs = F.Settings();
  QString text(S.size(), Qt::Uninitialized);
  auto *buf = reinterpret_cast<char16_t *>(text.data());
  bool negative = false;
  qsizetype b = 0;
  qsizetype e =
      CleanInto(S, fs.ThousandSeparator.unicode(), buf, negative, [](char16_t c) { return c; });
  TrimToNumber(static_cast<const char16_t *>(buf), b, e, fs.DecimalSeparator.unicode(), negative);
  return text.sliced(b, e - b);
}

// The value of S, or 0 with State telling why there is none. The value comes back
// in a register: an 80-bit value stored and read back through memory takes a good
// part of the time of a short number's whole reading. Short text fits a buffer on the stack
// sized for it; long text takes one of its own, out of line, so that the short
// text's code stays as lean as it is.
template <bool Long, typename Buffer>
[[gnu::always_inline]] inline Extended ScanFloatTextIn(QStringView S, Buffer &Storage,
                                                       TFloatScan &State, const TKelFormat &F) {
  const TFormatSettings &fs = F.Settings();
  const char16_t dec = fs.DecimalSeparator.unicode();
  const char sep = detail::SeparatorByte(dec);
  char *const buf = Storage.Data();
  bool negative = false;
  qsizetype b = 0;
  qsizetype e = CleanInto(S, fs.ThousandSeparator.unicode(), buf, negative,
                          [dec, sep](char16_t c) { return detail::Latin1Of(c, dec, sep); });
  TrimToNumber(static_cast<const char *>(buf), b, e, sep, negative);
  State = fsEmpty;
  if (b == e) return 0;
  Extended v;
  State = fsInvalid;
  if (!Latin1ToFloat(buf + b, buf + e, sep, v)) return 0;
  State = fsValid;
  return negative ? -v : v;
}

// Room for a short text and the byte the conversion may write after it.
struct TShortBuffer {
  char Bytes[detail::LongText + 1];
  char *Data() { return Bytes; }
};

[[gnu::noinline]] Extended ScanLongFloatText(QStringView S, TFloatScan &State,
                                             const TKelFormat &F) {
  detail::TFloatBuffer buffer(S.size());
  return ScanFloatTextIn<true>(S, buffer, State, F);
}

[[gnu::noinline]] Extended ScanShortFloatText(QStringView S, TFloatScan &State,
                                              const TKelFormat &F) {
  TShortBuffer buffer;
  return ScanFloatTextIn<false>(S, buffer, State, F);
}

// Nearly every number a user types is a run of digits with thousands separators, a
// decimal separator, perhaps an exponent, brackets, a percent sign and minus signs
// at either end, or an unfinished ending. This reads such text in one pass straight
// from its characters, giving what the cleaning, the trimming and the conversion
// give for it: up to 19 significant digits go into a 64-bit integer as they are
// read, and the number is written out as the conversion reads it for those with
// more. Anything else (blanks, a plus sign in front, text that is not a number, a
// value the conversion cannot tell) is left to them: false, Value unset.
[[gnu::always_inline]] inline bool QuickFloatText(QStringView S, char16_t Dec, char16_t Thousands,
                                                  Extended &Value) {
  const char16_t *p = S.utf16(), *const end = p + S.size();
  char buf[detail::LongText + 1];
  char *o = buf;
  bool negative = false;
  // The next character that the cleaning keeps; End past the last.
  constexpr char32_t End = 0x10000;
  const auto next = [&]() -> char32_t {
    for (; p < end; ++p) {
      const char16_t c = *p;
      // The digit test first, though the second one covers digits too: one range
      // check takes the common character, where the four comparisons cost the
      // short texts about a third more time (measured).
      if ((detail::IsDecimalDigit(c) && c != Thousands) ||
          (c != Thousands && c != u'%' && c != u'(' && c != u')')) {
        ++p;
        return c;
      }
      // A bracket that is not the thousands separator marks the number negative.
      if (c == u'(' || c == u')') negative = negative || c != Thousands;
    }
    return End;
  };
  const auto digit = [](char32_t c) { return c - U'0' < 10; };
  char32_t c = next();
  while (c == U'-') {
    negative = true;
    c = next();
  }
  // Significant digits as the conversion counts them: from the first that is not
  // zero, and all those after the separator.
  uint64_t m = 0;
  int digits = 0, significant = 0, fraction = 0;
  for (; digit(c); c = next()) {
    *o++ = char(c);
    m = m * 10 + (c - U'0');
    ++digits;
    significant += m != 0;
  }
  if (c == Dec) {
    *o++ = '.';
    for (c = next(); digit(c); c = next()) {
      *o++ = char(c);
      m = m * 10 + (c - U'0');
      ++fraction;
    }
  }
  digits += fraction;
  significant += fraction;
  if (digits == 0) return false;
  int exponent = 0;
  // Whether what follows the last digit, which the trimming takes off, ends in a
  // minus sign.
  bool endsInMinus = false;
  if ((c | 0x20) == U'e') {
    char *const mantissaEnd = o;
    *o++ = 'e';
    c = next();
    bool negativeExponent = false;
    if (c == U'+' || c == U'-') {
      negativeExponent = endsInMinus = c == U'-';
      *o++ = char(c);
      c = next();
    }
    if (digit(c)) {
      endsInMinus = false;
      for (; digit(c); c = next()) {
        *o++ = char(c);
        if (exponent < 100000) exponent = exponent * 10 + int(c - U'0');
      }
      if (negativeExponent) exponent = -exponent;
    } else {
      o = mantissaEnd;
    }
  }
  for (; c != End; c = next()) {
    if (c != U'-' && c != U'+' && (c | 0x20) != U'e' && c != Dec) return false;
    endsInMinus = c == U'-';
  }
  Extended v;
  if (significant > 19) {
    if (v = DecimalToFloat(buf, o, '.'); v != v) return false;
  } else if (!detail::TryScaledToFloat(m, exponent - fraction, v)) {
    return false;
  }
  Value = negative || endsInMinus ? -v : v;
  return true;
}

[[gnu::always_inline]] inline Extended ScanFloatText(QStringView S, TFloatScan &State,
                                                     const TKelFormat &F) {
  if (S.size() > detail::LongText) return ScanLongFloatText(S, State, F);
  const TFormatSettings &fs = F.Settings();
  const char16_t dec = fs.DecimalSeparator.unicode();
  Extended v;
  // A decimal separator that the grammar reads for something else is left to the
  // cleaning, which knows what it stands for where.
  if (detail::SeparatorByte(dec) == '.' &&
      QuickFloatText(S, dec, fs.ThousandSeparator.unicode(), v)) [[likely]] {
    State = fsValid;
    return v;
  }
  return ScanShortFloatText(S, State, F);
}

[[gnu::always_inline]] inline Extended TextToFloatOr(QStringView S, Extended Default,
                                                     const TKelFormat &F) {
  TFloatScan state;
  const Extended v = ScanFloatText(S, state, F);
  if (state == fsValid) [[likely]]
    return v;
  if (F.Switches().FloatErrors) {
    if (state == fsInvalid) RaiseInvalidFloat(CleanedText(S, F));
    throw EMathError(TKelTr::tr("Invalid Value"));
  }
  return Default;
}

} // namespace

QString StripPercent(const QString &S) { return StripChar(S, u'%'); }

QString StripSignMarks(const QString &S, bool &Negative) {
  Negative = false;
  QString t = TrimBlanks(S);
  for (QChar bracket : {QChar(u'('), QChar(u')')}) {
    if (t.contains(bracket)) {
      t.remove(bracket);
      Negative = true;
    }
  }
  QStringView v = TrimBlanks(QStringView(t));
  while (v.startsWith(u'-')) {
    v = v.sliced(1);
    Negative = true;
  }
  while (v.endsWith(u'-')) {
    v.chop(1);
    Negative = true;
  }
  return TrimBlanks(v).toString();
}

bool ParseFloatText(QStringView S, Extended &Value, const TKelFormat &F) {
  TFloatScan state;
  Value = ScanFloatText(S, state, F);
  if (state == fsInvalid) RaiseInvalidFloat(CleanedText(S, F));
  return state == fsValid;
}

Extended TextToFloat(QStringView S, const TKelFormat &F) { return TextToFloatOr(S, 0, F); }

Extended TextToFloatDef(QStringView S, Extended Default, const TKelFormat &F) {
  return TextToFloatOr(S, Default, F);
}

double TextToDoubleDef(QStringView S, double Default, const TKelFormat &F) {
  const Extended x = TextToFloatDef(S, Default, F);
  return x >= -1.7e308L && x <= 1.7e308L ? double(x) : Default;
}

} // namespace kel
