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
  PlaceEditor(R, Item, eipInsetButtonRoom, [this] {
    Edit()->SetDecimalPlaces(fDecimals);
    Edit()->SetAsComplex({fRealPortion, fImaginaryPortion});
  });
}

// Both parts are read before either is given to the editor.
void TKelInspComplexEditLink::ReadRowText(const QString &Text) {
  if (Text.isEmpty()) return Edit()->SetAsComplex({0, 0});
  const auto [real, imaginary] = RowParts(Text, u':');
  const Extended re = StrToFloat(real);
  Edit()->SetAsComplex({re, StrToFloat(imaginary)});
}

QString TKelInspComplexEditLink::RowText() const {
  return FloatToStr(double(Edit()->RealPortion())) + QStringLiteral(": ") +
         FloatToStr(double(Edit()->ImaginaryPortion()));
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
  PlaceEditor(R, Item, eipInset, [this] {
    Edit()->SetDenominator(uint32_t(fDenominator));
    Edit()->SetNumerator(fNumerator);
    Edit()->SetLineWidth(fLineWidth);
  });
  if (fEdit) Edit()->resize(Edit()->width(), fHeight);
}

// Both parts are read before either is given to the editor; a zero denominator
// raises and leaves the editor's value.
void TKelInspFractionEditLink::ReadRowText(const QString &Text) {
  // An empty row is a zero over the denominator the editor has: a denominator of 0
  // is refused, so only the numerator changes. A null editor has no denominator (its
  // parts read 0): there the zero stands over 1.
  if (Text.isEmpty()) {
    if (Edit()->Null() || Edit()->Denominator() == 0) return Edit()->SetAsFraction({0, 1});
    return Edit()->SetNumerator(0);
  }
  const auto [numerator, denominator] = RowParts(Text, u'/');
  const int32_t n = StrToInt(numerator);
  Edit()->SetAsFraction({n, StrToUInt(denominator)});
}

// A null editor (Ctrl+N in either part) holds no fraction: its parts read 0, and
// "n/0" is no value. The row is left empty, which reads back as 0/1.
QString TKelInspFractionEditLink::RowText() const {
  if (Edit()->Null()) return QString();
  return QString::number(Edit()->Numerator()) + u'/' + QString::number(Edit()->Denominator());
}

void TKelInspFractionEditLink::SetOriginalValue() {
  TKelInspCompositeLink::SetOriginalValue();
  if (fEdit && fOrigValue.contains(u'/')) ReadRowText(fOrigValue);
}

// ---- TKelInspFractEditLink

void TKelInspFractEditLink::CopySettings() {
  TKelFractEdit *edit = Edit();
  edit->SetTrimTrailingZeroes(fTrimZeroes);
  edit->SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  edit->SetDecimalsFract(EditorDecimals(fDecimalsFract));
  edit->SetBoundLower(fBoundLower);
  edit->SetBoundUpper(fBoundUpper);
  edit->SetBoundsEnabled(fBoundsEnabled);
}

// ---- TKelInspSuperEditLink

TKelInspSuperEditLink::TKelInspSuperEditLink(QObject *AOwner) : TKelInspBaseEditLink(AOwner) {
  fUIUsage = {};
}

void TKelInspSuperEditLink::CopySettings() {
  // No frame of its own in the cell.
  TKelSuperEdit *edit = Edit();
  edit->setFrame(false);
  edit->SetTrimLeading(fTrimLeading);
  edit->SetTrimTrailing(fTrimTrailing);
}

// ---- TKelInspLookUpComboBoxEditLink

TKelInspLookUpComboBoxEditLink::TKelInspLookUpComboBoxEditLink(QObject *AOwner)
    : TKelInspListLink(AOwner, 5) {}

void TKelInspLookUpComboBoxEditLink::CopySettings() { Edit()->SetItems(fItems); }

void TKelInspLookUpComboBoxEditLink::LoadRow(TInspectorItem *, const QString &Text) {
  fOrigValue = Text;
  Edit()->SetAsItem(fOrigValue);
}

QString TKelInspLookUpComboBoxEditLink::RowText() const { return Edit()->AsItem(); }

void TKelInspLookUpComboBoxEditLink::RestoreRow() { Edit()->SetAsItem(fOrigValue); }

// ---- TKelInspCountryComboBoxEditLink

TKelInspCountryComboBoxEditLink::TKelInspCountryComboBoxEditLink(QObject *AOwner)
    : TKelInspListLink(AOwner, 10) {
  fUIUsage = {};
}

void TKelInspCountryComboBoxEditLink::AfterCreateEditor() {
  Edit()->SetItemIndex(0);
  CallGuarded([] { ReloadCountryList(); }, Edit());
  Edit()->LoadItems();
}

void TKelInspCountryComboBoxEditLink::LoadRow(TInspectorItem *, const QString &Text) {
  Edit()->SetDisplayName(Text);
  if (Edit()->CurrItem() < 0) Edit()->SetText(Text);
}

} // namespace kel
