// The Qt face of the single-line editors: each one's value as a QVariant of its
// own type, read without converting the text, and set from one. The setters go
// through the suite's own; what those raise is refused by trySetValue.

#include "editors/KelQalComplexEdit.h"
#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalDateTimeComboBox.h"
#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalDateTimeEditNames.h"
#include "editors/KelQalDateTimeEditPanel.h"
#include "editors/KelQalDateTimeSpinEdit.h"
#include "editors/KelQalFractionEdit.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalNumEditSupport_p.h"
#include "editors/KelQalSpinEdit.h"

#include "calendar/KelQalCurrency.h"
#include "numtext/KelQalConvert.h"
#include <algorithm>

#include <cstdint>

namespace kel {

namespace {

// A value read from a QVariant handed to the suite's own setter; false when the
// QVariant held none the editor can take.
template <typename T, typename Set> bool Take(const std::optional<T> &Value, Set &&SetTo) {
  // SetTo runs only when a value was read. Anything SetTo raises is not caught here and passes on
  // to the caller.
  if (Value) SetTo(*Value);
  return Value.has_value();
}

} // namespace

// ---- Numbers ----------------------------------------------------------------------

QVariant TKelPosEdit::QtValue() const { return qlonglong(fIntValue); }

bool TKelPosEdit::SetQtValue(const QVariant &Value) {
  // QtWhole refuses fractions, so QVariant(3.0) stores 3 and QVariant(3.5) returns false with
  // nothing set. It also refuses anything outside TypeMin..TypeMax.
  return Take(QtWhole(Value, TypeMin(), TypeMax()), [&](qlonglong whole) { SetAsInt64(whole); });
}

QVariant TKelPosFloatEdit::QtValue() const { return double(fFloatValue); }

bool TKelPosFloatEdit::SetQtValue(const QVariant &Value) {
  return Take(QtDouble(Value), [&](double number) { SetAsFloat(number); });
}

QVariant TKelPercentEdit::QtValue() const {
  // With fScaled the stored number is divided by 100 on the way out: a stored 25 answers 0.25.
  return double(fScaled ? fFloatValue / 100 : fFloatValue);
}

bool TKelPercentEdit::SetQtValue(const QVariant &Value) {
  return Take(QtDouble(Value), [&](double number) { SetAsFloat(number); });
}

QVariant TKelSciFloatEdit::QtValue() const { return double(fFloatValue); }

bool TKelSciFloatEdit::SetQtValue(const QVariant &Value) {
  return Take(QtDouble(Value), [&](double number) { SetAsFloat(number); });
}

QVariant TKelIPEdit::QtValue() const { return qlonglong(FLongWord); }

bool TKelIPEdit::SetQtValue(const QVariant &Value) {
  // The range 0..UINT32_MAX keeps the cast to uint32_t from wrapping, so 4294967296 is refused
  // instead of becoming 0.
  return Take(QtWhole(Value, 0, UINT32_MAX),
              [&](qlonglong whole) { SetAsLongWord(uint32_t(whole)); });
}

QVariant TKelHexEdit::QtValue() const { return qlonglong(FLongWord); }

bool TKelHexEdit::SetQtValue(const QVariant &Value) {
  // This uses the same 0..UINT32_MAX range as the IP editor, for the same reason.
  return Take(QtWhole(Value, 0, UINT32_MAX),
              [&](qlonglong whole) { SetAsLongWord(uint32_t(whole)); });
}

// ---- Money ------------------------------------------------------------------------

QVariant TKelBaseCurrEdit::QtValue() const { return double(fFloat); }

bool TKelBaseCurrEdit::SetQtValue(const QVariant &Value) {
  // An amount the money type cannot hold raises and stores nothing.
  return Take(QtDouble(Value), [&](double number) { SetAsFloat(number); });
}

// A null editor answers 0. Whatever FloatToMinorUnits raises at fMaxDecimals also gives 0, so this
// getter never raises.
qlonglong TKelBaseCurrEdit::units() const {
  if (fNull) return 0;
  try {
    return FloatToMinorUnits(fFloat, fMaxDecimals);
  } catch (...) {
    return 0;
  }
}

bool TKelBaseCurrEdit::setUnits(qlonglong Value) {
  // The lambda always answers true, so a false result can only come from SetRefusingRaise itself.
  return SetRefusingRaise([&] {
    SetAsInt64(Value);
    return true;
  });
}

// ---- Dates and times --------------------------------------------------------------
// Set from a model the value replaces whatever was typed: no conversion of the
// text first, whose error would refuse it.

QVariant TKelYearEdit::QtValue() const { return int(fYear); }

bool TKelYearEdit::SetQtValue(const QVariant &Value) {
  // A year outside 1..9999 (for example 0 or 10000) is refused before fYear is touched, which also
  // keeps the uint16_t cast exact.
  const std::optional<qlonglong> year = QtWhole(Value, 1, 9999);
  if (!year) return false;
  fYear = uint16_t(*year);
  // The value is stored first, then marked as set by code, and only then shown.
  ValueSetByCode();
  ShowNewValue(this);
  return true;
}

QVariant TKelDateEdit::QtValue() const {
  // A date outside QDate's range gives an invalid QVariant, which a model reads as no value.
  const QDate date = QDateOf(fDate);
  return date.isValid() ? QVariant(date) : QVariant();
}

bool TKelDateEdit::SetQtValue(const QVariant &Value) {
  // toDate() on a QVariant that holds no date yields an invalid QDate. DateTimeOf then answers
  // none and the editor stays unchanged.
  const std::optional<TDateTime> date = DateTimeOf(Value.toDate());
  if (!date) return false;
  StoreDate(*date);
  ValueSetByCode();
  ShowNewValue(this);
  return true;
}

QVariant TKelTimeEdit::QtValue() const {
  const QTime time = QTimeOf(fTime);
  return time.isValid() ? QVariant(time) : QVariant();
}

bool TKelTimeEdit::SetQtValue(const QVariant &Value) {
  // An invalid QTime is refused the same way, before StoreTime runs.
  const std::optional<TDateTime> time = DateTimeOf(Value.toTime());
  if (!time) return false;
  StoreTime(*time);
  ValueSetByCode();
  ShowNewValue(this);
  return true;
}

// A month of 0 answers an invalid QVariant rather than 0.
QVariant TKelMonthEdit::QtValue() const { return fMonth ? QVariant(int(fMonth)) : QVariant(); }

bool TKelMonthEdit::SetQtValue(const QVariant &Value) {
  return Take(QtWhole(Value, 1, 12), [&](qlonglong month) { SetNameValue(uint16_t(month)); });
}

QVariant TKelDOWEdit::QtValue() const { return FDOW ? QVariant(int(FDOW)) : QVariant(); }

bool TKelDOWEdit::SetQtValue(const QVariant &Value) {
  // Only 1..7 reaches SetNameValue; 0 or 8 returns false.
  return Take(QtWhole(Value, 1, 7), [&](qlonglong day) { SetNameValue(uint16_t(day)); });
}

// ---- Month and weekday lists -----------------------------------------------------

bool TKelNumberedComboBox::trySetValue(const QVariant &Value) {
  // An invalid QVariant becomes 0 rather than a refusal. A valid one must be a whole number in
  // 1..fCount, and a raise anywhere counts as false.
  const bool taken = RefusingRaise([&] {
    const std::optional<qlonglong> number =
        Value.isValid() ? QtWhole(Value, 1, fCount) : std::optional<qlonglong>(0);
    if (number) SetValue(uint16_t(*number));
    return number.has_value();
  });
  // NotifyValue runs whether or not the value was taken. It fires signals only if the value
  // differs from the one last told.
  NotifyValue();
  return taken;
}

void TKelNumberedComboBox::connectNotify(const QMetaMethod &signal) {
  TKelCustomComboBox::connectNotify(signal);
  // The base class handles the connection first. ListenToValue then starts telling values only
  // when the connected signal is a value or nullChanged signal.
  ListenToValue(signal);
}

// ---- Spin edits -------------------------------------------------------------------
// The editor tells the spin edit of each change of its value; the spin edit tells
// its own value, the editor's pulled within the bounds.

QVariant TKelCustomSpinEdit::value() const { return fEdit->isNull() ? QVariant() : QtValue(); }

QVariant TKelCustomSpinEdit::QtValue() const { return fEdit->value(); }

// Refusal, raises and notification are left to the editor's own trySetValue.
bool TKelCustomSpinEdit::SetQtValue(const QVariant &Value) { return fEdit->trySetValue(Value); }

void TKelCustomSpinEdit::connectNotify(const QMetaMethod &signal) {
  TKelPartsPanel::connectNotify(signal);
  ListenToValue(signal);
}

int64_t TKelWholeSpinEdit::ValueWithin() const {
  // The bounds apply to the answer but not to the editor: with bounds 0..100, an editor showing
  // 150 answers 100 and keeps 150. SetMin64 and SetMax64 keep fMin <= fMax, as std::clamp
  // requires.
  return std::clamp<int64_t>(fWholeEdit->integerValue(), fMin, fMax);
}

bool TKelWholeSpinEdit::SetWhole(const QVariant &Value) {
  // The QVariant must fit the type range, and SetValue64 then pulls it within fMin..fMax. With
  // bounds 0..100, a value of 500 returns true and stores 100.
  return Take(QtWhole(Value, fTypeMin, fTypeMax), [&](qlonglong whole) { SetValue64(whole); });
}

// fMin and fMax never leave INT32_MIN..INT32_MAX here, so the int cast is exact.
QVariant TKelBaseSpinEdit::QtValue() const { return int(ValueWithin()); }
bool TKelBaseSpinEdit::SetQtValue(const QVariant &Value) { return SetWhole(Value); }
// The range goes up to UINT32_MAX, which needs qlonglong rather than int.
QVariant TKelPosSpinEdit::QtValue() const { return qlonglong(ValueWithin()); }
bool TKelPosSpinEdit::SetQtValue(const QVariant &Value) { return SetWhole(Value); }

QVariant TKelFloatSpinEdit::QtValue() const {
  // std::max keeps the upper bound from falling below fMin, which std::clamp needs.
  const Extended within = std::clamp<Extended>(ValueEdit->floatValue(), fMin, std::max(fMin, fMax));
  return double(within);
}

bool TKelFloatSpinEdit::SetQtValue(const QVariant &Value) {
  // SetValue clamps the number to fMin..fMax, so a finite number outside the bounds is still
  // taken.
  return Take(QtDouble(Value), [&](double number) { SetValue(number); });
}

bool TKelNameSpinEdit::SetPartOf(const QVariant &Value) {
  // Only a part number in 1..fCount reaches WritePart.
  return Take(QtWhole(Value, 1, fCount), [&](qlonglong part) { WritePart(int(part)); });
}

QVariant TKelMonthSpinEdit::QtValue() const { return ValueEdit->value(); }
bool TKelMonthSpinEdit::SetQtValue(const QVariant &Value) { return SetPartOf(Value); }
QVariant TKelDOWSpinEdit::QtValue() const { return ValueEdit->value(); }
bool TKelDOWSpinEdit::SetQtValue(const QVariant &Value) { return SetPartOf(Value); }

// ---- Editors of two parts ---------------------------------------------------------

QVariant TKelBaseDateTimeEdit::QtValue() const {
  const QDate date = DateEdit->date();
  // Without a valid date there is no value, whatever the time part holds. A missing time counts as
  // midnight.
  if (!date.isValid()) return {};
  const QTime time = TimeEdit->time();
  return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

bool TKelBaseDateTimeEdit::SetQtValue(const QVariant &Value) {
  // toDateTime() and DateTimeOf refuse the value when either its date or its time is invalid.
  return Take(DateTimeOf(Value.toDateTime()), [&](TDateTime moment) { SetAsDateTime(moment); });
}

QVariant TKelFractionEdit::QtValue() const {
  const qlonglong denominator = denominatorPart();
  // The denominator must lie in 1..UINT32_MAX to fit uint32_t. Zero, a negative or a larger one
  // answers no value.
  if (denominator <= 0 || denominator > UINT32_MAX) return {};
  return FractionToText({int32_t(numeratorPart()), uint32_t(denominator)});
}

bool TKelFractionEdit::SetQtValue(const QVariant &Value) {
  if (!Value.canConvert<QString>()) return false;
  // Any value that converts to text is handed over and true is returned; whether the text is
  // accepted rests on SetAsString.
  SetAsString(Value.toString());
  return true;
}

QVariant TKelComplexEdit::QtValue() const { return PairStr(); }

// The pair text PairStr writes: "(3.00, 4.00)".
bool TKelComplexEdit::SetQtValue(const QVariant &Value) {
  QString text = Value.toString().trimmed();
  // For "(3.00, 4.00)", the parentheses are stripped to give "3.00, 4.00". The comma is found at
  // index 4, so the left part is "3.00" and mid(6) is "4.00". The separator must be a comma
  // followed by a space, so "(3,4)" is refused.
  if (!text.startsWith(u'(') || !text.endsWith(u')')) return false;
  text = text.mid(1, text.size() - 2);
  const qsizetype comma = text.indexOf(QStringLiteral(", "));
  if (comma < 0) return false;
  const Extended real = TextToFloat(QStringView(text).left(comma).trimmed());
  const Extended imaginary = TextToFloat(QStringView(text).mid(comma + 2).trimmed());
  SetAsComplex({real, imaginary});
  return true;
}

bool TKelComplexEdit::setRealPart(double Value) {
  // setImaginaryPart below works the same way, with SetRefusingRaise wrapping the portion setter.
  return SetRefusingRaise([&] { SetRealPortion(Value); });
}

bool TKelComplexEdit::setImaginaryPart(double Value) {
  return SetRefusingRaise([&] { SetImaginaryPortion(Value); });
}

} // namespace kel
