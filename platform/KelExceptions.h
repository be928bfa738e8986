#pragma once
// The runtime's exception kinds. Each carries a message only; what() gives it as
// UTF-8 for code that only knows std::exception.

#include "platform/KelPlatformExport.h"
#include <QByteArray>
#include <QString>
#include <exception>

class QWidget;

namespace kel {

/// The base of the suite's exceptions: a message, also readable as UTF-8 through what().
class KEL_PLATFORM_EXPORT Exception : public std::exception {
public:
  explicit Exception(QString message);
  const QString &Message() const noexcept { return fMessage; }
  const char *what() const noexcept override { return fUtf8.constData(); }

private:
  QString fMessage;
  QByteArray fUtf8;
};

/// A text that does not convert to the value asked for.
class KEL_PLATFORM_EXPORT EConvertError : public Exception {
public:
  using Exception::Exception;
};

/// An arithmetic error: an argument outside a routine's domain, an overflow.
class KEL_PLATFORM_EXPORT EMathError : public Exception {
public:
  using Exception::Exception;
};

/// The application's error display: where an error goes that no caller can be
/// given, such as one raised at an event boundary or while an object is destroyed.
/// The widget half of the platform (ui/KelMessages) installs an error box with the
/// message as soon as it is linked in; without it the message goes to the log.
KEL_PLATFORM_EXPORT void HandleException(const std::exception &error, QWidget *parent = nullptr);
using TExceptionDisplay = void (*)(const std::exception &error, QWidget *parent);
/// Installs a display (nullptr: the log) and returns the previous one.
KEL_PLATFORM_EXPORT TExceptionDisplay SetExceptionDisplay(TExceptionDisplay display);

} // namespace kel
