#pragma once
// The edit links of the calendar rows: each puts one calendar editor over an
// inspector row and copies its own settings into that editor at every
// SetProperties. Text moves between row and editor unchanged; the editor reads and
// checks it.
//
//   TKelInspYearEditLink    TKelYearEdit
//   TKelInspDateEditLink    TKelDateEdit
//   TKelInspTimeEditLink    TKelTimeEdit
//   TKelInspDOWEditLink     TKelDOWEdit
//   TKelInspMonthEditLink   TKelMonthEdit
//
// The edit links of the calendar lists:
//
//   TKelInspMonthComboBoxEditLink  TKelMonthComboBox: the row holds a month's long name
//   TKelInspDOWComboBoxEditLink    TKelDOWComboBox: the row holds a weekday's long name
//   TKelInspTZComboBoxEditLink     TKelTZComboBox: the row holds a zone's display name
//
// A row whose text names nothing the list holds is left as it was unless the user
// chooses something (the list-link pattern, KelInspListLink.h).

#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalDateTimeComboBox.h"
#include "inspectorlinks/KelInspLinks.h"
#include "inspectorlinks/KelInspListLink.h"

#include <QString>
#include <cstdint>

namespace kel {

// A link's 32-bit bound as the editors keep it: 0 to 65535.
uint16_t EditorBound(int32_t Value);

class TKelInspYearEditLink : public TKelInspEditLinkOf<TKelYearEdit> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;

  int32_t BoundLowerYear() const { return fBoundLowerYear; }
  void SetBoundLowerYear(int32_t Value) { fBoundLowerYear = Value; }
  int32_t BoundUpperYear() const { return fBoundUpperYear; }
  void SetBoundUpperYear(int32_t Value) { fBoundUpperYear = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override;

protected:
  int32_t fBoundLowerYear = 0;
  int32_t fBoundUpperYear = 0;
  bool fBoundsEnabled = false;
};

class TKelInspDateEditLink : public TKelInspEditLinkOf<TKelDateEdit> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;

  int32_t BoundLowerYear() const { return fBoundLowerYear; }
  void SetBoundLowerYear(int32_t Value) { fBoundLowerYear = Value; }
  int32_t BoundUpperYear() const { return fBoundUpperYear; }
  void SetBoundUpperYear(int32_t Value) { fBoundUpperYear = Value; }
  TDateTime BoundLower() const { return fBoundLower; }
  void SetBoundLower(TDateTime Value) { fBoundLower = Value; }
  TDateTime BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(TDateTime Value) { fBoundUpper = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }
  // Copied into the editor's BoundsYearEnable.
  bool BoundsYearEnabled() const { return fBoundsYearEnable; }
  void SetBoundsYearEnabled(bool Value) { fBoundsYearEnable = Value; }
  // Copied into the editor's Format; only a custom format type takes it.
  QString FormatDate() const { return fFormatDate; }
  void SetFormatDate(const QString &Value) { fFormatDate = Value; }
  TKelDateFormatType FormatDateType() const { return fFormatDateType; }
  void SetFormatDateType(TKelDateFormatType Value) { fFormatDateType = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override;

protected:
  int32_t fBoundLowerYear = 0;
  int32_t fBoundUpperYear = 0;
  TDateTime fBoundLower = 0;
  TDateTime fBoundUpper = 0;
  bool fBoundsEnabled = false;
  bool fBoundsYearEnable = false;
  QString fFormatDate;
  TKelDateFormatType fFormatDateType = edfShortDate;
};

class TKelInspTimeEditLink : public TKelInspEditLinkOf<TKelTimeEdit> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;

  TTime BoundLower() const { return fBoundLower; }
  void SetBoundLower(TTime Value) { fBoundLower = Value; }
  TTime BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(TTime Value) { fBoundUpper = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }
  QString FormatTime() const { return fFormatTime; }
  void SetFormatTime(const QString &Value) { fFormatTime = Value; }
  TKelTimeFormatType FormatTimeType() const { return fFormatTimeType; }
  void SetFormatTimeType(TKelTimeFormatType Value) { fFormatTimeType = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override;

protected:
  TTime fBoundLower = 0;
  TTime fBoundUpper = 0;
  bool fBoundsEnabled = false;
  QString fFormatTime;
  TKelTimeFormatType fFormatTimeType = etfShortTime;
};

// The weekday and month links copy the same three settings.
template <typename Editor> class TKelInspCalendarNameLinkOf : public TKelInspEditLinkOf<Editor> {
public:
  using TKelInspEditLinkOf<Editor>::TKelInspEditLinkOf;

  int32_t BoundLower() const { return fBoundLower; }
  void SetBoundLower(int32_t Value) { fBoundLower = Value; }
  int32_t BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(int32_t Value) { fBoundUpper = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override {
    TKelInspEditLinkOf<Editor>::SetProperties(R, Item);
    if (Editor *edit = this->Edit()) {
      edit->SetBoundLower(EditorBound(fBoundLower));
      edit->SetBoundUpper(EditorBound(fBoundUpper));
      edit->SetBoundsEnabled(fBoundsEnabled);
    }
  }

protected:
  int32_t fBoundLower = 0;
  int32_t fBoundUpper = 0;
  bool fBoundsEnabled = false;
};

class TKelInspDOWEditLink : public TKelInspCalendarNameLinkOf<TKelDOWEdit> {
  Q_OBJECT
public:
  using TKelInspCalendarNameLinkOf::TKelInspCalendarNameLinkOf;
};

class TKelInspMonthEditLink : public TKelInspCalendarNameLinkOf<TKelMonthEdit> {
  Q_OBJECT
public:
  using TKelInspCalendarNameLinkOf::TKelInspCalendarNameLinkOf;
};


// The month and weekday links: the row's item index, then its name, chooses.
template <typename List> class TKelInspNamedListLink : public TKelInspListLink<List> {
public:
  using TKelInspListLink<List>::TKelInspListLink;

  int DropHeigth() const { return this->fDropHeight; }
  void SetDropHeigth(int Value) { this->fDropHeight = Value; }

protected:
  void AfterCreateEditor() override { this->fEdit->SetItemIndex(0); }
  void LoadRow(TInspectorItem *Item) override {
    this->fEdit->SetItemIndex(Item->IntValue());
    SetLongName(Item->TextValue());
  }
  QString RowText() const override { return LongName(); }
  virtual QString LongName() const = 0;
  virtual void SetLongName(const QString &Value) = 0;
};

class TKelInspMonthComboBoxEditLink : public TKelInspNamedListLink<TKelMonthComboBox> {
  Q_OBJECT
public:
  explicit TKelInspMonthComboBoxEditLink(QObject *AOwner = nullptr)
      : TKelInspNamedListLink(AOwner, 12) {}

protected:
  QString LongName() const override { return fEdit->MonthLong(); }
  void SetLongName(const QString &Value) override { fEdit->SetMonthLong(Value); }
};

class TKelInspDOWComboBoxEditLink : public TKelInspNamedListLink<TKelDOWComboBox> {
  Q_OBJECT
public:
  explicit TKelInspDOWComboBoxEditLink(QObject *AOwner = nullptr)
      : TKelInspNamedListLink(AOwner, 7) {}

protected:
  QString LongName() const override { return fEdit->DOWLong(); }
  void SetLongName(const QString &Value) override { fEdit->SetDOWLong(Value); }
};

// The row's text is shown in the place of the entry chosen when the edit starts,
// and the entry keeps that text while the list lives; a text that is already one of
// the entries chooses that entry instead, so that no zone's name stands twice, and
// an empty row chooses nothing.
class TKelInspTZComboBoxEditLink : public TKelInspListLink<TKelTZComboBox> {
  Q_OBJECT
public:
  explicit TKelInspTZComboBoxEditLink(QObject *AOwner = nullptr) : TKelInspListLink(AOwner, 10) {}

  int DropHeigth() const { return fDropHeight; }
  void SetDropHeigth(int Value) { fDropHeight = Value; }

protected:
  void AfterCreateEditor() override { fEdit->SetItemIndex(0); }
  void LoadRow(TInspectorItem *Item) override;
  QString RowText() const override { return ChosenEntry(); }
};

} // namespace kel
