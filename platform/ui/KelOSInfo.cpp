/*
 * Answers the generation questions from the real version on Windows and from a fixed 6.0
 * elsewhere. The theme question is answered from two registry values under the current user, read
 * through TRegistry.
 */
#include "platform/ui/KelOSInfo.h"

#include "platform/KelRegistry.h"

#include <QOperatingSystemVersion>

namespace kel {

namespace {

// Windows reports its real major and minor version; elsewhere the capabilities the
// checks stand for are there (see the header), which version 6.0 expresses.
QOperatingSystemVersion CurrentVersion() {
  const QOperatingSystemVersion current = QOperatingSystemVersion::current();
  if (current.type() == QOperatingSystemVersion::Windows) return current;
  return QOperatingSystemVersion(QOperatingSystemVersion::Windows, 6, 0);
}

bool ReadOnlyString(const QString &Key, const QString &Name, QString &Value) {
  TRegistry reg;
  reg.SetRootKey(HKEY_CURRENT_USER);
  if (!reg.OpenKeyReadOnly(Key)) return false;
  // Value holds the string only when the value exists as a string. The result is whether it exists
  // at all, so a value of another type counts as present with empty text.
  Value =
      reg.ValueExists(Name) && reg.GetDataType(Name) == rdString ? reg.ReadString(Name) : QString();
  return reg.ValueExists(Name);
}

} // namespace

bool IsWinXPOrLater() {
  const QOperatingSystemVersion v = CurrentVersion();
  // 5.1 gives true and 5.0 false; 6.0, including the fixed non-Windows 6.0, gives true.
  return v.majorVersion() > 5 || (v.majorVersion() > 4 && v.minorVersion() > 0);
}

bool IsWinVistaOrLater() { return CurrentVersion().majorVersion() > 5; }

bool ThemesEnabled(const QString &Name) {
  if (!IsWinXPOrLater()) return false;
  QString active;
  if (!ReadOnlyString(
          QStringLiteral("\\Software\\Microsoft\\Windows\\CurrentVersion\\ThemeManager"),
          QStringLiteral("ThemeActive"), active))
    return false;
  if (active == QLatin1String("0")) return false;
  if (Name.isEmpty()) return true;
  QString layers;
  // A missing Layers value leaves layers empty, so the program keeps its themes.
  ReadOnlyString(
      QStringLiteral("\\Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Layers"),
      Name, layers);
  return !layers.contains(QLatin1String("DISABLETHEMES"));
}

} // namespace kel
