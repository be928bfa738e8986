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
//   TKelInspIntSpinEditLink                              TKelIntSpinEdit
//   TKelInspPosSpinEditLink, TKelInspFloatSpinEditLink   TKelPosSpinEdit, TKelFloatSpinEdit

#include "editors/KelQalCurrComboBox.h"
#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalSpinEdit.h"
#include "inspectorlinks/KelInspLinks.h"
#include "inspectorlinks/KelInspListLink.h"
#include "inspectorlinks/KelInspSpinLink.h"
#include "inspectorlinks/KelInspectorLinksExport.h"

#include <QChar>
#include <QString>
#include <cstdint>

namespace kel {

// Each text-box link is a TKelInspBaseEditLink that makes its editor and copies the
// struct of its settings into it; the settings structs below hold what the links
// publish and copy it into the editor, in the order each comment lists, at every
// SetProperties.

/// The settings the integer links keep and copy into their editors at each edit: CustomSeparators,
/// CustomThousands, ShowThousandSeparators.
struct KEL_INSPECTORLINKS_EXPORT TKelInspSeparatorSettings {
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

/// The settings the float links keep and copy into their editors at each edit: CustomSeparators,
/// ShowThousandSeparators, CustomThousands, DecimalPlaces (the editor keeps 0 to 255 and shows at
/// most 18), TrimTrailingZeroes.
struct KEL_INSPECTORLINKS_EXPORT TKelInspFloatSettings : TKelInspSeparatorSettings {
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

/// The settings the percent link keeps and copies into its editor at each edit: CustomSeparators,
/// ShowThousandSeparators, CustomDecimal, CustomThousands, DecimalPlaces, ShowPercent.
struct KEL_INSPECTORLINKS_EXPORT TKelInspPercentSettings : TKelInspSeparatorSettings {
  QChar CustomDecimal() const { return fCustomDecimal; }
  void SetCustomDecimal(QChar Value) { fCustomDecimal = Value; }
  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  /// Set when the link makes its editor: a percent row always shows its "%".
  bool ShowPercent() const { return fShowPercent; }
  void SetShowPercent(bool Value) { fShowPercent = Value; }
  void CopyTo(TKelPercentEdit &Edit) const;

protected:
  QChar fCustomDecimal;
  int fDecimalPlaces = 0;
  bool fShowPercent = false;
};

/// The settings the scientific link keeps and copies into its editor at each edit: DecimalPlaces,
/// ShowThousandSeparators.
struct KEL_INSPECTORLINKS_EXPORT TKelInspSciFloatSettings {
  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }
  void CopyTo(TKelSciFloatEdit &Edit) const;

protected:
  int fDecimalPlaces = 0;
  bool fShowThousandSeparators = false;
};

/// The bounds a link keeps and copies into its editor at each edit: BoundLower, BoundUpper,
/// BoundsEnabled; text for the IP and hex links, whole amounts for the currency links (the editor
/// takes them as its own kind of bound).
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

/// The settings the currency links keep and copy into their editors at each edit: the bounds (whole
/// amounts, which the editor takes as its float bounds), then CurrencyStr, CustomDecimal,
/// CustomSeparators, CustomThousands, DecimalPlaces. ShowThousandSeparators stays with the link.
struct KEL_INSPECTORLINKS_EXPORT TKelInspCurrSettings : TKelInspBoundsSettings<int32_t> {
  bool CustomSeparators() const { return fCustomSeparators; }
  void SetCustomSeparators(bool Value) { fCustomSeparators = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }
  /// Shown only by an editor whose FormatType is ecfCustom.
  const QString &CurrencyStr() const { return fCurrencyStr; }
  void SetCurrencyStr(const QString &Value) { fCurrencyStr = Value; }
  QChar CustomDecimal() const { return fCustomDecimal; }
  void SetCustomDecimal(QChar Value) { fCustomDecimal = Value; }
  QChar CustomThousands() const { return fCustomThousands; }
  void SetCustomThousands(QChar Value) { fCustomThousands = Value; }
  /// More than the editor's money type holds is refused by the editor.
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

/// The edit link of the unsigned integer editor (TKelPosEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspPosEditLink : public TKelInspBaseEditLink,
                                                      public TKelInspSeparatorSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelPosEdit *Edit() const { return EditAs<TKelPosEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelPosEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the signed integer editor (TKelIntEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspIntEditLink : public TKelInspBaseEditLink,
                                                      public TKelInspSeparatorSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelIntEdit *Edit() const { return EditAs<TKelIntEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelIntEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the unsigned float editor (TKelPosFloatEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspPosFloatEditLink : public TKelInspBaseEditLink,
                                                           public TKelInspFloatSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelPosFloatEdit *Edit() const { return EditAs<TKelPosFloatEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelPosFloatEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the float editor (TKelFloatEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspFloatEditLink : public TKelInspBaseEditLink,
                                                        public TKelInspFloatSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelFloatEdit *Edit() const { return EditAs<TKelFloatEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelFloatEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the percentage editor (TKelPercentEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspPercentEditLink : public TKelInspBaseEditLink,
                                                          public TKelInspPercentSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelPercentEdit *Edit() const { return EditAs<TKelPercentEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override;
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the scientific float editor (TKelSciFloatEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspSciFloatEditLink : public TKelInspBaseEditLink,
                                                           public TKelInspSciFloatSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelSciFloatEdit *Edit() const { return EditAs<TKelSciFloatEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelSciFloatEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the IPv4 address editor (TKelIPEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspIPEditLink : public TKelInspBaseEditLink,
                                                     public TKelInspBoundsSettings<QString> {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelIPEdit *Edit() const { return EditAs<TKelIPEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelIPEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the hexadecimal editor (TKelHexEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspHexEditLink : public TKelInspBaseEditLink,
                                                      public TKelInspBoundsSettings<QString> {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelHexEdit *Edit() const { return EditAs<TKelHexEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelHexEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the hundredths money editor (TKelCurrEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspCurrEditLink : public TKelInspBaseEditLink,
                                                       public TKelInspCurrSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelCurrEdit *Edit() const { return EditAs<TKelCurrEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelCurrEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the millionths money editor (TKelLongCurrEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspLongCurrEditLink : public TKelInspBaseEditLink,
                                                           public TKelInspCurrSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelLongCurrEdit *Edit() const { return EditAs<TKelLongCurrEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelLongCurrEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The edit link of the ten-thousandths money editor (TKelCurrencyEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspCurrencyEditLink : public TKelInspBaseEditLink,
                                                           public TKelInspCurrSettings {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelCurrencyEdit *Edit() const { return EditAs<TKelCurrencyEdit>(); }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelCurrencyEdit(AOwner); }
  void CopySettings() override { CopyTo(*Edit()); }
};

/// The EMU list over a row, as the time-zone list: the first currency is chosen
/// once the list has its parent; a row naming one of the entries chooses it, and any
/// other text is shown in the place of the entry chosen (LoadRowIntoChosenEntry).
class KEL_INSPECTORLINKS_EXPORT TKelInspEMUComboBoxEditLink
    : public TKelInspListLink<TKelEMUComboBox> {
  Q_OBJECT
public:
  explicit TKelInspEMUComboBoxEditLink(QObject *AOwner = nullptr);

  int DropHeigth() const { return fDropHeight; }
  void SetDropHeigth(int Value) { fDropHeight = Value; }

protected:
  void AfterCreateEditor() override { Edit()->SetItemIndex(0); }
  void LoadRow(TInspectorItem *, const QString &Text) override { LoadRowIntoChosenEntry(Text); }
  QString RowText() const override { return ChosenEntry(); }
};

/// The edit link of the integer spin editor (TKelIntSpinEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspIntSpinEditLink : public TKelInspBaseSpinEditLink {
  Q_OBJECT
public:
  using TKelInspBaseSpinEditLink::TKelInspBaseSpinEditLink;

  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }
  TKelIntSpinEdit *Edit() const { return EditAs<TKelIntSpinEdit>(); }

protected:
  TKelBaseSpinEdit *CreateEditControl(QWidget *AOwner) override {
    return new TKelIntSpinEdit(AOwner);
  }
  void CopySettings() override { Edit()->SetShowThousandSeparators(fShowThousandSeparators); }

  bool fShowThousandSeparators = false;
};

/// The edit link of the float spin editor (TKelFloatSpinEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspFloatSpinEditLink : public TKelInspBaseSpinEditLink {
  Q_OBJECT
public:
  explicit TKelInspFloatSpinEditLink(QObject *AOwner = nullptr)
      : TKelInspBaseSpinEditLink(AOwner, QSize(10, 10), eipSpinInset, true) {}

  uint8_t DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(uint8_t Value) { fDecimalPlaces = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }
  TKelFloatSpinEdit *Edit() const { return EditAs<TKelFloatSpinEdit>(); }

protected:
  TKelCustomSpinEdit *NewEditor(QWidget *AOwner) override { return new TKelFloatSpinEdit(AOwner); }
  void CopySettings() override {
    Edit()->SetShowThousandSeparators(fShowThousandSeparators);
    Edit()->SetDecimalPlaces(fDecimalPlaces);
  }

  uint8_t fDecimalPlaces = 0;
  bool fShowThousandSeparators = false;
};

/// The edit link of the unsigned spin editor (TKelPosSpinEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspPosSpinEditLink : public TKelInspBaseSpinEditLink {
  Q_OBJECT
public:
  explicit TKelInspPosSpinEditLink(QObject *AOwner = nullptr)
      : TKelInspBaseSpinEditLink(AOwner, QSize(10, 10), eipSpinInset, false) {}

  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }
  TKelPosSpinEdit *Edit() const { return EditAs<TKelPosSpinEdit>(); }

protected:
  TKelCustomSpinEdit *NewEditor(QWidget *AOwner) override { return new TKelPosSpinEdit(AOwner); }
  void CopySettings() override { Edit()->SetShowThousandSeparators(fShowThousandSeparators); }

  bool fShowThousandSeparators = false;
};

} // namespace kel
