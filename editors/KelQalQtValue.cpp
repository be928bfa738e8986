// Between the suite's date, time and number values and the ones Qt's models hold.

#include "editors/KelQalQtValue.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

QString ExtendedText(long double Value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.21Lg", Value);
  return QString::fromLatin1(text);
}

// Before any QVariant of Extended asks for a conversion.
const bool ExtendedConvertsInVariants = [] {
  QMetaType::registerConverter<long double, double>([](long double X) { return double(X); });
  QMetaType::registerConverter<long double, QString>(&ExtendedText);
  return true;
}();

} // namespace

QDebug operator<<(QDebug Debug, long double Value) {
  const QDebugStateSaver saver(Debug);
  Debug.nospace() << qPrintable(ExtendedText(Value));
  return Debug;
}

namespace kel {

namespace {

constexpr qint64 MSecsPerDay = 86400000;

QDate DayZero() { return QDate(1899, 12, 30); }

// The whole days and the time of day of a suite date: a negative date keeps its
// time as a positive fraction (-1.25 is 29 December 1899, 06:00).
bool Split(TDateTime Value, qint64 &Days, qint64 &MSecs) {
  if (!std::isfinite(Value) || std::fabs(Value) > 1e9) return false;
  const double whole = std::trunc(Value);
  Days = qint64(whole);
  MSecs = std::llround(std::fabs(Value - whole) * MSecsPerDay);
  if (MSecs >= MSecsPerDay) MSecs = MSecsPerDay - 1;
  return true;
}

} // namespace

QDate QDateOf(TDateTime Value) {
  qint64 days = 0, msecs = 0;
  return Split(Value, days, msecs) ? DayZero().addDays(days) : QDate();
}

QTime QTimeOf(TDateTime Value) {
  qint64 days = 0, msecs = 0;
  return Split(Value, days, msecs) ? QTime::fromMSecsSinceStartOfDay(int(msecs)) : QTime();
}

QDateTime QDateTimeOf(TDateTime Value) {
  const QDate date = QDateOf(Value);
  return date.isValid() ? QDateTime(date, QTimeOf(Value)) : QDateTime();
}

std::optional<TDateTime> DateTimeOf(QDate Date) {
  if (!Date.isValid()) return std::nullopt;
  return TDateTime(DayZero().daysTo(Date));
}

std::optional<TDateTime> DateTimeOf(QTime Time) {
  if (!Time.isValid()) return std::nullopt;
  return TDateTime(Time.msecsSinceStartOfDay()) / MSecsPerDay;
}

std::optional<TDateTime> DateTimeOf(const QDateTime &Value) {
  const std::optional<TDateTime> date = DateTimeOf(Value.date());
  const std::optional<TDateTime> time = DateTimeOf(Value.time());
  if (!date || !time) return std::nullopt;
  return *date < 0 ? *date - *time : *date + *time;
}

std::optional<double> QtDouble(const QVariant &Value) {
  bool ok = false;
  const double number = Value.toDouble(&ok);
  if (!ok || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::optional<qlonglong> QtWhole(const QVariant &Value, qlonglong Min, qlonglong Max) {
  // A number with a fraction, or a double beyond 64 bits, is no whole number of the
  // editor.
  const std::optional<double> number = QtDouble(Value);
  if (number && std::trunc(*number) != *number) return std::nullopt;
  bool ok = false;
  qlonglong whole = Value.toLongLong(&ok);
  if (!ok) {
    if (!number || std::fabs(*number) >= 9.2e18) return std::nullopt;
    whole = qlonglong(*number);
  }
  if (whole < Min || whole > Max) return std::nullopt;
  return whole;
}

} // namespace kel
