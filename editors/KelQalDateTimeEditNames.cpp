// TKelMonthEdit and TKelDOWEdit: a month or a day of the week as number or name,
// on their one base TKelNameOrNumberEdit.

#include "editors/KelQalDateTimeEditNames.h"

#include "calendar/KelQalDateTime.h"
#include "common/KelQalSetters.h"
#include "editors/KelQalNumEditRules.h"
#include "editors/KelQalNumEditSupport_p.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelExceptions.h"

namespace kel {

// ---- TKelNameOrNumberEdit ---------------------------------------------------------

TKelNameOrNumberEdit::TKelNameOrNumberEdit(QWidget *parent) : TKelBaseEdit(parent) {
  // A width of 46 with the height left as it is.
  fDataType = btDate;
  resize(46, height());
}

// Both bounds are the starting value, so with bounds validation on, only that value passes until a
// descendant or user sets wider bounds. TakeValue runs before the bounds are read because
// NameValue returns the field it fills.
void TKelNameOrNumberEdit::StartWith(uint16_t Value) {
  TakeValue(Value);
  fBoundLower = fBoundUpper = NameValue();
  DoDisplay();
}

void TKelNameOrNumberEdit::SetNameValue(uint16_t Value) {
  // The value on show, unless the text names nothing: the new value replaces it
  // either way.
  try {
    ConvertText();
  } catch (const Exception &) {
  }
  // A null editor takes any value, even 0 or the value it already holds; a non-null one ignores a
  // repeat. When the text failed to read, the comparison uses the value the last good read left.
  if (Value == NameValue() && !fNull) return;
  TakeValue(Value);
  ValueSetByCode();
  ShowNewValue(this);
}

void TKelNameOrNumberEdit::DoDisplay() {
  // A null editor shows the base's null text; the stored names are not used.
  if (fNull) return TKelBaseEdit::DoDisplay();
  // The text on show is read first, so the name shown is that of what was typed, not an older
  // stored value.
  CatchUpWithTyping(ControlText(), [this] { ConvertText(); });
  ShowValueText(this, ShownName());
}

void TKelNameOrNumberEdit::ConvertText() {
  // An empty text stores 0 and its names. Any other text goes to ReadValue, which always reports
  // success; a text it cannot read ends in an exception from ReadValue, not a false result.
  ConvertValueText(
      fNull, ControlText(), [this] { TakeValue(0); },
      [this](const QString &Text) {
        TakeValue(ReadValue(Text));
        return true;
      });
}

void TKelNameOrNumberEdit::ValidateBounds() {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(NameValue(), fBoundLower, fBoundUpper);
  // The lower bound is reported only for a value below it; every other outcome, in bounds
  // included, reports the upper. With bounds 3 to 6, a value of 2 reports "3" and a value of 8
  // reports "6".
  const uint16_t bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  ReportBounds(fBoundsValidationtype, IntToText(bound));
}

// ---- TKelMonthEdit ----------------------------------------------------------------

TKelMonthEdit::TKelMonthEdit(QWidget *parent, TKelMonthFormatType Format)
    : TKelNameOrNumberEdit(parent), fMonthFormat(Format) {
  // fMonthFormat is set in the initializer list, so the first display is already in that format.
  StartWith(ThisMonth());
}

void TKelMonthEdit::TakeValue(uint16_t Value) {
  fMonth = Value;
  // Both names are worked out on every store, so the name getters need no lookup of their own.
  fMonthShort = MonthNameOf(Value, false, TextFormat());
  fMonthLong = MonthNameOf(Value, true, TextFormat());
}

uint16_t TKelMonthEdit::ReadValue(const QString &Text) { return ReadMonthText(Text, TextFormat()); }

QString TKelMonthEdit::ShownName() const {
  return NameShownText(fMonthFormat, fMonth, fMonthShort, fMonthLong, BlankWhenZero(),
                       TextFormat());
}

uint16_t TKelMonthEdit::Month() {
  ConvertText();
  return fMonth;
}

void TKelMonthEdit::SetMonth(uint16_t Value) {
  // 0 passes and means nothing; 13 or more leaves the editor as it is.
  if (Value <= 12) SetNameValue(Value);
}

QString TKelMonthEdit::MonthShort() {
  ConvertText();
  return fMonthShort;
}

void TKelMonthEdit::SetMonthShort(const QString &Value) {
  SetMonth(uint16_t(MonthFromText(Value)));
}

QString TKelMonthEdit::MonthLong() {
  ConvertText();
  return fMonthLong;
}

void TKelMonthEdit::SetMonthLong(const QString &Value) { SetMonth(uint16_t(MonthFromText(Value))); }

void TKelMonthEdit::SetMonthFormat(TKelMonthFormatType Value) {
  if (SetIfChanged(fMonthFormat, Value)) DoDisplay();
}

void TKelMonthEdit::Today() { SetMonth(ThisMonth()); }

// ---- TKelDOWEdit ------------------------------------------------------------------

TKelDOWEdit::TKelDOWEdit(QWidget *parent, TKelDOWFormatType Format)
    : TKelNameOrNumberEdit(parent), FDOWFormat(Format) {
  StartWith(uint16_t(ThisDOW()));
}

void TKelDOWEdit::TakeValue(uint16_t Value) {
  FDOW = uint8_t(Value);
  FDOWShort = DOWNameOf(Value, FISO8601, false, TextFormat());
  FDOWLong = DOWNameOf(Value, FISO8601, true, TextFormat());
}

uint16_t TKelDOWEdit::ReadValue(const QString &Text) {
  try {
    // The DOW numbering goes with the text, so "sun" reads as 1, or as 7 in ISO numbering.
    return ReadDOWText(Text, FISO8601, TextFormat());
  } catch (const Exception &) {
    // Leaving the field keeps the focus on the name of no day.
    if (fCheckforErrors && !OnConvertError()) RefocusLater();
    // Rethrown so ConvertText and the getters raise; SetNameValue catches it and still stores the
    // new value.
    throw;
  }
}

QString TKelDOWEdit::ShownName() const {
  return NameShownText(FDOWFormat, FDOW, FDOWShort, FDOWLong, BlankWhenZero(), TextFormat());
}

uint8_t TKelDOWEdit::DOWOfName(const QString &Value) const {
  // A blank name is 0, nothing, without a lookup.
  if (TrimBlanks(Value).isEmpty()) return 0;
  const int dow = DOWFromText(Value);
  // DOWFromText gives the runtime numbering, 1 = Sunday. In ISO numbering it is converted, so
  // "sun" gives 7.
  return uint8_t(FISO8601 ? DOWToISO(dow) : dow);
}

uint8_t TKelDOWEdit::DOW() {
  ConvertText();
  return FDOW;
}

void TKelDOWEdit::SetDOW(uint8_t Value) {
  // 0 to 7 pass; a higher value is ignored.
  if (Value <= 7) SetNameValue(Value);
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

// Today's day is taken in the numbering that is in force.
void TKelDOWEdit::Today() { SetDOW(uint8_t(FISO8601 ? ThisISODOW() : ThisDOW())); }

} // namespace kel
