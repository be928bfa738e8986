#pragma once
// The format of a widget's locale (QWidget::locale(), which follows
// QLocale::setDefault and setLocale), kept by the widget and made again only when
// the locale changes.

#include "common/KelQalFormat.h"
#include "editors/KelEditorsExport.h"

#include <QLocale>
#include <memory>

namespace kel {

/// An editor's format of its widget's locale: the process-wide settings while the locale is the
/// default one, else the locale's own.
class KEL_EDITORS_EXPORT TKelLocaleFormat {
public:
  /// The process-wide settings while Locale is the one they were read from, so that
  /// what a program sets in them shows; else Locale's own settings with its currency
  /// placement. The switches are the process-wide ones as they stand.
  TKelFormat Of(const QLocale &Locale) const;

private:
  mutable QLocale fLocale;
  mutable std::shared_ptr<const TFormatSettings> fSettings;
};

} // namespace kel
