#include "inspectorlinks/KelInspLinks_xtras.h"

#include "inspectorlinks/KelInspLinks_Calcs.h"
#include "numtext/KelQalConvert.h"
#include "platform/KelFloatConv.h"
#include "platform/KelIntConv.h"
#include "platform/ui/KelMessages.h"

namespace kel {

namespace {

// The two parts of a row's text around the first Separator, blanks trimmed; with
// no separator the first part is empty.
std::pair<QString, QString> RowParts(const QString &Text, QChar Separator) {
  const qsizetype at = Text.indexOf(Separator);
  const QStringView first = at < 0 ? QStringView() : QStringView(Text).first(at);
  return {TrimBlanks(first).toString(), TrimBlanks(QStringView(Text).sliced(at + 1)).toString()};
}

} // namespace

// ---- TKelInspComplexEditLink

void TKelInspComplexEditLink::EditorCreated(TKelComplexEdit *Edit) {
  Edit->ColorSet()->SetFlat(true);
}

void TKelInspComplexEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspCompositeLink::SetProperties(R, Item);
  PlaceEditor(R, Item, eipInsetButtonRoom);
  if (!fEdit) return;
  fEdit->SetDecimalPlaces(fDecimals);
  fEdit->SetAsComplex({fRealPortion, fImaginaryPortion});
  ApplyUISettings();
}

// Both parts are read before either is given to the editor.
void TKelInspComplexEditLink::ReadRowText(const QString &Text) {
  if (Text.isEmpty()) return fEdit->SetAsComplex({0, 0});
  const auto [real, imaginary] = RowParts(Text, u':');
  const Extended re = StrToFloat(real);
  fEdit->SetAsComplex({re, StrToFloat(imaginary)});
}

QString TKelInspComplexEditLink::RowText() const {
  return FloatToStr(double(fEdit->RealPortion())) + QStringLiteral(": ") +
         FloatToStr(double(fEdit->ImaginaryPortion()));
}

void TKelInspComplexEditLink::SetOriginalValue() {
  TKelInspCompositeLink::SetOriginalValue();
  if (fEdit && fOrigValue.contains(u':')) ReadRowText(fOrigValue);
}

// ---- TKelInspFractionEditLink

// The link's height goes last: the line width changes the editor's height by its
// difference, and the editor is to be as high as the link says at every edit.
void TKelInspFractionEditLink::SetProperties(const QRect &R, TInspectorItem *Item) {
  TKelInspCompositeLink::SetProperties(R, Item);
  PlaceEditor(R, Item, eipInset);
  if (!fEdit) return;
  fEdit->SetDenominator(uint32_t(fDenominator));
  fEdit->SetNumerator(fNumerator);
  fEdit->SetLineWidth(fLineWidth);
  ApplyUISettings();
  fEdit->resize(fEdit->width(), fHeight);
}

// Both parts are read before either is given to the editor; a zero denominator
// raises and leaves the editor's value.
void TKelInspFractionEditLink::ReadRowText(const QString &Text) {
  // An empty row is a zero over the denominator the editor has: a denominator of 0
  // is refused, so only the numerator changes. A null editor has no denominator (its
  // parts read 0): there the zero stands over 1.
  if (Text.isEmpty()) {
    if (fEdit->Null() || fEdit->Denominator() == 0) return fEdit->SetAsFraction({0, 1});
    return fEdit->SetNumerator(0);
  }
  const auto [numerator, denominator] = RowParts(Text, u'/');
  const int32_t n = StrToInt(numerator);
  fEdit->SetAsFraction({n, StrToUInt(denominator)});
}

// A null editor (Ctrl+N in either part) holds no fraction: its parts read 0, and
// "n/0" is no value. The row is left empty, which reads back as 0/1.
QString TKelInspFractionEditLink::RowText() const {
  if (fEdit->Null()) return QString();
  return QString::number(fEdit->Numerator()) + u'/' + QString::number(fEdit->Denominator());
}

void TKelInspFractionEditLink::SetOriginalValue() {
  TKelInspCompositeLink::SetOriginalValue();
  if (fEdit && fOrigValue.contains(u'/')) ReadRowText(fOrigValue);
}

// ---- TKelInspFractEditLink

void TKelInspFractEditLink::CopySettings() {
  fEdit->SetTrimTrailingZeroes(fTrimZeroes);
  fEdit->SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  fEdit->SetDecimalsFract(EditorDecimals(fDecimalsFract));
  fEdit->SetBoundLower(fBoundLower);
  fEdit->SetBoundUpper(fBoundUpper);
  fEdit->SetBoundsEnabled(fBoundsEnabled);
}

void TKelInspFractEditLink::StartEdit(TInspectorItem *Item) {
  TKelStartNInspectorLink::StartEdit(Item);
  TKelFractEdit *edit = Edit();
  if (!edit) return;
  fOrigValue = Item->TextValue();
  if (!fOrigValue.isEmpty()) edit->SetText(fOrigValue);
  edit->show();
  edit->setFocus(Qt::OtherFocusReason);
}

void TKelInspFractEditLink::SetOriginalValue() {
  TKelStartNInspectorLink::SetOriginalValue();
  if (Edit() && !fOrigValue.isEmpty()) Edit()->SetText(fOrigValue);
}

// ---- TKelInspSuperEditLink

TKelInspSuperEditLink::TKelInspSuperEditLink(QObject *AOwner) : TKelInspTextBoxLink(AOwner) {
  fUIUsage = {};
}

void TKelInspSuperEditLink::CopySettings() {
  // No frame of its own in the cell.
  fEdit->setFrame(false);
  fEdit->SetTrimLeading(fTrimLeading);
  fEdit->SetTrimTrailing(fTrimTrailing);
}

void TKelInspSuperEditLink::SetOriginalValue() {
  TKelStartNInspectorLink::SetOriginalValue();
  if (Edit() && !fOrigValue.isEmpty()) Edit()->SetText(fOrigValue);
}

// ---- TKelInspLookUpComboBoxEditLink

TKelInspLookUpComboBoxEditLink::TKelInspLookUpComboBoxEditLink(QObject *AOwner)
    : TKelInspListLink(AOwner, 5) {}

void TKelInspLookUpComboBoxEditLink::CopySettings() { fEdit->SetItems(fItems); }

void TKelInspLookUpComboBoxEditLink::LoadRow(TInspectorItem *Item) {
  fOrigValue = Item->TextValue();
  fEdit->SetAsItem(fOrigValue);
}

QString TKelInspLookUpComboBoxEditLink::RowText() const { return fEdit->AsItem(); }

void TKelInspLookUpComboBoxEditLink::RestoreRow() { fEdit->SetAsItem(fOrigValue); }

// ---- TKelInspCountryComboBoxEditLink

TKelInspCountryComboBoxEditLink::TKelInspCountryComboBoxEditLink(QObject *AOwner)
    : TKelInspListLink(AOwner, 10) {
  fUIUsage = {};
}

void TKelInspCountryComboBoxEditLink::AfterCreateEditor() {
  fEdit->SetItemIndex(0);
  CallGuarded([] { ReloadCountryList(); }, fEdit);
  fEdit->LoadItems();
}

void TKelInspCountryComboBoxEditLink::LoadRow(TInspectorItem *Item) {
  const QString text = Item->TextValue();
  fEdit->SetDisplayName(text);
  if (fEdit->CurrItem() < 0) fEdit->SetText(text);
}

} // namespace kel
