#pragma once
// INI files as the suite reads and writes them: named sections of named text
// values, sections and keys matched without regard to case (ASCII letters), keys
// listed in the order they were first written. A write changes only the line of
// its key (or adds one); every other line of the file stays as it was
// (KelIniDocument_p.h). A file that is not INI text is never written over: reads
// find nothing in it and every change raises EIniFileException.
//
// TIniFile writes every change to the file at once and notices when someone else
// rewrote the file since it last looked; TMemIniFile reads the whole file when it
// is created and writes only when told (UpdateFile). The accessors of a process
// share one parse of each version of a file: a new accessor, or a look for other
// writers, costs a stat of the file once it has settled (TFileSnapshot in
// KelFiles.h), a reading and comparison of its bytes before. Both replace the file through
// a temporary file (ReplaceWholeFile), so a crash or a full disk never leaves half
// a file. A file name with "\" is read as a path with "/" (LocalFilePath).
//
// A write is a read-modify-write under the file's lock (TFileWriteLock): the file
// as it is then, with the accessor's changes since its last write made again on
// it, so that programs writing different keys at once keep each other's. A lock
// not had in a few seconds raises EIniFileException and writes nothing. Only a
// regular file of at most MaxSettingsFileSize bytes is read (KelFiles.h).
//
// A value with blanks at either end, or one that starts and ends with a double
// quote, is written inside double quotes, and a read removes one pair of outer
// quotes, as the Windows profile routines do: every single-line text comes back
// as it went in. Names and values that the file format cannot hold raise
// EIniFileException instead of writing a file that reads back differently.

#include "platform/KelExceptions.h"
#include "platform/KelPlatformExport.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace kel {

class TIniDocument;

class KEL_PLATFORM_EXPORT EIniFileException : public Exception {
public:
  using Exception::Exception;
};

/// What the two INI accessors share: named sections of named text values, read and written by name.
/// A write raises EIniFileException, and changes nothing, when the file cannot hold the name or
/// value, is no INI text, or cannot be read or written; a read finds nothing in a file that is no
/// INI text.
class KEL_PLATFORM_EXPORT TCustomIniFile {
public:
  virtual ~TCustomIniFile();
  TCustomIniFile(const TCustomIniFile &) = delete;
  TCustomIniFile &operator=(const TCustomIniFile &) = delete;

  /// The name as given, `\` and all.
  QString FileName() const { return fFileName; }

  QString ReadString(const QString &Section, const QString &Ident, const QString &Default);
  /// The value of Ident; false when the section holds no such key.
  bool ReadValue(const QString &Section, const QString &Ident, QString &Value);
  void WriteString(const QString &Section, const QString &Ident, const QString &Value);
  bool SectionExists(const QString &Section);
  bool ValueExists(const QString &Section, const QString &Ident);
  /// Section names, and the keys of one section, in file order.
  QStringList ReadSections();
  QStringList ReadSection(const QString &Section);
  void DeleteKey(const QString &Section, const QString &Ident);
  void EraseSection(const QString &Section);
  /// The whole content as the file would hold it.
  QString GetText() const;
  /// The accessor's in-memory entry: the content as the bytes of the file, and the
  /// content replaced by Bytes read as a file's (a change like any other, written
  /// by the next UpdateFile).
  QByteArray GetBytes() const;
  void SetBytes(const QByteArray &Bytes);
  /// Writes the content to the file now; raises EIniFileException on failure, and
  /// for a file that is not INI text.
  void UpdateFile();
  /// The content differs from what the file held when last read or written.
  bool Modified() const;

  /// Groups many changes into one: until EndUpdate, TIniFile holds its writes back
  /// (and stops looking for other writers) and EndUpdate writes them in one
  /// replacement of the file; TMemIniFile keeps buffering as ever. CancelUpdate
  /// forgets every change since BeginUpdate. Not nested.
  void BeginUpdate();
  void EndUpdate();
  void CancelUpdate();
  bool Updating() const;

protected:
  /// Reads the file; raises EIniFileException when it exists but cannot be read,
  /// so that nothing is written over content that was never seen. Updating begins
  /// an update (BeginUpdate) on that one reading.
  TCustomIniFile(QString FileName, bool Updating);
  void Reload();
  /// Called before every access and after every change, outside BeginUpdate and
  /// EndUpdate as well as at EndUpdate.
  virtual void BeforeAccess() {}
  virtual void AfterChange() {}
  [[noreturn]] void RaiseNotText() const;
  void StartUpdate();

  struct Data;
  std::unique_ptr<Data> d;

private:
  /// Makes a change to the content and keeps it for the next write (UpdateFile);
  /// defined, and used, in the accessor's own unit only.
  template <typename Edit> void Change(Edit edit);

  QString fFileName;
};

/// An INI file accessor whose every write reaches the file at once, and which notices when another
/// writer rewrote the file. Writes raise EIniFileException as TCustomIniFile says.
class KEL_PLATFORM_EXPORT TIniFile : public TCustomIniFile {
public:
  explicit TIniFile(const QString &FileName, bool Updating = false);

protected:
  void BeforeAccess() override;
  void AfterChange() override;
};

/// An INI file accessor that reads the whole file when it is made and writes it only when told
/// (UpdateFile, which raises EIniFileException on failure).
class KEL_PLATFORM_EXPORT TMemIniFile : public TCustomIniFile {
public:
  explicit TMemIniFile(const QString &FileName, bool Updating = false);
};

} // namespace kel
