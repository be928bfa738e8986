#pragma once
// The edit links of the calendar lists.
//
//   TKelInspMonthComboBoxEditLink  TKelMonthComboBox: the row holds a month's long name
//   TKelInspDOWComboBoxEditLink    TKelDOWComboBox: the row holds a weekday's long name
//   TKelInspTZComboBoxEditLink     TKelTZComboBox: the row holds a zone's display name
//
// A row whose text names nothing the list holds is left as it was unless the user
// chooses something (the list-link pattern, KelInspListLink.h).

#include "editors/KelQalDateTimeComboBox.h"
#include "inspectorlinks/KelInspListLink.h"

namespace kel {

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
