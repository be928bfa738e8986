/*
 * Implements the calendar links. The settings structs copy their bounds and formats into each
 * editor, with year bounds clamped to 16 bits. The date-time link copies its stored date and time
 * into the editor when placed, and fKeepsOrigValue tracks whether the row should go on showing an
 * unreadable start text. The spin links rebuild their editor from the start text after the base
 * restore.
 */
#include "inspectorlinks/KelInspLinks_Dates.h"

#include "calendar/KelQalDateTime.h"
#include "platform/KelExceptions.h"
#include "platform/ui/KelMessages.h"

#include <algorithm>

namespace kel {

// Clamps into the editors' 16-bit range: -5 gives 0, 70000 gives 65535, 2024 stays 2024.
uint16_t EditorBound(int32_t Value) { return uint16_t(std::clamp<int32_t>(Value, 0, 0xFFFF)); }

void TKelInspYearSettings::CopyTo(TKelYearEdit &Edit) const {
  Edit.SetBoundLowerYear(EditorBound(fBoundLowerYear));
  Edit.SetBoundUpperYear(EditorBound(fBoundUpperYear));
  Edit.SetBoundsEnabled(fBoundsEnabled);
}

void TKelInspDateSettings::CopyTo(TKelDateEdit &Edit) const {
  Edit.SetBoundLowerYear(EditorBound(fBoundLowerYear));
  Edit.SetBoundUpperYear(EditorBound(fBoundUpperYear));
  Edit.SetBoundLower(fBoundLower);
  Edit.SetBoundUpper(fBoundUpper);
  Edit.SetBoundsEnabled(fBoundsEnabled);
  Edit.SetBoundsYearEnable(fBoundsYearEnable);
  Edit.SetFormatType(fFormatDateType);
  Edit.SetFormat(fFormatDate);
}

void TKelInspTimeSettings::CopyTo(TKelTimeEdit &Edit) const {
  Edit.SetBoundLower(fBoundLower);
  Edit.SetBoundUpper(fBoundUpper);
  Edit.SetBoundsEnabled(fBoundsEnabled);
  Edit.SetFormatType(fFormatTimeType);
  Edit.SetFormat(fFormatTime);
}

// ---- TKelInspDateTimeEditLink

TKelInspDateTimeEditLink::TKelInspDateTimeEditLink(QObject *AOwner)
    : TKelInspCompositeLink(AOwner) {
  // These fields are copied into the editor each time SetProperties places it.
  DayCountToYMD(TodayDate(), fYear, fMonth, fDay);
  DecodeTimeStrict(kel::Time(), fHour, fMinute, fSecond, fMillisecond);
}

void TKelInspDateTimeEditLink::EditorCreated(TKelDateTimeEdit *Editor) {
  // A value the user enters ends what the row kept.
  Editor->SetOnNullChange([this](QObject *) {
    // Fires only while an editor exists and now holds a value; going back to null leaves the flag
    // as it was.
    if (fEdit && !Edit()->Null()) fKeepsOrigValue = false;
  });
}

void TKelInspDateTimeEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspCompositeLink::SetProperties(R, Item);
  PlaceEditor(R, Item, eipInset, [this] {
    // Width 0: the editor takes the width of its parts.
    Edit()->resize(0, Edit()->height());
    Edit()->SetFormatDateType(fFormatDateType);
    Edit()->SetFormatTimeType(fFormatTimeType);
    Edit()->SetFormatDate(fFormatDate);
    Edit()->SetFormatTime(fFormatTime);
    // Day 1 first, so that no date on the way is impossible.
    Edit()->SetDay(1);
    Edit()->SetMonth(fMonth);
    Edit()->SetYear(fYear);
    Edit()->SetHour(fHour);
    Edit()->SetMinute(fMinute);
    Edit()->SetSecond(fSecond);
    Edit()->SetMillisecond(fMillisecond);
    // The stored day goes in last, once month and year are the target ones, so a day such as 29 is
    // checked against fMonth and fYear, not the editor's earlier date.
    Edit()->SetDay(fDay);
  });
}

bool TKelInspDateTimeEditLink::LoadText(const QString &Text, bool Report) {
  try {
    Edit()->SetAsDateTime(StrToDateTime(Text));
    return true;
  } catch (const EConvertError &) {
    // Nulls the editor before rethrowing, so a reported failure still leaves it null.
    Edit()->SetNull(true);
    if (Report) throw;
    return false;
  }
}

void TKelInspDateTimeEditLink::ReadRowText(const QString &Text) {
  fKeepsOrigValue = false;
  // An empty or blank text shows now and clears the flag.
  if (Text.trimmed().isEmpty()) return Edit()->SetAsDateTime(kel::Now());
  // Set before LoadText: when it throws, the flag stays true and the row keeps its text; only
  // success clears it.
  fKeepsOrigValue = true;
  if (LoadText(Text, true)) fKeepsOrigValue = false;
}

QString TKelInspDateTimeEditLink::RowText() const {
  // The start text comes back only while the flag holds and the user has entered nothing.
  return fKeepsOrigValue && Edit()->Null() ? fOrigValue : Edit()->DateTimeStr();
}

void TKelInspDateTimeEditLink::SetOriginalValue() {
  TKelInspCompositeLink::SetOriginalValue();
  if (!fEdit) return;
  // A readable text loads and leaves fKeepsOrigValue as it was.
  if (fOrigValue.trimmed().isEmpty() || !LoadText(fOrigValue, false)) {
    Edit()->SetNull(true);
    fKeepsOrigValue = true;
  }
}

// ---- the calendar spin links

void TKelInspYearSpinEditLink::CopySettings() {
  // Clamped like EditorBound: a negative cut-off gives 0.
  Edit()->SetYearCutOff(uint16_t(std::clamp(fYearCutOff, 0, 65535)));
}

// A start text that reads as no number keeps showing as it was.
void TKelInspYearSpinEditLink::SetOriginalValue() {
  TKelInspBaseSpinEditLink::SetOriginalValue();
  if (!fEdit) return;
  // Only a truly empty text gives this year; " " fails toInt, so the editor is left as the base
  // restore set it.
  if (fOrigValue.isEmpty()) return Edit()->SetYear(ThisYear());
  bool ok = false;
  const int year = fOrigValue.trimmed().toInt(&ok);
  // " 1999 " gives 1999; "-3" or "abc" leave the editor unchanged.
  if (ok && year >= 0 && year <= 65535) Edit()->SetYear(uint16_t(year));
}

// The editor reads the short name itself; no check happens here.
void TKelInspMonthSpinEditLink::ReadRowText(const QString &Text) {
  if (Text.isEmpty())
    Edit()->SetMonth(ThisMonth());
  else
    Edit()->SetMonthShort(Text);
}

// Not the spin pattern's restore, which would put the start text back as text.
void TKelInspMonthSpinEditLink::SetOriginalValue() {
  TKelStartNInspectorLink::SetOriginalValue();
  if (fEdit) ReadRowText(fOrigValue);
}

void TKelInspDOWSpinEditLink::ReadRowText(const QString &Text) {
  if (Text.isEmpty())
    Edit()->SetDOW(uint8_t(ThisDOW()));
  else
    Edit()->SetDOWShort(Text);
}

// Not the spin pattern's restore, which would put the start text back as text.
void TKelInspDOWSpinEditLink::SetOriginalValue() {
  TKelStartNInspectorLink::SetOriginalValue();
  // Unlike the month link, an empty start text leaves the editor as the base restore set it rather
  // than moving it to today.
  if (fEdit && !fOrigValue.isEmpty()) ReadRowText(fOrigValue);
}

} // namespace kel
