#pragma once
// Number text tests run under two settings: English ("," thousands, "." decimals)
// and the reverse. Expected texts are written in English and translated.

#include "common/KelQalGlobals.h"
#include "platform/KelFormatSettings.h"
#include "tests/support/KelTestSupport.h"

#include <QString>
#include <gtest/gtest.h>

namespace kel::test {

// The English number text N in the separators of the current settings.
inline QString Local(const QString &N) {
  const TFormatSettings &fs = FormatSettings();
  QString r = N;
  for (QChar &c : r) {
    if (c == u',')
      c = fs.ThousandSeparator;
    else if (c == u'.')
      c = fs.DecimalSeparator;
  }
  return r;
}

// Runs each test under both separator conventions.
class BothSeparators : public ::testing::TestWithParam<bool> {
protected:
  BothSeparators() { FormatSettings() = GetParam() ? EnglishDMYCommaDecimal() : EnglishDMY(); }
  TFormatSettingsGuard fRestore;
};

inline std::string SeparatorName(const ::testing::TestParamInfo<bool> &info) {
  return info.param ? "comma_decimal" : "english";
}

#define KEL_BOTH_SEPARATORS(Suite)                                                                 \
  INSTANTIATE_TEST_SUITE_P(, Suite, ::testing::Bool(), ::kel::test::SeparatorName)

// The two switches of the formatting routines, restored after each test.
struct TSwitches {
  bool ShowPosSign = false;
  bool BlankWhenZero = false;
};

class TSwitchGuard {
public:
  explicit TSwitchGuard(TSwitches s = {})
      : fPos(GlobalShowPosSign, s.ShowPosSign), fBlank(GlobalBlankWhenZero, s.BlankWhenZero) {}

private:
  TValueGuard<bool> fPos, fBlank;
};

} // namespace kel::test
