#pragma once
// Folder paths, path macros and the few facts about the user and the system that
// the settings store and the country list need.
//
// The suite writes folder paths with "\"; the file accessors of the platform read
// "\" as a folder separator (LocalFilePath), so a path such as
// "%APPDIR%\kelqal.ini" names kelqal.ini in the program's folder. The folders
// below come from QStandardPaths; where a path macro names a folder this system
// lacks, a stand-in takes its place (docs/SETTINGS.md lists them).

#include "platform/KelInstall.h" // InstallKeyPath and InstalledXMLDir, which the country list reads
#include "uisettings/KelSettingsStoreExport.h"

#include <QString>

namespace kel {

/// The shell's folder numbers that the path macros use.
enum : int {
  CSIDL_PERSONAL = 5,
  CSIDL_MYMUSIC = 13,
  CSIDL_APPDATA = 26,
  CSIDL_COMMON_APPDATA = 35,
  CSIDL_MYPICTURES = 39,
  CSIDL_COMMON_DOCUMENTS = 46,
  CSIDL_COMMON_MUSIC = 53,
  CSIDL_COMMON_PICTURES = 54,
};

/// Appends `\` when S is not empty and does not end with `\`.
KEL_SETTINGSSTORE_EXPORT void AppendBackslash(QString &S);
/// Removes a final `\`.
KEL_SETTINGSSTORE_EXPORT void RemoveTrailingBackslash(QString &S);
/// S names an existing folder (`\` read as a separator).
KEL_SETTINGSSTORE_EXPORT bool IsDirectory(const QString &S);

/// The stand-ins for the system's own folders, each ending in `\`: the shared
/// libraries folder for the system folder, the system-wide settings folder for the
/// Windows folder (where old programs kept their INI files).
KEL_SETTINGSSTORE_EXPORT QString SystemDirectory();
KEL_SETTINGSSTORE_EXPORT QString WindowsDirectory();
/// The temporary-files folder, ending in `\` so that a file name can follow at once.
KEL_SETTINGSSTORE_EXPORT QString TempDirectory();
/// The logged-on user's name ($USER, else the account of the process); empty when
/// neither is known.
KEL_SETTINGSSTORE_EXPORT QString CurrentUserName();
/// The folder for one of the CSIDL numbers above; empty for any other number, or
/// when the system has no such folder.
KEL_SETTINGSSTORE_EXPORT QString SpecialFolderPath(int CSIDL);

/// Replaces every "%USER%" (any case) with CurrentUserName(), or "kel" when that is
/// empty. The replacement runs left to right and never looks into a replaced name,
/// so a user name that itself contains "%USER%" cannot make it run forever.
KEL_SETTINGSSTORE_EXPORT QString ExpandUserMacro(const QString &S);
/// Replaces one leading folder macro ("%APPDIR%", "%APPDATADIR%", ... "%SYSDIR%")
/// with its folder, then the user macro. The folder never ends in `\`: the rest of S
/// normally brings its own. A text that starts with "%" but with no known macro is
/// kept as it is.
KEL_SETTINGSSTORE_EXPORT QString ExpandPathMacros(const QString &S);

} // namespace kel
