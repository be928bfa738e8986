#include "platform/KelFiles.h"
#include "platform/KelTr.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

QString LocalFilePath(const QString &Path) {
  QString result = Path;
  result.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return result;
}

TFileStamp FileStampOf(const QString &LocalPath) {
  struct stat st {};
  if (LocalPath.isEmpty() || ::stat(QFile::encodeName(LocalPath).constData(), &st) != 0) return {};
  const auto ns = [](const timespec &t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
  TFileStamp stamp;
  stamp.Exists = true;
  stamp.Device = uint64_t(st.st_dev);
  stamp.Inode = uint64_t(st.st_ino);
  stamp.Size = int64_t(st.st_size);
  stamp.ModifiedNs = ns(st.st_mtim);
  stamp.ChangedNs = ns(st.st_ctim);
  return stamp;
}

namespace {

int64_t NowNs() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// A later write would give the file a newer stamp: it was last changed a settle
// time before now. A missing file is settled: creating it changes the stamp.
bool SettledNow(const TFileStamp &stamp) {
  if (!stamp.Exists) return true;
  return std::max(stamp.ChangedNs, stamp.ModifiedNs) < NowNs() - FileSettleTimeNs;
}

} // namespace

bool RefreshSnapshot(const QString &LocalPath, TFileSnapshot &Snapshot, bool &Changed,
                     QString &Error) {
  TFileStamp stamp = FileStampOf(LocalPath);
  if (Snapshot.Valid && Snapshot.Settled && stamp == Snapshot.Stamp) {
    Changed = false;
    return true;
  }
  QByteArray bytes;
  // The bytes belong to the stamp only when the file kept it while being read; a
  // file that keeps changing is read as it is, and read again next time.
  bool steady = false;
  for (int attempt = 0; attempt < 3 && !steady; ++attempt) {
    if (!ReadWholeFile(LocalPath, bytes, Error)) {
      Snapshot = {};
      return false;
    }
    const TFileStamp after = FileStampOf(LocalPath);
    steady = after == stamp;
    stamp = after;
  }
  Changed = !Snapshot.Valid || bytes != Snapshot.Bytes;
  Snapshot.Stamp = stamp;
  if (Changed) Snapshot.Bytes = std::move(bytes);
  Snapshot.Valid = steady;
  Snapshot.Settled = steady && SettledNow(stamp);
  return true;
}

void SnapshotWritten(const QString &LocalPath, TFileSnapshot &Snapshot, const QByteArray &Bytes) {
  Snapshot.Stamp = FileStampOf(LocalPath);
  Snapshot.Bytes = Bytes;
  Snapshot.Valid = true;
  Snapshot.Settled = false;
}

bool ReadWholeFile(const QString &LocalPath, QByteArray &Data, QString &Error, int64_t MaxSize) {
  Data.clear();
  // Plain system calls: a store reads its file again at every load until the file
  // has settled (TFileSnapshot).
  if (LocalPath.isEmpty()) return true;
  const QByteArray name = QFile::encodeName(LocalPath);
  // Not blocking: opening a FIFO would wait for a writer for ever. A regular file
  // reads the same either way.
  const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // Only a file that is there and cannot be read is an error. (Asked after the
    // fact, another program's first write may already have made the file.)
    if (errno == ENOENT || errno == ENOTDIR) return true;
    Error = qt_error_string(errno);
    return false;
  }
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  QString refusal;
  if (ok && !S_ISREG(st.st_mode)) {
    refusal = S_ISDIR(st.st_mode) ? TKelTr::tr("it is a folder")
                                  : TKelTr::tr("it is not a regular file");
  } else if (ok && st.st_size > MaxSize) {
    refusal = TKelTr::tr("it is larger than %1 bytes").arg(MaxSize);
  }
  if (ok && refusal.isEmpty()) {
    // Room for one byte more than the size said: the file may have grown since.
    // It is read to its end, or to one byte past the largest size taken.
    Data.resize(qsizetype(st.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
      if (got == Data.size())
        Data.resize(qsizetype(std::min<int64_t>(Data.size() * 2 + 4096, MaxSize + 1)));
      const ssize_t n = ::read(fd, Data.data() + got, size_t(Data.size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ok = false;
        break;
      }
      got += n;
      // A short read is the end: no second call to learn it.
      if (n == 0 || got < Data.size() || got > MaxSize) break;
    }
    Data.resize(got);
    if (ok && got > MaxSize) refusal = TKelTr::tr("it is larger than %1 bytes").arg(MaxSize);
  }
  if (!ok)
    Error = qt_error_string(errno);
  else if (!refusal.isEmpty())
    Error = refusal;
  ok = ok && refusal.isEmpty();
  if (!ok) Data.clear();
  ::close(fd);
  return ok;
}

TFileWriteLock::TFileWriteLock(const QString &LocalPath) {
  const QFileInfo file(LocalPath);
  const QByteArray name =
      QFile::encodeName(file.absolutePath() + QStringLiteral("/.") + file.fileName() + ".lock");
  fFd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
  if (fFd < 0) {
    fError = TKelTr::tr("its lock file cannot be made: %1").arg(qt_error_string(errno));
    return;
  }
  // Tried again at short intervals rather than waited on without an end: a lock
  // that another program keeps is an error to report, not a hang.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(FileLockTimeoutMs);
  for (;;) {
    if (::flock(fFd, LOCK_EX | LOCK_NB) == 0) {
      fLocked = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      fError = TKelTr::tr("it cannot be locked: %1").arg(qt_error_string(errno));
      return;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      fError = TKelTr::tr("another program has held it locked for over %1 seconds")
                   .arg(FileLockTimeoutMs / 1000);
      return;
    }
    ::usleep(500);
  }
}

// Closing the lock file lets the lock go.
TFileWriteLock::~TFileWriteLock() {
  if (fFd >= 0) ::close(fFd);
}

bool ReplaceWholeFile(const QString &LocalPath, const QByteArray &Data, QString &Error) {
  QSaveFile file(LocalPath);
  // Unbuffered, so that a failing write (a full disk) shows here and cancels the
  // replacement: with the device's buffer it would surface only while commit()
  // flushes, and commit() would put the truncated file in place regardless.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    Error = file.errorString();
    return false;
  }
  if (file.write(Data) != Data.size()) {
    Error = file.errorString();
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    Error = file.errorString();
    return false;
  }
  return true;
}

} // namespace kel
