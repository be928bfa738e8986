/*
 * Installs the suite's translations and Qt's own into the running application. The installed
 * translators are owned by one function-local static, so each later call removes them before
 * loading new ones. Translation folders are built by adding a translations subfolder to each
 * folder from InstalledDataFolders.
 */
#include "platform/KelTranslations.h"

#include "platform/KelInstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace kel {

namespace {

// Installed translators stay owned here, so that a second call takes out what the
// first put in and nothing leaks at exit.
struct TInstalled {
  std::unique_ptr<QTranslator> Own, Qt;
};
TInstalled &Installed() {
  static TInstalled installed;
  return installed;
}

void Remove(std::unique_ptr<QTranslator> &translator) {
  if (!translator) return;
  QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

} // namespace

QStringList KelTranslationFolders() {
  QStringList folders;
  for (const QString &data : InstalledDataFolders())
    folders << QDir(data).absoluteFilePath(QStringLiteral("translations"));
  return folders;
}

bool InstallKelTranslations(const QLocale &Locale) {
  TInstalled &installed = Installed();
  // Both are removed before anything else, so even a call that then fails leaves no earlier
  // language installed.
  Remove(installed.Own);
  Remove(installed.Qt);
  if (!QCoreApplication::instance()) return false;

  auto qt = std::make_unique<QTranslator>();
  if (qt->load(Locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    installed.Qt = std::move(qt);
  }

  // English and C need no file of the suite's own, so success is reported without searching; Qt's
  // translation was still tried above.
  if (Locale.language() == QLocale::English || Locale.language() == QLocale::C) return true;
  for (const QString &folder : KelTranslationFolders()) {
    auto own = std::make_unique<QTranslator>();
    // The first folder, in KelTranslationFolders order, that holds a kelqal file for the locale is
    // used; the locale-based load also tries the base language, so de_AT can find a German file.
    if (!own->load(Locale, QStringLiteral("kelqal"), QStringLiteral("_"), folder)) continue;
    QCoreApplication::installTranslator(own.get());
    installed.Own = std::move(own);
    return true;
  }
  // No folder had a file, so only Qt's translation, if one loaded, is installed and the suite's
  // messages stay in English.
  return false;
}

} // namespace kel
