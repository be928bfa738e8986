#pragma once
// File access shared by the INI and registry accessors: the suite's "\" paths, a
// stamp that tells whether a file changed under us, and whole-file reads and
// replacements that never leave half a file behind.

#include "platform/KelPlatformExport.h"
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kel {

/// The suite writes folder paths with `\` (its defaults, its macros, AppendBackslash);
/// on this system a file is opened at the path with every `\` read as "/", so that
/// "%APPDIR%\kelqal.ini" names kelqal.ini in the program's folder.
KEL_PLATFORM_EXPORT QString LocalFilePath(const QString &Path);

/// Enough of a file's identity to notice that someone replaced or rewrote it: a
/// replacement through QSaveFile always brings a new inode, and every write moves
/// the change time, which no program can set back (unlike the modification time).
/// Two writes of the same size within one tick of the file system's clock may still
/// leave the same stamp: TFileSnapshot copes with that.
struct KEL_PLATFORM_EXPORT TFileStamp {
  bool Exists = false;
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = 0;
  int64_t ModifiedNs = 0;
  int64_t ChangedNs = 0;
  bool operator==(const TFileStamp &) const = default;
};
KEL_PLATFORM_EXPORT TFileStamp FileStampOf(const QString &LocalPath);

/// How long before its reading a file must have last changed for its stamp alone to
/// be trusted.
constexpr int64_t FileSettleTimeNs = 3'000'000'000;
/// A file's bytes as last read, for readers that keep what they parsed and must
/// still see every change on disk, by this process or any other. The stamp alone
/// is trusted only once the file was last changed well before it was read (the
/// settle time, FileSettleTimeNs, covers clocks of a tick, file systems that keep
/// seconds or two, and small clock differences with a file server); until then each
/// refresh reads the file again and compares the bytes.
struct KEL_PLATFORM_EXPORT TFileSnapshot {
  TFileStamp Stamp;
  QByteArray Bytes;
  bool Valid = false;   ///< Bytes are what the file held when it had Stamp
  bool Settled = false; ///< Stamp alone tells whether the file changed since
};

/// Brings Snapshot up to what the file holds now and tells whether its bytes
/// changed (true also for a snapshot that was never valid). A missing file reads as
/// empty. False, with a readable reason in Error and the snapshot made invalid,
/// when the file exists but cannot be read.
KEL_PLATFORM_EXPORT bool RefreshSnapshot(const QString &LocalPath, TFileSnapshot &Snapshot,
                                         bool &Changed, QString &Error);
/// Records Bytes as what the file holds after this process wrote them; the next
/// refresh still reads the file once, in case another writer followed at once.
KEL_PLATFORM_EXPORT void SnapshotWritten(const QString &LocalPath, TFileSnapshot &Snapshot,
                                         const QByteArray &Bytes);

/// The largest settings file read: far beyond any the suite writes, and a bound on
/// what a wrong name (a log, an image) costs before it is refused.
constexpr int64_t MaxSettingsFileSize = 64 * 1024 * 1024;

/// Reads the whole file into Data. A missing file reads as empty; false, with a
/// readable reason in Error, when the file exists but cannot be read, is no regular
/// file (a FIFO, a device, a socket or a folder, refused at once rather than waited
/// on or read without end) or is larger than MaxSize.
KEL_PLATFORM_EXPORT bool ReadWholeFile(const QString &LocalPath, QByteArray &Data, QString &Error,
                                       int64_t MaxSize = MaxSettingsFileSize);

/// The longest a TFileWriteLock waits for another holder.
constexpr int FileLockTimeoutMs = 5000;
/// The lock a program holds on a settings file while it reads, changes and writes it
/// back, so that two programs writing different keys both keep theirs: the
/// system's advisory lock (flock) on a hidden lock file beside it, ".<name>.lock",
/// which stays there (the file itself is replaced on every write, and a lock on it
/// would go with the old one). The system drops the lock of a program that ends.
/// Waits at most FileLockTimeoutMs for another holder.
class KEL_PLATFORM_EXPORT TFileWriteLock {
public:
  explicit TFileWriteLock(const QString &LocalPath);
  ~TFileWriteLock();
  TFileWriteLock(const TFileWriteLock &) = delete;
  TFileWriteLock &operator=(const TFileWriteLock &) = delete;
  /// False, with a readable reason, when the lock could not be had.
  bool Locked() const { return fLocked; }
  const QString &Error() const { return fError; }

private:
  int fFd = -1;
  bool fLocked = false;
  QString fError;
};

/// Replaces the file's content in one step: the new content goes to a temporary
/// file beside it that takes the old one's place only once it is completely
/// written, so a crash or a full disk leaves the previous file as it was. False,
/// with a readable reason in Error, when anything fails.
KEL_PLATFORM_EXPORT bool ReplaceWholeFile(const QString &LocalPath, const QByteArray &Data,
                                          QString &Error);

} // namespace kel
