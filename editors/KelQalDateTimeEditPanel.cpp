/*
 * Joins a date editor and a time editor, placed side by side, into one editor of a date and time.
 * The value is the date part's day plus the time part's time of day. Setting a whole moment splits
 * it into those two and writes each part. Day and larger arithmetic goes straight to the date
 * part. Hour, minute and second arithmetic goes through the whole moment, so it carries into the
 * next day. fUpdating stops the parts' null changes from echoing back while the panel sets them.
 * The panel's width is always date width plus gap plus time width, and both parts take the panel's
 * height.
 */
#include "editors/KelQalDateTimeEditPanel.h"

#include "calendar/KelQalDateTime.h"
#include "common/KelQalSetters.h"
#include "platform/KelFormatSettings.h"
#include "platform/ui/KelMessages.h"
#include "platform/KelTr.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include <cmath>

namespace kel {

namespace {

// 1 January 1601, where file times start.
constexpr TDateTime kFileTimeZero = -109205;
// The height the panel and its parts start with, before any layout.
constexpr int kPartHeight = 21;

} // namespace

// ---- TKelBaseDateTimeEdit ---------------------------------------------------------

TKelBaseDateTimeEdit::TKelBaseDateTimeEdit(QWidget *parent)
    : TKelTwoPartEdit(parent), DateEdit(new TKelDateEdit(this)), TimeEdit(new TKelTimeEdit(this)) {
  fAlignment = taLeftJustify;
  DateEdit->setGeometry(0, 0, fDateWidth, kPartHeight);
  // The time part starts after the date part and the gap: with a date width of 80 and a gap of 4,
  // it starts at 84.
  TimeEdit->setGeometry(fDateWidth + fGap, 0, fTimeWidth, kPartHeight);
  // What a screen reader calls the parts.
  DateEdit->setAccessibleName(TKelTr::tr("Date"));
  TimeEdit->setAccessibleName(TKelTr::tr("Time"));
  SetParts(DateEdit, TimeEdit);
  // Each part's exit is reported through the panel's own handler, with the panel as sender rather
  // than the part.
  DateEdit->SetOnExit([this](QObject *) {
    if (fOnDateExit) fOnDateExit(this);
  });
  TimeEdit->SetOnExit([this](QObject *) {
    if (fOnTimeExit) fOnTimeExit(this);
  });
  resize(fDateWidth + fGap + fTimeWidth, kPartHeight);
}

void TKelBaseDateTimeEdit::Loaded() {
  TKelTwoPartPanel::Loaded();
  // Widths read from a stored form take effect only here, once loading is done.
  LayoutParts();
}

// ---- value

TDateTime TKelBaseDateTimeEdit::AsDateTime() const {
  // Date() reads the date part's text, so a text that is no date raises here.
  return DateTimeOf(DateEdit->Date(), TimeEdit->AsTime());
}

void TKelBaseDateTimeEdit::TakeMoment(TDateTime Moment) {
  // The day is checked before anything changes; every time of day is one.
  const TDateTime day = std::trunc(Moment);
  uint16_t year, month, dayOfMonth;
  DayCountToYMD(day, year, month, dayOfMonth);
  SetNull(false);
  DateEdit->SetDate(day);
  TimeEdit->SetAsTime(TimeOfDay(Moment));
}

void TKelBaseDateTimeEdit::SetAsDateTime(TDateTime Value) {
  // Any moment at or before 1 January 1601 becomes exactly that moment, which the date part shows
  // as empty text.
  if (DateEdit->BlankWhenFileTimeIsZero() && !(Value > kFileTimeZero)) Value = kFileTimeZero;
  // A null panel takes any value; a non-null one ignores an equal value.
  if (Value == AsDateTime() && !fNull) return;
  TakeMoment(Value);
}

TFileTime TKelBaseDateTimeEdit::AsFileStamp() const { return DateToFileTime(AsDateTime()); }

void TKelBaseDateTimeEdit::SetAsFileStamp(TFileTime Value) {
  const TDateTime moment = FileTimeToDate(Value);
  if (moment == AsDateTime() && !fNull) return;
  TakeMoment(moment);
}

template <typename Set> void TKelBaseDateTimeEdit::SetPart(bool Differs, Set set) {
  // Differs is worked out by the caller before set runs, from getters that read the parts' text.
  if (!Differs && !fNull) return;
  {
    // Held while the part changes, so EditNullChange ignores that part's null notice. It is
    // released before SetNull, which then acts on the panel.
    TValueGuard updating(fUpdating, true);
    set();
  }
  SetNull(false);
}

void TKelBaseDateTimeEdit::SetYear(uint16_t Value) {
  SetPart(Value != Year(), [&] { DateEdit->SetYear(Value); });
}

void TKelBaseDateTimeEdit::SetMonth(uint16_t Value) {
  SetPart(Value != Month(), [&] { DateEdit->SetMonth(Value); });
}

void TKelBaseDateTimeEdit::SetDay(uint16_t Value) {
  SetPart(Value != Day(), [&] { DateEdit->SetDay(Value); });
}

void TKelBaseDateTimeEdit::SetHour(uint16_t Value) {
  SetPart(Value != Hour(), [&] { TimeEdit->SetHour(Value); });
}

void TKelBaseDateTimeEdit::SetMinute(uint16_t Value) {
  SetPart(Value != Minute(), [&] { TimeEdit->SetMinute(Value); });
}

void TKelBaseDateTimeEdit::SetSecond(uint16_t Value) {
  SetPart(Value != Second(), [&] { TimeEdit->SetSecond(Value); });
}

void TKelBaseDateTimeEdit::SetMillisecond(uint16_t Value) {
  SetPart(Value != Millisecond(), [&] { TimeEdit->SetMillisecond(Value); });
}

void TKelBaseDateTimeEdit::Now() {
  SetNull(false);
  DateEdit->Today();
  TimeEdit->Now();
}

// Goes through the whole moment, so 23:00 plus 3 hours gives 02:00 on the next day, unlike the
// time part alone, which wraps.
void TKelBaseDateTimeEdit::AddHours(Extended N) { SetAsDateTime(DateAddHours(N, AsDateTime())); }
void TKelBaseDateTimeEdit::AddMinutes(Extended N) {
  SetAsDateTime(DateAddMinutes(N, AsDateTime()));
}
void TKelBaseDateTimeEdit::AddSeconds(Extended N) {
  SetAsDateTime(DateAddSeconds(N, AsDateTime()));
}
void TKelBaseDateTimeEdit::SubtractHours(Extended N) {
  SetAsDateTime(DateSubtractHours(N, AsDateTime()));
}
void TKelBaseDateTimeEdit::SubtractMinutes(Extended N) {
  SetAsDateTime(DateSubtractMinutes(N, AsDateTime()));
}
void TKelBaseDateTimeEdit::SubtractSeconds(Extended N) {
  SetAsDateTime(DateSubtractSeconds(N, AsDateTime()));
}
// Only the date part changes; the time of day stays as it is.
void TKelBaseDateTimeEdit::AddDays(int32_t N) { DateEdit->AddDays(N); }
void TKelBaseDateTimeEdit::AddWeeks(int32_t N) { DateEdit->AddWeeks(N); }
void TKelBaseDateTimeEdit::AddMonths(int32_t N) { DateEdit->AddMonths(N); }
void TKelBaseDateTimeEdit::AddQuarters(int32_t N) { DateEdit->AddQuarters(N); }
void TKelBaseDateTimeEdit::AddSemesters(int32_t N) { DateEdit->AddSemesters(N); }
void TKelBaseDateTimeEdit::AddYears(int32_t N) { DateEdit->AddYears(N); }
void TKelBaseDateTimeEdit::SubtractDays(int32_t N) { DateEdit->SubtractDays(N); }
void TKelBaseDateTimeEdit::SubtractWeeks(int32_t N) { DateEdit->SubtractWeeks(N); }
void TKelBaseDateTimeEdit::SubtractMonths(int32_t N) { DateEdit->SubtractMonths(N); }
void TKelBaseDateTimeEdit::SubtractQuarters(int32_t N) { DateEdit->SubtractQuarters(N); }
void TKelBaseDateTimeEdit::SubtractSemesters(int32_t N) { DateEdit->SubtractSemesters(N); }
void TKelBaseDateTimeEdit::SubtractYears(int32_t N) { DateEdit->SubtractYears(N); }

QString TKelBaseDateTimeEdit::DateStr() const { return DateEdit->Text().trimmed(); }
QString TKelBaseDateTimeEdit::TimeStr() const { return TimeEdit->Text().trimmed(); }
QString TKelBaseDateTimeEdit::DateTimeStr() const {
  // The trim drops the joining space when a part is empty, so an empty time gives only the date.
  return (DateStr() + u' ' + TimeStr()).trimmed();
}

// ---- null state

void TKelBaseDateTimeEdit::EditNullChange(QObject *Sender) {
  if (fUpdating) return;
  const auto *part = qobject_cast<const TKelCustomEdit *>(Sender);
  // Only a part whose null state differs from the panel's changes the panel.
  if (!part || part->Null() == fNull) return;
  // Keeps the panel's own SetNull from being taken as a further notice from a part.
  TValueGuard updating(fUpdating, true);
  SetNull(part->Null());
}

// ---- layout

void TKelBaseDateTimeEdit::LayoutParts() {
  const int width = fDateWidth + fGap + fTimeWidth;
  // With AutoSize the panel takes the date part's height; without it, the parts take the panel's
  // height.
  const int height = fAutoSize ? DateEdit->height() : this->height();
  if (size() != QSize(width, height)) resize(width, height);
  DateEdit->setGeometry(0, 0, fDateWidth, this->height());
  TimeEdit->setGeometry(fDateWidth + fGap, 0, fTimeWidth, this->height());
}

QSize TKelBaseDateTimeEdit::sizeHint() const {
  return QSize(fDateWidth + fGap + fTimeWidth, DateEdit->sizeHint().height());
}

void TKelBaseDateTimeEdit::resizeEvent(QResizeEvent *event) {
  TKelTwoPartPanel::resizeEvent(event);
  CallGuarded([this] { LayoutParts(); }, this);
}

// The parts have taken the panel's font; with AutoSize the panel takes the date
// part's height.
void TKelBaseDateTimeEdit::FontChanged() {
  if (fAutoSize) DateEdit->resize(DateEdit->width(), DateEdit->sizeHint().height());
  LayoutParts();
}

// The panel widens or narrows by the difference; the parts follow.
void TKelBaseDateTimeEdit::ChangeWidth(int &Field, int Value) {
  if (Field == Value) return;
  // With a date width going from 80 to 100, a panel 200 wide becomes 220, and the time part moves
  // right by 20.
  const int difference = Value - Field;
  Field = Value;
  resize(width() + difference, height());
  LayoutParts();
}

void TKelBaseDateTimeEdit::SetDateWidth(int Value) { ChangeWidth(fDateWidth, Value); }
void TKelBaseDateTimeEdit::SetGap(int Value) { ChangeWidth(fGap, Value); }
void TKelBaseDateTimeEdit::SetTimeWidth(int Value) { ChangeWidth(fTimeWidth, Value); }

// ---- settings

void TKelBaseDateTimeEdit::SetIgnoreConvertError(bool Value) {
  // Passed to the parts only when the setting changes.
  if (!SetIfChanged(FIgnoreConvertError, Value)) return;
  DateEdit->SetIgnoreConvertError(Value);
  TimeEdit->SetIgnoreConvertError(Value);
}

void TKelBaseDateTimeEdit::SetEnabled(bool Value) {
  // The parts' enabled states are set, and the panel is repainted.
  DateEdit->setEnabled(Value);
  TimeEdit->setEnabled(Value);
  update();
}

void TKelBaseDateTimeEdit::SetBlankWhenFileTimeIsZero(bool Value) {
  DateEdit->SetBlankWhenFileTimeIsZero(Value);
  // Switching on also blanks a zero time. Switching off leaves the time part's BlankWhenZero as it
  // was.
  if (Value) TimeEdit->SetBlankWhenZero(true);
}

void TKelBaseDateTimeEdit::SetOnDateConvertError(TKelConvertErrorEvent Value) {
  DateEdit->SetOnConvertError(std::move(Value));
}

void TKelBaseDateTimeEdit::SetOnTimeConvertError(TKelConvertErrorEvent Value) {
  TimeEdit->SetOnConvertError(std::move(Value));
}

void TKelBaseDateTimeEdit::SetOnDateExitStart(TKelExitStartEvent Value) {
  DateEdit->SetOnExitStart(std::move(Value));
}

void TKelBaseDateTimeEdit::SetOnTimeExitStart(TKelExitStartEvent Value) {
  TimeEdit->SetOnExitStart(std::move(Value));
}

// ---- TKelDateTimeEdit -------------------------------------------------------------

TKelDateTimeEdit::TKelDateTimeEdit(QWidget *parent) : TKelBaseDateTimeEdit(parent) {
  // Lets eventFilter see every event of both parts.
  DateEdit->installEventFilter(this);
  TimeEdit->installEventFilter(this);
}

// The parts handle their mouse events as ever; the panel only tells of them.
bool TKelDateTimeEdit::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == DateEdit || Watched == TimeEdit)
    CallGuarded([&] { MouseEventOf(static_cast<QWidget *>(Watched), Event); }, this);
  return false;
}

void TKelDateTimeEdit::mousePressEvent(QMouseEvent *event) {
  // The base handles the press first; the panel then reports it.
  TKelBaseDateTimeEdit::mousePressEvent(event);
  CallGuarded([&] { MousePress(this, event); }, this);
}

void TKelDateTimeEdit::mouseMoveEvent(QMouseEvent *event) {
  TKelBaseDateTimeEdit::mouseMoveEvent(event);
  CallGuarded([&] { MouseMove(this, event); }, this);
}

void TKelDateTimeEdit::mouseReleaseEvent(QMouseEvent *event) {
  TKelBaseDateTimeEdit::mouseReleaseEvent(event);
  CallGuarded([&] { MouseRelease(this, event); }, this);
}

void TKelDateTimeEdit::mouseDoubleClickEvent(QMouseEvent *event) {
  TKelBaseDateTimeEdit::mouseDoubleClickEvent(event);
  CallGuarded([&] { MouseDoubleClick(this, event); }, this);
}

} // namespace kel
