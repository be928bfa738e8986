#pragma once
// INI files as the suite reads and writes them: named sections of named text
// values, UTF-8, sections and keys matched without regard to case (ASCII letters),
// keys listed in the order they were first written.
//
// TIniFile writes every change to the file at once and notices when someone else
// rewrote the file since it last looked; TMemIniFile reads the whole file when it
// is created and writes only when told (UpdateFile). Both replace the file through
// a temporary file (ReplaceWholeFile), so a crash or a full disk never leaves half
// a file. A file name with "\" is read as a path with "/" (LocalFilePath).
//
// A value with blanks at either end, or one that starts and ends with a double
// quote, is written inside double quotes, and a read removes one pair of outer
// quotes, as the Windows profile routines do: every single-line text comes back
// as it went in. Names and values that the file format cannot hold raise
// EIniFileException instead of writing a file that reads back differently.

#include "platform/KelExceptions.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace kel {

class EIniFileException : public Exception {
public:
  using Exception::Exception;
};

class TCustomIniFile {
public:
  virtual ~TCustomIniFile();
  TCustomIniFile(const TCustomIniFile &) = delete;
  TCustomIniFile &operator=(const TCustomIniFile &) = delete;

  // The name as given, "\" and all.
  QString FileName() const { return fFileName; }

  QString ReadString(const QString &Section, const QString &Ident, const QString &Default);
  void WriteString(const QString &Section, const QString &Ident, const QString &Value);
  bool SectionExists(const QString &Section);
  bool ValueExists(const QString &Section, const QString &Ident);
  // Section names, and the keys of one section, in file order.
  QStringList ReadSections();
  QStringList ReadSection(const QString &Section);
  void DeleteKey(const QString &Section, const QString &Ident);
  void EraseSection(const QString &Section);
  // The whole content as the file would hold it.
  QString GetText() const;
  // Writes the content to the file now; raises EIniFileException on failure.
  void UpdateFile();

protected:
  // Reads the file; raises EIniFileException when it exists but cannot be read,
  // so that nothing is written over content that was never seen.
  explicit TCustomIniFile(QString FileName);
  void Reload();
  // Called before every access and after every change.
  virtual void BeforeAccess() {}
  virtual void AfterChange() {}

  struct Data;
  std::unique_ptr<Data> d;

private:
  QString fFileName;
};

// Every write reaches the file at once.
class TIniFile : public TCustomIniFile {
public:
  explicit TIniFile(const QString &FileName);

protected:
  void BeforeAccess() override;
  void AfterChange() override;
};

// Reads the file once; writes it only on UpdateFile.
class TMemIniFile : public TCustomIniFile {
public:
  explicit TMemIniFile(const QString &FileName);
};

} // namespace kel
