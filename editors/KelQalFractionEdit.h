#pragma once
// The fraction editors.
//
//   TKelFractEdit   one line for mixed fractions: takes "2 3/4" or "2.75" and shows
//                   either the fraction or the decimal number. It keeps three forms
//                   of its value that every conversion and every write brings back
//                   into step: the text (as typed, when typed as a fraction), the
//                   mixed fraction and the float.
//
// Arithmetic and text are those of the fraction values (values/KelQalFractions.h).

#include "editors/KelQalEdit.h"
#include "platform/KelTypes.h"
#include "values/KelQalFractions.h"

#include <cstdint>

namespace kel {

class TKelFractEdit : public TKelBaseEdit {
  Q_OBJECT
public:
  explicit TKelFractEdit(QWidget *parent = nullptr);

  // The text of the value: as typed when it was typed as a fraction. Writing text
  // that does not read as a fraction raises and changes nothing.
  QString AsExpr();
  void SetAsExpr(const QString &Value);
  Extended AsFloat();
  // The fraction is taken to DecimalsFract digits.
  void SetAsFloat(Extended Value);
  TKelMixedFraction AsFraction();
  // A zero denominator raises "Denominator cannot be 0" and changes nothing.
  void SetAsFraction(const TKelMixedFraction &Value);

  // Each replaces the value by value op Value; dividing by zero, or inverting
  // zero, raises "Denominator cannot be 0" and keeps the value.
  void Add(const TKelMixedFraction &Value);
  void Subtract(const TKelMixedFraction &Value);
  void Multiply(const TKelMixedFraction &Value);
  void Divide(const TKelMixedFraction &Value);
  void Invert();
  void Reduce();

  // The fraction text (eftExpr) or the decimal number (eftFloat).
  TKelFractionDisplay FractionDisplay() const { return fFractionDisplay; }
  void SetFractionDisplay(TKelFractionDisplay Value);
  // Decimals of the decimal display.
  uint8_t DecimalPlaces() const { return fDecimals; }
  void SetDecimalPlaces(uint8_t Value);
  // Digits kept when a decimal number becomes a fraction: 2 makes 0.333 33/100.
  uint8_t DecimalsFract() const { return fDecimalsFract; }
  void SetDecimalsFract(uint8_t Value);
  // A decimal text that still shows the value keeps every digit of it; switching
  // it off drops the value to the digits shown.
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
  // The three forms brought into step from one of them. Each reads its source
  // completely before it changes a field, so a source that does not read leaves
  // the value as it was.
  void SyncFromFloat(Extended Value);
  void SyncFromFraction(const TKelMixedFraction &Value);
  void SyncFromExpression(const QString &Value);
  // A value written from code: out of the null state and on show.
  void ShowWritten();
  QString DisplayText() const;
};

} // namespace kel
