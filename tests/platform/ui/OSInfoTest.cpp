#include "platform/ui/KelOSInfo.h"

#include "platform/KelRegistry.h"
#include "tests/support/KelFileTestSupport.h"

#include <gtest/gtest.h>

using namespace kel;

namespace {

const QString kThemeManager =
    QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager");
const QString kLayers =
    QStringLiteral("\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers");
const QString kProgram = QStringLiteral("/opt/demo/InspectorBarKelEditors");

// Creates the key if it is missing; a failed open ends this helper through ASSERT_TRUE, which only
// returns from the void function, so the write is skipped.
void Put(const QString &key, const QString &name, const QString &value) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(key, true));
  reg.WriteString(name, value);
}

class ThemesEnabledTest : public kel::test::TempHomeFixture {};

} // namespace

TEST(OSInfo, the_generation_checks_agree_with_each_other) {
  // Vista or later implies XP or later on every platform.
  EXPECT_TRUE(!IsWinVistaOrLater() || IsWinXPOrLater());
#ifndef Q_OS_WIN
  // Away from Windows both checks report true.
  EXPECT_TRUE(IsWinXPOrLater());
  EXPECT_TRUE(IsWinVistaOrLater());
#endif
}

TEST_F(ThemesEnabledTest, themes_are_off_until_the_registry_says_otherwise) {
  EXPECT_FALSE(ThemesEnabled());
  Put(kThemeManager, QStringLiteral("Other"), QStringLiteral("1"));
  EXPECT_FALSE(ThemesEnabled()); // the key alone, without the value
  Put(kThemeManager, QStringLiteral("ThemeActive"), QStringLiteral("0"));
  EXPECT_FALSE(ThemesEnabled());
  Put(kThemeManager, QStringLiteral("ThemeActive"), QStringLiteral("1"));
  EXPECT_TRUE(ThemesEnabled());
  EXPECT_TRUE(ThemesEnabled(kProgram)); // no compatibility layers at all
}

TEST_F(ThemesEnabledTest, a_programs_compatibility_layer_can_switch_them_off) {
  Put(kThemeManager, QStringLiteral("ThemeActive"), QStringLiteral("1"));
  // The layer value for one program path names DISABLETHEMES; it turns themes off for that path
  // only, and a call without a path ignores the layers.
  Put(kLayers, kProgram, QStringLiteral("WIN95 DISABLETHEMES"));
  EXPECT_FALSE(ThemesEnabled(kProgram));
  EXPECT_TRUE(ThemesEnabled(QStringLiteral("/opt/other")));
  EXPECT_TRUE(ThemesEnabled());
}
