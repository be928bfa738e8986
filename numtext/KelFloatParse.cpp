// Float parsing. The cleaning (percent signs, thousands separators, brackets) runs
// in one pass that writes the characters kept into a Latin-1 buffer on the stack;
// the trimming only looks at the ends of that buffer, and the strict conversion
// reads it where it lies.

#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelFloatConv.h"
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
QString CleanedText(QStringView S) {
  const TFormatSettings &fs = FormatSettings();
  QString text(S.size(), Qt::Uninitialized);
  auto *buf = reinterpret_cast<char16_t *>(text.data());
  bool negative = false;
  qsizetype b = 0;
  qsizetype e =
      CleanInto(S, fs.ThousandSeparator.unicode(), buf, negative, [](char16_t c) { return c; });
  TrimToNumber(static_cast<const char16_t *>(buf), b, e, fs.DecimalSeparator.unicode(), negative);
  return text.sliced(b, e - b);
}

// The value of S, or NaN with State telling why there is none. The value comes back
// in a register: an 80-bit value stored and read back through memory costs more
// than the whole scan of a short number. Short text fits a buffer on the stack
// sized for it; long text takes one of its own, out of line, so that the short
// text's code stays as lean as it is.
template <bool Long, typename Buffer>
[[gnu::always_inline]] inline Extended ScanFloatTextIn(QStringView S, Buffer &Storage,
                                                       TFloatScan &State) {
  const TFormatSettings &fs = FormatSettings();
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
  if (!(Long ? detail::LongTextToFloat : detail::StrToFloatIn)(buf + b, buf + e, sep, v)) return 0;
  State = fsValid;
  return negative ? -v : v;
}

// Room for a short text and the byte the conversion may write after it.
struct TShortBuffer {
  char Bytes[detail::LongText + 1];
  char *Data() { return Bytes; }
};

[[gnu::noinline]] Extended ScanLongFloatText(QStringView S, TFloatScan &State) {
  detail::TFloatBuffer buffer(S.size());
  return ScanFloatTextIn<true>(S, buffer, State);
}

[[gnu::always_inline]] inline Extended ScanFloatText(QStringView S, TFloatScan &State) {
  if (S.size() > detail::LongText) return ScanLongFloatText(S, State);
  TShortBuffer buffer;
  return ScanFloatTextIn<false>(S, buffer, State);
}

[[gnu::always_inline]] inline Extended TextToFloatOr(QStringView S, Extended Default) {
  TFloatScan state;
  const Extended v = ScanFloatText(S, state);
  if (state == fsValid) [[likely]]
    return v;
  if (GlobalFloatErrors) {
    if (state == fsInvalid) RaiseInvalidFloat(CleanedText(S));
    throw EMathError(QStringLiteral("Invalid Value"));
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

bool ParseFloatText(QStringView S, Extended &Value) {
  TFloatScan state;
  Value = ScanFloatText(S, state);
  if (state == fsInvalid) RaiseInvalidFloat(CleanedText(S));
  return state == fsValid;
}

Extended TextToFloat(QStringView S) { return TextToFloatOr(S, 0); }

Extended TextToFloatDef(QStringView S, Extended Default) { return TextToFloatOr(S, Default); }

double TextToDoubleDef(QStringView S, double Default) {
  const Extended x = TextToFloatDef(S, Default);
  return x >= -1.7e308L && x <= 1.7e308L ? double(x) : Default;
}

} // namespace kel
