#include "platform/KelExceptions.h"

#include <QtGlobal>

namespace kel {

namespace {
void LogException(const std::exception &error, QWidget *) { qCritical("%s", error.what()); }
TExceptionDisplay gDisplay = &LogException;
} // namespace

Exception::Exception(QString message) : fMessage(std::move(message)), fUtf8(fMessage.toUtf8()) {}


void HandleException(const std::exception &error, QWidget *parent) {
  // Nothing may escape from here: the callers are destructors and event handlers.
  try {
    gDisplay(error, parent);
  } catch (...) {
    LogException(error, parent);
  }
}

TExceptionDisplay SetExceptionDisplay(TExceptionDisplay display) {
  const TExceptionDisplay previous = gDisplay;
  gDisplay = display ? display : &LogException;
  return previous;
}

} // namespace kel
