#pragma once
// The runtime's exception kinds. Each carries a message only; what() gives it as
// UTF-8 for code that only knows std::exception.

#include <QByteArray>
#include <QString>
#include <exception>

namespace kel {

class Exception : public std::exception {
public:
  explicit Exception(QString message);
  const QString &Message() const noexcept { return fMessage; }
  const char *what() const noexcept override { return fUtf8.constData(); }

private:
  QString fMessage;
  QByteArray fUtf8;
};

// A text that does not convert to the value asked for.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// An arithmetic error: an argument outside a routine's domain, an overflow.
class EMathError : public Exception {
public:
  using Exception::Exception;
};

} // namespace kel
