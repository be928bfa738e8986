#pragma once
// What the settings store's tests share: a private home whose user is "guest", and
// readable names for the storage kinds of parameterised tests.

#include "common/KelQalGlobals.h"
#include "tests/support/KelFileTestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace kel::test {

class GuestHomeFixture : public TempHomeFixture {
protected:
  GuestHomeFixture() : fOldUser(qgetenv("USER")) { qputenv("USER", "guest"); }
  ~GuestHomeFixture() override { qputenv("USER", fOldUser); }

private:
  QByteArray fOldUser;
};

inline std::string StorageKindName(const ::testing::TestParamInfo<TKelRegIniType> &info) {
  switch (info.param) {
  case eriNeither: return "Neither";
  case eriRegistry: return "Registry";
  case eriIniFile: return "IniFile";
  case eriBufferedIniFile: return "BufferedIniFile";
  }
  return "Unknown";
}

} // namespace kel::test
