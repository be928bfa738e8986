#pragma once
// The fraction editors.
//
//   TKelFractionEdit  a simple fraction as it is written by hand: a numerator
//                     editor over a line over a denominator editor. The value lives
//                     in the two editors; the panel reads it from them on demand.
//   TKelFractEdit   one line for mixed fractions: takes "2 3/4" or "2.75" and shows
//                   either the fraction or the decimal number. It keeps three forms
//                   of its value that every conversion and every write brings back
//                   into step: the text (as typed, when typed as a fraction), the
//                   mixed fraction and the float.
//
// Arithmetic and text are those of the fraction values (values/KelQalFractions.h).

#include "editors/KelEditorsExport.h"
#include "editors/KelQalDesignable.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalLine.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalPanel.h"
#include "editors/KelQalTwoPartEdit.h"
#include "platform/KelTypes.h"
#include "values/KelQalFractions.h"

#include <cstdint>

namespace kel {

/// The denominator part of TKelFractionEdit: an entry of 0 is refused as a text that
/// does not convert would be, with "Denominator cannot be 0", so that the fraction
/// never passes an entry it cannot read.
class KEL_EDITORS_EXPORT TKelDenominatorEdit : public TKelPosEdit {
  Q_OBJECT
public:
  /// Shows 1 from the start, the denominator of the fraction's first value 0/1.
  explicit TKelDenominatorEdit(QWidget *parent = nullptr);

protected:
  void ConvertText() override;
};

/// A fraction as numerator over denominator, in two parts. AsFraction, AsString and AsFloat read
/// the parts first; a zero denominator raises EMathError "Denominator cannot be 0" and changes
/// nothing, as does an arithmetic step that would need one. The Qt face, valueText, never raises.
class KEL_EDITORS_EXPORT TKelFractionEdit : public TKelTwoPartEdit {
  Q_OBJECT
  // The value as AsString gives it ("3/4"), set from the same text; and its parts.
  KEL_QT_VALUE(QString, valueText, setValueText)
  Q_PROPERTY(int numeratorPart READ numeratorPart NOTIFY valueChanged DESIGNABLE false)
  Q_PROPERTY(qlonglong denominatorPart READ denominatorPart NOTIFY valueChanged DESIGNABLE false)
  KEL_DESIGNABLE(int, Numerator)
  KEL_DESIGNABLE(uint, Denominator)
public:
  /// 71 × 46: two editors 21 high around a line 2 wide; the value 0/1.
  explicit TKelFractionEdit(QWidget *parent = nullptr);

  int numeratorPart() const { return int(NumeratorEdit->integerValue()); }
  qlonglong denominatorPart() const { return DenominatorEdit->integerValue(); }

  int32_t Numerator() { return NumeratorEdit->AsInteger(); }
  void SetNumerator(int32_t Value);
  uint32_t Denominator() { return DenominatorEdit->AsLongWord(); }
  /// A zero denominator is ignored.
  void SetDenominator(uint32_t Value);
  /// A zero denominator typed by the user raises "Denominator cannot be 0" (so do
  /// AsString and AsFloat); the Qt face, valueText and its parts, does not.
  TKelFraction AsFraction();
  /// The whole value or nothing: a zero denominator raises and changes neither part.
  void SetAsFraction(const TKelFraction &Value);
  QString AsString() { return FractionToText(AsFraction()); }
  void SetAsString(const QString &Value) { SetAsFraction(TextToFraction(Value)); }
  Extended AsFloat();
  /// To nine decimals: 0.75 is 3/4.
  void SetAsFloat(Extended Value) { SetAsFraction(FloatToFraction(Value, 9)); }

  /// Each replaces the value by value op Value; what raises keeps the value.
  void Add(const TKelFraction &Value) { SetAsFraction(AddFractions(AsFraction(), Value)); }
  void Subtract(const TKelFraction &Value) {
    SetAsFraction(SubtractFractions(AsFraction(), Value));
  }
  void Multiply(const TKelFraction &Value) {
    SetAsFraction(MultiplyFractions(AsFraction(), Value));
  }
  void Divide(const TKelFraction &Value) { SetAsFraction(DivideFractions(AsFraction(), Value)); }
  void Invert() { SetAsFraction(InvertFraction(AsFraction())); }
  void Reduce() { SetAsFraction(ReduceFraction(AsFraction())); }

  /// Changes the control's height by the difference.
  int LineWidth() const { return SepLine->LineWidth(); }
  void SetLineWidth(int Value);
  TColor ColorLine() const { return fColorLine; }
  void SetColorLine(TColor Value);

  /// In a layout: as high as the two editors want to be, as wide as it is given.
  QSize sizeHint() const override;

  TKelIntEdit *const NumeratorEdit;
  TKelPosEdit *const DenominatorEdit;
  TKelHLine *const SepLine;

protected:
  int AutoHeight() const override;
  void FontChanged() override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;

  TColor fColorLine = clWindowText;

private:
  /// Both parts at once, the null state left.
  void StoreParts(int32_t Numerator, uint32_t Denominator);
  void LayoutParts();
  void ColorTheLine();
};

/// A fraction, or a mixed fraction, typed on one line ("2 3/4") or shown as a float. AsExpr,
/// AsFloat and AsFraction read the text first and raise as SetAsExpr does for a text that is no
/// fraction; a zero denominator raises EMathError "Denominator cannot be 0" and changes nothing.
class KEL_EDITORS_EXPORT TKelFractEdit : public TKelBaseEdit {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelFractionDisplay, FractionDisplay)
  KEL_DESIGNABLE(double, BoundLower)
  KEL_DESIGNABLE(double, BoundUpper)
public:
  explicit TKelFractEdit(QWidget *parent = nullptr);

  /// The text of the value: as typed when it was typed as a fraction. Writing text
  /// that does not read as a fraction raises and changes nothing. The getters
  /// (AsExpr, AsFloat, AsFraction) read the text first and raise as the writer does.
  QString AsExpr();
  void SetAsExpr(const QString &Value);
  Extended AsFloat();
  /// The fraction is taken to DecimalsFract digits.
  void SetAsFloat(Extended Value);
  TKelMixedFraction AsFraction();
  /// A zero denominator raises "Denominator cannot be 0" and changes nothing.
  void SetAsFraction(const TKelMixedFraction &Value);

  /// Each replaces the value by value op Value; dividing by zero, or inverting
  /// zero, raises "Denominator cannot be 0" and keeps the value.
  void Add(const TKelMixedFraction &Value);
  void Subtract(const TKelMixedFraction &Value);
  void Multiply(const TKelMixedFraction &Value);
  void Divide(const TKelMixedFraction &Value);
  void Invert();
  void Reduce();

  /// The fraction text (eftExpr) or the decimal number (eftFloat).
  TKelFractionDisplay FractionDisplay() const { return fFractionDisplay; }
  void SetFractionDisplay(TKelFractionDisplay Value);
  /// Decimals of the decimal display.
  uint8_t DecimalPlaces() const { return fDecimals; }
  void SetDecimalPlaces(uint8_t Value);
  /// Digits kept when a decimal number becomes a fraction: 2 makes 0.333 33/100.
  uint8_t DecimalsFract() const { return fDecimalsFract; }
  void SetDecimalsFract(uint8_t Value);
  /// A decimal text that still shows the value keeps every digit of it; switching
  /// it off drops the value to the digits shown.
  bool FullAccuracy() const { return fFullAccuracy; }
  void SetFullAccuracy(bool Value);
  bool TrimTrailingZeroes() const { return fTrimTrailingZeroes; }
  void SetTrimTrailingZeroes(bool Value);
  bool AllowNegInput() const { return fAllowNegInput; }
  void SetAllowNegInput(bool Value) { fAllowNegInput = Value; }
  Extended BoundLower() const { return fBoundLower; }
  void SetBoundLower(Extended Value) { fBoundLower = Value; }
  Extended BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(Extended Value) { fBoundUpper = Value; }

protected:
  bool IsValidChar(QChar Key) override;
  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override;

  Extended fBoundLower = 0;
  Extended fBoundUpper = 0;
  uint8_t fDecimals = 4;
  uint8_t fDecimalsFract = 9;
  Extended fFloatValue = 0;
  TKelMixedFraction FFraction;
  QString FExpression = QStringLiteral("0");
  bool fFullAccuracy = true;
  TKelFractionDisplay fFractionDisplay = eftExpr;
  bool fTrimTrailingZeroes = false;
  bool fAllowNegInput = true;

private:
  /// The three forms brought into step from one of them. Each reads its source
  /// completely before it changes a field, so a source that does not read leaves
  /// the value as it was.
  void SyncFromFloat(Extended Value);
  void SyncFromFraction(const TKelMixedFraction &Value);
  void SyncFromExpression(const QString &Value);
  /// A value written from code: out of the null state and on show.
  void ShowWritten();
  QString DisplayText() const;
};

} // namespace kel
