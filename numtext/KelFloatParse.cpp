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

// Cleans S and converts it. On fsInvalid the cleaned text goes to Invalid when
// the caller wants to report it.
[[gnu::always_inline]] inline TFloatScan ScanFloatText(QStringView S, Extended &Value,
                                                       QString *Invalid) {
  Value = 0;
  const TFormatSettings &fs = FormatSettings();
  const char16_t thousands = fs.ThousandSeparator.unicode();
  const char16_t dec = fs.DecimalSeparator.unicode();

  // Percent signs and thousands separators go first, then brackets; removing the
  // brackets marks the value negative.
  char16_t small[64];
  std::unique_ptr<char16_t[]> large;
  char16_t *const buf = S.size() <= 64 ? small : (large.reset(new char16_t[S.size()]), large.get());
  const char16_t *src = S.utf16();
  qsizetype e = 0;
  bool negative = false;
  for (qsizetype i = 0, n = S.size(); i < n; ++i) {
    const char16_t c = src[i];
    // '%', '(' and ')' lie below '*': one comparison lets digits through.
    if (c < u'*' || c == thousands) {
      if (c == u'%' || c == thousands) continue;
      if (c == u'(' || c == u')') {
        negative = true;
        continue;
      }
    }
    buf[e++] = c;
  }
  qsizetype b = 0;
  const auto trim = [&] {
    while (b < e && IsBlank(buf[b]))
      ++b;
    while (e > b && IsBlank(buf[e - 1]))
      --e;
  };
  trim();
  while (b < e && buf[b] == u'-') {
    ++b;
    negative = true;
  }
  while (e > b && buf[e - 1] == u'-') {
    --e;
    negative = true;
  }
  trim();
  // Unfinished input such as "12." or "1.5E" reads as far as it goes.
  while (b < e) {
    const char16_t last = buf[e - 1];
    if (last != u'+' && last != u'-' && last != u'E' && last != u'e' && last != dec) break;
    --e;
    trim();
  }
  if (b == e) return fsEmpty;

  Extended v = 0;
  if (!detail::StrToFloatIn(buf + b, buf + e, dec, v)) {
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
