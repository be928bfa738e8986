// Integer, hexadecimal, grouped and IPv4 text.

#include "numtext/KelDigitWriter_p.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelFormatSettings.h"

namespace kel {

using detail::Magnitude;
using detail::TBackwardText;

namespace {

// The sign that the switches give a value: "-" for negatives, "+" for positives
// while ShowPosSign is on, nothing otherwise.
void PutSign(TBackwardText &t, int64_t Value, const TKelFormat &F) {
  if (Value < 0)
    t.Put(u'-');
  else if (Value > 0 && F.Switches().ShowPosSign)
    t.Put(u'+');
}

bool HasSign(int64_t Value, const TKelFormat &F) {
  return Value < 0 || (Value > 0 && F.Switches().ShowPosSign);
}

QString PlainText(int64_t Value, const TKelFormat &F) {
  if (F.Switches().BlankWhenZero && Value == 0) return QString();
  TBackwardText t;
  t.PutDigits(Magnitude(Value));
  PutSign(t, Value, F);
  return t.ToString();
}

// Width counts the sign as well, so -42 at width 5 pads its digits to 4 places ("0042") and gives
// "-0042"; a width of 0 adds no padding.
QString ZeroText(int64_t Value, uint8_t Width, const TKelFormat &F) {
  if (F.Switches().BlankWhenZero && Value == 0) return Blanks(Width);
  int width = Width;
  if (width > 0 && HasSign(Value, F)) --width;
  TBackwardText t;
  t.PutDigits(Magnitude(Value));
  // Up to 255 places: wider than the number buffer, so the padding goes on after.
  QString r = PadLeftWith(t.ToString(), u'0', width);
  if (Value < 0)
    r.prepend(u'-');
  else if (Value > 0 && F.Switches().ShowPosSign)
    r.prepend(u'+');
  return r;
}

QString GroupedText(int64_t Value, bool Lakh, const TKelFormat &F) {
  if (F.Switches().BlankWhenZero && Value == 0) return QString();
  TBackwardText t;
  t.PutGroupedDigits(Magnitude(Value), F.Settings().ThousandSeparator.unicode(), Lakh);
  PutSign(t, Value, F);
  return t.ToString();
}

} // namespace

QString IntToText(int32_t Value, const TKelFormat &F) { return PlainText(Value, F); }
QString Int64ToText(int64_t Value, const TKelFormat &F) { return PlainText(Value, F); }

// The bits are written as unsigned with no sign, so negative values come out in two's complement:
// -1 gives sixteen F digits.
QString Int64ToHexText(int64_t Value, const TKelFormat &F) {
  if (F.Switches().BlankWhenZero && Value == 0) return QString();
  TBackwardText t;
  uint64_t u = uint64_t(Value);
  do {
    t.Put(u"0123456789ABCDEF"[u & 15]);
    u >>= 4;
  } while (u != 0);
  return t.ToString();
}

QString IntToZeroText(int32_t Value, uint8_t Width, const TKelFormat &F) {
  return ZeroText(Value, Width, F);
}
QString Int64ToZeroText(int64_t Value, uint8_t Width, const TKelFormat &F) {
  return ZeroText(Value, Width, F);
}

QString Int64ToZeroHexText(int64_t Value, uint8_t Width, const TKelFormat &F) {
  if (F.Switches().BlankWhenZero && Value == 0) return Blanks(Width);
  return PadLeftWith(Int64ToHexText(Value, F), u'0', Width);
}

// S is taken as plain digits: the last three stay together, and the digits before them are cut
// into groups of rest.
void GroupDigits(QString &S, bool Lakh, const TKelFormat &F) {
  const QChar sep = F.Settings().ThousandSeparator;
  const int first = 3, rest = Lakh ? 2 : 3;
  if (S.size() <= first) return;
  QString r;
  r.reserve(S.size() + S.size() / rest + 1);
  // The head is what is left over once the groups are counted from the right.
  const qsizetype head = (S.size() - first - 1) % rest + 1;
  // For "1234567" the head is (7-3-1)%3+1 = 1, giving "1,234,567"; with lakh grouping it is 3%2+1
  // = 2, giving "12,34,567".
  r.append(QStringView(S).first(head));
  for (qsizetype i = head; i < S.size() - first; i += rest) {
    r.append(sep);
    r.append(QStringView(S).sliced(i, rest));
  }
  r.append(sep);
  r.append(QStringView(S).last(first));
  S = r;
}

QString IntToGroupedText(int32_t Value, bool Lakh, const TKelFormat &F) {
  return GroupedText(Value, Lakh, F);
}
QString Int64ToGroupedText(int64_t Value, bool Lakh, const TKelFormat &F) {
  return GroupedText(Value, Lakh, F);
}

// Old separators are stripped first, then the integer part is walked leftwards from the decimal
// separator, or from the end when there is none.
QString RegroupNumberText(const QString &S, bool Lakh, bool KeepBlanks, const TKelFormat &F) {
  QString r = KeepBlanks ? StripThousands(S, F) : StripThousandsTrim(S, F);
  if (r.isEmpty()) return r;
  const TFormatSettings &fs = F.Settings();
  qsizetype d = r.indexOf(fs.DecimalSeparator);
  if (d < 0) d = r.size();
  int count = 0, groupSize = 3;
  // An insert at i + 1 only moves characters to the right of i, so the leftward walk keeps valid
  // indexes. Any character that is not a digit starts the count again, so a run of digits is
  // grouped on its own.
  for (qsizetype i = d - 1; i >= 0; --i) {
    count = KelDigitChars.Contains(r[i]) ? count + 1 : 0;
    // For "1234567" the count reaches 4 at index 3 and the walk gives "1234,567"; with lakh
    // grouping the next groups have two digits, so a second separator goes in at index 2, giving
    // "12,34,567".
    if (count > groupSize) {
      // Exactly groupSize digits stand to the right of the new separator.
      r.insert(i + 1, fs.ThousandSeparator);
      count = 1;
      if (Lakh) groupSize = 2;
    }
  }
  return r;
}

QString LongWordToIPText(uint32_t Value, const TKelFormat &F) {
  QString r;
  for (int i = 0; i < 4; ++i) {
    r = i == 0 ? Int64ToText(Value & 0xFF, F) : Int64ToText(Value & 0xFF, F) + u'.' + r;
    Value >>= 8;
  }
  return r;
}

} // namespace kel
