// TKelBaseNumericEdit: the typing behaviour every plain-number field shares, and
// the helpers the number editors' sources share.

#include "editors/KelQalNumEdit.h"

#include "editors/KelQalNumEditSupport_p.h"
#include "numtext/KelQalConvert.h"
#include "numtext/KelQalMath.h"
#include "platform/KelFormatSettings.h"
#include "platform/ui/KelMessages.h"

#include <limits>

namespace kel {

// ---- Shared helpers ---------------------------------------------------------------

namespace {
// A scale of zero would lose the value; a negative one would flip it.
Extended UsableScale(Extended Value) {
  const Extended magnitude = Value < 0 ? -Value : Value;
  // Example: -2.5 gives 2.5 and 0 gives 1, so AsScaledFloat's division by the scale never divides
  // by zero.
  return FloatIsZero(magnitude) ? 1 : magnitude;
}
} // namespace

template <typename Edit> void TKelScaledFloatSettings<Edit>::SetAsScaledFloat(Extended Value) {
  // With Scale 100, a displayed 1.5 is stored as 150; AsScaledFloat divides it back to 1.5.
  SetEditorValue(Self(), Self()->fFloatValue, Value * fScale);
}

template <typename Edit> void TKelScaledFloatSettings<Edit>::SetScale(Extended Value) {
  // The redisplay runs only when the usable scale differs, so setting -1 on a scale of 1 changes
  // nothing.
  if (SetIfChanged(fScale, UsableScale(Value))) Self()->DoDisplay();
}

// These explicit instantiations pair with the header's extern template declarations, so the member
// bodies are compiled here for both editors.
template class TKelScaledFloatSettings<TKelPosFloatEdit>;
template class TKelScaledFloatSettings<TKelSciFloatEdit>;

template <typename Edit> uint32_t TKelLongWordSettings<Edit>::AsLongWord() {
  // The text is converted first, so the value reflects what has been typed.
  Self()->ConvertText();
  return FLongWord;
}

template <typename Edit> void TKelLongWordSettings<Edit>::SetAsLongWord(uint32_t Value) {
  SetEditorValue(Self(), FLongWord, Value);
}

template <typename Edit> void TKelLongWordSettings<Edit>::CheckLongWordBounds() {
  Edit *e = Self();
  // With validation off, the previous validation result stays as it was.
  if (!e->fBoundsValidation) return;
  e->fBoundsValidationtype = BoundsCheck(FLongWord, fBoundLower, fBoundUpper);
  // Every result other than evtBelowLower passes the upper bound's text; ReportBounds also
  // receives the result and decides what to report.
  const uint32_t bound = e->fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  e->ReportBounds(e->fBoundsValidationtype, Edit::BoundText(bound));
}

template class TKelLongWordSettings<TKelIPEdit>;
template class TKelLongWordSettings<TKelHexEdit>;

void ConvertOnEveryChange(TKelCustomEdit *edit, std::function<void()> convert) {
  // Assignment replaces any callback set earlier on the field.
  static_cast<TKelCustomStartEdit *>(edit)->fFollowText = std::move(convert);
}

Extended ReadFloatText(const TFloatReading &reading, const TKelConvertFloatEvent &onConvert,
                       const std::function<QString(Extended)> &shown) {
  // Example: stored 150 with Scale 100 gives a displayed 1.5.
  const Extended displayed = reading.Stored / reading.Scale;
  auto parse = [&] {
    Extended value = displayed;
    // The handler starts from the displayed number and may leave it unchanged.
    if (onConvert)
      onConvert(reading.Sender, reading.Text, value);
    else
      value = TextToFloat(reading.Text, reading.Format);
    return value;
  };
  // Without full accuracy the text is always parsed again and scaled back, so a shown "1.5" with
  // Scale 100 gives 150.
  if (!reading.FullAccuracy) return parse() * reading.Scale;
  // With full accuracy, the stored value keeps all its digits while the text still equals what it
  // would show: stored 1.23456 shown as "1.2346" returns 1.23456, not 1.2346.
  const QString current = shown(displayed);
  if (onConvert) {
    // The handler gives a displayed number, so that is what is compared.
    const Extended value = parse();
    return shown(value) != current ? value * reading.Scale : reading.Stored;
  }
  // The typed text, not the parsed text, is compared with the shown one.
  return reading.Typed != current ? TextToFloat(reading.Text, reading.Format) * reading.Scale
                                  : reading.Stored;
}

// ---- TKelBaseNumericEdit ----------------------------------------------------------

TKelBaseNumericEdit::TKelBaseNumericEdit(QWidget *parent) : TKelBaseEdit(parent) {
  // Every change of the text runs ConvertText, so the value follows typing.
  ConvertOnEveryChange(this, [this] { ConvertText(); });
}

void TKelBaseNumericEdit::SetShowPosSign(bool Value) {
  if (SetIfChanged(fShowPosSign, Value)) DoDisplay();
}

void TKelBaseNumericEdit::SetZeroPad(bool Value) {
  if (SetIfChanged(fZeroPad, Value)) DoDisplay();
}

void TKelBaseNumericEdit::SetLakhFormatting(bool Value) {
  if (SetIfChanged(fLakhFormatting, Value)) DoDisplay();
}

void TKelBaseNumericEdit::SetDecimalPlaces(uint8_t Value) {
  if (SetIfChanged(fDecimals, Value)) DoDisplay();
}

void TKelBaseNumericEdit::SetAutoAdvDecimals(bool Value) {
  // Switching this off leaves AutoAdvance as it is.
  fAutoAdvDecimals = Value;
  if (Value) SetAutoAdvance(true);
}

Extended TKelBaseNumericEdit::AsFloat() {
  ConvertText();
  return fFloatValue;
}

void TKelBaseNumericEdit::SetAsFloat(Extended Value) { SetEditorValue(this, fFloatValue, Value); }

QChar TKelBaseNumericEdit::ThousandsInForce() const { return InForce().Thousands; }

QChar TKelBaseNumericEdit::DecimalInForce() const { return InForce().Decimal; }

// Without decimals, the custom decimal is passed as a null QChar, so the locale's decimal
// separator stays.
TSeparators TKelBaseNumericEdit::InForce() const { return SeparatorsInUse(HasDecimals()); }

TKelFormat TKelBaseNumericEdit::NumberFormat() const { return SeparatorFormat(HasDecimals()); }

std::optional<QString> TKelBaseNumericEdit::FixedText(Extended X, uint8_t Decimals, bool Trim,
                                                      bool PosSign) const {
  const bool blankWhenZero = BlankWhenZero();
  const TKelFormat format = NumberFormat();
  TKelSwitches switches = format.Switches();
  switches.BlankWhenZero = blankWhenZero;
  switches.ShowPosSign = PosSign;
  // Grouping is on for any style but essNone, essExit as well as essAuto.
  QString text = FixedPointText(X, Decimals, Trim, fThousandSeparators != essNone, fLakhFormatting,
                                format.WithSwitches(switches));
  // An empty text is only reported as nothing while blank-when-zero is on.
  if (blankWhenZero && text.isEmpty()) return std::nullopt;
  return text;
}

void TKelBaseNumericEdit::ValidateFloatBounds(Extended Lower, Extended Upper) {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(fFloatValue, Lower, Upper);
  const Extended bound = fBoundsValidationtype == evtBelowLower ? Lower : Upper;
  // The bound is shown with fDecimals decimals in the editor's own separators.
  ReportBounds(fBoundsValidationtype, FloatToFixedText(bound, fDecimals, NumberFormat()));
}

TNumCharSet TKelBaseNumericEdit::CharSet() const {
  TNumCharSet set;
  // A separator that may not be typed keeps the set's default value.
  if (fAllowThouSepInput) set.Thousands = ThousandsInForce();
  if (HasDecimals() && fAllowDecSepInput) set.Decimal = DecimalInForce();
  return set;
}

bool TKelBaseNumericEdit::IsValidChar(QChar Key) {
  return fAllowAllChars || IsNumericChar(Key, CharSet());
}

void TKelBaseNumericEdit::DoEnter() {
  TKelBaseEdit::DoEnter();
  // The text is held after the base entry handling, so regrouping compares against the text the
  // field was entered with.
  HoldText();
}

void TKelBaseNumericEdit::KeyDown(uint16_t &Key, TShiftState Shift) {
  // The text is held before the key acts, so RegroupTypedText can tell whether the key changed it.
  HoldText();
  TKelBaseEdit::KeyDown(Key, Shift);
}

void TKelBaseNumericEdit::SetValueSign(bool Negative) {
  // The typed text is converted first, so the sign applies to the value on show.
  ConvertText();
  if (Negative) {
    // Zero keeps its sign either way; only strictly positive or negative values flip.
    if (fIntValue > 0) fIntValue = -fIntValue;
    if (fFloatValue > 0) fFloatValue = -fFloatValue;
  } else {
    // The smallest 64-bit value has no positive counterpart; the largest is nearest.
    if (fIntValue < 0)
      fIntValue = fIntValue == std::numeric_limits<int64_t>::min()
                      ? std::numeric_limits<int64_t>::max()
                      : -fIntValue;
    if (fFloatValue < 0) fFloatValue = -fFloatValue;
  }
  DoDisplay();
}

void TKelBaseNumericEdit::FilterKey(QChar &Key) {
  // A read-only field takes no sign and loses no selection: the common handling
  // swallows the key.
  if (fAllowAllChars || fReadOnly || !IsValidChar(Key)) return;
  const char16_t key = Key.unicode();
  if ((key == u'+' || key == u'-') && fUseSignToggling) {
    TEditText edit = CurrentEdit();
    const TSignKeyAction action = SignKeyRule(Key, edit, fNull, fShowPosSign);
    // The selection or null display is cleared before the sign is set, so the redisplay works on
    // the remaining text.
    TakeKeyRoom();
    if (action == skaSetPositive || action == skaSetNegative)
      SetValueSign(action == skaSetNegative);
    // The key is swallowed unless the rule says it is typed as a character.
    if (action != skaType) Key = QChar();
    // Any sign key marks the field modified, even one typed as text.
    setModified(true);
  } else if (HasDecimals() && Key == DecimalInForce()) {
    // A refused separator empties the key and leaves the text and selection untouched.
    if (!DecimalKeyTaken(Key)) Key = QChar();
  } else if (fForceDecimals && key >= u'0' && key <= u'9' && !fNull &&
             ForceDecimalsRefuses(CurrentEdit(), DecimalInForce(), fDecimals)) {
    // A digit is dropped while the null display is off and ForceDecimalsRefuses finds the decimal
    // part full at fDecimals places.
    Key = QChar();
  }
}

void TKelBaseNumericEdit::ShapeTypedText() { RegroupTypedText(); }

// The field's own decimal separator: with the locale's, a field with custom
// separators would never find its decimal part full.
bool TKelBaseNumericEdit::EntryComplete() const {
  // Under AutoAdvDecimals, a decimal part of fDecimals characters after the separator in force
  // also counts as complete.
  return TKelBaseEdit::EntryComplete() ||
         (fAutoAdvDecimals && DecimalPartFull(ControlText(), DecimalInForce(), fDecimals));
}

// Blanks are not kept while regrouping a plain-number field.
void TKelBaseNumericEdit::RegroupText() { RegroupWith(HasDecimals(), fLakhFormatting, false); }

bool TKelBaseNumericEdit::TypeShaped(QChar Ch) {
  return TypeRegroupedWith(Ch, HasDecimals(), fLakhFormatting, false);
}

} // namespace kel
