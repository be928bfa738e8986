/*
 * Checks how stored Windows font data becomes a Qt font: face names that aren't installed are
 * swapped for an installed family, and stored heights become pixel sizes.
 */
#include "platform/ui/KelFonts.h"

#include <QFontDatabase>
#include <gtest/gtest.h>

using namespace kel;

TEST(Fonts, missing_windows_faces_map_to_one_installed_sans_family) {
  const QString tahoma = InstalledFontFamily(QStringLiteral("Tahoma"));
  const QString msSans = InstalledFontFamily(QStringLiteral("MS Sans Serif"));
  // Each check runs only where the face really is missing, so the test holds on machines that have
  // it.
  if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
    EXPECT_TRUE(QFontDatabase::hasFamily(tahoma)) << tahoma.toStdString();
    EXPECT_NE(tahoma, QStringLiteral("Tahoma"));
  }
  if (!QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")) &&
      !QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
    EXPECT_EQ(msSans, tahoma);
  }
  // Names that are not Windows interface faces are Qt's to substitute.
  EXPECT_EQ(InstalledFontFamily(QStringLiteral("Some Face")), QStringLiteral("Some Face"));
}

TEST(Fonts, stored_heights_become_pixel_sizes) {
  const QFont chars = TFont(QStringLiteral("Tahoma"), -13, fsBold | fsItalic, clWhite).ToQFont();
  EXPECT_EQ(chars.pixelSize(), 13);
  EXPECT_TRUE(chars.bold());
  EXPECT_TRUE(chars.italic());
  EXPECT_EQ(chars.family(), InstalledFontFamily(QStringLiteral("Tahoma")));
  // A negative height is taken as its magnitude in pixels, while a positive 15 is expected to come
  // out as 12.
  EXPECT_EQ(TFont(QStringLiteral("Tahoma"), 15).ToQFont().pixelSize(), 12);
}
