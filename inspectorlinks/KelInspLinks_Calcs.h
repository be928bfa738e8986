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
//
// Each link is a TKelInspEditLinkOf<Editor, Settings>; the settings structs below
// hold what the links publish and copy it into the editor in the order of the
// links' Part.

#include "editors/KelQalCurrEdit.h"
#include "editors/KelQalNumEdit.h"
#include "inspectorlinks/KelInspLinks.h"

#include <QChar>
#include <QString>
#include <cstdint>

namespace kel {

// The separators of the number and currency links.
struct TKelInspSeparatorSettings {
  bool CustomSeparators() const { return fCustomSeparators; }
  void SetCustomSeparators(bool Value) { fCustomSeparators = Value; }
  QChar CustomThousands() const { return fCustomThousands; }
  void SetCustomThousands(QChar Value) { fCustomThousands = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }

protected:
  bool fCustomSeparators = false;
  QChar fCustomThousands;
  bool fShowThousandSeparators = false;
};

// Pos and Int: CustomSeparators, CustomThousands, ShowThousandSeparators.
struct TKelInspIntSettings : TKelInspSeparatorSettings {
  void CopyTo(TKelPosEdit &Edit) const;
};

// PosFloat and Float: CustomSeparators, ShowThousandSeparators, CustomThousands,
// DecimalPlaces, TrimTrailingZeroes.
struct TKelInspFloatSettings : TKelInspSeparatorSettings {
  // The editor keeps 0 to 255 decimals (and shows at most 18).
  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  bool TrimTrailingZeroes() const { return fTrimTrailingZeroes; }
  void SetTrimTrailingZeroes(bool Value) { fTrimTrailingZeroes = Value; }
  void CopyTo(TKelPosFloatEdit &Edit) const;

protected:
  int fDecimalPlaces = 0;
  bool fTrimTrailingZeroes = false;
};

// Percent: CustomSeparators, ShowThousandSeparators, CustomDecimal, CustomThousands,
// DecimalPlaces, ShowPercent.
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

// Sci: DecimalPlaces, ShowThousandSeparators.
struct TKelInspSciSettings {
  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }
  void CopyTo(TKelSciFloatEdit &Edit) const;

protected:
  int fDecimalPlaces = 0;
  bool fShowThousandSeparators = false;
};

// IP and Hex: BoundLower, BoundUpper (as the editors' text), BoundsEnabled.
struct TKelInspBoundsText {
  const QString &BoundLower() const { return fBoundLower; }
  void SetBoundLower(const QString &Value) { fBoundLower = Value; }
  const QString &BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(const QString &Value) { fBoundUpper = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }
  template <typename Editor> void CopyTo(Editor &Edit) const {
    Edit.SetBoundLower(fBoundLower);
    Edit.SetBoundUpper(fBoundUpper);
    Edit.SetBoundsEnabled(fBoundsEnabled);
  }

protected:
  QString fBoundLower;
  QString fBoundUpper;
  bool fBoundsEnabled = false;
};

// The three currency links: BoundLower, BoundUpper (whole amounts, which the editor
// takes as its float bounds), BoundsEnabled, CurrencyStr, CustomDecimal,
// CustomSeparators, CustomThousands, DecimalPlaces. ShowThousandSeparators stays
// with the link.
struct TKelInspCurrSettings : TKelInspSeparatorSettings {
  int32_t BoundLower() const { return fBoundLower; }
  void SetBoundLower(int32_t Value) { fBoundLower = Value; }
  int32_t BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(int32_t Value) { fBoundUpper = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }
  // Shown only by an editor whose FormatType is ecfCustom.
  const QString &CurrencyStr() const { return fCurrencyStr; }
  void SetCurrencyStr(const QString &Value) { fCurrencyStr = Value; }
  QChar CustomDecimal() const { return fCustomDecimal; }
  void SetCustomDecimal(QChar Value) { fCustomDecimal = Value; }
  // More than the editor's money type holds is refused by the editor.
  int DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int Value) { fDecimalPlaces = Value; }
  void CopyTo(TKelBaseCurrEdit &Edit) const;

protected:
  int32_t fBoundLower = 0;
  int32_t fBoundUpper = 0;
  bool fBoundsEnabled = false;
  QString fCurrencyStr;
  QChar fCustomDecimal;
  int fDecimalPlaces = 0;
};

class TKelInspPosEditLink : public TKelInspEditLinkOf<TKelPosEdit, TKelInspIntSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspIntEditLink : public TKelInspEditLinkOf<TKelIntEdit, TKelInspIntSettings> {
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
  // Also sets the link's ShowPercent.
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override;
};

class TKelInspSciFloatEditLink : public TKelInspEditLinkOf<TKelSciFloatEdit, TKelInspSciSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspIPEditLink : public TKelInspEditLinkOf<TKelIPEdit, TKelInspBoundsText> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspHexEditLink : public TKelInspEditLinkOf<TKelHexEdit, TKelInspBoundsText> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspCurrEditLink : public TKelInspEditLinkOf<TKelCurrEdit, TKelInspCurrSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspLongCurrEditLink : public TKelInspEditLinkOf<TKelLongCurrEdit, TKelInspCurrSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

class TKelInspCurrencyEditLink : public TKelInspEditLinkOf<TKelCurrencyEdit, TKelInspCurrSettings> {
  Q_OBJECT
public:
  using TKelInspEditLinkOf::TKelInspEditLinkOf;
};

} // namespace kel
