#pragma once
// Where the running program and its installation keep things: the program's
// folder, the registry key of an installed version of the suite, and the data
// files that a build or an install tree carries beside its programs.

#include "platform/KelPlatformExport.h"
#include <QString>
#include <QStringList>

namespace kel {

/// The folder of the running program's file; without an application object (a
/// tool, a fuzz target) the kernel still knows it.
KEL_PLATFORM_EXPORT QString ProgramFolder();

/// The registry key where an installation of the given major version keeps its
/// settings ("\Software\Kelwerk\KelQal5\Install" for 5).
KEL_PLATFORM_EXPORT QString InstallKeyPath(int Version);
/// The folder named by the value "XMLDir" of that key, ending in `\`; empty when the
/// key or the value is missing. Only reads: looking for the folder writes nothing.
KEL_PLATFORM_EXPORT QString InstalledXMLDir(int Version);

/// The folders where the data files of the tree that holds the program may be,
/// nearest first: the install tree's data folder beside the programs' folder
/// (`<prefix>/share/kelqal` for programs in `<prefix>/bin`), then the data folder at
/// the top of a build tree (`<build>/data`, the programs being anywhere below
/// `<build>`).
KEL_PLATFORM_EXPORT QStringList InstalledDataFolders(const QString &ProgramDir = ProgramFolder());
/// The first of those folders' files called Name, or empty text when none has it.
KEL_PLATFORM_EXPORT QString InstalledDataFile(const QString &Name,
                                              const QString &ProgramDir = ProgramFolder());

} // namespace kel
