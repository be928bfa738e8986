#include "platform/KelFiles.h"

#include <QFile>
#include <QSaveFile>
#include <sys/stat.h>

namespace kel {

QString LocalFilePath(const QString &Path) {
  QString result = Path;
  result.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return result;
}

TFileStamp FileStampOf(const QString &LocalPath) {
  struct stat st {};
  if (LocalPath.isEmpty() || ::stat(QFile::encodeName(LocalPath).constData(), &st) != 0) return {};
  return {true, uint64_t(st.st_ino), int64_t(st.st_size),
          int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool ReadWholeFile(const QString &LocalPath, QByteArray &Data, QString &Error) {
  Data.clear();
  QFile file(LocalPath);
  if (!file.exists()) return true;
  if (!file.open(QIODevice::ReadOnly)) {
    Error = file.errorString();
    return false;
  }
  Data = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    Error = file.errorString();
    Data.clear();
    return false;
  }
  return true;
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
