/*
 * Gives the shared test helpers their bodies: quoted gtest printers for QString and QChar, two
 * English settings records with the second built on the first, and a runner that turns a raised
 * suite exception into its message.
 */
#include "tests/support/KelTestSupport.h"

#include "platform/KelExceptions.h"

// Declared in Qt's namespace so that gtest finds them by argument-dependent lookup when it prints
// Qt values.
QT_BEGIN_NAMESPACE
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
void PrintTo(QChar c, std::ostream *os) { *os << '\'' << QString(c).toStdString() << '\''; }
QT_END_NAMESPACE

namespace kel::test {

TFormatSettings EnglishDMY() {
  TFormatSettings fs = TFormatSettings::EnglishUS();
  fs.CurrencyString = QStringLiteral("£");
  fs.CurrencyFormat = 0;
  fs.NegCurrFormat = 1;
  fs.ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  fs.LongDateFormat = QStringLiteral("dd mmmm yyyy");
  fs.ShortTimeFormat = QStringLiteral("hh:nn");
  fs.LongTimeFormat = QStringLiteral("hh:nn:ss");
  return fs;
}

TFormatSettings EnglishDMYCommaDecimal() {
  TFormatSettings fs = EnglishDMY();
  fs.DecimalSeparator = u',';
  fs.ThousandSeparator = u'.';
  return fs;
}

QString RaisedMessage(const std::function<void()> &Fn) {
  try {
    Fn();
  } catch (const Exception &e) {
    return e.Message();
  }
  return QStringLiteral("(nothing raised)");
}

} // namespace kel::test
