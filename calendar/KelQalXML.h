#pragma once
// A small line-oriented reader and writer for the XML subset of the suite's data
// files: every element that carries a value stands on one line, and elements are
// found by searching lines for their literal tags.

#include "calendar/KelCalendarExport.h"
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kel {

/// Characters from code 160 up and the four markup characters " & < > become
/// `&#<decimal code>;`. Reading turns `&#<digits>;` back into the character for
/// any code up to 10FFFF hexadecimal; a malformed reference with at most three
/// characters before its ";" becomes the character TextToByte makes of them, and
/// any other "&#" loses the two marker characters.
KEL_CALENDAR_EXPORT QString EncodeXMLText(const QString &S);
KEL_CALENDAR_EXPORT QString DecodeXMLText(const QString &S);

/// A document of the suite's data-file XML, read and written line by line. Opening or saving a file
/// that cannot be read or written raises Exception.
class KEL_CALENDAR_EXPORT TKelXML {
public:
  /// Names the file (loading it when it exists) without saving anything.
  explicit TKelXML(const QString &FName);
  ~TKelXML();
  TKelXML(const TKelXML &) = delete;
  TKelXML &operator=(const TKelXML &) = delete;

  /// With Save, the document is first saved under the old name. The new file is
  /// loaded when it exists; otherwise the document stays as it is, for saving
  /// there. Raises Exception when a file cannot be read or written.
  void SetFileName(const QString &FName, bool Save);
  void SaveFile();
  /// The reader's in-memory entry: the document read from Bytes as from a file
  /// (its name stays as it was), and the bytes SaveFile writes.
  void LoadBytes(const QByteArray &Bytes);
  QByteArray SavedBytes() const;
  /// A new document: the XML declaration, an empty line and an empty root
  /// element, positioned before the root's end tag.
  void InitializeFile();
  void MoveToStart();
  /// The lines of the first "<Token>" at or after the current line and of the
  /// first "</Token>" after it; -1 for what is not found (both while no file is
  /// named).
  void GetNextTokenRange(const QString &Token, int &StartLine, int &EndLine);
  /// The decoded text between "<Token>" and "</Token>" on the first line of
  /// StartLine..EndLine that holds the start tag; empty text when the end tag is
  /// not on that line after it.
  void GetFirstValue(const QString &Token, int StartLine, QString &Value, int EndLine);
  /// Deletes lines StartLine..EndLine when they all exist.
  void RemoveTokenRange(const QString &Token, int StartLine, int EndLine);
  /// Insert a line at the current line, indented by three blanks per level, and
  /// move past it.
  void PutStartToken(const QString &Token, int IndentLevel);
  void PutEndToken(const QString &Token, int IndentLevel);
  void PutValue(const QString &Token, const QString &Value, int IndentLevel);

  const QString &FileName() const { return fFName; }
  bool Connected() const { return fConnected; }
  bool NewFile() const { return fNewFile; }
  const QStringList &Lines() const { return fTS; }
  int CurrentLine() const { return fCurrentLine; }
  void SetCurrentLine(int Line) { fCurrentLine = Line; }

private:
  void InsertLine(const QString &Line);

  QString fFName;
  bool fConnected = false;
  bool fNewFile = false;
  QStringList fTS;
  int fCurrentLine = 0;
  int fCurrentPos = 0;
};

} // namespace kel
