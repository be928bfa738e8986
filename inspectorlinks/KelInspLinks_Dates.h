#pragma once
// The edit links of the calendar rows: each puts one calendar editor over an
// inspector row and copies its own settings into that editor at every
// SetProperties. The text-box links move text between row and editor unchanged;
// the editor reads and checks it.
//
//   TKelInspYearEditLink    TKelYearEdit
//   TKelInspDateEditLink    TKelDateEdit
//   TKelInspTimeEditLink    TKelTimeEdit
//   TKelInspDOWEditLink     TKelDOWEdit
//   TKelInspMonthEditLink   TKelMonthEdit
//   TKelInspDateTimeEditLink  TKelDateTimeEdit: the row holds a date and a time
//   TKelInspYearSpinEditLink, TKelInspMonthSpinEditLink, TKelInspDOWSpinEditLink
//                             the calendar spin edits (KelInspSpinLink.h)
//
// The edit links of the calendar lists:
//
//   TKelInspMonthComboBoxEditLink  TKelMonthComboBox: the row holds a month's long name
//   TKelInspDOWComboBoxEditLink    TKelDOWComboBox: the row holds a weekday's long name
//   TKelInspTZComboBoxEditLink     TKelTZComboBox: the row holds a zone's display name
//
// A row whose text names nothing the list holds is left as it was unless the user
// chooses something (the list-link pattern, KelInspListLink.h).

#include "editors/KelQalDateTimeComboBox.h"
#include "editors/KelQalDateTimeEdit.h"
#include "editors/KelQalDateTimeEditPanel.h"
#include "editors/KelQalDateTimeSpinEdit.h"
#include "inspectorlinks/KelInspLinks.h"
#include "inspectorlinks/KelInspLinks_Calcs.h"
#include "inspectorlinks/KelInspListLink.h"
#include "inspectorlinks/KelInspSpinLink.h"
#include "inspectorlinks/KelInspectorLinksExport.h"

#include <QString>
#include <cstdint>

namespace kel {

/// A link's 32-bit bound as the editors keep it: 0 to 65535.
KEL_INSPECTORLINKS_EXPORT uint16_t EditorBound(int32_t Value);

// Each text-box link is a TKelInspBaseEditLink that makes its editor and copies the
// struct of its settings into it; the settings structs below hold what the links
// publish and copy it into the editor in the order each comment lists. The bounds
// are plain fields of the editors: storing them shows nothing.

/// The settings the year link keeps and copies into its editor at each edit: BoundLowerYear,
/// BoundUpperYear, BoundsEnabled.
struct KEL_INSPECTORLINKS_EXPORT TKelInspYearSettings {
  int32_t BoundLowerYear() const { return fBoundLowerYear; }
  void SetBoundLowerYear(int32_t Value) { fBoundLowerYear = Value; }
  int32_t BoundUpperYear() const { return fBoundUpperYear; }
  void SetBoundUpperYear(int32_t Value) { fBoundUpperYear = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }
  void CopyTo(TKelYearEdit &Edit) const;

protected:
  int32_t fBoundLowerYear = 0;
  int32_t fBoundUpperYear = 0;
  bool fBoundsEnabled = false;
};

/// The settings the date link keeps and copies into its editor at each edit: BoundLowerYear,
/// BoundUpperYear, BoundLower, BoundUpper, BoundsEnabled, BoundsYearEnabled (the year bounds win
/// when both are on), FormatDateType, FormatDate (taken only with the custom type).
struct KEL_INSPECTORLINKS_EXPORT TKelInspDateSettings : TKelInspYearSettings {
  TDateTime BoundLower() const { return fBoundLower; }
  void SetBoundLower(TDateTime Value) { fBoundLower = Value; }
  TDateTime BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(TDateTime Value) { fBoundUpper = Value; }
  bool BoundsYearEnabled() const { return fBoundsYearEnable; }
  void SetBoundsYearEnabled(bool Value) { fBoundsYearEnable = Value; }
  QString FormatDate() const { return fFormatDate; }
  void SetFormatDate(const QString &Value) { fFormatDate = Value; }
  TKelDateFormatType FormatDateType() const { return fFormatDateType; }
  void SetFormatDateType(TKelDateFormatType Value) { fFormatDateType = Value; }
  void CopyTo(TKelDateEdit &Edit) const;

protected:
  TDateTime fBoundLower = 0;
  TDateTime fBoundUpper = 0;
  bool fBoundsYearEnable = false;
  QString fFormatDate;
  TKelDateFormatType fFormatDateType = edfShortDate;
};

/// The settings the time link keeps and copies into its editor at each edit: BoundLower,
/// BoundUpper, BoundsEnabled, FormatTimeType, FormatTime.
struct KEL_INSPECTORLINKS_EXPORT TKelInspTimeSettings {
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
  void CopyTo(TKelTimeEdit &Edit) const;

protected:
  TTime fBoundLower = 0;
  TTime fBoundUpper = 0;
  bool fBoundsEnabled = false;
  QString fFormatTime;
  TKelTimeFormatType fFormatTimeType = etfShortTime;
};

/// The bounds the weekday and month links keep and copy into their editors at each edit:
/// BoundLower, BoundUpper, BoundsEnabled.
struct KEL_INSPECTORLINKS_EXPORT TKelInspNameBoundsSettings {
  int32_t BoundLower() const { return fBoundLower; }
  void SetBoundLower(int32_t Value) { fBoundLower = Value; }
  int32_t BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(int32_t Value) { fBoundUpper = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }
  template <typename Editor> void CopyTo(Editor &Edit) const {
    Edit.SetBoundLower(EditorBound(fBoundLower));
    Edit.SetBoundUpper(EditorBound(fBoundUpper));
    Edit.SetBoundsEnabled(fBoundsEnabled);
  }

protected:
  int32_t fBoundLower = 0;
  int32_t fBoundUpper = 0;
  bool fBoundsEnabled = false;
};

/// The edit link of the year editor (TKelYearEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspYearEditLink : public TKelInspBaseEditLink,
                                                       public TKelInspYearSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelYearEdit *Edit() const { return EditAs<TKelYearEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelYearEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the date editor (TKelDateEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspDateEditLink : public TKelInspBaseEditLink,
                                                       public TKelInspDateSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelDateEdit *Edit() const { return EditAs<TKelDateEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelDateEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the time editor (TKelTimeEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspTimeEditLink : public TKelInspBaseEditLink,
                                                       public TKelInspTimeSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelTimeEdit *Edit() const { return EditAs<TKelTimeEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelTimeEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the weekday editor (TKelDOWEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspDOWEditLink : public TKelInspBaseEditLink,
                                                      public TKelInspNameBoundsSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelDOWEdit *Edit() const { return EditAs<TKelDOWEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelDOWEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the month editor (TKelMonthEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspMonthEditLink : public TKelInspBaseEditLink,
                                                        public TKelInspNameBoundsSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelMonthEdit *Edit() const { return EditAs<TKelMonthEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelMonthEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The month and weekday links: the row's item index, then its name, chooses.
template <typename List> class TKelInspNamedListLink : public TKelInspListLink<List> {
public:
  using TKelInspListLink<List>::TKelInspListLink;

  int DropHeigth() const { return this->fDropHeight; }
  void SetDropHeigth(int Value) { this->fDropHeight = Value; }

protected:
  void AfterCreateEditor() override { this->Edit()->SetItemIndex(0); }
  void LoadRow(TInspectorItem *Item, const QString &Text) override {
    this->Edit()->SetItemIndex(Item->IntValue());
    SetLongName(Text);
  }
  QString RowText() const override { return LongName(); }
  virtual QString LongName() const = 0;
  virtual void SetLongName(const QString &Value) = 0;
};

/// The edit link of the month list (TKelMonthComboBox).
class KEL_INSPECTORLINKS_EXPORT TKelInspMonthComboBoxEditLink
    : public TKelInspNamedListLink<TKelMonthComboBox> {
  Q_OBJECT
public:
  explicit TKelInspMonthComboBoxEditLink(QObject *AOwner = nullptr)
      : TKelInspNamedListLink(AOwner, 12) {}

protected:
  QString LongName() const override { return Edit()->MonthLong(); }
  void SetLongName(const QString &Value) override { Edit()->SetMonthLong(Value); }
};

/// The edit link of the weekday list (TKelDOWComboBox).
class KEL_INSPECTORLINKS_EXPORT TKelInspDOWComboBoxEditLink
    : public TKelInspNamedListLink<TKelDOWComboBox> {
  Q_OBJECT
public:
  explicit TKelInspDOWComboBoxEditLink(QObject *AOwner = nullptr)
      : TKelInspNamedListLink(AOwner, 7) {}

protected:
  QString LongName() const override { return Edit()->DOWLong(); }
  void SetLongName(const QString &Value) override { Edit()->SetDOWLong(Value); }
};

/// The row holds a zone's display name; any other text is shown in the place of the
/// entry chosen (LoadRowIntoChosenEntry).
class KEL_INSPECTORLINKS_EXPORT TKelInspTZComboBoxEditLink
    : public TKelInspListLink<TKelTZComboBox> {
  Q_OBJECT
public:
  explicit TKelInspTZComboBoxEditLink(QObject *AOwner = nullptr) : TKelInspListLink(AOwner, 10) {}

  int DropHeigth() const { return fDropHeight; }
  void SetDropHeigth(int Value) { fDropHeight = Value; }

protected:
  void AfterCreateEditor() override { Edit()->SetItemIndex(0); }
  void LoadRow(TInspectorItem *, const QString &Text) override { LoadRowIntoChosenEntry(Text); }
  QString RowText() const override { return ChosenEntry(); }
};

/// The date-time row: the row's text is read as a date and a time in the locale's
/// formats, and gets back both parts' texts.
class KEL_INSPECTORLINKS_EXPORT TKelInspDateTimeEditLink
    : public TKelInspCompositeLink<TKelDateTimeEdit> {
  Q_OBJECT
public:
  /// The date and time copied into the editor start as today's date and the time of
  /// day now.
  explicit TKelInspDateTimeEditLink(QObject *AOwner = nullptr);

  TKelDateFormatType FormatDateType() const { return fFormatDateType; }
  void SetFormatDateType(TKelDateFormatType Value) { fFormatDateType = Value; }
  TKelTimeFormatType FormatTimeType() const { return fFormatTimeType; }
  void SetFormatTimeType(TKelTimeFormatType Value) { fFormatTimeType = Value; }
  QString FormatDate() const { return fFormatDate; }
  void SetFormatDate(const QString &Value) { fFormatDate = Value; }
  QString FormatTime() const { return fFormatTime; }
  void SetFormatTime(const QString &Value) { fFormatTime = Value; }
  uint16_t Day() const { return fDay; }
  void SetDay(uint16_t Value) { fDay = Value; }
  uint16_t Month() const { return fMonth; }
  void SetMonth(uint16_t Value) { fMonth = Value; }
  uint16_t Year() const { return fYear; }
  void SetYear(uint16_t Value) { fYear = Value; }
  uint16_t Hour() const { return fHour; }
  void SetHour(uint16_t Value) { fHour = Value; }
  uint16_t Minute() const { return fMinute; }
  void SetMinute(uint16_t Value) { fMinute = Value; }
  uint16_t Second() const { return fSecond; }
  void SetSecond(uint16_t Value) { fSecond = Value; }
  uint16_t Millisecond() const { return fMillisecond; }
  void SetMillisecond(uint16_t Value) { fMillisecond = Value; }

  /// Placed inset, as wide as the editor makes itself.
  void SetProperties(const QRect &R, TInspectorItem *Item) override;
  /// Puts the row's text back as it was: an empty or unreadable text leaves the
  /// editor null, and the row its text.
  void SetOriginalValue() override;

protected:
  QSize InitialSize() const override { return QSize(0, 0); }
  void EditorCreated(TKelDateTimeEdit *Editor) override;
  /// An empty text shows the moment now. A text that is no date and time is
  /// reported (once, at the start of the edit); the editor is null and the row
  /// keeps the text unless the user enters a value.
  void ReadRowText(const QString &Text) override;
  QString RowText() const override;

private:
  /// The editor shows the moment Text reads as; false, with the editor null (and
  /// the error shown when Report), for a text that reads as none.
  bool LoadText(const QString &Text, bool Report);

  TKelDateFormatType fFormatDateType = edfShortDate;
  TKelTimeFormatType fFormatTimeType = etfShortTime;
  QString fFormatDate;
  QString fFormatTime;
  uint16_t fDay = 0;
  uint16_t fMonth = 0;
  uint16_t fYear = 0;
  uint16_t fHour = 0;
  uint16_t fMinute = 0;
  uint16_t fSecond = 0;
  uint16_t fMillisecond = 0;
  /// The editor is null for the row's text, which the row keeps.
  bool fKeepsOrigValue = false;
};

/// The edit link of the year spin editor (TKelYearSpinEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspYearSpinEditLink : public TKelInspBaseSpinEditLink {
  Q_OBJECT
public:
  explicit TKelInspYearSpinEditLink(QObject *AOwner = nullptr)
      : TKelInspBaseSpinEditLink(AOwner, QSize(0, 0), eipSpinOutset, true) {}

  int32_t YearCutOff() const { return fYearCutOff; }
  void SetYearCutOff(int32_t Value) { fYearCutOff = Value; }
  TKelYearSpinEdit *Edit() const { return EditAs<TKelYearSpinEdit>(); }

  /// The start text, then the year it reads as; an empty start text gives this year.
  void SetOriginalValue() override;

protected:
  TKelBaseSpinEdit *CreateEditControl(QWidget *AOwner) override {
    return new TKelYearSpinEdit(AOwner);
  }
  void CopySettings() override;

  int32_t fYearCutOff = 0;
};

/// The row holds the month's short name; an empty row starts at this month.
class KEL_INSPECTORLINKS_EXPORT TKelInspMonthSpinEditLink : public TKelInspBaseSpinEditLink {
  Q_OBJECT
public:
  explicit TKelInspMonthSpinEditLink(QObject *AOwner = nullptr)
      : TKelInspBaseSpinEditLink(AOwner, QSize(0, 0), eipSpinInset, false) {}
  TKelMonthSpinEdit *Edit() const { return EditAs<TKelMonthSpinEdit>(); }

  /// Kept with the link.
  int32_t Month() const { return fMonth; }
  void SetMonth(int32_t Value) { fMonth = Value; }

  /// The start text read again as at the start.
  void SetOriginalValue() override;

protected:
  TKelCustomSpinEdit *NewEditor(QWidget *AOwner) override { return new TKelMonthSpinEdit(AOwner); }
  void ReadRowText(const QString &Text) override;
  QString RowText() const override { return Edit()->MonthShort(); }

  int32_t fMonth = 0;
};

/// The row's text is read as a weekday's short name (an empty row starts at today)
/// and gets the editor's text back.
class KEL_INSPECTORLINKS_EXPORT TKelInspDOWSpinEditLink : public TKelInspBaseSpinEditLink {
  Q_OBJECT
public:
  explicit TKelInspDOWSpinEditLink(QObject *AOwner = nullptr)
      : TKelInspBaseSpinEditLink(AOwner, QSize(0, 0), eipSpinInset, false) {}
  TKelDOWSpinEdit *Edit() const { return EditAs<TKelDOWSpinEdit>(); }

  /// A start text that was not empty is read again.
  void SetOriginalValue() override;

protected:
  TKelCustomSpinEdit *NewEditor(QWidget *AOwner) override { return new TKelDOWSpinEdit(AOwner); }
  void ReadRowText(const QString &Text) override;
};

} // namespace kel
