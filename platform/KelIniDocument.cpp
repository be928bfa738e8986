#include "platform/KelIniDocument_p.h"

#include <QByteArrayView>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace kel {

namespace {

// Windows-1252 where it differs from Latin-1: 0x80 to 0x9F. Zero marks the five
// bytes the code page leaves undefined.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A printable character of a single-byte text file, or a tab or line break.
bool IsAnsiTextByte(uchar c) {
  if (c == '\t' || c == '\n' || c == '\r') return true;
  if (c < 0x20 || c == 0x7F) return false;
  return c < 0x80 || c >= 0xA0 || Cp1252High[c - 0x80] != 0;
}

QByteArrayView Trimmed(QByteArrayView s) {
  qsizetype from = 0, to = s.size();
  while (from < to && IsBlank(s[from])) ++from;
  while (to > from && IsBlank(s[to - 1])) --to;
  return s.sliced(from, to - from);
}

char16_t FoldChar(QChar c) {
  const char16_t u = c.unicode();
  return char16_t(u - u'A') < 26 ? char16_t(u + 32) : u;
}

QString Fold(QString s) {
  // Most names are written in small letters already: they are given back as they
  // are, with no copy. (Qt's toLower went through the Unicode tables for each
  // character, a thousand instructions a name.)
  const QChar *p = s.constData(), *const e = p + s.size();
  while (p != e && FoldChar(*p) == p->unicode())
    ++p;
  if (p == e) return s;
  for (QChar &c : s)
    c = QChar(FoldChar(c));
  return s;
}

bool SameFolded(const QString &a, const QString &b) {
  if (a.size() != b.size()) return false;
  // A name is mostly looked for as it was written: one comparison of the whole.
  if (QStringView(a) == QStringView(b)) return true;
  const QChar *p = a.constData(), *q = b.constData();
  for (const QChar *e = p + a.size(); p != e; ++p, ++q)
    if (*p != *q && FoldChar(*p) != FoldChar(*q)) return false;
  return true;
}

// An FNV-style hash over the characters with bit 5 set: names equal without
// regard to ASCII case hash alike (an ASCII capital differs from its small letter
// in that bit alone), and a lookup, done for every value a load reads, tests no
// character. Four characters are taken at a time, the product's high half folded
// into its low one so that every character reaches the bits a table uses.
size_t FoldedHash(const QString &s, size_t h) {
  const char16_t *p = reinterpret_cast<const char16_t *>(s.constData());
  qsizetype n = s.size();
  for (; n >= 4; n -= 4, p += 4) {
    uint64_t four;
    std::memcpy(&four, p, sizeof four);
    h = (h ^ (four | 0x0020002000200020u)) * 1099511628211u;
    h ^= h >> 32;
  }
  for (; n > 0; --n, ++p)
    h = (h ^ (*p | 0x20u)) * 1099511628211u;
  return h;
}

QString DecodeAnsi(QByteArrayView raw) {
  QString text(raw.size(), Qt::Uninitialized);
  QChar *out = text.data();
  for (char ch : raw) {
    const uchar c = uchar(ch);
    *out++ = QChar(c >= 0x80 && c < 0xA0 ? Cp1252High[c - 0x80] : char16_t(c));
  }
  return text;
}

// False when the code page cannot hold the text, or holds it only as control codes
// that would make the file read as something other than text.
bool EncodeAnsi(const QString &text, QByteArray &out) {
  out.resize(text.size());
  char *p = out.data();
  for (QChar qc : text) {
    const char16_t c = qc.unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      if (!IsAnsiTextByte(uchar(c))) return false;
      *p++ = char(c);
      continue;
    }
    const auto *hit = std::find(std::begin(Cp1252High), std::end(Cp1252High), c);
    if (c == 0 || hit == std::end(Cp1252High)) return false;
    *p++ = char(0x80 + (hit - std::begin(Cp1252High)));
  }
  return true;
}

bool HasNonAscii(QByteArrayView s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return uchar(c) >= 0x80; });
}

const QByteArray ByteOrderMark("\xEF\xBB\xBF");

// One of the three line breaks, as shared constant data: a file of many lines
// costs no allocation for its breaks.
QByteArray LineBreak(QByteArrayView Break) {
  static const QByteArray lf = QByteArrayLiteral("\n"), crlf = QByteArrayLiteral("\r\n"),
                          cr = QByteArrayLiteral("\r");
  return Break.size() == 2 ? crlf : Break.front() == '\n' ? lf : cr;
}

} // namespace

bool TIniDocument::TKeyName::operator==(const TKeyName &Other) const {
  return SameFolded(Key, Other.Key) && SameFolded(Section, Other.Section);
}

size_t qHash(const TIniDocument::TKeyName &Name, size_t Seed) {
  return FoldedHash(Name.Key, FoldedHash(Name.Section, Seed ^ 14695981039346656037u) * 31);
}

TIniDocument::TIniDocument(const QByteArray &Bytes) {
  Parse(Bytes);
  Reindex();
}

void TIniDocument::Parse(const QByteArray &Bytes) {
  QByteArrayView data(Bytes);
  if (data.contains('\0') || data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF")) {
    fEncoding = encNotText;
    return;
  }
  if (data.isValidUtf8()) {
    fEncoding = encUtf8;
    fByteOrderMark = data.startsWith(ByteOrderMark);
    if (fByteOrderMark) data = data.sliced(ByteOrderMark.size());
  } else if (std::all_of(data.begin(), data.end(),
                         [](char c) { return IsAnsiTextByte(uchar(c)); })) {
    fEncoding = encAnsi;
  } else {
    fEncoding = encNotText;
    return;
  }
  bool breakSeen = false;
  fLines.reserve(data.count('\n') + 1);
  // The next LF and the next CR, each searched for again only once passed: a
  // search of the whole block at a time, not a test of every byte.
  const auto nextOf = [&data](char c, qsizetype from) {
    const qsizetype at = data.indexOf(c, from);
    return at < 0 ? data.size() : at;
  };
  qsizetype lf = -1, cr = -1;
  qsizetype pos = 0;
  while (pos < data.size()) {
    if (lf < pos) lf = nextOf('\n', pos);
    if (cr < pos) cr = nextOf('\r', pos);
    const qsizetype end = std::min(lf, cr);
    TLine line;
    line.Raw = data.sliced(pos, end - pos).toByteArray();
    qsizetype next = end;
    if (end < data.size()) {
      next = end + (data[end] == '\r' && end + 1 < data.size() && data[end + 1] == '\n' ? 2 : 1);
      line.Break = LineBreak(data.sliced(end, next - end));
      if (!breakSeen) fBreak = line.Break;
      breakSeen = true;
    }
    Classify(line);
    fLines.append(std::move(line));
    pos = next;
  }
}

void TIniDocument::Classify(TLine &Line) const {
  const QByteArrayView raw = Trimmed(Line.Raw);
  Line.Folded.clear();
  if (raw.isEmpty()) {
    Line.Kind = lkBlank;
  } else if (raw.front() == ';' || raw.front() == '#') {
    Line.Kind = lkComment;
  } else if (raw.front() == '[') {
    const qsizetype close = raw.indexOf(']');
    Line.Kind = close < 0 ? lkOther : lkSection;
    if (close >= 0) Line.Folded = Fold(Decode(Trimmed(raw.sliced(1, close - 1))));
  } else {
    const qsizetype eq = raw.indexOf('=');
    const QByteArrayView name = eq < 0 ? QByteArrayView() : Trimmed(raw.first(eq));
    Line.Kind = name.isEmpty() ? lkOther : lkKey;
    if (!name.isEmpty()) Line.Folded = Fold(Decode(name));
  }
}

QString TIniDocument::Decode(QByteArrayView Raw) const {
  return fEncoding == encAnsi ? DecodeAnsi(Raw) : QString::fromUtf8(Raw);
}

QByteArray TIniDocument::Encode(const QString &Text) {
  if (fEncoding == encAnsi) {
    QByteArray out;
    if (EncodeAnsi(Text, out)) return out;
    ToUtf8();
  }
  return Text.toUtf8();
}

void TIniDocument::ToUtf8() {
  if (fEncoding != encAnsi) return;
  for (TLine &line : fLines)
    line.Raw = DecodeAnsi(line.Raw).toUtf8();
  fEncoding = encUtf8;
}

QByteArray TIniDocument::Bytes() const {
  if (!IsText()) return {};
  QByteArray out;
  if (fByteOrderMark) out += ByteOrderMark;
  for (const TLine &line : fLines) {
    out += line.Raw;
    out += line.Break;
  }
  // A single-byte file whose bytes happen to form UTF-8 would be read back as
  // UTF-8 and change its text: such a file goes out as UTF-8.
  if (fEncoding == encAnsi && HasNonAscii(out) && QByteArrayView(out).isValidUtf8()) {
    TIniDocument copy = *this;
    copy.ToUtf8();
    return copy.Bytes();
  }
  return out;
}

QString TIniDocument::Text() const {
  // Lines and breaks decode alike whether taken one by one or whole: a break is
  // ASCII, and no character spans two lines.
  QByteArray bytes;
  for (const TLine &line : fLines) {
    bytes += line.Raw;
    bytes += line.Break;
  }
  return Decode(bytes);
}

QString TIniDocument::NameOf(const TLine &Line) const {
  const QByteArrayView raw = Trimmed(Line.Raw);
  if (Line.Kind == lkSection) return Decode(Trimmed(raw.sliced(1, raw.indexOf(']') - 1)));
  return Decode(Trimmed(raw.first(raw.indexOf('='))));
}

void TIniDocument::Reindex() const {
  fIndex.clear();
  // Room for every line at once rather than a rehash at each doubling.
  if (!fLines.isEmpty()) fIndex.reserve(fLines.size());
  QString section;
  for (qsizetype i = 0; i < fLines.size(); ++i) {
    const TLine &line = fLines[i];
    if (line.Kind == lkSection)
      section = line.Folded;
    else if (line.Kind == lkKey)
      fIndex.insert({section, line.Folded}, i);
  }
  fIndexed = true;
}

qsizetype TIniDocument::KeyLine(const QString &Section, const QString &Key) const {
  if (!fIndexed) Reindex();
  return fIndex.value({Section, Key}, -1);
}

qsizetype TIniDocument::InsertionPoint(const QString &FoldedSection) const {
  // From the end: the section's last block holds the point, and a save that adds
  // key after key to the last section finds it at once.
  qsizetype content = -1; // the last key or other content of the block being passed
  for (qsizetype i = fLines.size() - 1; i >= 0; --i) {
    const TLine &line = fLines[i];
    if (line.Kind == lkSection) {
      if (line.Folded == FoldedSection) return (content < 0 ? i : content) + 1;
      content = -1;
    } else if (content < 0 && (line.Kind == lkKey || line.Kind == lkOther)) {
      content = i;
    }
  }
  return -1;
}

void TIniDocument::InsertLine(qsizetype At, const QByteArray &Raw, const QString &FoldedSection) {
  if (At > 0 && fLines[At - 1].Break.isEmpty()) fLines[At - 1].Break = fBreak;
  TLine line;
  line.Raw = Raw;
  line.Break = fBreak;
  // In a file of mixed line ends, a lone CR followed by a blank line that ends in
  // LF would read back as one CRLF, and the blank line would be gone.
  const auto fusesWith = [](const QByteArray &Break, const TLine &Next) {
    return Break == "\r" && Next.Raw.isEmpty() && Next.Break.startsWith('\n');
  };
  if ((At > 0 && fusesWith(fLines[At - 1].Break, line)) ||
      (At < fLines.size() && fusesWith(line.Break, fLines[At])))
    line.Break = "\r\n";
  Classify(line);
  // A save of many new keys inserts one after the other: the index follows each
  // insertion instead of being rebuilt for the next lookup.
  if (fIndexed) {
    if (At < fLines.size())
      for (qsizetype &i : fIndex)
        if (i >= At) ++i;
    if (line.Kind == lkKey) fIndex.insert({FoldedSection, line.Folded}, At);
  }
  fLines.insert(At, std::move(line));
}

QString TIniDocument::ValueAt(qsizetype Line) const {
  const QByteArrayView raw = fLines[Line].Raw;
  return Decode(Trimmed(raw.sliced(raw.indexOf('=') + 1)));
}

bool TIniDocument::Value(const QString &Section, const QString &Key, QString &Value) const {
  // The index matches names without regard to case: no folded copies here.
  const qsizetype i = KeyLine(Section, Key);
  if (i < 0) return false;
  Value = ValueAt(i);
  return true;
}

bool TIniDocument::HasSection(const QString &Section) const {
  const QString folded = Fold(Section);
  bool beforeFirst = true;
  for (const TLine &line : fLines) {
    if (line.Kind == lkSection) {
      if (line.Folded == folded) return true;
      beforeFirst = false;
    } else if (beforeFirst && folded.isEmpty() && line.Kind == lkKey) {
      // Keys before the first header form the section without a name.
      return true;
    }
  }
  return false;
}

QStringList TIniDocument::Sections() const {
  QStringList names;
  QSet<QString> seen;
  bool beforeFirst = true;
  for (const TLine &line : fLines) {
    if (line.Kind == lkSection) beforeFirst = false;
    const bool named = line.Kind == lkSection;
    const bool unnamed = beforeFirst && line.Kind == lkKey;
    if (!named && !unnamed) continue;
    const QString folded = named ? line.Folded : QString();
    if (seen.contains(folded)) continue;
    seen.insert(folded);
    names << (named ? NameOf(line) : QString());
  }
  return names;
}

QStringList TIniDocument::Keys(const QString &Section) const {
  const QString folded = Fold(Section);
  QStringList names;
  QSet<QString> seen;
  bool inSection = folded.isEmpty();
  for (const TLine &line : fLines) {
    if (line.Kind == lkSection) inSection = line.Folded == folded;
    if (!inSection || line.Kind != lkKey || seen.contains(line.Folded)) continue;
    seen.insert(line.Folded);
    names << NameOf(line);
  }
  return names;
}

bool TIniDocument::SetValue(const QString &Section, const QString &Key, const QString &Value) {
  if (!IsText()) return false;
  // The index matches names without regard to case: the section is folded only
  // for a new key's place.
  const qsizetype at = KeyLine(Section, Key);
  if (at >= 0) {
    if (ValueAt(at) == Value) return false;
    const QByteArray value = Encode(Value); // may turn the whole document into UTF-8
    TLine &line = fLines[at];
    qsizetype start = line.Raw.indexOf('=') + 1;
    while (start < line.Raw.size() && IsBlank(line.Raw[start])) ++start;
    line.Raw = line.Raw.first(start) + value;
    return true;
  }
  const QString section = Fold(Section);
  const QByteArray keyLine = Encode(Key + u'=' + Value);
  // A save adds key after key to one section: each goes after the one before.
  const qsizetype point = fNextKeyAt >= 0 && fNextKeySection == section
                              ? fNextKeyAt
                              : InsertionPoint(section);
  if (point >= 0) {
    InsertLine(point, keyLine, section);
    RememberNextKey(section, point + 1);
    return true;
  }
  const QByteArray header = Encode(u'[' + Section + u']');
  if (std::any_of(fLines.begin(), fLines.end(), [](const TLine &l) { return l.Kind != lkBlank; })) {
    qsizetype blanks = 0;
    while (fLines[fLines.size() - 1 - blanks].Kind == lkBlank) ++blanks;
    for (; blanks < 2; ++blanks)
      InsertLine(fLines.size(), QByteArray(), section);
  }
  InsertLine(fLines.size(), header, section);
  // The header may have turned the document into UTF-8: the key line follows suit.
  InsertLine(fLines.size(), Encode(Key + u'=' + Value), section);
  RememberNextKey(section, fLines.size());
  return true;
}

void TIniDocument::RememberNextKey(const QString &FoldedSection, qsizetype At) {
  fNextKeySection = FoldedSection;
  fNextKeyAt = At;
}

bool TIniDocument::DeleteKey(const QString &Section, const QString &Key) {
  const QString section = Fold(Section), key = Fold(Key);
  bool inSection = section.isEmpty();
  const qsizetype before = fLines.size();
  fLines.removeIf([&](const TLine &line) {
    if (line.Kind == lkSection) inSection = line.Folded == section;
    return inSection && line.Kind == lkKey && line.Folded == key;
  });
  if (fLines.size() == before) return false;
  fIndexed = false;
  fNextKeyAt = -1;
  return true;
}

bool TIniDocument::EraseSection(const QString &Section) {
  const QString section = Fold(Section);
  // Each block of the section: its header up to its last key or other content.
  QList<std::pair<qsizetype, qsizetype>> blocks;
  bool inSection = false;
  for (qsizetype i = 0; i < fLines.size(); ++i) {
    const TLine &line = fLines[i];
    if (line.Kind == lkSection) {
      inSection = line.Folded == section;
      if (inSection) blocks.append({i, i});
    } else if (inSection && (line.Kind == lkKey || line.Kind == lkOther)) {
      blocks.back().second = i;
    }
  }
  for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
    fLines.remove(it->first, it->second - it->first + 1);
  if (blocks.isEmpty()) return false;
  fIndexed = false;
  fNextKeyAt = -1;
  return true;
}

} // namespace kel
