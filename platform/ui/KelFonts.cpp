#include "platform/ui/KelFonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <array>

namespace kel {

namespace {

bool IsWindowsInterfaceFace(const QString &name) {
  static const std::array<QLatin1String, 8> faces = {QLatin1String("MS Sans Serif"),
                                                     QLatin1String("Tahoma"),
                                                     QLatin1String("MS Shell Dlg"),
                                                     QLatin1String("MS Shell Dlg 2"),
                                                     QLatin1String("Microsoft Sans Serif"),
                                                     QLatin1String("Segoe UI"),
                                                     QLatin1String("Arial"),
                                                     QLatin1String("Verdana")};
  return std::any_of(faces.begin(), faces.end(), [&](QLatin1String face) {
    return name.compare(face, Qt::CaseInsensitive) == 0;
  });
}

// Metric-compatible with Arial first, since that is what the Windows faces are
// closest to in width; then the common Linux sans families.
QString ChooseSansFamily(const QSet<QString> &installed) {
  static const std::array<QLatin1String, 5> preferred = {
      QLatin1String("Liberation Sans"), QLatin1String("Arimo"), QLatin1String("DejaVu Sans"),
      QLatin1String("Noto Sans"), QLatin1String("FreeSans")};
  for (QLatin1String family : preferred)
    if (installed.contains(QString(family).toCaseFolded())) return family;
  return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

// The installed families, case-folded, read once. QFontDatabase::hasFamily asks
// fontconfig to resolve the name's aliases first, about a million instructions a
// name at a program's start; a face counts as installed only under its own name
// either way, since alias rules add their substitutes after it.
const QSet<QString> &InstalledFamilies() {
  static const QSet<QString> families = [] {
    QSet<QString> set;
    for (const QString &family : QFontDatabase::families()) set.insert(family.toCaseFolded());
    return set;
  }();
  return families;
}

} // namespace

QString InstalledFontFamily(const QString &name) {
  if (!IsWindowsInterfaceFace(name)) return name;
  // Asking the font database is slow on first use; a form names the same few faces
  // over and over, so each answer is kept.
  static QHash<QString, QString> known;
  if (const auto it = known.constFind(name); it != known.constEnd()) return *it;
  const QSet<QString> &installed = InstalledFamilies();
  static const QString fallback = ChooseSansFamily(installed);
  const QString family = installed.contains(name.toCaseFolded()) ? name : fallback;
  known.insert(name, family);
  return family;
}

TFont::TFont(QString name, int height, TFontStyles style, TColor color)
    : fName(std::move(name)), fHeight(height), fStyle(style), fColor(color) {}

QFont TFont::ToQFont() const {
  QFont font(InstalledFontFamily(fName));
  // A line is about a fifth taller than its characters.
  // A height of 0 keeps the face's default size.
  if (fHeight != 0) {
    const int pixels = fHeight < 0 ? -fHeight : (fHeight * 4 + 2) / 5;
    font.setPixelSize(std::max(1, pixels));
  }
  ApplyFontStyles(font, fStyle);
  return font;
}

} // namespace kel
