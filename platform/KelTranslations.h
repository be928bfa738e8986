#pragma once
// The suite's messages in the user's language. A program makes one call, after its
// application object exists and before it shows a window:
//
//   kel::InstallKelTranslations();                 // the program's locale
//   kel::InstallKelTranslations(QLocale(u"fr"));   // or a chosen one
//
// The translations come with the library's data (share/kelqal/translations in an
// install tree, data/translations at the top of a build tree). Without a call, or
// for a language that has none, every message is the English text exactly.

#include "platform/KelPlatformExport.h"
#include <QLocale>

namespace kel {

/// Replaces the translation a previous call installed with the one for Locale (a
/// language without its own falls back to its base: de_AT reads German). Also
/// installs Qt's own translation for its dialog buttons where the system has one.
/// Returns whether the suite's messages are now in that language: true for English,
/// which needs none.
KEL_PLATFORM_EXPORT bool InstallKelTranslations(const QLocale &Locale = QLocale());

/// The folders searched for the translation files, nearest first.
KEL_PLATFORM_EXPORT QStringList KelTranslationFolders();

} // namespace kel
