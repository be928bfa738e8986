#pragma once
// The edit links of the value rows: fractions, complex numbers and the super edit.
//
//   TKelInspFractEditLink    TKelFractEdit: the row's text is the fraction's text
//   TKelInspSuperEditLink    TKelSuperEdit: plain text, with the super edit's
//                            settings kept by the link

#include "editors/KelQalEdit2.h"
#include "editors/KelQalFractionEdit.h"
#include "inspectorlinks/KelInspLinks.h"

#include <cstdint>

namespace kel {

class TKelInspFractEditLink : public TKelInspTextBoxLink<TKelFractEdit> {
  Q_OBJECT
public:
  using TKelInspTextBoxLink::TKelInspTextBoxLink;

  bool TrimTrailingZeroes() const { return fTrimZeroes; }
  void SetTrimTrailingZeroes(bool Value) { fTrimZeroes = Value; }
  int32_t BoundLower() const { return fBoundLower; }
  void SetBoundLower(int32_t Value) { fBoundLower = Value; }
  int32_t BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(int32_t Value) { fBoundUpper = Value; }
  // The editor keeps 0 to 255.
  int32_t DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int32_t Value) { fDecimalPlaces = Value; }
  int32_t DecimalsFract() const { return fDecimalsFract; }
  void SetDecimalsFract(int32_t Value) { fDecimalsFract = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override;
  // An empty row text leaves the editor's value; an empty start text is not put
  // back by Escape.
  void StartEdit(TInspectorItem *Item) override;
  void SetOriginalValue() override;

protected:
  TKelFractEdit *NewEditor(QWidget *AOwner) override { return new TKelFractEdit(AOwner); }
  QSize InitialSize() const override { return QSize(10, 20); }

  bool fTrimZeroes = false;
  int32_t fBoundLower = 0;
  int32_t fBoundUpper = 0;
  int32_t fDecimalPlaces = 0;
  int32_t fDecimalsFract = 0;
  bool fBoundsEnabled = false;
};

class TKelInspSuperEditLink : public TKelInspTextBoxLink<TKelSuperEdit> {
  Q_OBJECT
public:
  // No controller usage until one is given.
  explicit TKelInspSuperEditLink(QObject *AOwner = nullptr);

  // Passed to the editor at every edit.
  bool TrimLeading() const { return fTrimLeading; }
  void SetTrimLeading(bool Value) { fTrimLeading = Value; }
  bool TrimTrailing() const { return fTrimTrailing; }
  void SetTrimTrailing(bool Value) { fTrimTrailing = Value; }
  // Kept with the link for whoever reads them; the editor's colours, flat look,
  // null text and number format come from its own settings or the controller.
  TColor ColorBorderFocus() const { return fColorBorderFocus; }
  void SetColorBorderFocus(TColor Value) { fColorBorderFocus = Value; }
  TColor ColorBorderUnfocus() const { return fColorBorderUnfocus; }
  void SetColorBorderUnfocus(TColor Value) { fColorBorderUnfocus = Value; }
  TColor ColorFocus() const { return fColorFocus; }
  void SetColorFocus(TColor Value) { fColorFocus = Value; }
  TColor ColorRO() const { return fColorRO; }
  void SetColorRO(TColor Value) { fColorRO = Value; }
  TColor ColorRW() const { return fColorRW; }
  void SetColorRW(TColor Value) { fColorRW = Value; }
  int32_t FlatBorder() const { return fFlatBorder; }
  void SetFlatBorder(int32_t Value) { fFlatBorder = Value; }
  int32_t DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int32_t Value) { fDecimalPlaces = Value; }
  bool Flat() const { return fFlat; }
  void SetFlat(bool Value) { fFlat = Value; }
  const QString &NullStr() const { return fNullStr; }
  void SetNullStr(const QString &Value) { fNullStr = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override;
  // An empty start text is not put back by Escape.
  void SetOriginalValue() override;

protected:
  TKelSuperEdit *NewEditor(QWidget *AOwner) override { return new TKelSuperEdit(AOwner); }
  QSize InitialSize() const override { return QSize(10, 10); }

  TColor fColorBorderFocus = 0;
  TColor fColorBorderUnfocus = 0;
  TColor fColorFocus = 0;
  TColor fColorRO = 0;
  TColor fColorRW = 0;
  int32_t fFlatBorder = 0;
  int32_t fDecimalPlaces = 0;
  bool fFlat = false;
  QString fNullStr;
  bool fShowThousandSeparators = false;
  bool fTrimLeading = false;
  bool fTrimTrailing = false;
};

} // namespace kel
