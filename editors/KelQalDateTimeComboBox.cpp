/*
 * Month and weekday lists share one numbered base: it keeps the value in fValue until the items
 * are loaded, then reads it from the item index, so item i stands for i + 1. Change and DoExit
 * reconcile typed text with that value, and every value change ends in NotifyValue. The subclasses
 * give only the names, taken from the list's locale, and the format, and call Reformat when either
 * changes. The time zone list holds its own copy of a zone array read once per process. It tracks
 * the choice in fCurrItem, and ShowSelection brings the list index and the shown text into line
 * with it.
 */
#include "editors/KelQalDateTimeComboBox.h"

#include "calendar/KelQalDateTime.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelFormatSettings.h"
#include "platform/ui/KelMessages.h"

#include <QEvent>

namespace kel {

namespace {

// True only for a non-empty run of the digits 0 to 9, so an empty text never reaches TextToInt in
// DoExit.
bool AllDigits(const QString &S) {
  if (S.isEmpty()) return false;
  for (QChar c : S)
    if (c < u'0' || c > u'9') return false;
  return true;
}

} // namespace

TKelNumberedComboBox::TKelNumberedComboBox(int Count, uint16_t Value, QWidget *parent)
    : TKelCustomComboBox(parent), fCount(Count), fValue(Value) {
  // The drop-down is as tall as the list, so every item shows without scrolling.
  SetDropDownCount(Count);
}

uint16_t TKelNumberedComboBox::Value() const {
  // Before loading, the value given is returned unchanged; after, index 0 reads 1 and index -1 (no
  // item) reads 0.
  if (!fLoaded) return fValue;
  const int index = ItemIndex();
  return index >= 0 && index < fCount ? uint16_t(index + 1) : 0;
}

void TKelNumberedComboBox::SetValue(uint16_t Value) {
  // Compared with Value(), which after loading reads the index rather than fValue.
  if (Value == this->Value()) return;
  // A value above fCount leaves the choice as it was, yet the text is still shown again and the
  // value still notified.
  if (Value <= fCount) {
    fValue = Value;
    if (fLoaded) {
      // Value 0 gives index -1, no item chosen; fOldItemIndex is kept in step with the index set
      // here.
      SetIndexQuietly(Value - 1);
      fOldItemIndex = ItemIndex();
    }
  }
  ShowText();
  NotifyValue();
}

QString TKelNumberedComboBox::NameOf(uint16_t Value, bool Long) const {
  // Zero and anything above fCount get empty text.
  if (Value < 1 || Value > fCount) return {};
  return Long ? LongName(Value) : ShortName(Value);
}

QString TKelNumberedComboBox::ItemText(int Value) const {
  // Month 3 shows as "3" in format 0, its short name in format 1 and its long name in any other
  // format; value 0 shows empty in each.
  switch (Format()) {
  case 0: return Value ? IntToText(Value) : QString();
  case 1: return NameOf(Value, false);
  default: return NameOf(Value, true);
  }
}

// Uses fValue, not the index, so it also works before the items exist.
void TKelNumberedComboBox::ShowText() { SetText(ItemText(fValue)); }

void TKelNumberedComboBox::LoadItems() {
  QStringList items;
  for (int v = 1; v <= fCount; ++v)
    items << ItemText(v);
  SetItems(items);
  // Value 0 gives index -1, so nothing is chosen after loading.
  SetIndexQuietly(fValue - 1);
  ShowText();
}

void TKelNumberedComboBox::Reformat() {
  if (fLoaded) {
    LoadItems();
    fOldItemIndex = ItemIndex();
  } else {
    ShowText();
  }
}

void TKelNumberedComboBox::changeEvent(QEvent *event) {
  TKelCustomComboBox::changeEvent(event);
  // Skipped while loading; the rebuild goes through CallGuarded.
  if (event->type() == QEvent::LocaleChange && !IsLoading())
    CallGuarded([this] { Reformat(); }, this);
}

void TKelNumberedComboBox::Change() {
  TKelCustomComboBox::Change();
  // A text being typed that names no item yet keeps the last value: leaving the
  // list decides it.
  const int index = ItemIndex();
  // An empty text with no item reads index -1, which sets fValue to 0.
  if (index >= 0 || Text().isEmpty()) fValue = uint16_t(index + 1);
  NotifyValue();
}

void TKelNumberedComboBox::DoExit() {
  const QString text = Text().trimmed();
  // Leading zeros aside, more than two digits name no month or day (and could
  // overflow the conversion).
  qsizetype zeros = 0;
  // The loop stops before the last character, so "000" keeps one digit: zeros is 2 and 1 digit is
  // left.
  while (zeros < text.size() - 1 && text[zeros] == u'0')
    ++zeros;
  // "007" reads 7 and "0012" reads 12; "123" has three digits after the zeros and reads 0, as does
  // any text with a non-digit.
  const int number = AllDigits(text) && text.size() - zeros <= 2 ? TextToInt(text) : 0;
  // In the month list, "13" is beyond fCount, so it is not taken.
  if (number >= 1 && number <= fCount)
    SetValue(uint16_t(number));
  else if (!text.isEmpty() && ItemIndex() < 0)
    // Text that names nothing goes; the value it did not replace shows again.
    ShowText();
  TKelCustomComboBox::DoExit();
  NotifyValue();
  // Sent only when leaving with a value from 1 to Count().
  if (Value()) Q_EMIT editingFinished();
}

// --- months

TKelMonthComboBox::TKelMonthComboBox(QWidget *parent)
    : TKelNumberedComboBox(12, ThisMonth(), parent) {
  // Called here rather than in the base constructor, because Format and the names are virtual and
  // resolve to this class only once it exists.
  ShowText();
}

QString TKelMonthComboBox::ShortName(int Value) const {
  // The value is the index into the names, so it runs from 1 to 12 here.
  return LocaleFormat().Settings().ShortMonthNames[Value];
}

QString TKelMonthComboBox::LongName(int Value) const {
  return LocaleFormat().Settings().LongMonthNames[Value];
}

void TKelMonthComboBox::SetMonthShort(const QString &Value) {
  // Both setters parse with MonthFromText, so either setter takes a short or a long name.
  SetMonth(MonthFromText(Value, LocaleFormat()));
}
void TKelMonthComboBox::SetMonthLong(const QString &Value) {
  SetMonth(MonthFromText(Value, LocaleFormat()));
}

void TKelMonthComboBox::SetMonthFormat(TKelMonthFormatType Value) {
  if (fMonthFormat == Value) return;
  fMonthFormat = Value;
  Reformat();
}

void TKelMonthComboBox::Today() { SetMonth(ThisMonth()); }

// --- days of the week

TKelDOWComboBox::TKelDOWComboBox(QWidget *parent)
    : TKelNumberedComboBox(7, uint16_t(ThisDOW()), parent) {
  ShowText();
}

QString TKelDOWComboBox::ShortName(int Value) const {
  // In ISO numbering the value is first mapped through ISOToDOW into the numbering the names are
  // stored in.
  return LocaleFormat().Settings().ShortDayNames[fISO8601 ? ISOToDOW(Value) : Value];
}

QString TKelDOWComboBox::LongName(int Value) const {
  return LocaleFormat().Settings().LongDayNames[fISO8601 ? ISOToDOW(Value) : Value];
}

void TKelDOWComboBox::SetFromName(const QString &Value) {
  const int dow = DOWFromText(Value, LocaleFormat());
  // A name that matches nothing gives 0, which is passed on unmapped, so no day is chosen.
  SetDOW(uint16_t(dow && fISO8601 ? DOWToISO(dow) : dow));
}

void TKelDOWComboBox::SetDOWShort(const QString &Value) { SetFromName(Value); }
void TKelDOWComboBox::SetDOWLong(const QString &Value) { SetFromName(Value); }

void TKelDOWComboBox::SetDOWFormat(TKelDOWFormatType Value) {
  if (fDOWFormat == Value) return;
  fDOWFormat = Value;
  Reformat();
}

void TKelDOWComboBox::SetISO8601(bool Value) {
  if (fISO8601 == Value) return;
  fISO8601 = Value;
  // The stored number is kept, so the same position stays chosen while its name changes.
  Reformat();
}

void TKelDOWComboBox::Today() { SetDOW(uint16_t(fISO8601 ? ThisISODOW() : ThisDOW())); }

// --- time zones

namespace {

// Reading every zone costs far more than making a list: the zones are read once per
// process and every list shares them until it changes its own copy.
const TKelTimeZoneArray &SystemTimeZones() {
  // A function-local static is built once, on first use, and C++ makes that first build
  // thread-safe.
  static const TKelTimeZoneArray zones = [] {
    TKelTimeZoneArray z;
    LoadTimeZones(z);
    return z;
  }();
  return zones;
}

} // namespace

TKelTZComboBox::TKelTZComboBox(QWidget *parent)
    : TKelCustomComboBox(parent), fTZArray(SystemTimeZones()) {
  resize(200, height());
}

const TKelTimeZoneInfo &TKelTZComboBox::Zone() const {
  // With no valid choice a default record is returned, so callers always get a reference they can
  // read.
  static const TKelTimeZoneInfo none;
  return fCurrItem >= 0 && fCurrItem < fTZArray.size() ? fTZArray[fCurrItem] : none;
}

void TKelTZComboBox::LoadItems() {
  QStringList names;
  TimeZoneDisplayNames(fTZArray, names);
  SetItems(names);
  ShowSelection();
}

void TKelTZComboBox::ShowSelection() {
  if (fLoaded) {
    SetIndexQuietly(fCurrItem);
    fOldItemIndex = ItemIndex();
  }
  // An index past the array still gives empty text, through the default record of Zone().
  SetText(fCurrItem >= 0 ? Zone().DisplayName : QString());
}

void TKelTZComboBox::Change() {
  TKelCustomComboBox::Change();
  // The user's pick becomes the choice; -1 when no item matches the text.
  fCurrItem = ItemIndex();
}

void TKelTZComboBox::Choose(int Index) {
  fCurrItem = Index;
  ShowSelection();
}

void TKelTZComboBox::SetDisplayName(const QString &Value) {
  Choose(IndexOfTimeZoneDisplay(fTZArray, Value));
}
void TKelTZComboBox::SetKeyName(const QString &Value) {
  Choose(IndexOfTimeZoneKey(fTZArray, Value));
}
void TKelTZComboBox::SetStandardName(const QString &Value) {
  Choose(IndexOfTimeZoneStd(fTZArray, Value));
}
void TKelTZComboBox::SetDaylightName(const QString &Value) {
  Choose(IndexOfTimeZoneDlt(fTZArray, Value));
}

void TKelTZComboBox::SetUseLocal(bool Value) {
  if (fUseLocal == Value) return;
  fUseLocal = Value;
  // Switching it off keeps whatever zone is chosen.
  if (Value) fCurrItem = LocalTimeZoneIndex(fTZArray);
  ShowSelection();
}

void TKelTZComboBox::SetGMTStr(const QString &Value) {
  if (fGMTStr == Value) return;
  fGMTStr = Value;
  // The copy is refreshed from the shared zones each time, so replacements never build on one
  // another and "GMT" brings back the system names.
  fTZArray = SystemTimeZones();
  if (Value != QStringLiteral("GMT"))
    for (TKelTimeZoneInfo &zone : fTZArray) {
      const qsizetype at = zone.DisplayName.indexOf(QStringLiteral("GMT"));
      // Only the first "GMT" in each name is replaced; with "UTC", "GMT+01:00" becomes
      // "UTC+01:00".
      if (at >= 0) zone.DisplayName.replace(at, 3, Value);
    }
  // A choice past the array's end becomes no choice.
  if (fCurrItem >= fTZArray.size()) fCurrItem = -1;
  if (fLoaded) LoadItems();
  ShowSelection();
}

QString TKelTZComboBox::BIAS() const { return fCurrItem >= 0 ? IntToText(Zone().Bias) : QString(); }
QString TKelTZComboBox::StandardBIAS() const {
  return fCurrItem >= 0 ? IntToText(Zone().StandardBias) : QString();
}
QString TKelTZComboBox::DaylightBIAS() const {
  return fCurrItem >= 0 ? IntToText(Zone().DaylightBias) : QString();
}

QString TKelTZComboBox::TransitionOf(const TSystemTime &T) const {
  if (fCurrItem < 0) return {};
  // Empty text without a choice; "N/A" for a zone without daylight time.
  return Zone().UseDaylightTime ? TransitionText(T) : QStringLiteral("N/A");
}
QString TKelTZComboBox::StandardDate() const { return TransitionOf(Zone().StandardDate); }
QString TKelTZComboBox::DaylightDate() const { return TransitionOf(Zone().DaylightDate); }

} // namespace kel
