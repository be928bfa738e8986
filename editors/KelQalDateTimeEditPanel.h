#pragma once
// The date-time edit: a date editor and a time editor side by side.
//
//   TKelBaseDateTimeEdit  all the behaviour: the value is the date part's date
//                         joined with the time part's time of day; one null state
//                         for both; the parts' settings and events
//   TKelDateTimeEdit      adds the mouse events of the panel and both parts
//
// The panel keeps no value of its own: the parts read their texts
// (KelQalDateTimeEdit.h), and every value goes into them.

#include "editors/KelEditorsExport.h"
#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalPanel.h"
#include "editors/KelQalTwoPartEdit.h"
#include "platform/ui/KelMouse.h"

namespace kel {

/// A date and a time editor side by side as one value. AsDateTime and the getters of the parts read
/// the parts' text and raise as the date and time editors do ("Invalid Date", "Invalid Time");
/// setting an impossible time part raises "Invalid Time" and changes nothing. The Qt face,
/// dateTime, never raises.
class KEL_EDITORS_EXPORT TKelBaseDateTimeEdit : public TKelTwoPartEdit {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelDateFormatType, FormatDateType)
  KEL_DESIGNABLE(kel::TKelTimeFormatType, FormatTimeType)
  // A time part that is null or empty counts as midnight.
  KEL_QT_VALUE(QDateTime, dateTime, setDateTime)
public:
  /// 147 × 21: the date part 71 wide, a gap of 5, the time part 71 wide; today's
  /// date and the time of day now.
  explicit TKelBaseDateTimeEdit(QWidget *parent = nullptr);

  /// Day and time of day joined as a date value joins them: before 30 December 1899
  /// the time still counts forward, so 29 December 1899 at 06:00 is -1.25.
  TDateTime AsDateTime() const;
  virtual void SetAsDateTime(TDateTime Value);
  TFileTime AsFileStamp() const;
  virtual void SetAsFileStamp(TFileTime Value);
  uint16_t Year() const { return DateEdit->Year(); }
  virtual void SetYear(uint16_t Value);
  uint16_t Month() const { return DateEdit->Month(); }
  virtual void SetMonth(uint16_t Value);
  uint16_t Day() const { return DateEdit->Day(); }
  virtual void SetDay(uint16_t Value);
  /// An impossible part raises "Invalid Time" and changes nothing.
  uint16_t Hour() const { return TimeEdit->Hour(); }
  virtual void SetHour(uint16_t Value);
  uint16_t Minute() const { return TimeEdit->Minute(); }
  virtual void SetMinute(uint16_t Value);
  uint16_t Second() const { return TimeEdit->Second(); }
  virtual void SetSecond(uint16_t Value);
  uint16_t Millisecond() const { return TimeEdit->Millisecond(); }
  virtual void SetMillisecond(uint16_t Value);

  /// Today's date and the time of day now.
  virtual void Now();
  /// Calendar units move the date only; hours, minutes and seconds move the moment,
  /// so the date rolls over at midnight.
  virtual void AddHours(Extended N);
  virtual void AddMinutes(Extended N);
  virtual void AddSeconds(Extended N);
  virtual void AddDays(int32_t N);
  virtual void AddWeeks(int32_t N);
  virtual void AddMonths(int32_t N);
  virtual void AddQuarters(int32_t N);
  virtual void AddSemesters(int32_t N);
  virtual void AddYears(int32_t N);
  virtual void SubtractHours(Extended N);
  virtual void SubtractMinutes(Extended N);
  virtual void SubtractSeconds(Extended N);
  virtual void SubtractDays(int32_t N);
  virtual void SubtractWeeks(int32_t N);
  virtual void SubtractMonths(int32_t N);
  virtual void SubtractQuarters(int32_t N);
  virtual void SubtractSemesters(int32_t N);
  virtual void SubtractYears(int32_t N);

  /// The parts' texts, trimmed, and both with a blank between (no trailing blank
  /// when the time is empty).
  QString DateStr() const;
  QString TimeStr() const;
  QString DateTimeStr() const;
  /// The date part's.
  int GetDOW() const { return DateEdit->GetDOW(); }
  int GetISO_DOW() const { return DateEdit->GetISO_DOW(); }
  QString GetShortMonth() const { return DateEdit->GetShortMonth(); }
  QString GetLongMonth() const { return DateEdit->GetLongMonth(); }
  QString GetShortDOW() const { return DateEdit->GetShortDOW(); }
  QString GetLongDOW() const { return DateEdit->GetLongDOW(); }
  /// Both parts' last conversion on leaving succeeded.
  bool ConvertOK() const { return DateEdit->ConvertOK() && TimeEdit->ConvertOK(); }

  /// The layout: date part, gap, time part; with AutoSize as high as the date part.
  int DateWidth() const { return fDateWidth; }
  void SetDateWidth(int Value);
  int Gap() const { return fGap; }
  void SetGap(int Value);
  int TimeWidth() const { return fTimeWidth; }
  void SetTimeWidth(int Value);
  QSize sizeHint() const override;

  /// Settings of both parts.
  bool IgnoreConvertError() const { return FIgnoreConvertError; }
  void SetIgnoreConvertError(bool Value);
  bool Enabled() const { return DateEdit->isEnabled(); }
  void SetEnabled(bool Value);

  /// Settings of one part.
  QString FormatDate() const { return DateEdit->Format(); }
  void SetFormatDate(const QString &Value) { DateEdit->SetFormat(Value); }
  TKelDateFormatType FormatDateType() const { return DateEdit->FormatType(); }
  void SetFormatDateType(TKelDateFormatType Value) { DateEdit->SetFormatType(Value); }
  /// Also blanks a zero time: the moment of file time 0 shows as nothing at all.
  bool BlankWhenFileTimeIsZero() const { return DateEdit->BlankWhenFileTimeIsZero(); }
  void SetBlankWhenFileTimeIsZero(bool Value);
  QString FormatTime() const { return TimeEdit->Format(); }
  void SetFormatTime(const QString &Value) { TimeEdit->SetFormat(Value); }
  TKelTimeFormatType FormatTimeType() const { return TimeEdit->FormatType(); }
  void SetFormatTimeType(TKelTimeFormatType Value) { TimeEdit->SetFormatType(Value); }
  bool NumericTimeOnly() const { return TimeEdit->NumericOnly(); }
  void SetNumericTimeOnly(bool Value) { TimeEdit->SetNumericOnly(Value); }
  bool AMPMAllowFirst() const { return TimeEdit->AMPMAllowFirst(); }
  void SetAMPMAllowFirst(bool Value) { TimeEdit->SetAMPMAllowFirst(Value); }

  /// The part's events, kept by the panel too.
  const TKelConvertErrorEvent &OnDateConvertError() const { return DateEdit->OnConvertError(); }
  void SetOnDateConvertError(TKelConvertErrorEvent Value);
  const TKelConvertErrorEvent &OnTimeConvertError() const { return TimeEdit->OnConvertError(); }
  void SetOnTimeConvertError(TKelConvertErrorEvent Value);
  const TKelExitStartEvent &OnDateExitStart() const { return DateEdit->OnExitStart(); }
  void SetOnDateExitStart(TKelExitStartEvent Value);
  const TKelExitStartEvent &OnTimeExitStart() const { return TimeEdit->OnExitStart(); }
  void SetOnTimeExitStart(TKelExitStartEvent Value);
  /// A part lost the focus.
  const TNotifyEvent &OnDateExit() const { return fOnDateExit; }
  void SetOnDateExit(TNotifyEvent Value) { fOnDateExit = std::move(Value); }
  const TNotifyEvent &OnTimeExit() const { return fOnTimeExit; }
  void SetOnTimeExit(TNotifyEvent Value) { fOnTimeExit = std::move(Value); }

  void Loaded() override;

  TKelDateEdit *const DateEdit;
  TKelTimeEdit *const TimeEdit;

protected:
  /// A part made null by the user (Ctrl+N) takes the other one along, and so does a
  /// part the user types into again.
  void EditNullChange(QObject *Sender) override;
  void FontChanged() override;
  void resizeEvent(QResizeEvent *event) override;

  int fDateWidth = 71;
  int fGap = 5;
  bool FIgnoreConvertError = false;
  int fTimeWidth = 71;

private:
  /// Sets a part when its value differs or the panel is null; the part checks the
  /// value first, so one that raises changes nothing, null state included.
  template <typename Set> void SetPart(bool Differs, Set set);
  /// The moment into both parts, out of the null state.
  void TakeMoment(TDateTime Moment);
  void LayoutParts();
  void ChangeWidth(int &Field, int Value);

  bool fUpdating = false;
  TNotifyEvent fOnDateExit;
  TNotifyEvent fOnTimeExit;
};

/// The date-time editor as forms use it: TKelBaseDateTimeEdit with the mouse events of its parts.
class KEL_EDITORS_EXPORT TKelDateTimeEdit : public TKelBaseDateTimeEdit, public TMouseEvents {
  Q_OBJECT
public:
  explicit TKelDateTimeEdit(QWidget *parent = nullptr);

protected:
  /// The mouse events of the panel and of both parts, each with its own sender.
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
};

} // namespace kel
