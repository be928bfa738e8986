#pragma once
// Fonts as stored forms describe them: a face name, a height in pixels, styles and a
// colour. Forms written on Windows name faces that Linux does not ship ("MS Sans
// Serif", "Tahoma"); those map to the closest installed sans family.

#include "platform/ui/KelColors.h"
#include "platform/ui/KelPlatformUIExport.h"

#include <QFont>
#include <QString>

namespace kel {

/// The installed family to draw a stored face name with. Known Windows interface
/// faces that are missing map to one sans family, chosen once per process (Liberation
/// Sans, Arimo, DejaVu Sans, Noto Sans or FreeSans, else the system's general font);
/// any other name is returned as it is and left to Qt's own substitution.
KEL_PLATFORMUI_EXPORT QString InstalledFontFamily(const QString &name);

/// A font as a stored form describes it (face name, height, styles, colour), and the Qt font that
/// draws it with the closest installed family.
class KEL_PLATFORMUI_EXPORT TFont {
public:
  TFont() = default;
  TFont(QString name, int height, TFontStyles style = 0, TColor color = clWindowText);

  const QString &Name() const { return fName; }
  void SetName(const QString &name) { fName = name; }
  /// Negative: the height of the characters in pixels (what stored forms use);
  /// positive: the height of the whole line, internal leading included.
  int Height() const { return fHeight; }
  void SetHeight(int height) { fHeight = height; }
  TFontStyles Style() const { return fStyle; }
  void SetStyle(TFontStyles style) { fStyle = style; }
  TColor Color() const { return fColor; }
  void SetColor(TColor color) { fColor = color; }

  /// The Qt font to draw with: installed family, pixel size and styles.
  QFont ToQFont() const;

  bool operator==(const TFont &) const = default;

private:
  QString fName = QStringLiteral("MS Sans Serif");
  int fHeight = -11;
  TFontStyles fStyle = 0;
  TColor fColor = clWindowText;
};

} // namespace kel
