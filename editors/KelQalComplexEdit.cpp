#include "editors/KelQalComplexEdit.h"

#include "editors/KelQalNumEditSupport_p.h"
#include "platform/ui/KelMessages.h"
#include "platform/KelTr.h"

#include <QResizeEvent>

namespace kel {

namespace {

// The brackets and the comma stand as tall as the digits beside them; the rest of
// their font is the edit's.
TLabel *NewLabel(TGraphicHost &Host, const QString &Caption, QRect Geometry) {
  auto *label = new TLabel(Host, Caption);
  QFont font;
  font.setPixelSize(21);
  label->setFont(font);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(Geometry);
  return label;
}

} // namespace

TKelComplexEdit::TKelComplexEdit(QWidget *parent)
    : TKelTwoPartEdit(parent),
      LeftBracketLabel(NewLabel(Graphics(), QStringLiteral("("), QRect(0, -4, 7, 25))),
      RealEdit(new TKelFloatEdit(this)),
      CommaLabel(NewLabel(Graphics(), QStringLiteral(","), QRect(58, 0, 5, 21))),
      ImaginaryEdit(new TKelFloatEdit(this)),
      RightBracketLabel(NewLabel(Graphics(), QStringLiteral(")"), QRect(114, -4, 7, 25))) {
  RealEdit->setGeometry(7, 0, 51, 21);
  ImaginaryEdit->setGeometry(63, 0, 51, 21);
  SetParts(RealEdit, ImaginaryEdit);
  NameParts();
  for (TLabel *label : {LeftBracketLabel, CommaLabel, RightBracketLabel})
    RelayMouse(label);
  for (TKelFloatEdit *part : {RealEdit, ImaginaryEdit}) {
    part->SetDecimalPlaces(fDecimals);
    part->SetOnExit([this, part](QObject *) { PartEditExit(part); });
    part->SetAsFloat(0);
  }
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  resize(121, 21);
  LayoutParts();
}

TKelComplexEdit::~TKelComplexEdit() {
  RealEdit->SetOnExit({});
  ImaginaryEdit->SetOnExit({});
}

QSize TKelComplexEdit::sizeHint() const { return QSize(121, RealEdit->sizeHint().height()); }

// ---- The value

void TKelComplexEdit::SetAsComplex(const TKelComplex &Value) {
  if (ComplexEqual(Value, fComplex) && !fNull) return;
  TakeResult(Value);
}

void TKelComplexEdit::TakeResult(const TKelComplex &Value) {
  fComplex = Value;
  SetNull(false);
  ShowValue();
}

Extended TKelComplexEdit::AbsoluteValue() const { return ComplexMagnitude(fComplex); }

void TKelComplexEdit::SetAbsoluteValue(Extended Value) {
  SetAsComplex(PolarToComplex(Value, ComplexAngle(fComplex)));
}

Extended TKelComplexEdit::Amplitude() const { return ComplexAngle(fComplex); }

void TKelComplexEdit::SetAmplitude(Extended Value) {
  SetAsComplex(PolarToComplex(ComplexMagnitude(fComplex), Value));
}

void TKelComplexEdit::Zero() {
  SetRealPortion(0);
  SetImaginaryPortion(0);
}

void TKelComplexEdit::Unity() {
  SetRealPortion(1);
  SetImaginaryPortion(0);
}

void TKelComplexEdit::ImaginaryUnit() {
  SetRealPortion(0);
  SetImaginaryPortion(1);
}

void TKelComplexEdit::Add(const TKelComplex &Value) { TakeResult(ComplexAdd(fComplex, Value)); }

void TKelComplexEdit::Subtract(const TKelComplex &Value) {
  TakeResult(ComplexSubtract(fComplex, Value));
}

void TKelComplexEdit::Multiply(const TKelComplex &Value) {
  TakeResult(ComplexMultiply(fComplex, Value));
}

void TKelComplexEdit::Divide(const TKelComplex &Value) {
  TakeResult(ComplexDivide(fComplex, Value));
}

void TKelComplexEdit::Conjugate() { TakeResult(ComplexConjugate(fComplex)); }

QString TKelComplexEdit::XYStr() const { return ComplexToXYText(fComplex, fDecimals); }

QString TKelComplexEdit::PairStr() const { return ComplexToPairText(fComplex, fDecimals); }

QString TKelComplexEdit::PolarPairStr() const {
  return ComplexToPolarPairText(fComplex, fDecimals);
}

// A null edit shows its null text until a value is written.
void TKelComplexEdit::ShowValue() {
  if (fNull) return;
  if (fComplexDisplay == ectXY) {
    RealEdit->SetAsFloat(fComplex.Real);
    ImaginaryEdit->SetAsFloat(fComplex.Imaginary);
  } else {
    RealEdit->SetAsFloat(ComplexMagnitude(fComplex));
    ImaginaryEdit->SetAsFloat(ComplexAngle(fComplex));
  }
}

// A part editor still showing the value's number gives nothing: its text holds
// only DecimalPlaces of it, and passing through the field must not round the value.
void TKelComplexEdit::PartEditExit(TKelFloatEdit *Part) {
  if (Part->Null()) return;
  const bool first = Part == RealEdit;
  const bool polar = fComplexDisplay == ectPolar;
  const Extended shown = polar ? (first ? ComplexMagnitude(fComplex) : ComplexAngle(fComplex))
                               : (first ? fComplex.Real : fComplex.Imaginary);
  if (Part->text() == Part->FormatValue(shown)) return;
  const Extended typed = Part->AsFloat();
  if (!polar)
    (first ? fComplex.Real : fComplex.Imaginary) = typed;
  else if (first)
    fComplex = PolarToComplex(typed, ComplexAngle(fComplex));
  else
    fComplex = PolarToComplex(ComplexMagnitude(fComplex), typed);
}

// The value is told as the entry passes, before the part is left.
void TKelComplexEdit::PartEntryPassed(TKelCustomEdit *Part) {
  PartEditExit(static_cast<TKelFloatEdit *>(Part));
}

bool TKelComplexEdit::EndEntry() {
  if (!TKelTwoPartPanel::EndEntry()) return false;
  for (TKelFloatEdit *part : {RealEdit, ImaginaryEdit})
    if (part->hasFocus()) PartEditExit(part);
  return true;
}

void TKelComplexEdit::SetComplexDisplay(TKelComplexType Value) {
  if (!SetIfChanged(fComplexDisplay, Value)) return;
  NameParts();
  ShowValue();
}

// What a screen reader calls the parts, which change meaning with the display.
void TKelComplexEdit::NameParts() {
  const bool polar = fComplexDisplay == ectPolar;
  RealEdit->setAccessibleName(polar ? TKelTr::tr("Magnitude") : TKelTr::tr("Real part"));
  ImaginaryEdit->setAccessibleName(polar ? TKelTr::tr("Angle") : TKelTr::tr("Imaginary part"));
}

// ---- Look and layout

void TKelComplexEdit::SetShowBrackets(bool Value) {
  if (SetIfChanged(fShowBrackets, Value)) LayoutParts();
}

// The part editors share what the brackets and the comma leave.
void TKelComplexEdit::LayoutParts() {
  const int h = height();
  const int left = fShowBrackets ? LeftBracketLabel->width() : 0;
  const int brackets = fShowBrackets ? left + RightBracketLabel->width() : 0;
  const int w = (width() - CommaLabel->width() - brackets) / 2;
  LeftBracketLabel->setVisible(fShowBrackets);
  RightBracketLabel->setVisible(fShowBrackets);
  LeftBracketLabel->resize(LeftBracketLabel->width(), h + 4);
  RealEdit->setGeometry(left, 0, w, h);
  CommaLabel->setGeometry(left + w, 0, CommaLabel->width(), h);
  ImaginaryEdit->setGeometry(CommaLabel->x() + CommaLabel->width(), 0, w, h);
  RightBracketLabel->setGeometry(ImaginaryEdit->x() + w, -4, RightBracketLabel->width(), h + 4);
}

// The part editors have taken the edit's font; with AutoSize the edit takes their
// height.
void TKelComplexEdit::FontChanged() {
  FitAutoHeight();
  LayoutParts();
}

int TKelComplexEdit::AutoHeight() const { return RealEdit->sizeHint().height(); }

void TKelComplexEdit::resizeEvent(QResizeEvent *event) {
  TKelTwoPartPanel::resizeEvent(event);
  FitAutoHeight();
  LayoutParts();
}

// ---- Settings kept by the edit and copied into both part editors

void TKelComplexEdit::SetDecimalPlaces(uint8_t Value) {
  if (!SetIfChanged(fDecimals, Value)) return;
  RealEdit->SetDecimalPlaces(Value);
  ImaginaryEdit->SetDecimalPlaces(Value);
  // The part editors hold the value to the old decimals only.
  ShowValue();
}

// ---- Settings read from the real part editor and written to both

void TKelComplexEdit::SetFullAccuracy(bool Value) {
  RealEdit->SetFullAccuracy(Value);
  ImaginaryEdit->SetFullAccuracy(Value);
}

void TKelComplexEdit::SetFullAccuracyEdit(bool Value) {
  RealEdit->SetFullAccuracyEdit(Value);
  ImaginaryEdit->SetFullAccuracyEdit(Value);
}

void TKelComplexEdit::SetTrimTrailingZeroes(bool Value) {
  RealEdit->SetTrimTrailingZeroes(Value);
  ImaginaryEdit->SetTrimTrailingZeroes(Value);
}

} // namespace kel
