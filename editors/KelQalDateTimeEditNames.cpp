// TKelMonthEdit and TKelDOWEdit: a month or a day of the week as number or name.

#include "editors/KelQalDateTimeEditNames.h"

#include "calendar/KelQalDateTime.h"
#include "common/KelQalSetters.h"
#include "editors/KelQalNumEditRules.h"
#include "editors/KelQalNumEditSupport.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"

namespace kel {

// ---- TKelMonthEdit ----------------------------------------------------------------

TKelMonthEdit::TKelMonthEdit(QWidget *parent) : TKelBaseEdit(parent) {
  fDataType = btDate;
  resize(46, height());
  TakeMonth(ThisMonth());
  fBoundLower = fBoundUpper = fMonth;
  DoDisplay();
}

void TKelMonthEdit::TakeMonth(uint16_t Value) {
  fMonth = Value;
  fMonthShort = MonthNameOf(Value, false);
  fMonthLong = MonthNameOf(Value, true);
}

uint16_t TKelMonthEdit::Month() {
  ConvertText();
  return fMonth;
}

void TKelMonthEdit::SetMonth(uint16_t Value) {
  if (Value > 12) return;
  ConvertText();
  if (Value == fMonth && !fNull) return;
  TakeMonth(Value);
  ValueSetByCode();
  ShowNewValue(this);
}

QString TKelMonthEdit::MonthShort() {
  ConvertText();
  return fMonthShort;
}

void TKelMonthEdit::SetMonthShort(const QString &Value) { SetMonth(uint16_t(MonthFromText(Value))); }

QString TKelMonthEdit::MonthLong() {
  ConvertText();
  return fMonthLong;
}

void TKelMonthEdit::SetMonthLong(const QString &Value) { SetMonth(uint16_t(MonthFromText(Value))); }

void TKelMonthEdit::SetMonthFormat(TKelMonthFormatType Value) {
  if (SetIfChanged(fMonthFormat, Value)) DoDisplay();
}

void TKelMonthEdit::Today() { SetMonth(ThisMonth()); }

void TKelMonthEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  CatchUpWithTyping(ControlText(), [this] { ConvertText(); });
  ShowValueText(this, NameShownText(fMonthFormat, fMonth, fMonthShort, fMonthLong, BlankWhenZero()));
}

void TKelMonthEdit::ConvertText() {
  ConvertValueText(
      fNull, ControlText(), [this] { TakeMonth(0); },
      [this](const QString &Text) {
        TakeMonth(ReadMonthText(Text));
        return true;
      });
}

void TKelMonthEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(fMonth, fBoundLower, fBoundUpper);
  const uint16_t bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  ReportBounds(fBoundsValidationtype, IntToText(bound));
}

// ---- TKelDOWEdit ------------------------------------------------------------------

TKelDOWEdit::TKelDOWEdit(QWidget *parent) : TKelBaseEdit(parent) {
  fDataType = btDate;
  resize(46, height());
  TakeDOW(uint8_t(ThisDOW()));
  fBoundLower = fBoundUpper = FDOW;
  DoDisplay();
}

void TKelDOWEdit::TakeDOW(uint8_t Value) {
  FDOW = Value;
  FDOWShort = DOWNameOf(Value, FISO8601, false);
  FDOWLong = DOWNameOf(Value, FISO8601, true);
}

uint8_t TKelDOWEdit::DOWOfName(const QString &Value) const {
  if (TrimBlanks(Value).isEmpty()) return 0;
  const int dow = DOWFromText(Value);
  return uint8_t(FISO8601 ? DOWToISO(dow) : dow);
}

uint8_t TKelDOWEdit::DOW() {
  ConvertText();
  return FDOW;
}

void TKelDOWEdit::SetDOW(uint8_t Value) {
  if (Value > 7) return;
  // The day on show, unless the text is a name of no day: the new value replaces
  // it either way.
  try {
    ConvertText();
  } catch (const Exception &) {
  }
  if (Value == FDOW && !fNull) return;
  TakeDOW(Value);
  ValueSetByCode();
  ShowNewValue(this);
}

QString TKelDOWEdit::DOWShort() {
  ConvertText();
  return FDOWShort;
}

void TKelDOWEdit::SetDOWShort(const QString &Value) { SetDOW(DOWOfName(Value)); }

QString TKelDOWEdit::DOWLong() {
  ConvertText();
  return FDOWLong;
}

void TKelDOWEdit::SetDOWLong(const QString &Value) { SetDOW(DOWOfName(Value)); }

void TKelDOWEdit::SetDOWFormat(TKelDOWFormatType Value) {
  if (SetIfChanged(FDOWFormat, Value)) DoDisplay();
}

void TKelDOWEdit::SetISO8601(bool Value) {
  if (!SetIfChanged(FISO8601, Value)) return;
  // Read again: a number keeps its value, a name its day.
  ValueSetByCode();
  ConvertText();
  DoDisplay();
}

void TKelDOWEdit::Today() { SetDOW(uint8_t(FISO8601 ? ThisISODOW() : ThisDOW())); }

void TKelDOWEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  CatchUpWithTyping(ControlText(), [this] { ConvertText(); });
  ShowValueText(this, NameShownText(FDOWFormat, FDOW, FDOWShort, FDOWLong, BlankWhenZero()));
}

void TKelDOWEdit::ConvertText() {
  ConvertValueText(
      fNull, ControlText(), [this] { TakeDOW(0); },
      [this](const QString &Text) {
        try {
          TakeDOW(ReadDOWText(Text, FISO8601));
        } catch (const Exception &) {
          // Leaving the field keeps the focus on the name of no day.
          if (fCheckforErrors && !OnConvertError()) RefocusLater();
          throw;
        }
        return true;
      });
}

void TKelDOWEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(uint16_t(FDOW), fBoundLower, fBoundUpper);
  const uint16_t bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  ReportBounds(fBoundsValidationtype, IntToText(bound));
}

} // namespace kel
