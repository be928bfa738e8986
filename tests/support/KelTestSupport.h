#pragma once
// What every test binary shares: readable QString failures and a fixture that
// installs known English format settings.

#include "platform/KelFormatSettings.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QString &s, std::ostream *os);
void PrintTo(QChar c, std::ostream *os);
QT_END_NAMESPACE

namespace kel::test {

// English names, "/" dates in day-month-year order ("dd/mm/yyyy"), 24-hour times,
// "." decimals, "," thousands, "£" before the amount.
TFormatSettings EnglishDMY();
// The same with "," as decimal and "." as thousands separator.
TFormatSettings EnglishDMYCommaDecimal();

// The message of the suite exception that Fn raises, or "(nothing raised)", so
// that a test can state the exact text.
QString RaisedMessage(const std::function<void()> &Fn);

// Installs a settings record for the test and restores the previous one after it.
class FormatSettingsFixture : public ::testing::Test {
protected:
  explicit FormatSettingsFixture(TFormatSettings settings = EnglishDMY()) {
    FormatSettings() = std::move(settings);
  }
  TFormatSettingsGuard fRestore;
};

} // namespace kel::test
