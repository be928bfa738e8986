// The money editors: currency text in the editor's style, the amount beside its
// money value, and typing with one decimal separator.

#include "editors/KelQalCurrEdit.h"

#include "editors/KelQalNumEditRules.h"
#include "editors/KelQalNumEditSupport_p.h"
#include "numtext/KelQalConvert.h"
#include "numtext/KelQalMath.h"
#include "platform/KelExceptions.h"
#include "platform/KelFormatSettings.h"
#include "platform/ui/KelMessages.h"
#include "platform/KelTr.h"

#include <cmath>
#include <limits>

namespace kel {

namespace {

// The system's currency style, read once per process as the process-wide format
// settings are: a reading builds a whole set of format settings from the locale,
// which cost a money editor more than all the rest it does when made.
void TakeSystemCurrencyFormat(QString &CurrencyStr, TCurrencyFormatType &CurrencyFormat,
                              TNegativeFormatType &NegativeFormat) {
  struct TSystemCurrency {
    QString Str;
    TCurrencyFormatType Format;
    TNegativeFormatType Negative;
  };
  static const TSystemCurrency system = [] {
    TSystemCurrency read;
    GetSystemCurrencyFormat(read.Str, read.Format, read.Negative);
    return read;
  }();
  CurrencyStr = system.Str;
  CurrencyFormat = system.Format;
  NegativeFormat = system.Negative;
}

// The amount a text without its currency string shows: 0 for one with no number
// in it (empty, a lone sign). Letters may be typed for a currency string, so a text
// that is no amount ("12.34abc") can reach the end of entry: it raises "Invalid
// Value", as an amount beyond the money type does, rather than reading as 0 and
// losing the amount the field had.
Extended AmountOfText(QStringView Text, const TKelFormat &F) {
  Extended value = 0;
  try {
    ParseFloatText(Text, value, F);
  } catch (const EConvertError &) {
    throw EConvertError(TKelTr::tr("Invalid Value"));
  }
  return value;
}

Extended PowerOfTen(int Exponent) {
  Extended r = 1;
  for (int i = 0; i < Exponent; ++i)
    r *= 10;
  return r;
}

} // namespace

// ---- TKelBaseCurrEdit -------------------------------------------------------------

TKelBaseCurrEdit::TKelBaseCurrEdit(QWidget *parent) : TKelBaseCurrEdit(parent, TKelMadeAsBase()) {
  DoDisplay();
}

TKelBaseCurrEdit::TKelBaseCurrEdit(QWidget *parent, TKelMadeAsBase) : TKelBaseEdit(parent) {
  fDataType = btCurrency;
  TakeSystemCurrencyFormat(fCurrencyStr, fCurrencyFormat, fNegativeFormat);
  ConvertOnEveryChange(this, [this] { ConvertTyped(); });
}

// ---- The amount -------------------------------------------------------------------

int64_t TKelBaseCurrEdit::MoneyOf(Extended Float) const { return 0; }

void TKelBaseCurrEdit::StoreAmount(Extended Float) {
  const int64_t money = MoneyOf(Float);
  fFloat = Float;
  KeepMoney(money);
}

void TKelBaseCurrEdit::ShowStored() {
  if (fNull)
    SetNull(false);
  else
    DoDisplay();
}

void TKelBaseCurrEdit::AllOrNothing(const std::function<void()> &Fn,
                                    const std::function<void()> &Undo) {
  const Extended savedFloat = fFloat;
  const int64_t savedMoney = Money();
  const bool savedNull = fNull;
  const QString savedText = ControlText();
  const QString savedStrValue = fStrValue;
  const int savedCaret = cursorPosition();
  try {
    Fn();
  } catch (...) {
    if (Undo) Undo();
    // The text first: putting it back converts it, and the amount it was shown
    // for may hold more digits than it shows.
    SetControlText(savedText);
    setCursorPosition(savedCaret);
    fStrValue = savedStrValue;
    fFloat = savedFloat;
    KeepMoney(savedMoney);
    fNull = savedNull;
    SetSign(FloatSign(fFloat));
    throw;
  }
}

template <typename T> void TKelBaseCurrEdit::RedisplayWith(T &Field, T Value) {
  if (Field == Value) return;
  const T previous = Field;
  AllOrNothing(
      [&] {
        Field = Value;
        DoDisplay();
      },
      [&] { Field = previous; });
}

Extended TKelBaseCurrEdit::AsFloat() {
  ConvertText();
  return fFloat;
}

void TKelBaseCurrEdit::SetAsFloat(Extended Value) {
  if (fFloat == Value && !fNull) return;
  AllOrNothing([&] {
    StoreAmount(Value);
    ShowStored();
  });
}

int64_t TKelBaseCurrEdit::AsInt64() {
  ConvertText();
  return FloatToMinorUnits(fFloat, fMaxDecimals);
}

void TKelBaseCurrEdit::SetAsInt64(int64_t Value) {
  SetAsFloat(Extended(Value) / PowerOfTen(fMaxDecimals));
}

// ---- Properties -------------------------------------------------------------------

void TKelBaseCurrEdit::SetFormatType(TKelCurrencyFormatType Value) {
  if (!SetIfChanged(fFormatType, Value)) return;
  TakeSystemCurrencyFormat(fCurrencyStr, fCurrencyFormat, fNegativeFormat);
  DoDisplay();
}

// Outside ecfCustom the editor's own style is not on show, so a change would be
// lost on the next FormatType: it is ignored, and a form designer is told why.
template <typename T>
void TKelBaseCurrEdit::ChangeOwnStyle(T &Field, const T &Value, const char *Name) {
  if (Field == Value) return;
  if (fFormatType == ecfCustom) {
    Field = Value;
    DoDisplay();
  } else if (IsDesigning()) {
    ShowWarningBox(
        TKelTr::tr("%1 can only be changed for FormatType = ecfCustom").arg(QLatin1String(Name)));
  }
}

void TKelBaseCurrEdit::SetCurrencyStr(const QString &Value) {
  ChangeOwnStyle(fCurrencyStr, TrimBlanks(Value), "CurrencyStr");
}

void TKelBaseCurrEdit::SetCurrencyFormat(TCurrencyFormatType Value) {
  ChangeOwnStyle(fCurrencyFormat, Value, "CurrencyFormat");
}

void TKelBaseCurrEdit::SetNegativeFormat(TNegativeFormatType Value) {
  ChangeOwnStyle(fNegativeFormat, Value, "NegativeFormat");
}

void TKelBaseCurrEdit::SetDecimalPlaces(uint8_t Value) {
  if (Value > fMaxDecimals) {
    ShowErrorBox(TKelTr::tr("Cannot have more than %1 Decimal Places").arg(int(fMaxDecimals)));
    return;
  }
  // Fewer decimals round the amount on show, which may then not fit the type.
  RedisplayWith(fDecimals, Value);
}

void TKelBaseCurrEdit::SetScale(Extended Value) {
  const Extended magnitude = std::fabs(Value);
  // Dividing by a zero or denormal scale would put an infinite amount on show.
  if (FloatIsZero(magnitude) || !std::isfinite(magnitude)) return;
  RedisplayWith(fScale, magnitude);
}

void TKelBaseCurrEdit::SetFullAccuracy(bool Value) {
  if (!SetIfChanged(fFullAccuracy, Value) || Value) return;
  // The amount becomes the one on show, which may not fit the type when the
  // display rounded it up at the end of the range.
  AllOrNothing([this] { ConvertText(); }, [this] { fFullAccuracy = true; });
}

void TKelBaseCurrEdit::SetBoundLower(Extended Value) {
  if (ffBoundLower == Value) return;
  const int64_t lower = MoneyOf(Value), upper = MoneyOf(ffBoundUpper);
  ffBoundLower = Value;
  KeepMoneyBounds(lower, upper);
}

void TKelBaseCurrEdit::SetBoundUpper(Extended Value) {
  if (ffBoundUpper == Value) return;
  const int64_t lower = MoneyOf(ffBoundLower), upper = MoneyOf(Value);
  ffBoundUpper = Value;
  KeepMoneyBounds(lower, upper);
}

QChar TKelBaseCurrEdit::DecimalInForce() const { return SeparatorsInUse(true).Decimal; }

// ---- Text and amount --------------------------------------------------------------

TKelFormat TKelBaseCurrEdit::CurrencyTextFormat(TKelCurrencyTextUse Use) const {
  const TKelFormat current = LocaleFormat();
  const bool custom = fFormatType == ecfCustom;
  TKelFormat base = current;
  if (custom && current.Settings().CurrencyString != fCurrencyStr) {
    TFormatSettings own = current.Settings();
    own.CurrencyString = fCurrencyStr;
    base = current.WithSettings(std::move(own));
  }
  const TKelFormat separated = SeparatorFormat(true, base);
  if (Use == ectConvert) return separated;
  TKelSwitches switches = current.Switches();
  if (Use == ectDisplay) {
    switches.BlankWhenZero = BlankWhenZero();
    // The money routines group through this switch.
    switches.GroupCurrency = fThousandSeparators != essNone;
  }
  // ecfFloat shows no currency string, but a negative amount still takes the
  // process's negative style.
  switches.ShowCurrency = fFormatType != ecfFloat;
  if (custom) {
    switches.CurrencyFormat = fCurrencyFormat;
    switches.NegativeFormat = fNegativeFormat;
  }
  return separated.WithSwitches(switches);
}

TKelFormat TKelBaseCurrEdit::TextFormat() const { return SeparatorFormat(true); }

QString TKelBaseCurrEdit::AmountText(Extended Amount, const TKelFormat &F) const {
  return fThousandSeparators != essNone ? FloatToGroupedCurrencyText(Amount, fDecimals, F)
                                        : FloatToCurrencyText(Amount, fDecimals, F);
}

void TKelBaseCurrEdit::DoDisplay() {
  if (fNull) return TKelBaseEdit::DoDisplay();
  ShowFormatted(AmountText(fFloat / fScale, CurrencyTextFormat(ectDisplay)));
}

void TKelBaseCurrEdit::ConvertText() {
  if (fNull) {
    StoreAmount(0);
  } else {
    try {
      ConvertShownText();
    } catch (const Exception &) {
      // Leaving the field: the error is reported and the field keeps the focus.
      if (fCheckforErrors && !OnConvertError()) RefocusLater();
      throw;
    }
  }
  SetSign(FloatSign(fFloat));
}

void TKelBaseCurrEdit::ConvertShownText() {
  const TKelFormat format = CurrencyTextFormat(ectConvert);
  const QString text = StripCurrencyStr(ControlText(), format);
  const Extended shown = fFloat / fScale;
  Extended value = shown;
  if (fOnConvert)
    fOnConvert(this, text, value);
  else
    value = AmountOfText(text, format);
  // With full accuracy a text that still shows the stored amount keeps all of its
  // digits; it is compared as the display writes it.
  if (!fFullAccuracy || AmountText(value, format) != AmountText(shown, format)) {
    const Extended stored = value * fScale;
    if (stored != fFloat) StoreAmount(stored);
  }
}

void TKelBaseCurrEdit::ConvertTyped() {
  try {
    ConvertText();
  } catch (const Exception &) {
    // The amount typed so far does not fit: the stored one stays until the text
    // fits again, or the exit sequence reports it.
  }
}

// ---- Keys -------------------------------------------------------------------------

void TKelBaseCurrEdit::DoEnter() {
  TKelBaseEdit::DoEnter();
  HoldText();
}

void TKelBaseCurrEdit::KeyDown(uint16_t &Key, TShiftState Shift) {
  HoldText();
  TKelBaseEdit::KeyDown(Key, Shift);
}

// Letters and currency symbols may be typed; only a second decimal separator is
// refused, with a beep.
void TKelBaseCurrEdit::FilterKey(QChar &Key) {
  if (fAllowAllChars || fReadOnly || Key != DecimalInForce() || DecimalKeyTaken(Key)) return;
  Key = QChar();
  MessageBeep();
}

void TKelBaseCurrEdit::ShapeTypedText() { RegroupTypedText(); }

// Western grouping only, and the blanks stay: the one before a currency string may
// just have been typed.
void TKelBaseCurrEdit::RegroupText() { RegroupWith(true, false, true); }

bool TKelBaseCurrEdit::TypeShaped(QChar Ch) { return TypeRegroupedWith(Ch, true, false, true); }

// ---- The money editors ------------------------------------------------------------

// With fewer decimals than the type holds, the amount is rounded once, from the
// float: through the money value it would be rounded to the type's unit first
// (0.1250004 to 0.125000, then to 0.12). With all of them only the type's own text
// is exact to the last unit, which an amount of 19 digits needs.
template <typename M>
QString TKelMoneyEdit<M>::AmountText(Extended Amount, const TKelFormat &F) const {
  if (fDecimals < M::Units) {
    int64_t rounded = 0;
    if (RoundMoney(Amount, fDecimals, M::Units, std::numeric_limits<MoneyType>::max(), rounded))
      return M::Text(MoneyType(rounded), fDecimals, F);
    return TKelBaseCurrEdit::AmountText(Amount, F);
  }
  MoneyType money;
  try {
    money = M::FromFloat(Amount);
  } catch (const EConvertError &) {
    // A scale below 1 can show an amount beyond the type.
    return TKelBaseCurrEdit::AmountText(Amount, F);
  }
  return M::Text(money, fDecimals, F);
}

template <typename M> void TKelMoneyEdit<M>::ValidateBounds() {
  if (!fBoundsValidation) return;
  fBoundsValidationtype = BoundsCheck(fCurrency, fBoundLower, fBoundUpper);
  if (fBoundsValidationtype == evtNone) return;
  const MoneyType bound = fBoundsValidationtype == evtBelowLower ? fBoundLower : fBoundUpper;
  ReportBounds(fBoundsValidationtype, M::Text(bound, fDecimals, CurrencyTextFormat(ectMessage)));
}

template class TKelMoneyEdit<TKelCurrencyMoney>;
template class TKelMoneyEdit<TKelLongCurrencyMoney>;
template class TKelMoneyEdit<TKelPlatformCurrencyMoney>;

TKelCurrEdit::TKelCurrEdit(QWidget *parent) : TKelMoneyEdit(parent, TKelMadeAsBase()) {
  DoDisplay();
}

TKelLongCurrEdit::TKelLongCurrEdit(QWidget *parent) : TKelMoneyEdit(parent, TKelMadeAsBase()) {
  DoDisplay();
}

TKelCurrencyEdit::TKelCurrencyEdit(QWidget *parent) : TKelMoneyEdit(parent, TKelMadeAsBase()) {
  DoDisplay();
}

} // namespace kel
