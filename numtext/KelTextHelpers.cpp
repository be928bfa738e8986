// The text helpers: cutting, padding, case and cleaning of what the user typed.

#include "numtext/KelQalConvert.h"
#include "platform/KelFormatSettings.h"

namespace kel {

namespace {

// Where ProperCase starts a new word: blanks, ASCII punctuation and digits, and the
// typographic quotes and dashes of the Windows-1252 range. The grave accent is not
// one, so a word may contain it.
constexpr TKelCharSet ProperCaseSeparators =
    TKelCharSet::Range(0, 64) + TKelCharSet::Range(91, 95) + TKelCharSet::Range(123, 137) +
    TKelCharSet{139, 155, 171, 187} + TKelCharSet::Range(145, 153);

// Copy(S, From, Count), 1-based, forgiving as callers of a substring expect: From
// below 1 counts as 1, and a range past the end stops there.
QString CopyText(const QString &S, int From, int Count) {
  // From 0 and From 1 both start at the first character, and mid clamps Count, so CopyText("abc",
  // 2, 99) is "bc".
  if (From < 1) From = 1;
  if (Count <= 0 || From > S.size()) return QString();
  return S.mid(From - 1, Count);
}

} // namespace

QChar UpCaseChar(QChar Ch) { return Ch.toUpper(); }

QString AsciiUpper(const QString &S) {
  QString r = S;
  for (QChar &c : r)
    c = QChar(AsciiUpperChar(c.unicode()));
  return r;
}

QString LocaleUpper(const QString &S) { return S.toUpper(); }
QString LocaleLower(const QString &S) { return S.toLower(); }

// The search begins at index Start - 1; an empty S, or a Start past its end, finds nothing and
// gives 0.
int CharPosFrom(QChar Ch, QStringView S, int Start) {
  if (Start < 1) Start = 1;
  if (S.isEmpty() || Start > S.size()) return 0;
  const qsizetype i = S.indexOf(Ch, Start - 1);
  return i < 0 ? 0 : int(i) + 1;
}

int CharPosNth(QChar Ch, QStringView S, int N, int Start) {
  if (N <= 0) return 0;
  int p = Start < 1 ? 1 : Start;
  // Each search resumes one past the last hit, so adjacent hits all count: the 2nd '-' of "a--b"
  // is at 3.
  for (int found = 0;; ++p) {
    p = CharPosFrom(Ch, S, p);
    if (p == 0) return 0;
    if (++found == N) return p;
  }
}

QString ProperCase(const QString &S) {
  // The whole text is lowered first, and then only a character right after a separator is raised:
  // "o'NEIL 3RD" gives "O'Neil 3Rd", since digits also start a word.
  QString r = LocaleLower(S);
  bool wordStart = true;
  for (QChar &c : r) {
    if (ProperCaseSeparators.Contains(c)) {
      wordStart = true;
    } else if (wordStart) {
      c = UpCaseChar(c);
      wordStart = false;
    }
  }
  return r;
}

QString RepeatChar(QChar Ch, int Count) { return Count > 0 ? QString(Count, Ch) : QString(); }

QString Blanks(int Count) { return RepeatChar(u' ', Count); }

QString LeftText(const QString &S, int Count) { return Count > 0 ? S.left(Count) : QString(); }

QString RightText(const QString &S, int Count) {
  // From is Size - Count + 1, so RightText("abcdef", 2) starts at 5 and gives "ef"; a Count of
  // zero or less puts From past the end and gives empty text.
  return CopyText(S, std::max(1, int(S.size()) - Count + 1), int(S.size()));
}

QString TextAfterPos(const QString &S, int P) { return CopyText(S, P + 1, int(S.size())); }

QString TextBeforeChar(const QString &S, QChar Ch, int Start) {
  const int p = CharPosFrom(Ch, S, Start);
  // A match at position 1 and no match both give empty text.
  return p > 1 ? S.left(p - 1) : QString();
}

QString TextAfterChar(const QString &S, QChar Ch) {
  const int p = CharPosFrom(Ch, S, 1);
  return p > 0 ? TextAfterPos(S, p) : QString();
}

QString PadLeftWith(const QString &S, QChar Ch, int Width) {
  // Text already Width long or longer comes back uncut.
  return S.size() < Width ? RepeatChar(Ch, Width - int(S.size())) + S : S;
}

QString StripTrailingChar(const QString &S, QChar Ch) {
  qsizetype n = S.size();
  while (n > 0 && S[n - 1] == Ch)
    --n;
  return S.left(n);
}

QString ReplaceChar(const QString &S, QChar Old, QChar New) {
  if (Old == New) return S;
  QString r = S;
  return r.replace(Old, New);
}

QString StripChar(const QString &S, QChar Ch) {
  QString r = S;
  return r.remove(Ch);
}

QString StripCharSet(const QString &S, const TKelCharSet &Set) {
  if (Set.Empty()) return S;
  QString r = S;
  r.removeIf([&Set](QChar c) { return Set.Contains(c); });
  return r;
}

QStringView TrimBlanks(QStringView S) {
  // Codes 0-32 count as blanks, so control characters are trimmed as well as spaces, and all-blank
  // text gives an empty view.
  qsizetype b = 0, e = S.size();
  while (b < e && S[b].unicode() <= 32)
    ++b;
  while (e > b && S[e - 1].unicode() <= 32)
    --e;
  return S.sliced(b, e - b);
}

QString TrimBlanks(const QString &S) {
  const QStringView t = TrimBlanks(QStringView(S));
  // When nothing was trimmed S itself is returned instead of a string built from the view.
  return t.size() == S.size() ? S : t.toString();
}

// The separator named in F's settings is removed wherever it stands, not only between digits.
QString StripThousands(const QString &S, const TKelFormat &F) {
  return StripChar(S, F.Settings().ThousandSeparator);
}

QString StripThousandsTrim(const QString &S, const TKelFormat &F) {
  return TrimBlanks(StripThousands(S, F));
}

bool TextInCharSet(QStringView S, const TKelCharSet &Set) {
  // Empty text is never within a set, so IsDigitText("") is false.
  if (S.isEmpty()) return false;
  for (QChar c : S)
    if (!Set.Contains(c)) return false;
  return true;
}

bool IsDigitText(QStringView S) { return TextInCharSet(S, KelDigitChars); }

} // namespace kel
