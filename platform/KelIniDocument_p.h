#pragma once
// The text of an INI file as its lines, each kept byte for byte as the file had it
// until a write changes that very line: comments, blank lines, lines that are
// neither a key nor a section header, other sections, the byte order mark and the
// line breaks all come back out as they went in. The accessors in KelIniFile.h
// read and write through it.
//
// A line "[name]" starts a section; "name=value" is a key (the first "=" splits;
// blanks around name and value do not count); a line whose first non-blank
// character is ";" or "#" is a comment. Names match without regard to the case of
// ASCII letters. When a key occurs twice in a section, the later line holds its
// value, and a write changes that line.
//
// Text is UTF-8, or, for a file that is not valid UTF-8, the single-byte Windows
// code page of older versions (Windows-1252, whose printable characters include
// all of Latin-1's). Bytes that are neither (a NUL, a UTF-16 byte order mark,
// control codes in a single-byte file) are not INI text: such a document holds no
// values and refuses every change, so that nothing ever writes over the file.

#include "platform/KelPlatformExport.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace kel {

class KEL_PLATFORM_EXPORT TIniDocument {
public:
  TIniDocument() = default;
  // Reads Bytes, the whole content of a file.
  explicit TIniDocument(const QByteArray &Bytes);

  // False when the bytes are not INI text; the document is then empty and every
  // change raises through the caller (SetValue returns without a change).
  bool IsText() const { return fEncoding != encNotText; }
  // The whole content as the file would hold it.
  QByteArray Bytes() const;
  // The content as text.
  QString Text() const;

  // Value is the text after "=" as it stands, blanks at either end removed.
  bool Value(const QString &Section, const QString &Key, QString &Value) const;
  bool HasSection(const QString &Section) const;
  // Section names and the keys of one section, each once, in file order, spelt as
  // first written.
  QStringList Sections() const;
  QStringList Keys(const QString &Section) const;

  // Each returns whether the document changed. SetValue puts Value after the "=" of
  // the key's line (keeping the line's spelling of the name and its blanks before
  // the value); a new key goes after the last key or other content of its section,
  // a new section to the end of the file, two blank lines after what is there. The
  // caller checks that names and value fit on one line.
  bool SetValue(const QString &Section, const QString &Key, const QString &Value);
  // Removes every line of the key in the section.
  bool DeleteKey(const QString &Section, const QString &Key);
  // Removes the section's header and its lines up to its last key or other
  // content; comments and blank lines before the next section stay with it.
  bool EraseSection(const QString &Section);

private:
  enum TEncoding : uint8_t { encUtf8, encAnsi, encNotText };
  enum TLineKind : uint8_t { lkBlank, lkComment, lkSection, lkKey, lkOther };
  struct TLine {
    QByteArray Raw;   // without its line break
    QByteArray Break; // "\n", "\r\n", "\r", or empty on a last line without one
    TLineKind Kind = lkOther;
    QString Folded; // section or key name with ASCII letters lowered
  };

  void Parse(const QByteArray &Bytes);
  void Classify(TLine &Line) const;
  QString Decode(QByteArrayView Raw) const;
  // The text in the document's encoding; a text the single-byte code page cannot
  // hold turns the whole document into UTF-8 first.
  QByteArray Encode(const QString &Text);
  void ToUtf8();
  QString NameOf(const TLine &Line) const;
  // FoldedSection: the section a new key line belongs to.
  void InsertLine(qsizetype At, const QByteArray &Raw, const QString &FoldedSection);
  // The line that holds the key's value, or -1; names in any case.
  qsizetype KeyLine(const QString &Section, const QString &Key) const;
  // The value of a key's line, as Value gives it.
  QString ValueAt(qsizetype Line) const;
  // Where a new key of the section goes, or -1 when the section has no header.
  qsizetype InsertionPoint(const QString &FoldedSection) const;
  void Reindex() const;
  // Where the next new key of the section goes, known after a key was added to
  // it; forgotten when lines are removed.
  void RememberNextKey(const QString &FoldedSection, qsizetype At);

  // A section and a key name, equal to another without regard to the case of ASCII
  // letters: a lookup takes the names as the caller spelt them, folding nothing.
  struct TKeyName {
    QString Section, Key;
    bool operator==(const TKeyName &Other) const;
  };
  friend size_t qHash(const TKeyName &Name, size_t Seed);

  TEncoding fEncoding = encUtf8;
  bool fByteOrderMark = false;
  QByteArray fBreak = "\n"; // the file's own line break, for new lines
  QList<TLine> fLines;
  // Every key's line, built with the document (copies share it until one of them
  // changes) and again after a removal.
  mutable QHash<TKeyName, qsizetype> fIndex;
  mutable bool fIndexed = false;
  QString fNextKeySection;
  qsizetype fNextKeyAt = -1;
};

} // namespace kel
