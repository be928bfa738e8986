#pragma once
// The number editors.
//
//   TKelBaseNumericEdit   what every plain-number field does while typing: "+" and
//                         "-" set the sign wherever the caret is, one decimal
//                         separator, a cap on the decimals, separators put back in
//                         place as one types, the editor's own separators
//     TKelPosEdit         unsigned integers          TKelIntEdit      signed integers
//     TKelPosFloatEdit    unsigned floats            TKelFloatEdit    signed floats
//     TKelPercentEdit     percentages
//   TKelSciFloatEdit      floats in scientific notation (optionally fixed-point
//                         inside a range of magnitudes)
//   TKelIPEdit            IPv4 addresses             TKelHexEdit      hexadecimal
//
// The value follows the text: every change of the text converts it, and leaving
// the field converts, redisplays and checks the bounds (TKelBaseEdit).

#include "common/KelQalSetters.h"
#include "editors/KelEditorsExport.h"
#include "editors/KelQalDesignable.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalNumEditRules.h"
#include "editors/KelQalQtValue.h"
#include "platform/KelFormatSettings.h"
#include "platform/KelTypes.h"

#include <cstdint>
#include <optional>

namespace kel {

/// What the three float editors share: float bounds, full accuracy and trimming.
/// Edit is the editor class, which shows and converts through its own operations.
template <typename Edit> class TKelFloatEditSettings {
public:
  Extended BoundLower() const { return fBoundLower; }
  void SetBoundLower(Extended Value) { fBoundLower = Value; }
  Extended BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(Extended Value) { fBoundUpper = Value; }
  /// Keeps every digit of a value the text shows rounded; while the field has the
  /// focus (with FullAccuracyEdit) it shows up to 18 decimals. Switching it off
  /// drops the value to the precision shown.
  bool FullAccuracy() const { return fFullAccuracy; }
  void SetFullAccuracy(bool Value) {
    if (fFullAccuracy == Value) return;
    fFullAccuracy = Value;
    if (!Value) Self()->ConvertText();
  }
  bool FullAccuracyEdit() const { return fFullAccuracyEdit; }
  void SetFullAccuracyEdit(bool Value) { fFullAccuracyEdit = Value; }
  bool TrimTrailingZeroes() const { return fTrimTrailingZeroes; }
  void SetTrimTrailingZeroes(bool Value) {
    if (fTrimTrailingZeroes == Value) return;
    fTrimTrailingZeroes = Value;
    Self()->DoDisplay();
  }

protected:
  /// A writable field shows every digit while it has the focus.
  bool ShowsFullAccuracy() const {
    return !Self()->ReadOnly() && fFullAccuracy && fFullAccuracyEdit;
  }
  bool EditingInFullAccuracy() const { return Self()->hasFocus() && ShowsFullAccuracy(); }
  /// Decimals and trimming of the text on show: every digit while editing in full
  /// accuracy, else the editor's own.
  uint8_t ShownDecimals(uint8_t Decimals) const { return EditingInFullAccuracy() ? 18 : Decimals; }
  bool ShownTrimmed() const { return EditingInFullAccuracy() || fTrimTrailingZeroes; }

  Extended fBoundLower = 0;
  Extended fBoundUpper = 0;
  bool fFullAccuracy = false;
  bool fFullAccuracyEdit = false;
  bool fTrimTrailingZeroes = false;

private:
  Edit *Self() { return static_cast<Edit *>(this); }
  const Edit *Self() const { return static_cast<const Edit *>(this); }
};

/// What the float editors with a scale share (TKelPosFloatEdit, TKelSciFloatEdit):
/// the stored value fFloatValue of Edit is the displayed number times Scale, and a
/// handler may take the place of the conversion of the text into that number.
template <typename Edit> class KEL_EDITORS_EXPORT TKelScaledFloatSettings {
public:
  /// The displayed number.
  Extended AsScaledFloat() const { return Self()->fFloatValue / fScale; }
  void SetAsScaledFloat(Extended Value);
  /// Never zero: zero becomes 1, a negative scale its magnitude.
  Extended Scale() const { return fScale; }
  void SetScale(Extended Value);
  /// Replaces the conversion of the text into the displayed number.
  const TKelConvertFloatEvent &OnConvert() const { return fOnConvert; }
  void SetOnConvert(TKelConvertFloatEvent Value) { fOnConvert = std::move(Value); }

protected:
  Extended fScale = 1;
  TKelConvertFloatEvent fOnConvert;

private:
  Edit *Self() { return static_cast<Edit *>(this); }
  const Edit *Self() const { return static_cast<const Edit *>(this); }
};

/// What the number and money editors share about separators: the thousands
/// separator style, the editor's own separators, the text a key starts from and
/// regrouping the text a key changed (essAuto), and the one-decimal-separator rule.
/// Edit is the editor class, which shows and regroups through its own operations.
template <typename Edit> class TKelSeparatorSettings {
public:
  TKelSeparatorStyle ThousandSeparators() const { return fThousandSeparators; }
  void SetThousandSeparators(TKelSeparatorStyle Value) {
    if (!SetIfChanged(fThousandSeparators, Value)) return;
    fShowThousandSeparators = Value != essNone;
    Self()->DoDisplay();
  }
  /// Separators on leaving the field (essExit) or none.
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value) {
    if (fShowThousandSeparators != Value) SetThousandSeparators(Value ? essExit : essNone);
  }
  /// The editor's own separators instead of the locale's.
  bool CustomSeparators() const { return fCustomSeparators; }
  void SetCustomSeparators(bool Value) {
    if (SetIfChanged(fCustomSeparators, Value)) Self()->DoDisplay();
  }
  QChar CustomThousands() const { return fCustomThousands; }
  void SetCustomThousands(QChar Value) {
    if (SetIfChanged(fCustomThousands, Value)) Self()->DoDisplay();
  }
  QChar CustomDecimal() const { return fCustomDecimal; }
  void SetCustomDecimal(QChar Value) {
    if (SetIfChanged(fCustomDecimal, Value)) Self()->DoDisplay();
  }

protected:
  TKelSeparatorSettings()
      : fCustomThousands(FormatSettings().ThousandSeparator),
        fCustomDecimal(FormatSettings().DecimalSeparator) {}

  /// The separators the editor types and shows with; without a decimal part the
  /// locale's decimal separator stays.
  TSeparators SeparatorsInUse(bool WithDecimal) const {
    return SeparatorsInUse(WithDecimal, Self()->LocaleFormat());
  }
  TSeparators SeparatorsInUse(bool WithDecimal, const TKelFormat &Base) const {
    return SeparatorsInForce(Base.Settings(), fCustomSeparators, fCustomThousands,
                             WithDecimal ? fCustomDecimal : QChar());
  }
  /// Base (the editor's locale format unless given) with the separators the editor
  /// types and shows with.
  TKelFormat SeparatorFormat(bool WithDecimal) const {
    return SeparatorFormat(WithDecimal, Self()->LocaleFormat());
  }
  TKelFormat SeparatorFormat(bool WithDecimal, const TKelFormat &Base) const {
    return WithSeparators(Base, SeparatorsInUse(WithDecimal, Base));
  }

  /// The text and selection the typing rules see.
  TEditText CurrentEdit() const {
    const Edit *e = Self();
    if (!e->hasSelectedText()) return TEditText{e->ControlText(), e->cursorPosition(), 0};
    return TEditText{e->ControlText(), e->selectionStart(), int(e->selectedText().size())};
  }
  /// The typed key replaces the selection, or the whole null display.
  void TakeKeyRoom() {
    Edit *e = Self();
    if (e->fNull)
      e->LeaveNullCleared();
    else if (e->hasSelectedText())
      e->del();
  }
  /// A decimal separator key: refused (false) when the text would keep another one,
  /// and then nothing of the text or the selection is gone.
  bool DecimalKeyTaken(QChar Key) {
    TEditText edit = CurrentEdit();
    if (!DecimalKeyAccepted(edit, Key, Self()->fNull)) return false;
    TakeKeyRoom();
    return true;
  }

  /// Puts the thousands separators of the text being typed back in place, the caret
  /// behind the same digit.
  void RegroupWith(bool WithDecimal, bool Lakh, bool KeepBlanks) {
    const TEditText edit = CurrentEdit();
    WriteRegrouped(edit, edit.Text, WithDecimal, Lakh, KeepBlanks);
  }
  /// With essAuto, a typed character that the regrouping moves separators around
  /// goes in with them in one write, so the field lays out its text once for the
  /// key; false, and nothing written, when the widget's own typing gives the text.
  bool TypeRegroupedWith(QChar Ch, bool WithDecimal, bool Lakh, bool KeepBlanks) {
    if (fThousandSeparators != essAuto) return false;
    TEditText edit = CurrentEdit();
    DeleteSelection(edit);
    edit.Text.insert(edit.SelStart++, Ch);
    TValueGuard noDisplay(Self()->fNoDisplayUpdate, true);
    return WriteRegrouped(edit, edit.Text, WithDecimal, Lakh, KeepBlanks);
  }
  /// Writes Text regrouped, the caret behind the same digit, unless that is Current.
  bool WriteRegrouped(TEditText Text, const QString &Current, bool WithDecimal, bool Lakh,
                      bool KeepBlanks) {
    if (!RegroupEdit(Text, Lakh, KeepBlanks, SeparatorFormat(WithDecimal)) || Text.Text == Current)
      return false;
    Self()->SetText(Text.Text);
    Self()->setCursorPosition(Text.SelStart);
    return true;
  }
  /// Entering the field and every key-down note the text the key starts from.
  void HoldText() { fHoldText = Self()->ControlText(); }
  /// With essAuto, regroups the text a key changed, without redisplaying it.
  void RegroupTypedText() {
    Edit *e = Self();
    if (fThousandSeparators != essAuto || e->ControlText() == fHoldText) return;
    TValueGuard noDisplay(e->fNoDisplayUpdate, true);
    e->RegroupText();
  }

  bool fShowThousandSeparators = false;
  TKelSeparatorStyle fThousandSeparators = essNone;
  /// The text at entry and at the last key-down: regrouping runs only when a key
  /// changed it.
  QString fHoldText;
  bool fCustomSeparators = false;
  QChar fCustomThousands;
  QChar fCustomDecimal;

private:
  Edit *Self() { return static_cast<Edit *>(this); }
  const Edit *Self() const { return static_cast<const Edit *>(this); }
};

/// The base of the number editors: "+" and "-" set the sign wherever the caret is, one decimal
/// separator, a cap on the decimals, and the thousands separators put back in place while typing.
/// The value follows every change of the text.
class KEL_EDITORS_EXPORT TKelBaseNumericEdit : public TKelBaseEdit,
                                               public TKelSeparatorSettings<TKelBaseNumericEdit> {
  Q_OBJECT
  KEL_DESIGNABLE(bool, ShowThousandSeparators)
  KEL_DESIGNABLE(bool, ShowPosSign)
  KEL_DESIGNABLE(bool, ZeroPad)
  KEL_DESIGNABLE(bool, LakhFormatting)
  KEL_DESIGNABLE(kel::TKelSeparatorStyle, ThousandSeparators)
  friend class TKelSeparatorSettings<TKelBaseNumericEdit>;

public:
  explicit TKelBaseNumericEdit(QWidget *parent = nullptr);

  /// Positive values show a "+".
  bool ShowPosSign() const { return fShowPosSign; }
  void SetShowPosSign(bool Value);
  /// "+" and "-" set the sign of the whole value instead of being typed.
  bool UseSignToggling() const { return fUseSignToggling; }
  void SetUseSignToggling(bool Value) { fUseSignToggling = Value; }
  /// Pads the display with zeros to MaxLength.
  bool ZeroPad() const { return fZeroPad; }
  void SetZeroPad(bool Value);
  bool AllowThouSepInput() const { return fAllowThouSepInput; }
  void SetAllowThouSepInput(bool Value) { fAllowThouSepInput = Value; }
  /// Groups of two above the last three digits (12,34,567).
  bool LakhFormatting() const { return fLakhFormatting; }
  void SetLakhFormatting(bool Value);

protected:
  /// Published by the editors that have decimals or a sign.
  using TKelSeparatorSettings::CustomDecimal;
  using TKelSeparatorSettings::SetCustomDecimal;
  uint8_t DecimalPlaces() const { return fDecimals; }
  void SetDecimalPlaces(uint8_t Value);
  /// Digits beyond DecimalPlaces are refused.
  bool ForceDecimals() const { return fForceDecimals; }
  void SetForceDecimals(bool Value) { fForceDecimals = Value; }
  /// A full decimal part moves the focus on; switches AutoAdvance on.
  bool AutoAdvDecimals() const { return fAutoAdvDecimals; }
  void SetAutoAdvDecimals(bool Value);
  bool AllowDecSepInput() const { return fAllowDecSepInput; }
  void SetAllowDecSepInput(bool Value) { fAllowDecSepInput = Value; }
  bool AllowNegInput() const { return fAllowNegInput; }
  void SetAllowNegInput(bool Value) { fAllowNegInput = Value; }
  /// The float value: runs the conversion first.
  virtual Extended AsFloat();
  virtual void SetAsFloat(Extended Value);

  /// Whether the editor has a decimal part; integer editors substitute only the
  /// thousands separator and take no decimal separator.
  virtual bool HasDecimals() const { return true; }
  /// What the editor lets through: digits, "+" and the separators in force that
  /// may be typed; descendants add their signs and marks.
  virtual TNumCharSet CharSet() const;
  bool IsValidChar(QChar Key) override;
  /// The separators the editor types and shows with.
  QChar ThousandsInForce() const;
  QChar DecimalInForce() const;
  TSeparators InForce() const;
  /// The process-wide format with the editor's separators.
  TKelFormat NumberFormat() const;
  TKelFormat TextFormat() const override { return NumberFormat(); }
  /// Fixed-point text of X as the field shows it: grouped as set, with the editor's
  /// separators, "+" before a positive X when PosSign; nothing when BlankWhenZero
  /// blanks a zero.
  std::optional<QString> FixedText(Extended X, uint8_t Decimals, bool Trim, bool PosSign) const;
  /// The float editors' bounds check, the bound shown with DecimalPlaces.
  void ValidateFloatBounds(Extended Lower, Extended Upper);

  void DoEnter() override;
  void KeyDown(uint16_t &Key, TShiftState Shift) override;
  /// "+" and "-" set the sign, a second decimal separator is refused, and with
  /// ForceDecimals a digit beyond DecimalPlaces.
  void FilterKey(QChar &Key) override;
  /// Regroups while typing (essAuto) when the key changed the text.
  void ShapeTypedText() override;
  bool TypeShaped(QChar Ch) override;
  /// Also full when AutoAdvDecimals is on and the decimal part has DecimalPlaces
  /// characters.
  bool EntryComplete() const override;
  /// Puts the thousands separators of the text being typed back in place.
  virtual void RegroupText();

  Extended fFloatValue = 0;
  int64_t fIntValue = 0;
  bool fShowPosSign = false;
  bool fUseSignToggling = true;
  bool fZeroPad = false;
  bool fAllowThouSepInput = true;
  bool fLakhFormatting = false;
  bool fAllowDecSepInput = true;
  bool fAllowNegInput = true;
  uint8_t fDecimals = 4;
  bool fForceDecimals = false;
  bool fAutoAdvDecimals = false;

private:
  /// "+" and "-": the value keeps its magnitude and takes the sign.
  void SetValueSign(bool Negative);
};

/// An unsigned integer. AsLongWord, AsInteger and AsInt64 convert the text first and never raise: a
/// typed number beyond the editor's type keeps the last good value and is reported on leaving
/// ("Invalid Value"). The Qt face, integerValue, never raises.
class KEL_EDITORS_EXPORT TKelPosEdit : public TKelBaseNumericEdit {
  Q_OBJECT
  KEL_QT_VALUE(qlonglong, integerValue, setIntegerValue)
  KEL_DESIGNABLE(int, BoundLower)
  KEL_DESIGNABLE(int, BoundUpper)
public:
  explicit TKelPosEdit(QWidget *parent = nullptr);

  /// The value, as 32 bits unsigned, 32 bits signed (its low half) or 64 bits.
  uint32_t AsLongWord();
  void SetAsLongWord(uint32_t Value);
  int32_t AsInteger();
  void SetAsInteger(int32_t Value);
  int64_t AsInt64();
  void SetAsInt64(int64_t Value);
  int32_t BoundLower() const { return fBoundLower; }
  void SetBoundLower(int32_t Value) { fBoundLower = Value; }
  int32_t BoundUpper() const { return fBoundUpper; }
  void SetBoundUpper(int32_t Value) { fBoundUpper = Value; }

protected:
  TKelPosEdit(QWidget *parent, TKelMadeAsBase);

  bool HasDecimals() const override { return false; }
  void DoDisplay() override;
  /// A typed number beyond TypeMin..TypeMax is refused ("Invalid Value" on leaving,
  /// the last good value while typing) rather than cut to 32 bits by the getters; a
  /// value that code has set beyond them stays as it is.
  void ConvertText() override;
  void ValidateBounds() override;
  /// The numbers the editor's own value type holds: AsLongWord's here.
  virtual int64_t TypeMin() const { return 0; }
  virtual int64_t TypeMax() const { return UINT32_MAX; }

  int32_t fBoundLower = 0;
  int32_t fBoundUpper = 0;
};

/// A signed 32-bit integer: TKelPosEdit's getters and rules, with a sign.
class KEL_EDITORS_EXPORT TKelIntEdit : public TKelPosEdit {
  Q_OBJECT
public:
  explicit TKelIntEdit(QWidget *parent = nullptr);
  /// Shows Value from the start, as an editor made and then given Value shows it,
  /// without first showing 0.
  TKelIntEdit(QWidget *parent, int32_t Value);

  using TKelBaseNumericEdit::AllowNegInput;
  using TKelBaseNumericEdit::SetAllowNegInput;

protected:
  TNumCharSet CharSet() const override;
  /// AsInteger's.
  int64_t TypeMin() const override { return INT32_MIN; }
  int64_t TypeMax() const override { return INT32_MAX; }
};

/// An unsigned float, optionally with a comparison in front ("<= 12.0000"). AsFloat converts the
/// text first and raises EConvertError only while GlobalFloatErrors is on; otherwise a text that is
/// no number reads as 0. The Qt face, floatValue, never raises.
class KEL_EDITORS_EXPORT TKelPosFloatEdit : public TKelBaseNumericEdit,
                                            public TKelFloatEditSettings<TKelPosFloatEdit>,
                                            public TKelScaledFloatSettings<TKelPosFloatEdit> {
  Q_OBJECT
  // The stored value (AsFloat).
  KEL_QT_VALUE(double, floatValue, setFloatValue)
  KEL_DESIGNABLE(int, DecimalPlaces)
  KEL_DESIGNABLE(bool, TrimTrailingZeroes)
  KEL_DESIGNABLE(double, BoundLower)
  KEL_DESIGNABLE(double, BoundUpper)
  friend class TKelFloatEditSettings<TKelPosFloatEdit>;
  friend class TKelScaledFloatSettings<TKelPosFloatEdit>;

public:
  explicit TKelPosFloatEdit(QWidget *parent = nullptr);

  /// The stored value: the displayed number times Scale.
  using TKelBaseNumericEdit::AsFloat;
  using TKelBaseNumericEdit::SetAsFloat;
  using TKelBaseNumericEdit::AllowDecSepInput;
  using TKelBaseNumericEdit::AutoAdvDecimals;
  using TKelBaseNumericEdit::CustomDecimal;
  using TKelBaseNumericEdit::DecimalPlaces;
  using TKelBaseNumericEdit::ForceDecimals;
  using TKelBaseNumericEdit::SetAllowDecSepInput;
  using TKelBaseNumericEdit::SetAutoAdvDecimals;
  using TKelBaseNumericEdit::SetCustomDecimal;
  using TKelBaseNumericEdit::SetDecimalPlaces;
  using TKelBaseNumericEdit::SetForceDecimals;
  /// A comparison typed or shown in front of the number ("<= 12.0000").
  TKelComparisonType ComparisonType() const { return fComparisonType; }
  void SetComparisonType(TKelComparisonType Value);
  bool ShowComparisonType() const { return fShowComparisonType; }
  void SetShowComparisonType(bool Value);

  /// The text the editor shows for the displayed number X.
  QString FormatValue(Extended X) const;

protected:
  TKelPosFloatEdit(QWidget *parent, TKelMadeAsBase);

  bool NegAsBrackets() const { return fNegAsBrackets; }
  void SetNegAsBrackets(bool Value);
  /// The controller's rule under eutFormat, else the editor's own.
  bool NegAsBracketsInForce() const;

  TNumCharSet CharSet() const override;
  void DoEnter() override;
  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override;

  TKelComparisonType fComparisonType = ecEqual;
  bool fShowComparisonType = false;
  bool fNegAsBrackets = false;
};

/// A signed float, negatives optionally in brackets; TKelPosFloatEdit's getters and rules with a
/// sign.
class KEL_EDITORS_EXPORT TKelFloatEdit : public TKelPosFloatEdit {
  Q_OBJECT
public:
  explicit TKelFloatEdit(QWidget *parent = nullptr);

  using TKelBaseNumericEdit::AllowNegInput;
  using TKelBaseNumericEdit::SetAllowNegInput;
  using TKelPosFloatEdit::NegAsBrackets;
  using TKelPosFloatEdit::SetNegAsBrackets;

protected:
  TNumCharSet CharSet() const override;
};

/// A percentage: AsPercentage is the number shown (50), AsFloat the fraction (0.5) while Scaled.
/// Both convert the text first and raise as a float editor's AsFloat does.
class KEL_EDITORS_EXPORT TKelPercentEdit : public TKelBaseNumericEdit,
                                           public TKelFloatEditSettings<TKelPercentEdit> {
  Q_OBJECT
  // AsFloat: the fraction while Scaled.
  KEL_QT_VALUE(double, floatValue, setFloatValue)
  KEL_DESIGNABLE(int, DecimalPlaces)
  KEL_DESIGNABLE(bool, TrimTrailingZeroes)
  KEL_DESIGNABLE(double, BoundLower)
  KEL_DESIGNABLE(double, BoundUpper)
  friend class TKelFloatEditSettings<TKelPercentEdit>;

public:
  explicit TKelPercentEdit(QWidget *parent = nullptr);

  /// The displayed number: 50 for 50 %.
  Extended AsPercentage();
  void SetAsPercentage(Extended Value);
  /// The fraction (0.5 for 50 %) while Scaled, else the displayed number.
  Extended AsFloat() override;
  void SetAsFloat(Extended Value) override;
  /// Switching keeps AsFloat and changes the display.
  bool Scaled() const { return fScaled; }
  void SetScaled(bool Value);
  bool ShowPercent() const { return fShowPercent; }
  void SetShowPercent(bool Value);
  using TKelBaseNumericEdit::AllowDecSepInput;
  using TKelBaseNumericEdit::AllowNegInput;
  using TKelBaseNumericEdit::CustomDecimal;
  using TKelBaseNumericEdit::DecimalPlaces;
  using TKelBaseNumericEdit::ForceDecimals;
  using TKelBaseNumericEdit::SetAllowDecSepInput;
  using TKelBaseNumericEdit::SetAllowNegInput;
  using TKelBaseNumericEdit::SetCustomDecimal;
  using TKelBaseNumericEdit::SetDecimalPlaces;
  using TKelBaseNumericEdit::SetForceDecimals;

  /// The text the editor shows for the displayed number X.
  QString FormatValue(Extended X) const;

protected:
  TNumCharSet CharSet() const override;
  void DoEnter() override;
  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override;

  bool fScaled = true;
  bool fShowPercent = false;
};

/// A float in scientific notation, or in fixed-point within a range of magnitudes. AsFloat converts
/// the text first and raises EConvertError only while GlobalFloatErrors is on. The Qt face,
/// floatValue, never raises.
class KEL_EDITORS_EXPORT TKelSciFloatEdit : public TKelBaseEdit,
                                            public TKelFloatEditSettings<TKelSciFloatEdit>,
                                            public TKelScaledFloatSettings<TKelSciFloatEdit> {
  Q_OBJECT
  KEL_DESIGNABLE(double, BoundLower)
  KEL_DESIGNABLE(double, BoundUpper)
  KEL_QT_VALUE(double, floatValue, setFloatValue)
  KEL_DESIGNABLE(int, DecimalPlaces)
  friend class TKelFloatEditSettings<TKelSciFloatEdit>;
  friend class TKelScaledFloatSettings<TKelSciFloatEdit>;

public:
  explicit TKelSciFloatEdit(QWidget *parent = nullptr);

  /// The stored value (the displayed number times Scale); the getter converts first.
  Extended AsFloat();
  void SetAsFloat(Extended Value);
  /// Mantissa decimals, or decimals in fixed-point notation.
  uint8_t DecimalPlaces() const { return fDecimals; }
  void SetDecimalPlaces(uint8_t Value);
  /// Fixed-point notation for magnitudes strictly between SciMin and SciMax, and 0.
  bool SciRange() const { return fSciRange; }
  void SetSciRange(bool Value);
  Extended SciMin() const { return fSciMin; }
  void SetSciMin(Extended Value);
  Extended SciMax() const { return fSciMax; }
  void SetSciMax(Extended Value);
  /// Thousands separators in fixed-point notation.
  bool ShowThousandSeparators() const { return fShowThousandSeparators; }
  void SetShowThousandSeparators(bool Value);

  /// The text the editor shows for the displayed number X.
  QString DisplayValue(Extended X) const;

protected:
  bool IsValidChar(QChar Key) override;
  void DoEnter() override;
  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override;

  uint8_t fDecimals = 4;
  Extended fFloatValue = 0;
  bool fSciRange = false;
  Extended fSciMin = 0.0001L;
  Extended fSciMax = 1000000;
  bool fShowThousandSeparators = false;
};

extern template class TKelScaledFloatSettings<TKelPosFloatEdit>;
extern template class TKelScaledFloatSettings<TKelSciFloatEdit>;

/// What the IP and hex editors share: an unsigned 32-bit value, read from the text
/// first, and bounds given and shown as text. Edit says how a value reads as text
/// and back (BoundText, BoundOfText), and checks the bounds with CheckLongWordBounds.
template <typename Edit> class KEL_EDITORS_EXPORT TKelLongWordSettings {
public:
  /// Reads the text first, and never raises: a text that is no value (an IP
  /// component above 255) keeps the last good one and is reported on leaving.
  uint32_t AsLongWord();
  void SetAsLongWord(uint32_t Value);
  QString BoundLower() const { return Edit::BoundText(fBoundLower); }
  void SetBoundLower(const QString &Value) { fBoundLower = Edit::BoundOfText(Value); }
  QString BoundUpper() const { return Edit::BoundText(fBoundUpper); }
  void SetBoundUpper(const QString &Value) { fBoundUpper = Edit::BoundOfText(Value); }

protected:
  /// The bounds check of leaving the field, the bound shown as text.
  void CheckLongWordBounds();

  uint32_t fBoundLower = 0;
  uint32_t fBoundUpper = 0xFFFFFFFFu;
  uint32_t FLongWord = 0;

private:
  Edit *Self() { return static_cast<Edit *>(this); }
};

/// An IPv4 address typed and shown as dotted text, held as an unsigned 32-bit value, most
/// significant byte first. AsLongWord reads the text first and never raises: an address with a
/// component above 255 keeps the last good one and is reported on leaving. Bounds are dotted text,
/// and a bound with a component above 255 raises EMathError while GlobalIPErrors is on.
class KEL_EDITORS_EXPORT TKelIPEdit : public TKelBaseEdit, public TKelLongWordSettings<TKelIPEdit> {
  Q_OBJECT
  KEL_DESIGNABLE(QString, BoundLower)
  KEL_DESIGNABLE(QString, BoundUpper)
  // AsLongWord.
  KEL_QT_VALUE(qlonglong, integerValue, setIntegerValue)
  friend class TKelLongWordSettings<TKelIPEdit>;

public:
  explicit TKelIPEdit(QWidget *parent = nullptr);

  /// Leaving the field skips the conversion and its error.
  bool IgnoreConvertError() const { return fIgnoreConvertError; }
  void SetIgnoreConvertError(bool Value) { fIgnoreConvertError = Value; }

protected:
  bool IsValidChar(QChar Key) override;
  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override { CheckLongWordBounds(); }

private:
  static QString BoundText(uint32_t Value);
  static uint32_t BoundOfText(const QString &Text);

  /// A conversion error went to OnConvertError and leaving carries on: the display
  /// that follows leaves the typed text as it is.
  bool fKeepTypedText = false;
};

/// An unsigned 32-bit value typed and shown in hexadecimal; the bounds are eight hexadecimal
/// digits. AsLongWord reads the text first and never raises; nor does the Qt face, integerValue.
class KEL_EDITORS_EXPORT TKelHexEdit : public TKelBaseEdit,
                                       public TKelLongWordSettings<TKelHexEdit> {
  Q_OBJECT
  KEL_DESIGNABLE(QString, BoundLower)
  KEL_DESIGNABLE(QString, BoundUpper)
  KEL_QT_VALUE(qlonglong, integerValue, setIntegerValue)
  friend class TKelLongWordSettings<TKelHexEdit>;

public:
  explicit TKelHexEdit(QWidget *parent = nullptr);

  /// Leading zeros up to MaxLength.
  bool ZeroPad() const { return fZeroPad; }
  void SetZeroPad(bool Value);

protected:
  bool IsValidChar(QChar Key) override;
  void DoDisplay() override;
  void ConvertText() override;
  void ValidateBounds() override { CheckLongWordBounds(); }

  bool fZeroPad = true;

private:
  static QString BoundText(uint32_t Value);
  static uint32_t BoundOfText(const QString &Text);
};

extern template class TKelLongWordSettings<TKelIPEdit>;
extern template class TKelLongWordSettings<TKelHexEdit>;

} // namespace kel
