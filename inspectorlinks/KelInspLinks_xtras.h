#pragma once
// The edit links of the value rows: fractions, complex numbers, the super edit and
// the lookup list.
//
//   TKelInspComplexEditLink   TKelComplexEdit: the row holds "re: im"
//   TKelInspFractionEditLink  TKelFractionEdit: the row holds "n/d"
//   TKelInspFractEditLink     TKelFractEdit: the row's text is the fraction's text
//   TKelInspSuperEditLink     TKelSuperEdit: plain text, with the super edit's
//                             settings kept by the link
//   TKelInspLookUpComboBoxEditLink  TKelLookUpComboBox with the link's Items
//   TKelInspCountryComboBoxEditLink TKelCountryComboBox: the row holds a country's
//                             display name
//
// The composite links write back what they read: the parts of the row's text are
// read with their blanks trimmed, so "2: 3" reads as 2 and 3.

#include "editors/KelQalComboBox.h"
#include "editors/KelQalComplexEdit.h"
#include "editors/KelQalCountryComboBox.h"
#include "editors/KelQalEdit2.h"
#include "editors/KelQalFractionEdit.h"
#include "inspectorlinks/KelInspLinks.h"
#include "inspectorlinks/KelInspListLink.h"
#include "inspectorlinks/KelInspectorLinksExport.h"

#include <QStringList>
#include <cstdint>

namespace kel {

/// The edit link of the complex number editor (TKelComplexEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspComplexEditLink
    : public TKelInspCompositeLink<TKelComplexEdit> {
  Q_OBJECT
public:
  using TKelInspCompositeLink::TKelInspCompositeLink;

  /// Given to the editor at every edit, before the row's text replaces them.
  double RealPortion() const { return fRealPortion; }
  void SetRealPortion(double Value) { fRealPortion = Value; }
  double ImaginaryPortion() const { return fImaginaryPortion; }
  void SetImaginaryPortion(double Value) { fImaginaryPortion = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override;
  /// The start text, when it holds a ":".
  void SetOriginalValue() override;

protected:
  QSize InitialSize() const override { return QSize(10, 10); }
  /// Drawn flat, as a cell of the inspector.
  void EditorCreated(TKelComplexEdit *Edit) override;
  /// Empty: 0 and 0; else the text before the first ":" and the text after it.
  void ReadRowText(const QString &Text) override;
  /// "re: im", each number in its shortest text.
  QString RowText() const override;

  double fImaginaryPortion = 0;
  double fRealPortion = 0;
  uint8_t fDecimals = 4;
};

/// The edit link of the two-part fraction editor (TKelFractionEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspFractionEditLink
    : public TKelInspCompositeLink<TKelFractionEdit> {
  Q_OBJECT
public:
  using TKelInspCompositeLink::TKelInspCompositeLink;

  /// Given to the editor at every edit, before the row's text replaces them.
  int32_t Denominator() const { return fDenominator; }
  void SetDenominator(int32_t Value) { fDenominator = Value; }
  int32_t Numerator() const { return fNumerator; }
  void SetNumerator(int32_t Value) { fNumerator = Value; }
  /// The editor's height in the row, and the width of its line.
  int32_t Height() const { return fHeight; }
  void SetHeight(int32_t Value) { fHeight = Value; }
  int32_t LineWidth() const { return fLineWidth; }
  void SetLineWidth(int32_t Value) { fLineWidth = Value; }
  /// Kept with the link; the editor takes the cell's width.
  int32_t Width() const { return fWidth; }
  void SetWidth(int32_t Value) { fWidth = Value; }

  void SetProperties(const QRect &R, TInspectorItem *Item) override;
  /// The start text, when it holds a "/".
  void SetOriginalValue() override;

protected:
  QSize InitialSize() const override { return QSize(10, 32); }
  /// Empty: numerator 0 over the editor's denominator; else the text before the
  /// first "/" and the text after it.
  void ReadRowText(const QString &Text) override;
  /// "n/d".
  QString RowText() const override;

  int32_t fDenominator = 0;
  int32_t fNumerator = 0;
  int32_t fHeight = 46;
  int32_t fLineWidth = 1;
  int32_t fWidth = 0;
};

/// The edit link of the one-line fraction editor (TKelFractEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspFractEditLink : public TKelInspBaseEditLink {
  Q_OBJECT
public:
  using TKelInspBaseEditLink::TKelInspBaseEditLink;
  TKelFractEdit *Edit() const { return EditAs<TKelFractEdit>(); }

  bool TrimTrailingZeroes() const { return fTrimZeroes; }
  void SetTrimTrailingZeroes(bool Value) { fTrimZeroes = Value; }
  int32_t BoundLower() const { return fBoundLower; }
  void SetBoundLower(int32_t Value) { fBoundLower = Value; }
  int32_t BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(int32_t Value) { fBoundUpper = Value; }
  /// The editor keeps 0 to 255.
  int32_t DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int32_t Value) { fDecimalPlaces = Value; }
  int32_t DecimalsFract() const { return fDecimalsFract; }
  void SetDecimalsFract(int32_t Value) { fDecimalsFract = Value; }
  bool BoundsEnabled() const { return fBoundsEnabled; }
  void SetBoundsEnabled(bool Value) { fBoundsEnabled = Value; }

protected:
  TKelBaseEdit *CreateEditControl(QWidget *AOwner) override { return new TKelFractEdit(AOwner); }
  QSize InitialSize() const override { return QSize(10, 20); }
  void CopySettings() override;
  /// An empty row text leaves the editor's value; an empty start text is not put
  /// back by Escape.
  bool LoadsEmptyText() const override { return false; }
  bool RestoresEmptyText() const override { return false; }

  bool fTrimZeroes = false;
  int32_t fBoundLower = 0;
  int32_t fBoundUpper = 0;
  int32_t fDecimalPlaces = 0;
  int32_t fDecimalsFract = 0;
  bool fBoundsEnabled = false;
};

/// The look settings the super and country links keep with themselves for whoever
/// reads them; the editor's colours and flat look come from its own settings or the
/// controller.
class KEL_INSPECTORLINKS_EXPORT TKelInspKeptLook {
public:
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
  bool Flat() const { return fFlat; }
  void SetFlat(bool Value) { fFlat = Value; }

protected:
  TColor fColorBorderFocus = 0;
  TColor fColorBorderUnfocus = 0;
  TColor fColorFocus = 0;
  TColor fColorRO = 0;
  TColor fColorRW = 0;
  int32_t fFlatBorder = 0;
  bool fFlat = false;
};

/// The edit link of the super edit (TKelSuperEdit).
class KEL_INSPECTORLINKS_EXPORT TKelInspSuperEditLink : public TKelInspBaseEditLink,
                                                        public TKelInspKeptLook {
  Q_OBJECT
public:
  /// No controller usage until one is given.
  explicit TKelInspSuperEditLink(QObject *AOwner = nullptr);
  TKelSuperEdit *Edit() const { return EditAs<TKelSuperEdit>(); }

  /// Passed to the editor at every edit.
  bool TrimLeading() const { return fTrimLeading; }
  void SetTrimLeading(bool Value) { fTrimLeading = Value; }
  bool TrimTrailing() const { return fTrimTrailing; }
  void SetTrimTrailing(bool Value) { fTrimTrailing = Value; }
  /// Kept with the link, as the look settings are; the editor's null text and number
  /// format come from its own settings or the controller.
  int32_t DecimalPlaces() const { return fDecimalPlaces; }
  void SetDecimalPlaces(int32_t Value) { fDecimalPlaces = Value; }
  const QString &NullStr() const { return fNullStr; }
  void SetNullStr(const QString &Value) { fNullStr = Value; }
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) { fShowThousandSeparators = Value; }

protected:
  TKelCustomEdit *NewEditor(QWidget *AOwner) override { return new TKelSuperEdit(AOwner); }
  QSize InitialSize() const override { return QSize(10, 10); }
  /// Room at the right for an edit button.
  TKelInspPlacement Placement() const override { return eipInsetButtonRoom; }
  void CopySettings() override;
  /// An empty start text is not put back by Escape.
  bool RestoresEmptyText() const override { return false; }

  int32_t fDecimalPlaces = 0;
  QString fNullStr;
  bool fShowThousandSeparators = false;
  bool fTrimLeading = false;
  bool fTrimTrailing = false;
};

/// A list of free items. The row's text is loaded as the list's text, so a row that
/// holds one of the items starts with it chosen, and Enter without a choice writes
/// the same text back; Escape brings back the text the edit started with.
class KEL_INSPECTORLINKS_EXPORT TKelInspLookUpComboBoxEditLink
    : public TKelInspListLink<TKelLookUpComboBox> {
  Q_OBJECT
public:
  explicit TKelInspLookUpComboBoxEditLink(QObject *AOwner = nullptr);

  /// The list's items; setting copies them.
  const QStringList &Items() const { return fItems; }
  void SetItems(const QStringList &Value) { fItems = Value; }
  int DropDownHeigth() const { return fDropHeight; }
  void SetDropDownHeigth(int Value) { fDropHeight = Value; }

protected:
  void CopySettings() override;
  void LoadRow(TInspectorItem *Item, const QString &Text) override;
  QString RowText() const override;
  void RestoreRow() override;
  bool FreeTextIsValue() const override { return true; }

private:
  QStringList fItems;
  QString fOrigValue;
};

/// The country list over a row. Each edit first reads the country file again
/// (KelCountryXMLFile(): where an installed program keeps it, never the current
/// directory), and the shared table is replaced only by a file that loads
/// completely; a damaged file is reported and the edit goes on with the table as it
/// was. The row's country is chosen; a text that names no country shows as it is,
/// with nothing chosen, and the row keeps it unless the user chooses one.
class KEL_INSPECTORLINKS_EXPORT TKelInspCountryComboBoxEditLink
    : public TKelInspListLink<TKelCountryComboBox>,
      public TKelInspKeptLook {
  Q_OBJECT
public:
  /// No controller usage until one is given.
  explicit TKelInspCountryComboBoxEditLink(QObject *AOwner = nullptr);

  int DropHeigth() const { return fDropHeight; }
  void SetDropHeigth(int Value) { fDropHeight = Value; }

protected:
  void AfterCreateEditor() override;
  void LoadRow(TInspectorItem *Item, const QString &Text) override;
  QString RowText() const override { return ChosenEntry(); }
};

} // namespace kel
