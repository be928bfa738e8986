#pragma once
// The suite's messages outside QObject classes are translated in one context,
// "KelQal", so that a translator finds them together: TKelTr::tr("...") here is
// what tr() is in a QObject class. Without a translation installed a message is
// its English source text exactly, which programs and tests may compare.

#include "platform/KelPlatformExport.h"
#include <QCoreApplication>

namespace kel {

struct KEL_PLATFORM_EXPORT TKelTr {
  Q_DECLARE_TR_FUNCTIONS(KelQal)
};

} // namespace kel
