#pragma once
// What the number text fuzz targets share: the first input byte picks the format
// settings and switches, the rest is the text (UTF-8, or raw UTF-16 when asked),
// and a failed expectation aborts with the input's text so libFuzzer keeps it.

#include "common/KelQalGlobals.h"
#include "fuzz/FuzzSupport.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"

#include <QString>
#include <cstdint>
#include <cstring>

namespace kel::fuzz {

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

} // namespace kel::fuzz
