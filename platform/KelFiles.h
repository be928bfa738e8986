#pragma once
// File access shared by the INI and registry accessors: the suite's "\" paths, a
// stamp that tells whether a file changed under us, and whole-file reads and
// replacements that never leave half a file behind.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kel {

// The suite writes folder paths with "\" (its defaults, its macros, AppendBackslash);
// on this system a file is opened at the path with every "\" read as "/", so that
// "%APPDIR%\kelqal.ini" names kelqal.ini in the program's folder.
QString LocalFilePath(const QString &Path);

// Enough of a file's identity to notice that someone replaced or rewrote it: a
// replacement through QSaveFile always brings a new inode.
struct TFileStamp {
  bool Exists = false;
  uint64_t Inode = 0;
  int64_t Size = 0;
  int64_t ModifiedNs = 0;
  bool operator==(const TFileStamp &) const = default;
};
TFileStamp FileStampOf(const QString &LocalPath);

// Reads the whole file into Data. A missing file reads as empty; false, with a
// readable reason in Error, when the file exists but cannot be read.
bool ReadWholeFile(const QString &LocalPath, QByteArray &Data, QString &Error);

// Replaces the file's content in one step: the new content goes to a temporary
// file beside it that takes the old one's place only once it is completely
// written, so a crash or a full disk leaves the previous file as it was. False,
// with a readable reason in Error, when anything fails.
bool ReplaceWholeFile(const QString &LocalPath, const QByteArray &Data, QString &Error);

} // namespace kel
