#include "inspectorlinks/KelInspLinks_Dates.h"

#include "calendar/KelQalDateTime.h"
#include "platform/KelExceptions.h"
#include "platform/ui/KelMessages.h"

#include <algorithm>

namespace kel {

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
  DayCountToYMD(TodayDate(), fYear, fMonth, fDay);
  DecodeTimeStrict(kel::Time(), fHour, fMinute, fSecond, fMillisecond);
}

void TKelInspDateTimeEditLink::EditorCreated(TKelDateTimeEdit *Edit) {
  // A value the user enters ends what the row kept.
  Edit->SetOnNullChange([this](QObject *) {
    if (fEdit && !fEdit->Null()) fKeepsOrigValue = false;
  });
}

void TKelInspDateTimeEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspCompositeLink::SetProperties(R, Item);
  PlaceEditor(R, Item, eipInset);
  if (!fEdit) return;
  // Width 0: the editor takes the width of its parts.
  fEdit->resize(0, fEdit->height());
  fEdit->SetFormatDateType(fFormatDateType);
  fEdit->SetFormatTimeType(fFormatTimeType);
  fEdit->SetFormatDate(fFormatDate);
  fEdit->SetFormatTime(fFormatTime);
  // Day 1 first, so that no date on the way is impossible.
  fEdit->SetDay(1);
  fEdit->SetMonth(fMonth);
  fEdit->SetYear(fYear);
  fEdit->SetHour(fHour);
  fEdit->SetMinute(fMinute);
  fEdit->SetSecond(fSecond);
  fEdit->SetMillisecond(fMillisecond);
  fEdit->SetDay(fDay);
  ApplyUISettings();
}

bool TKelInspDateTimeEditLink::LoadText(const QString &Text, bool Report) {
  try {
    fEdit->SetAsDateTime(StrToDateTime(Text));
    return true;
  } catch (const EConvertError &) {
    fEdit->SetNull(true);
    if (Report) throw;
    return false;
  }
}

void TKelInspDateTimeEditLink::ReadRowText(const QString &Text) {
  fKeepsOrigValue = false;
  if (Text.trimmed().isEmpty()) return fEdit->SetAsDateTime(kel::Now());
  fKeepsOrigValue = true;
  if (LoadText(Text, true)) fKeepsOrigValue = false;
}

QString TKelInspDateTimeEditLink::RowText() const {
  return fKeepsOrigValue && fEdit->Null() ? fOrigValue : fEdit->DateTimeStr();
}

void TKelInspDateTimeEditLink::SetOriginalValue() {
  TKelInspCompositeLink::SetOriginalValue();
  if (!fEdit) return;
  if (fOrigValue.trimmed().isEmpty() || !LoadText(fOrigValue, false)) {
    fEdit->SetNull(true);
    fKeepsOrigValue = true;
  }
}

// ---- the calendar spin links

void TKelInspYearSpinEditLink::CopySettings(TKelBaseSpinEdit *) {
  Edit()->SetYearCutOff(uint16_t(std::clamp(fYearCutOff, 0, 65535)));
}

// A start text that reads as no number keeps showing as it was.
void TKelInspYearSpinEditLink::SetOriginalValue() {
  TKelInspBaseSpinEditLink::SetOriginalValue();
  if (!fEdit) return;
  if (fOrigValue.isEmpty()) return Edit()->SetYear(ThisYear());
  bool ok = false;
  const int year = fOrigValue.trimmed().toInt(&ok);
  if (ok && year >= 0 && year <= 65535) Edit()->SetYear(uint16_t(year));
}

void TKelInspMonthSpinEditLink::ReadRowText(const QString &Text) {
  if (Text.isEmpty())
    fEdit->SetMonth(ThisMonth());
  else
    fEdit->SetMonthShort(Text);
}

void TKelInspMonthSpinEditLink::SetOriginalValue() {
  TKelInspCompositeLink::SetOriginalValue();
  if (fEdit) ReadRowText(fOrigValue);
}

void TKelInspDOWSpinEditLink::ReadRowText(const QString &Text) {
  if (Text.isEmpty())
    fEdit->SetDOW(uint8_t(ThisDOW()));
  else
    fEdit->SetDOWShort(Text);
}

void TKelInspDOWSpinEditLink::SetOriginalValue() {
  TKelInspCompositeLink::SetOriginalValue();
  if (fEdit && !fOrigValue.isEmpty()) ReadRowText(fOrigValue);
}

} // namespace kel
