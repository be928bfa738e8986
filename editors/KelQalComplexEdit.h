#pragma once
// TKelComplexEdit: one complex value in two float editors between brackets, so
// that it reads like a pair (x, y): the real and the imaginary part, or in polar
// display the magnitude and the angle in radians.
//
// The value is the edit's own. A part editor's number becomes part of the value
// when the user leaves that editor (or an edit of it ends); writing the value
// shows it in both editors. Arithmetic and text are those of the complex values
// (values/KelQalComplex.h).

#include "editors/KelEditorsExport.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalPanel.h"
#include "editors/KelQalTwoPartEdit.h"
#include "values/KelQalComplex.h"

#include <cstdint>

namespace kel {

/// A complex number in two float parts, shown as "(real, imaginary)" or in polar form
/// (ComplexDisplay). The value takes a part's text when the part is left or its entry ends;
/// AsComplex and its portions read the value held and convert nothing. Dividing by 0 + 0i raises
/// EMathError "Complex Division by Zero" and keeps the value. The Qt face (valueText, realPart,
/// imaginaryPart) never raises.
class KEL_EDITORS_EXPORT TKelComplexEdit : public TKelTwoPartEdit {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelComplexType, ComplexDisplay)
  // The value as PairStr shows it; set from the same text.
  KEL_QT_VALUE(QString, valueText, setValueText)
  Q_PROPERTY(double realPart READ realPart WRITE setRealPart NOTIFY valueChanged)
  Q_PROPERTY(double imaginaryPart READ imaginaryPart WRITE setImaginaryPart NOTIFY valueChanged)
public:
  /// 121 × 21: "(", the real part, ",", the imaginary part, ")"; the value 0 + 0i.
  explicit TKelComplexEdit(QWidget *parent = nullptr);
  ~TKelComplexEdit() override;

  double realPart() const { return double(fComplex.Real); }
  bool setRealPart(double Value);
  double imaginaryPart() const { return double(fComplex.Imaginary); }
  bool setImaginaryPart(double Value);

  /// A write of the value it already has does nothing; any other write leaves the
  /// null state and shows the value.
  TKelComplex AsComplex() const { return fComplex; }
  void SetAsComplex(const TKelComplex &Value);
  Extended RealPortion() const { return fComplex.Real; }
  void SetRealPortion(Extended Value) { SetAsComplex({Value, fComplex.Imaginary}); }
  Extended ImaginaryPortion() const { return fComplex.Imaginary; }
  void SetImaginaryPortion(Extended Value) { SetAsComplex({fComplex.Real, Value}); }
  /// The magnitude; writing it keeps the angle (a negative magnitude counts as its
  /// size).
  Extended AbsoluteValue() const;
  void SetAbsoluteValue(Extended Value);
  /// The angle in radians; writing it keeps the magnitude.
  Extended Amplitude() const;
  void SetAmplitude(Extended Value);

  void Zero();
  void Unity();
  void ImaginaryUnit();
  /// Each replaces the value by value op Value, leaves the null state and shows the
  /// result; dividing by 0 + 0i raises "Complex Division by Zero" and keeps the value.
  void Add(const TKelComplex &Value);
  void Subtract(const TKelComplex &Value);
  void Multiply(const TKelComplex &Value);
  void Divide(const TKelComplex &Value);
  void Conjugate();

  /// The value as text with DecimalPlaces, whatever the display: "3.00 + i4.00",
  /// "(3.00, 4.00)", "(5.00, 0.93)".
  QString XYStr() const;
  QString PairStr() const;
  QString PolarPairStr() const;

  TKelComplexType ComplexDisplay() const { return fComplexDisplay; }
  void SetComplexDisplay(TKelComplexType Value);
  bool ShowBrackets() const { return fShowBrackets; }
  void SetShowBrackets(bool Value);
  /// Kept by the edit and copied into both part editors.
  uint8_t DecimalPlaces() const { return fDecimals; }
  void SetDecimalPlaces(uint8_t Value);
  /// Read from the real part editor, written to both.
  bool FullAccuracy() const { return RealEdit->FullAccuracy(); }
  void SetFullAccuracy(bool Value);
  bool FullAccuracyEdit() const { return RealEdit->FullAccuracyEdit(); }
  void SetFullAccuracyEdit(bool Value);
  bool TrimTrailingZeroes() const { return RealEdit->TrimTrailingZeroes(); }
  void SetTrimTrailingZeroes(bool Value);

  /// In a layout: as high as the part editors want to be, as wide as it is given.
  QSize sizeHint() const override;
  /// The part editor that has the focus ends its entry, and its number becomes part
  /// of the value, as leaving it would do.
  bool EndEntry() override;

  /// The labels have no window: the edit paints them and hands them the mouse.
  TLabel *const LeftBracketLabel;
  TKelFloatEdit *const RealEdit;
  TLabel *const CommaLabel;
  TKelFloatEdit *const ImaginaryEdit;
  TLabel *const RightBracketLabel;

protected:
  int AutoHeight() const override;
  void FontChanged() override;
  void resizeEvent(QResizeEvent *event) override;
  void PartEntryPassed(TKelCustomEdit *Part) override;

  uint8_t fDecimals = 4;
  TKelComplex fComplex;
  TKelComplexType fComplexDisplay = ectXY;
  bool fShowBrackets = true;

private:
  /// What the user typed into a part editor becomes part of the value.
  void PartEditExit(TKelFloatEdit *Part);
  /// The value into the part editors, as the display asks.
  void ShowValue();
  /// A value worked out from the current one: stored, out of the null state, shown.
  void TakeResult(const TKelComplex &Value);
  void LayoutParts();
  void NameParts();
};

} // namespace kel
