#include "calendar/KelQalXML.h"
#include "platform/KelTr.h"

#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"
#include "platform/KelFiles.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <iterator>

namespace kel {

namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool IsAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

void AppendCodePoint(QString &out, char32_t code) {
  if (QChar::requiresSurrogates(code)) {
    out += QChar(QChar::highSurrogate(code));
    out += QChar(QChar::lowSurrogate(code));
  } else {
    out += QChar(char16_t(code));
  }
}

// The platform's text-list loading: the encoding its byte-order mark names
// (UTF-8, UTF-16 or UTF-32, either byte order), else UTF-8; a file that is not
// valid in that encoding is read as Latin-1 rather than losing characters. Lines
// end with CR LF, LF or CR.
QString DecodeText(const QByteArray &data) {
  QStringDecoder decoder(QStringConverter::encodingForData(data).value_or(QStringConverter::Utf8));
  const QString text = decoder(data);
  // A lone surrogate of a broken UTF-16 file could not be saved again as it was.
  if (decoder.hasError() || !text.isValidUtf16()) return QString::fromLatin1(data);
  return text;
}

QStringList LinesOf(const QByteArray &data) {
  QString text = DecodeText(data);
  if (text.isEmpty()) return {};
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  if (text.endsWith(u'\n')) text.chop(1);
  return text.split(u'\n');
}

QStringList LoadLines(const QString &fileName) {
  QByteArray data;
  QString error;
  if (!ReadWholeFile(LocalFilePath(fileName), data, error))
    throw Exception(TKelTr::tr("Cannot open file \"%1\". %2").arg(fileName, error));
  return LinesOf(data);
}

QByteArray BytesOf(const QStringList &lines) {
  QString text;
  for (const QString &line : lines)
    text += line + u'\n';
  // A document that begins with the character U+FEFF is written after a
  // byte-order mark, or reading would take the character for one and drop it.
  QByteArray bytes = text.toUtf8();
  if (text.startsWith(QChar(0xFEFF))) bytes.prepend("\xEF\xBB\xBF");
  return bytes;
}

void SaveLines(const QString &fileName, const QStringList &lines) {
  const QByteArray bytes = BytesOf(lines);
  QString error;
  if (!ReplaceWholeFile(LocalFilePath(fileName), bytes, error))
    throw Exception(TKelTr::tr("Cannot create file \"%1\". %2").arg(fileName, error));
}

QString StartTag(const QString &token) { return u'<' + token + u'>'; }
QString EndTag(const QString &token) { return QStringLiteral("</") + token + u'>'; }

} // namespace

QString EncodeXMLText(const QString &S) {
  QString out;
  // Characters that stay as they are go in a run at a time, not one by one; text
  // that has none to escape is given back as it is, with nothing copied.
  qsizetype plain = 0;
  for (qsizetype i = 0; i < S.size(); ++i) {
    const char16_t c = S[i].unicode();
    if (c < 160 && c != u'"' && c != u'&' && c != u'<' && c != u'>') continue;
    if (out.isNull()) out.reserve(S.size() + 16);
    out.append(S.constData() + plain, i - plain);
    // A pair is written as its code point; a lone surrogate as its own code, so
    // that even malformed text reads back as it was.
    char32_t code = c;
    if (S[i].isHighSurrogate() && i + 1 < S.size() && S[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(S[i], S[i + 1]);
      ++i;
    }
    // Digits written straight into the text: a foreign name escapes most of its
    // characters, and a temporary for each would cost more than the rest.
    char16_t digits[12];
    int count = int(std::size(digits));
    digits[--count] = u';';
    do {
      digits[--count] = char16_t(u'0' + code % 10);
      code /= 10;
    } while (code != 0);
    digits[--count] = u'#';
    digits[--count] = u'&';
    out.append(reinterpret_cast<const QChar *>(digits + count),
               qsizetype(std::size(digits)) - count);
    plain = i + 1;
  }
  if (plain == 0) return S;
  out.append(S.constData() + plain, S.size() - plain);
  return out;
}

QString DecodeXMLText(const QString &S) {
  // Most text holds no reference and reads as it stands, with nothing copied.
  if (!S.contains(u'&')) return S;
  QString out;
  out.reserve(S.size());
  const qsizetype n = S.size();
  qsizetype i = 0;
  while (i < n) {
    if (S[i] != u'&' || i + 1 >= n || S[i + 1] != u'#') {
      // Up to the next "&" the text is as it stands.
      const qsizetype amp = S.indexOf(u'&', i + 1);
      const qsizetype to = amp < 0 ? n : amp;
      out.append(S.constData() + i, to - i);
      i = to;
      continue;
    }
    const qsizetype first = i + 2;
    qsizetype j = first;
    char32_t code = 0;
    while (j < n && IsAsciiDigit(S[j])) {
      if (code <= kMaxCodePoint) code = code * 10 + (S[j].unicode() - u'0');
      ++j;
    }
    if (j > first && j < n && S[j] == u';' && code <= kMaxCodePoint) {
      AppendCodePoint(out, code);
      i = j + 1;
      continue;
    }
    // What the decimal form does not cover reads as it always has: up to three
    // characters before the ";" make one byte, or the marker is dropped.
    const qsizetype semicolon = S.indexOf(u';', first);
    if (semicolon >= 0 && semicolon - first <= 3) {
      out += QChar(TextToByte(QStringView(S).mid(first, semicolon - first)));
      i = semicolon + 1;
    } else {
      i = first;
    }
  }
  return out;
}

TKelXML::TKelXML(const QString &FName) {
  SetFileName(FName, false);
  MoveToStart();
}

TKelXML::~TKelXML() = default;

void TKelXML::SetFileName(const QString &FName, bool Save) {
  if (Save) SaveFile();
  const QFileInfo file(LocalFilePath(FName));
  fNewFile = FName.isEmpty() || !file.exists();
  fFName = FName;
  if (!fNewFile) fTS = LoadLines(FName);
  fConnected = true;
}

void TKelXML::LoadBytes(const QByteArray &Bytes) {
  fTS = LinesOf(Bytes);
  fNewFile = false;
  fConnected = true;
  MoveToStart();
}

QByteArray TKelXML::SavedBytes() const { return BytesOf(fTS); }

void TKelXML::SaveFile() {
  if (!fFName.isEmpty()) SaveLines(fFName, fTS);
}

void TKelXML::InitializeFile() {
  fTS = QStringList{QStringLiteral("<?xml version=\"1.0\"?>"), QString(),
                    QStringLiteral("<Root_Element>"), QStringLiteral("</Root_Element>")};
  fCurrentLine = 3;
}

void TKelXML::MoveToStart() {
  fCurrentLine = 0;
  fCurrentPos = 0;
}

void TKelXML::GetNextTokenRange(const QString &Token, int &StartLine, int &EndLine) {
  StartLine = -1;
  EndLine = -1;
  if (!fConnected) return;
  const QString start = StartTag(Token), end = EndTag(Token);
  qsizetype startPos = -1;
  for (int i = qMax(fCurrentLine, 0); i < fTS.size() && StartLine < 0; ++i) {
    startPos = fTS[i].indexOf(start);
    if (startPos >= 0) StartLine = i;
  }
  if (StartLine < 0) return;
  for (int i = StartLine; i < fTS.size(); ++i) {
    const qsizetype endPos = fTS[i].indexOf(end);
    if (endPos >= 0 && (i > StartLine || endPos > startPos)) {
      EndLine = i;
      return;
    }
  }
}

void TKelXML::GetFirstValue(const QString &Token, int StartLine, QString &Value, int EndLine) {
  Value.clear();
  if (!fConnected) return;
  const QString start = StartTag(Token), end = EndTag(Token);
  const int last = qMin(EndLine, int(fTS.size()) - 1);
  for (int i = qMax(StartLine, 0); i <= last; ++i) {
    const qsizetype a = fTS[i].indexOf(start);
    if (a < 0) continue;
    // Only a value whose end tag follows on the same line counts; the first end
    // tag decides.
    const qsizetype b = fTS[i].indexOf(end);
    const qsizetype first = a + start.size();
    if (b > a && b >= first) Value = DecodeXMLText(fTS[i].mid(first, b - first));
    return;
  }
}

void TKelXML::RemoveTokenRange(const QString &Token, int StartLine, int EndLine) {
  if (StartLine < 0 || StartLine > EndLine || EndLine >= fTS.size()) return;
  fTS.remove(StartLine, EndLine - StartLine + 1);
}

void TKelXML::InsertLine(const QString &Line) {
  const int at = qBound(0, fCurrentLine, int(fTS.size()));
  fTS.insert(at, Line);
  fCurrentLine = at + 1;
}

void TKelXML::PutStartToken(const QString &Token, int IndentLevel) {
  InsertLine(Blanks(3 * IndentLevel) + StartTag(Token));
}

void TKelXML::PutEndToken(const QString &Token, int IndentLevel) {
  InsertLine(Blanks(3 * IndentLevel) + EndTag(Token));
}

void TKelXML::PutValue(const QString &Token, const QString &Value, int IndentLevel) {
  InsertLine(Blanks(3 * IndentLevel) + StartTag(Token) + EncodeXMLText(Value) + EndTag(Token));
}

} // namespace kel
