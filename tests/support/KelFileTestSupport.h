#pragma once
// Fixtures for tests that touch files: a private home folder for the user's config
// files (the registry stand-in among them), a limit on file size that makes the
// next large write fail the way a full disk does, and a folder made read-only.

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// How many writes each of two programs makes to one settings file at once. Every
// write reads and rewrites the whole file under its lock; under a sanitizer each
// costs many times as much, and on two cores shared with the rest of the suite the
// full thousand would outlast any sane wait, so those passes write fewer (the plain
// pass writes them all).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int ConcurrentWrites = 150;
#else
inline constexpr int ConcurrentWrites = 1000;
#endif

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

// Text as another program's UTF-16 file holds it: a byte order mark, then each
// character low byte first.
inline QByteArray Utf16File(const QString &text) {
  QByteArray bytes("\xFF\xFE");
  for (QChar c : text)
    bytes += char(c.unicode() & 0xFF), bytes += char(c.unicode() >> 8);
  return bytes;
}

// The same Size bytes for the same Seed on every run.
inline QByteArray RandomBytes(int Size, quint32 Seed) {
  QByteArray bytes(Size, 0);
  QRandomGenerator generator(Seed);
  for (char &b : bytes)
    b = char(generator.bounded(256));
  return bytes;
}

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

// While it lives, nothing can be created, removed or renamed in the folder. Root
// writes into read-only folders regardless, so a test running as root gives up the
// capability that allows it (CAP_DAC_OVERRIDE) for the time being, as an ordinary
// user never had it. Works() tells whether the folder really refuses a new file.
class TReadOnlyFolder {
public:
  explicit TReadOnlyFolder(const QString &Path) : fPath(QFile::encodeName(Path)) {
    struct stat st {};
    ::stat(fPath.constData(), &st);
    fOldMode = st.st_mode & 07777;
    ::chmod(fPath.constData(), 0555);
    fHeader.version = _LINUX_CAPABILITY_VERSION_3;
    fHeader.pid = 0;
    if (::syscall(SYS_capget, &fHeader, fOldCaps) == 0) {
      __user_cap_data_struct caps[2] = {fOldCaps[0], fOldCaps[1]};
      caps[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
      fCapsChanged = ::syscall(SYS_capset, &fHeader, caps) == 0;
    }
  }
  ~TReadOnlyFolder() {
    if (fCapsChanged) ::syscall(SYS_capset, &fHeader, fOldCaps);
    ::chmod(fPath.constData(), fOldMode);
  }
  TReadOnlyFolder(const TReadOnlyFolder &) = delete;
  TReadOnlyFolder &operator=(const TReadOnlyFolder &) = delete;

  bool Works() const {
    QFile probe(QFile::decodeName(fPath) + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.remove();
    return false;
  }

private:
  QByteArray fPath;
  mode_t fOldMode = 0700;
  __user_cap_header_struct fHeader{};
  __user_cap_data_struct fOldCaps[2]{};
  bool fCapsChanged = false;
};

} // namespace kel::test
