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

// The separator settings every number link but the scientific one copies.
template <typename Editor> class TKelInspNumberLinkOf : public TKelInspEditLinkOf<Editor> {
public:
  using TKelInspEditLinkOf<Editor>::TKelInspEditLinkOf;

  bool CustomSeparators() const { return fCustomSeparators; }
  void SetCustomSeparators(bool Value) { fCustomSeparators = Value; }
  QChar CustomThousands() const { return fCustomThousands; }
  void SetCustomThousands(QChar Value) { fCustomThousands = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override {
    TKelInspEditLinkOf<Editor>::SetProperties(R, Item);
    if (Editor *edit = this->Edit()) {
      edit->SetCustomSeparators(fCustomSeparators);
      edit->SetShowThousandSeparators(fShowThousandSeparators);
      edit->SetCustomThousands(fCustomThousands);
    }
  }

protected:
  bool fCustomSeparators = false;
  QChar fCustomThousands;
  bool fShowThousandSeparators = false;
};

class TKelInspPosEditLink : public TKelInspNumberLinkOf<TKelPosEdit> {
  Q_OBJECT
public:
  using TKelInspNumberLinkOf::TKelInspNumberLinkOf;
  void SetProperties(const QRect &R, TInspectorItem *Item) override;
};

class TKelInspIntEditLink : public TKelInspNumberLinkOf<TKelIntEdit> {
  Q_OBJECT
public:
  using TKelInspNumberLinkOf::TKelInspNumberLinkOf;
};

// A link's decimal places as the editors keep them: 0 to 255.
uint8_t EditorDecimals(int Value);

// The float links add the decimals and their trimming.
template <typename Editor> class TKelInspFloatLinkOf : public TKelInspNumberLinkOf<Editor> {
public:
  using TKelInspNumberLinkOf<Editor>::TKelInspNumberLinkOf;

  // The editor keeps 0 to 255 decimals (and shows at most 18).
  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  bool TrimTrailingZeroes() const { return fTrimTrailingZeroes; }
  void SetTrimTrailingZeroes(bool Value) { fTrimTrailingZeroes = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override {
    TKelInspNumberLinkOf<Editor>::SetProperties(R, Item);
    if (Editor *edit = this->Edit()) {
      edit->SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
      edit->SetTrimTrailingZeroes(fTrimTrailingZeroes);
      this->ApplyUISettings(edit);
    }
  }

protected:
  int fDecimalPlaces = 0;
  bool fTrimTrailingZeroes = false;
};

class TKelInspPosFloatEditLink : public TKelInspFloatLinkOf<TKelPosFloatEdit> {
  Q_OBJECT
public:
  using TKelInspFloatLinkOf::TKelInspFloatLinkOf;
};

class TKelInspFloatEditLink : public TKelInspFloatLinkOf<TKelFloatEdit> {
  Q_OBJECT
public:
  using TKelInspFloatLinkOf::TKelInspFloatLinkOf;
};

class TKelInspPercentEditLink : public TKelInspNumberLinkOf<TKelPercentEdit> {
  Q_OBJECT
public:
  using TKelInspNumberLinkOf::TKelInspNumberLinkOf;

  QChar CustomDecimal() const { return fCustomDecimal; }
  void SetCustomDecimal(QChar Value) { fCustomDecimal = Value; }
  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  // Set when the link makes its editor: a percent row always shows its "%".
  bool ShowPercent() const { return fShowPercent; }
  void SetShowPercent(bool Value) { fShowPercent = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override;

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override;

  QChar fCustomDecimal;
  int fDecimalPlaces = 0;
  bool fShowPercent = false;
};

class TKelInspSciFloatEditLink : public TKelInspEditLinkOf<TKelSciFloatEdit> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;

  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override;

protected:
  int fDecimalPlaces = 0;
  bool fShowThousandSeparators = false;
};

// The bounds a link hands to its editor: text for the IP and hex links, whole
// amounts for the currency links (the editor takes them as its own kind of bound).
template <typename Editor, typename Bound>
class TKelInspBoundsLinkOf : public TKelInspEditLinkOf<Editor> {
public:
  using TKelInspEditLinkOf<Editor>::TKelInspEditLinkOf;

  Bound BoundLower() const { return fBoundLower; }
  void SetBoundLower(const Bound &Value) { fBoundLower = Value; }
  Bound BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(const Bound &Value) { fBoundUpper = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override {
    TKelInspEditLinkOf<Editor>::SetProperties(R, Item);
    Editor *edit = this->Edit();
    if (!edit) return;
    edit->SetBoundLower(fBoundLower);
    edit->SetBoundUpper(fBoundUpper);
    edit->SetBoundsEnabled(fBoundsEnabled);
  }

protected:
  Bound fBoundLower{};
  Bound fBoundUpper{};
  bool fBoundsEnabled = false;
};

class TKelInspIPEditLink : public TKelInspBoundsLinkOf<TKelIPEdit, QString> {
  Q_OBJECT
public:
  using TKelInspBoundsLinkOf::TKelInspBoundsLinkOf;
};

class TKelInspHexEditLink : public TKelInspBoundsLinkOf<TKelHexEdit, QString> {
  Q_OBJECT
public:
  using TKelInspBoundsLinkOf::TKelInspBoundsLinkOf;
  void SetProperties(const QRect &R, TInspectorItem *Item) override;
};

// The settings of the three currency links. The bounds are whole amounts, which
// the editor takes as its float bounds; ShowThousandSeparators stays with the link.
template <typename Editor> class TKelInspCurrLinkOf : public TKelInspBoundsLinkOf<Editor, int32_t> {
public:
  using TKelInspBoundsLinkOf<Editor, int32_t>::TKelInspBoundsLinkOf;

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

  // After the bounds, in the Part's order.
  void SetProperties(const QRect &R, TInspectorItem *Item) override {
    TKelInspBoundsLinkOf<Editor, int32_t>::SetProperties(R, Item);
    Editor *edit = this->Edit();
    if (!edit) return;
    edit->SetCurrencyStr(fCurrencyStr);
    edit->SetCustomDecimal(fCustomDecimal);
    edit->SetCustomSeparators(fCustomSeparators);
    edit->SetCustomThousands(fCustomThousands);
    edit->SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  }

protected:
  bool fCustomSeparators = false;
  bool fShowThousandSeparators = false;
  QString fCurrencyStr;
  QChar fCustomDecimal;
  QChar fCustomThousands;
  int fDecimalPlaces = 0;
};

class TKelInspCurrEditLink : public TKelInspCurrLinkOf<TKelCurrEdit> {
  Q_OBJECT
public:
  using TKelInspCurrLinkOf::TKelInspCurrLinkOf;
};

class TKelInspLongCurrEditLink : public TKelInspCurrLinkOf<TKelLongCurrEdit> {
  Q_OBJECT
public:
  using TKelInspCurrLinkOf::TKelInspCurrLinkOf;
};

class TKelInspCurrencyEditLink : public TKelInspCurrLinkOf<TKelCurrencyEdit> {
  Q_OBJECT
public:
  using TKelInspCurrLinkOf::TKelInspCurrLinkOf;
};

// The EMU list over a row. A row naming one of the list's entries chooses it, so
// that the entries stay the twelve currencies whichever rows share the list; any
// other text shows as the list's text with nothing chosen and goes back unchanged.
class TKelInspEMUComboBoxEditLink : public TKelInspListLink<TKelEMUComboBox> {
  Q_OBJECT
public:
  explicit TKelInspEMUComboBoxEditLink(QObject *AOwner = nullptr);

  int DropHeigth() const { return fDropHeight; }
  void SetDropHeigth(int Value) { fDropHeight = Value; }

protected:
  void LoadRow(TInspectorItem *Item) override;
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
