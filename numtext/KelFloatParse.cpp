// Float parsing. The cleaning steps (percent, thousands, brackets, outer minus
// signs, unfinished endings) run in one pass over a stack copy of the text, and the
// runtime's strict conversion reads the rest without another copy.

#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelFloatConv.h"
#include "platform/KelFormatSettings.h"

#include <memory>

namespace kel {

namespace {

enum TFloatScan { fsEmpty, fsInvalid, fsValid };

bool IsBlank(char16_t c) { return c <= 32; }

bool IsBracket(char16_t c) { return c == u'(' || c == u')'; }

// The text between B and E once blanks, outer minus signs and an unfinished ending
// ("12.", "1.5E", "3e+") are taken off; the minus signs set Negative. Brackets are
// stepped over wherever an end meets one, as if they had been removed first, and
// they set Negative too.
// Each stage strips one run from each end, so no end is looked at again once it
// holds a character the stage keeps. The unfinished ending leaves the front
// alone: the trim before it already stopped there at a character that is neither
// blank nor bracket.
[[gnu::always_inline]] inline void TrimToNumber(const char16_t *Buf, qsizetype &B, qsizetype &E,
                                                char16_t Dec, bool &Negative) {
  qsizetype b = B, e = E;
  bool negative = Negative;
  // Blanks and brackets lie at or below ')': one comparison lets digits pass.
  const auto blankOrBracket = [&](char16_t c) {
    if (c > u')') return false;
    if (IsBlank(c)) return true;
    if (!IsBracket(c)) return false;
    negative = true;
    return true;
  };
  const auto minusOrBracket = [&](char16_t c) {
    if (c != u'-' && !IsBracket(c)) return false;
    negative = true;
    return true;
  };
  const auto trim = [&] {
    while (b < e && blankOrBracket(Buf[b]))
      ++b;
    while (e > b && blankOrBracket(Buf[e - 1]))
      --e;
  };
  trim();
  while (b < e && minusOrBracket(Buf[b]))
    ++b;
  while (e > b && minusOrBracket(Buf[e - 1]))
    --e;
  trim();
  // The unfinished ending, with the blanks and brackets between its characters.
  while (e > b) {
    const char16_t last = Buf[e - 1];
    if (!blankOrBracket(last) && last != u'+' && last != u'-' && last != u'E' && last != u'e' &&
        last != Dec)
      break;
    --e;
  }
  B = b;
  E = e;
  Negative = negative;
}

// Cleans S and converts it. On fsInvalid the cleaned text goes to Invalid when
// the caller wants to report it.
[[gnu::always_inline]] inline TFloatScan ScanFloatText(QStringView S, Extended &Value,
                                                       QString *Invalid) {
  Value = 0;
  const TFormatSettings &fs = FormatSettings();
  const char16_t thousands = fs.ThousandSeparator.unicode();
  const char16_t dec = fs.DecimalSeparator.unicode();
  const char16_t *src = S.utf16();
  const qsizetype n = S.size();
  qsizetype b = 0, e = n;
  bool negative = false;

  // Most text is read where it stands: brackets at its ends and thousands
  // separators between the digits of the integer part are stepped over. Anything
  // else that the cleaning would remove ('%', a bracket or separator elsewhere) is
  // outside the strict grammar, so such a text fails here and takes the full path
  // below. That holds while the separator is neither a blank, nor a character of
  // the grammar, nor one of those the cleaning removes itself.
  const bool separatorStandsApart = thousands > 32 && !detail::IsDecimalDigit(thousands) &&
                                    thousands != dec && thousands != u'+' && thousands != u'-' &&
                                    thousands != u'E' && thousands != u'e' && thousands != u'%' &&
                                    !IsBracket(thousands);
  if (separatorStandsApart) {
    TrimToNumber(src, b, e, dec, negative);
    if (b == e) return fsEmpty;
    const Extended v = detail::StrToFloatIn(src + b, src + e, dec, &thousands);
    if (v == v) {
      Value = negative ? -v : v;
      return fsValid;
    }
  }

  // Percent signs and thousands separators go first, then brackets; removing the
  // brackets marks the value negative.
  char16_t small[64];
  std::unique_ptr<char16_t[]> large;
  char16_t *const buf = n <= 64 ? small : (large.reset(new char16_t[size_t(n)]), large.get());
  negative = false;
  e = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = src[i];
    // '%', '(' and ')' lie below '*': one comparison lets the digits through.
    if (c < u'*' || c == thousands) {
      if (c == u'%' || c == thousands) continue;
      if (IsBracket(c)) {
        negative = true;
        continue;
      }
    }
    buf[e++] = c;
  }
  b = 0;
  TrimToNumber(buf, b, e, dec, negative);
  if (b == e) return fsEmpty;
  const Extended v = detail::StrToFloatIn(buf + b, buf + e, dec);
  if (v != v) {
    if (Invalid) *Invalid = QString(reinterpret_cast<const QChar *>(buf + b), e - b);
    return fsInvalid;
  }
  Value = negative ? -v : v;
  return fsValid;
}

Extended TextToFloatOr(QStringView S, Extended Default) {
  Extended v;
  QString invalid;
  switch (ScanFloatText(S, v, GlobalFloatErrors ? &invalid : nullptr)) {
  case fsValid: return v;
  case fsInvalid:
    if (GlobalFloatErrors) RaiseInvalidFloat(invalid);
    return Default;
  case fsEmpty:
    if (GlobalFloatErrors) throw EMathError(QStringLiteral("Invalid Value"));
    return Default;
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
  QString invalid;
  switch (ScanFloatText(S, Value, &invalid)) {
  case fsValid: return true;
  case fsInvalid: RaiseInvalidFloat(invalid);
  case fsEmpty: return false;
  }
  return false;
}

Extended TextToFloat(QStringView S) { return TextToFloatOr(S, 0); }

Extended TextToFloatDef(QStringView S, Extended Default) { return TextToFloatOr(S, Default); }

double TextToDoubleDef(QStringView S, double Default) {
  const Extended x = TextToFloatDef(S, Default);
  return x >= -1.7e308L && x <= 1.7e308L ? double(x) : Default;
}

} // namespace kel
