#pragma once
// Fixtures for tests that touch files: a private home folder for the user's config
// files (the registry stand-in among them) and a limit on file size that makes
// the next large write fail the way a full disk does.

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace kel::test {

// An empty home of its own while it lives, in QStandardPaths test mode, so that
// nothing reaches the real config folder and parallel test binaries never meet.
class TempHome {
public:
  TempHome() : fOldHome(qgetenv("HOME")) {
    qputenv("HOME", fHome.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
  }
  ~TempHome() {
    QStandardPaths::setTestModeEnabled(false);
    qputenv("HOME", fOldHome);
  }
  TempHome(const TempHome &) = delete;
  TempHome &operator=(const TempHome &) = delete;
  QString Path() const { return fHome.path(); }

  static QByteArray FileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static void PutFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }

private:
  QTemporaryDir fHome;
  QByteArray fOldHome;
};

// Every test gets an empty home of its own.
class TempHomeFixture : public ::testing::Test {
protected:
  QString HomePath() const { return fHome.Path(); }
  static QByteArray FileBytes(const QString &path) { return TempHome::FileBytes(path); }
  static void PutFile(const QString &path, const QByteArray &bytes) {
    TempHome::PutFile(path, bytes);
  }

private:
  TempHome fHome;
};

// While it lives, a write that would make any file of the process larger than
// Bytes fails with EFBIG instead of raising SIGXFSZ.
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t Bytes) {
    getrlimit(RLIMIT_FSIZE, &fOld);
    fOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = fOld;
    limit.rlim_cur = Bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &fOld);
    std::signal(SIGXFSZ, fOldHandler);
  }
  TFileSizeLimit(const TFileSizeLimit &) = delete;
  TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

private:
  rlimit fOld{};
  void (*fOldHandler)(int) = SIG_DFL;
};

} // namespace kel::test
