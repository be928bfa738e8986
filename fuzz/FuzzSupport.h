#pragma once
// What every fuzz target shares: the input split into a flag byte and a text, and
// an expectation that aborts with the input's text so that libFuzzer keeps it.

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kel::fuzz {

struct TInput {
  uint8_t Flags = 0;
  QString Text;
  bool Flag(int bit) const { return (Flags >> bit) & 1; }
};

// A folder for the files a target writes, in memory where the system offers it:
// syncing a disk on every save would make a target crawl.
inline QTemporaryDir &ScratchFolder() {
  static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isDir()
                               ? QStringLiteral("/dev/shm/kel-fuzz-XXXXXX")
                               : QDir::tempPath() + QStringLiteral("/kel-fuzz-XXXXXX"));
  return dir;
}

[[noreturn]] inline void Fail(const char *what, const QString &text) {
  std::fprintf(stderr, "fuzz expectation failed: %s\n  input: \"%s\"\n", what,
               text.toUtf8().constData());
  std::abort();
}

} // namespace kel::fuzz

#define KEL_FUZZ_EXPECT(cond, text)                                                                \
  do {                                                                                             \
    if (!(cond)) ::kel::fuzz::Fail(#cond, text);                                                   \
  } while (0)
