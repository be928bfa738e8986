#pragma once
// What the number text fuzz targets share: the first input byte picks the format
// settings and switches, the rest is the text (UTF-8, or raw UTF-16 when asked),
// and a failed expectation aborts with the input's text so libFuzzer keeps it.

#include "common/KelQalGlobals.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kel::fuzz {

struct TInput {
  uint8_t Flags = 0;
  QString Text;
  bool Flag(int bit) const { return (Flags >> bit) & 1; }
};

// Bits 0-1: separators (English, "," decimal with "." thousands, "," decimal with
// a no-break space for thousands, "." decimal with a plain space); bit 2: text is
// raw UTF-16; bits 3 up: free for the target.
inline TInput ReadInput(const uint8_t *data, size_t size) {
  TInput in;
  if (size == 0) return in;
  in.Flags = data[0];
  ++data;
  --size;
  if (in.Flag(2)) {
    QString s(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(s.data(), data, size / 2 * 2);
    in.Text = s;
  } else {
    in.Text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  }
  TFormatSettings fs = TFormatSettings::EnglishUS();
  switch (in.Flags & 3) {
  case 1:
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = u'.';
    break;
  case 2:
    fs.DecimalSeparator = u',';
    fs.ThousandSeparator = QChar(0x00A0);
    break;
  case 3: fs.ThousandSeparator = u' '; break;
  default: break;
  }
  FormatSettings() = fs;
  GlobalShowPosSign = false;
  GlobalBlankWhenZero = false;
  return in;
}

[[noreturn]] inline void Fail(const char *what, const QString &text) {
  std::fprintf(stderr, "fuzz expectation failed: %s\n  input: \"%s\"\n", what,
               text.toUtf8().constData());
  std::abort();
}

#define KEL_FUZZ_EXPECT(cond, text)                                                                \
  do {                                                                                             \
    if (!(cond)) ::kel::fuzz::Fail(#cond, text);                                                   \
  } while (0)

} // namespace kel::fuzz
