#pragma once
// The edit links of the number rows: each puts one number editor over an inspector
// row and copies its own settings into that editor at every SetProperties, so that
// a setting changed between two edits shows at the next one. Text moves between row
// and editor unchanged; the editor converts and checks it.
//
//   TKelInspPosEditLink, TKelInspIntEditLink            TKelPosEdit, TKelIntEdit
//   TKelInspPosFloatEditLink, TKelInspFloatEditLink     TKelPosFloatEdit, TKelFloatEdit
//   TKelInspPercentEditLink                              TKelPercentEdit
//   TKelInspSciFloatEditLink                             TKelSciFloatEdit
//   TKelInspIPEditLink, TKelInspHexEditLink             TKelIPEdit, TKelHexEdit
//   TKelInspCurrEditLink, TKelInspLongCurrEditLink,      TKelCurrEdit, TKelLongCurrEdit,
//   TKelInspCurrencyEditLink                             TKelCurrencyEdit
//   TKelInspEMUComboBoxEditLink                          TKelEMUComboBox
//   TKelInspBaseSpinEditLink, TKelInspIntSpinEditLink    TKelBaseSpinEdit, TKelIntSpinEdit
//   TKelInspPosSpinEditLink, TKelInspFloatSpinEditLink   TKelPosSpinEdit, TKelFloatSpinEdit

#include "editors/KelQalCurrComboBox.h"
#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalSpinEdit.h"
#include "inspectorlinks/KelInspLinks.h"
#include "inspectorlinks/KelInspListLink.h"
#include "inspectorlinks/KelInspSpinLink.h"

#include <QChar>
#include <QString>
#include <cstdint>

namespace kel {

// Each link is a TKelInspEditLinkOf<Editor, Settings> (KelInspLinks.h); the settings
// structs below hold what the links publish and copy it into the editor, in the
// order each comment lists, at every SetProperties.

// CustomSeparators, CustomThousands, ShowThousandSeparators: the integer links.
struct TKelInspSeparatorSettings {
  bool CustomSeparators() const { return fCustomSeparators; }
  void SetCustomSeparators(bool Value) { fCustomSeparators = Value; }
  QChar CustomThousands() const { return fCustomThousands; }
  void SetCustomThousands(QChar Value) { fCustomThousands = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }
  template <typename Editor> void CopyTo(Editor &Edit) const {
    Edit.SetCustomSeparators(fCustomSeparators);
    Edit.SetCustomThousands(fCustomThousands);
    Edit.SetShowThousandSeparators(fShowThousandSeparators);
  }

protected:
  bool fCustomSeparators = false;
  QChar fCustomThousands;
  bool fShowThousandSeparators = false;
};

// The float links: CustomSeparators, ShowThousandSeparators, CustomThousands,
// DecimalPlaces (the editor keeps 0 to 255 and shows at most 18),
// TrimTrailingZeroes.
struct TKelInspFloatSettings : TKelInspSeparatorSettings {
  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  bool TrimTrailingZeroes() const { return fTrimTrailingZeroes; }
  void SetTrimTrailingZeroes(bool Value) { fTrimTrailingZeroes = Value; }
  template <typename Editor> void CopyTo(Editor &Edit) const {
    Edit.SetCustomSeparators(fCustomSeparators);
    Edit.SetShowThousandSeparators(fShowThousandSeparators);
    Edit.SetCustomThousands(fCustomThousands);
    Edit.SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
    Edit.SetTrimTrailingZeroes(fTrimTrailingZeroes);
  }

protected:
  int fDecimalPlaces = 0;
  bool fTrimTrailingZeroes = false;
};

// Percent: CustomSeparators, ShowThousandSeparators, CustomDecimal,
// CustomThousands, DecimalPlaces, ShowPercent.
struct TKelInspPercentSettings : TKelInspSeparatorSettings {
  QChar CustomDecimal() const { return fCustomDecimal; }
  void SetCustomDecimal(QChar Value) { fCustomDecimal = Value; }
  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  // Set when the link makes its editor: a percent row always shows its "%".
  bool ShowPercent() const { return fShowPercent; }
  void SetShowPercent(bool Value) { fShowPercent = Value; }
  void CopyTo(TKelPercentEdit &Edit) const;

protected:
  QChar fCustomDecimal;
  int fDecimalPlaces = 0;
  bool fShowPercent = false;
};

// Scientific: DecimalPlaces, ShowThousandSeparators.
struct TKelInspSciFloatSettings {
  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }
  void CopyTo(TKelSciFloatEdit &Edit) const;

protected:
  int fDecimalPlaces = 0;
  bool fShowThousandSeparators = false;
};

// BoundLower, BoundUpper, BoundsEnabled: text for the IP and hex links, whole
// amounts for the currency links (the editor takes them as its own kind of bound).
template <typename Bound> struct TKelInspBoundsSettings {
  Bound BoundLower() const { return fBoundLower; }
  void SetBoundLower(const Bound &Value) { fBoundLower = Value; }
  Bound BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(const Bound &Value) { fBoundUpper = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }
  template <typename Editor> void CopyTo(Editor &Edit) const {
    Edit.SetBoundLower(fBoundLower);
    Edit.SetBoundUpper(fBoundUpper);
    Edit.SetBoundsEnabled(fBoundsEnabled);
  }

protected:
  Bound fBoundLower{};
  Bound fBoundUpper{};
  bool fBoundsEnabled = false;
};

// The currency links: the bounds (whole amounts, which the editor takes as its
// float bounds), then CurrencyStr, CustomDecimal, CustomSeparators,
// CustomThousands, DecimalPlaces. ShowThousandSeparators stays with the link.
struct TKelInspCurrSettings : TKelInspBoundsSettings<int32_t> {
  bool CustomSeparators() const { return fCustomSeparators; }
  void SetCustomSeparators(bool Value) { fCustomSeparators = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }
  // Shown only by an editor whose FormatType is ecfCustom.
  const QString &CurrencyStr() const { return fCurrencyStr; }
  void SetCurrencyStr(const QString &Value) { fCurrencyStr = Value; }
  QChar CustomDecimal() const { return fCustomDecimal; }
  void SetCustomDecimal(QChar Value) { fCustomDecimal = Value; }
  QChar CustomThousands() const { return fCustomThousands; }
  void SetCustomThousands(QChar Value) { fCustomThousands = Value; }
  // More than the editor's money type holds is refused by the editor.
  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  template <typename Editor> void CopyTo(Editor &Edit) const {
    TKelInspBoundsSettings::CopyTo(Edit);
    Edit.SetCurrencyStr(fCurrencyStr);
    Edit.SetCustomDecimal(fCustomDecimal);
    Edit.SetCustomSeparators(fCustomSeparators);
    Edit.SetCustomThousands(fCustomThousands);
    Edit.SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  }

protected:
  bool fCustomSeparators = false;
  bool fShowThousandSeparators = false;
  QString fCurrencyStr;
  QChar fCustomDecimal;
  QChar fCustomThousands;
  int fDecimalPlaces = 0;
};

class TKelInspPosEditLink : public TKelInspEditLinkOf<TKelPosEdit, TKelInspSeparatorSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspIntEditLink : public TKelInspEditLinkOf<TKelIntEdit, TKelInspSeparatorSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspPosFloatEditLink
    : public TKelInspEditLinkOf<TKelPosFloatEdit, TKelInspFloatSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspFloatEditLink : public TKelInspEditLinkOf<TKelFloatEdit, TKelInspFloatSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspPercentEditLink
    : public TKelInspEditLinkOf<TKelPercentEdit, TKelInspPercentSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override;
};

class TKelInspSciFloatEditLink
    : public TKelInspEditLinkOf<TKelSciFloatEdit, TKelInspSciFloatSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspIPEditLink : public TKelInspEditLinkOf<TKelIPEdit, TKelInspBoundsSettings<QString>> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspHexEditLink
    : public TKelInspEditLinkOf<TKelHexEdit, TKelInspBoundsSettings<QString>> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspCurrEditLink : public TKelInspEditLinkOf<TKelCurrEdit, TKelInspCurrSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspLongCurrEditLink
    : public TKelInspEditLinkOf<TKelLongCurrEdit, TKelInspCurrSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspCurrencyEditLink
    : public TKelInspEditLinkOf<TKelCurrencyEdit, TKelInspCurrSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

// The EMU list over a row, as the time-zone list: the first currency is chosen
// once the list has its parent; a row naming one of the entries chooses it, and any
// other text is shown in the place of the entry chosen (LoadRowIntoChosenEntry).
class TKelInspEMUComboBoxEditLink : public TKelInspListLink<TKelEMUComboBox> {
  Q_OBJECT
public:
  explicit TKelInspEMUComboBoxEditLink(QObject *AOwner = nullptr);

  int DropHeigth() const { return fDropHeight; }
  void SetDropHeigth(int Value) { fDropHeight = Value; }

protected:
  void AfterCreateEditor() override { fEdit->SetItemIndex(0); }
  void LoadRow(TInspectorItem *Item) override { LoadRowIntoChosenEntry(Item); }
  QString RowText() const override { return ChosenEntry(); }
};

// The base of the integer and year spin links: a 0 × 0 flat spin edit made by the
// factory, one of the link's own class.
class TKelInspBaseSpinEditLink : public TKelInspSpinLink<TKelBaseSpinEdit> {
  Q_OBJECT
public:
  explicit TKelInspBaseSpinEditLink(QObject *AOwner = nullptr)
      : TKelInspBaseSpinEditLink(AOwner, eipSpinInset) {}

protected:
  TKelInspBaseSpinEditLink(QObject *AOwner, TKelInspPlacement Placement)
      : TKelInspSpinLink(AOwner, QSize(0, 0), Placement, true) {}
  virtual TKelBaseSpinEdit *CreateEditControl(QWidget *AOwner) {
    return new TKelBaseSpinEdit(AOwner);
  }
  TKelBaseSpinEdit *NewEditor(QWidget *AOwner) final { return CreateEditControl(AOwner); }
};

class TKelInspIntSpinEditLink : public TKelInspBaseSpinEditLink {
  Q_OBJECT
public:
  using TKelInspBaseSpinEditLink::TKelInspBaseSpinEditLink;

  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }
  TKelIntSpinEdit *Edit() const { return static_cast<TKelIntSpinEdit *>(fEdit.data()); }

protected:
  TKelBaseSpinEdit *CreateEditControl(QWidget *AOwner) override {
    return new TKelIntSpinEdit(AOwner);
  }
  void CopySettings(TKelBaseSpinEdit *Edit) override {
    Edit->SetShowThousandSeparators(fShowThousandSeparators);
  }

  bool fShowThousandSeparators = false;
};

class TKelInspFloatSpinEditLink : public TKelInspSpinLink<TKelFloatSpinEdit> {
  Q_OBJECT
public:
  explicit TKelInspFloatSpinEditLink(QObject *AOwner = nullptr)
      : TKelInspSpinLink(AOwner, QSize(10, 10), eipSpinInset, true) {}

  uint8_t DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(uint8_t Value) { fDecimalPlaces = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }

protected:
  void CopySettings(TKelFloatSpinEdit *Edit) override {
    Edit->SetShowThousandSeparators(fShowThousandSeparators);
    Edit->SetDecimalPlaces(fDecimalPlaces);
  }

  uint8_t fDecimalPlaces = 0;
  bool fShowThousandSeparators = false;
};

class TKelInspPosSpinEditLink : public TKelInspSpinLink<TKelPosSpinEdit> {
  Q_OBJECT
public:
  explicit TKelInspPosSpinEditLink(QObject *AOwner = nullptr)
      : TKelInspSpinLink(AOwner, QSize(10, 10), eipSpinInset, false) {}

  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }

protected:
  void CopySettings(TKelPosSpinEdit *Edit) override {
    Edit->SetShowThousandSeparators(fShowThousandSeparators);
  }

  bool fShowThousandSeparators = false;
};

} // namespace kel
