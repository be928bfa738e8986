#pragma once
// The money editors.
//
//   TKelBaseCurrEdit     an amount held as a float and shown as currency text:
//                        plain (ecfFloat), in the locale's currency style
//                        (ecfSystem) or in the editor's own (ecfCustom)
//     TKelCurrEdit       beside it the amount in hundredths (TKelCurrency)
//     TKelLongCurrEdit   in millionths (TKelLongCurrency)
//     TKelCurrencyEdit   in ten-thousandths (Currency)
//
// Every currency text is made and read by the currency routines; an editor only
// puts its own settings into the process-wide ones they read, for one call at a
// time, and puts the previous ones back on every path.
//
// Converting comes before storing: an amount that does not fit the money type
// raises "Invalid Value" and leaves the amount, the money value, the null state and
// the text as they were. While the user types, such an amount keeps the stored one
// and is reported when the field is left.

#include "calendar/KelQalCurrency.h"
#include "editors/KelEditorsExport.h"
#include "editors/KelQalDesignable.h"
#include "editors/KelQalEdit.h"
#include "editors/KelQalNumEdit.h"
#include "editors/KelQalQtValue.h"
#include "platform/KelTypes.h"

#include <cstdint>
#include <functional>

namespace kel {

/// The base of the money editors: an amount held as a float and shown as currency text. AsFloat
/// converts the text first and raises EConvertError "Invalid Value" for a text that is no amount or
/// one beyond the money type; setters raise for such an amount and store nothing. The Qt face
/// (amount, units, value) reads the last good amount and never raises.
class KEL_EDITORS_EXPORT TKelBaseCurrEdit : public TKelBaseEdit,
                                            public TKelSeparatorSettings<TKelBaseCurrEdit> {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelSeparatorStyle, ThousandSeparators)
  // The stored amount (AsFloat), and the same exactly in the smallest unit of the
  // money type (AsInt64).
  KEL_QT_VALUE(double, amount, setAmount)
  Q_PROPERTY(qlonglong units READ units WRITE setUnits NOTIFY valueChanged)
  KEL_DESIGNABLE(int, DecimalPlaces)
  KEL_DESIGNABLE(bool, ShowThousandSeparators)
  // The money format and the bounds.
  KEL_DESIGNABLE(kel::TKelCurrencyFormatType, FormatType)
  KEL_DESIGNABLE(QString, CurrencyStr)
  KEL_DESIGNABLE(kel::TCurrencyFormatType, CurrencyFormat)
  KEL_DESIGNABLE(kel::TNegativeFormatType, NegativeFormat)
  KEL_DESIGNABLE(double, BoundLower)
  KEL_DESIGNABLE(double, BoundUpper)
  friend class TKelSeparatorSettings<TKelBaseCurrEdit>;

public:
  explicit TKelBaseCurrEdit(QWidget *parent = nullptr);

  qlonglong units() const;
  bool setUnits(qlonglong Value);

  /// The amount times Scale; the getter converts the text first, and raises
  /// "Invalid Value" for a text that is no amount or one beyond the money type (the
  /// Qt face, amount and units, reads the last good amount instead).
  Extended AsFloat();
  void SetAsFloat(Extended Value);
  /// The amount (not divided by Scale) in the smallest unit of the money type:
  /// hundredths, millionths or ten-thousandths, so nothing of it is lost. The
  /// getter converts the text first and raises as AsFloat does.
  int64_t AsInt64();
  void SetAsInt64(int64_t Value);

  /// Setting it takes the locale's currency string, placement and negative style
  /// afresh as the editor's own (which only ecfCustom shows).
  TKelCurrencyFormatType FormatType() const { return fFormatType; }
  void SetFormatType(TKelCurrencyFormatType Value);
  /// The editor's own currency style; changed only under ecfCustom, any other
  /// change is ignored (in a form designer, with a warning box saying so).
  const QString &CurrencyStr() const { return fCurrencyStr; }
  void SetCurrencyStr(const QString &Value);
  TCurrencyFormatType CurrencyFormat() const { return fCurrencyFormat; }
  void SetCurrencyFormat(TCurrencyFormatType Value);
  TNegativeFormatType NegativeFormat() const { return fNegativeFormat; }
  void SetNegativeFormat(TNegativeFormatType Value);
  /// At most MaxDecimals, the decimals of the money type; more are refused with an
  /// error box.
  uint8_t DecimalPlaces() const { return fDecimals; }
  void SetDecimalPlaces(uint8_t Value);
  uint8_t MaxDecimals() const { return fMaxDecimals; }
  /// The stored amount is the shown one times Scale. Only the magnitude counts; a
  /// scale too small to divide by (zero, denormal) or not finite is ignored.
  Extended Scale() const { return fScale; }
  void SetScale(Extended Value);
  /// Keeps every digit of an amount while the text still shows it rounded;
  /// switching it off takes the amount as shown.
  bool FullAccuracy() const { return fFullAccuracy; }
  void SetFullAccuracy(bool Value);
  /// Bounds as amounts; the money editors compare their money values, and setting
  /// a bound that does not fit the type raises "Invalid Value", storing nothing.
  Extended BoundLower() const { return ffBoundLower; }
  void SetBoundLower(Extended Value);
  Extended BoundUpper() const { return ffBoundUpper; }
  void SetBoundUpper(Extended Value);

  /// Replaces reading the shown amount from the text (the currency string gone).
  const TKelConvertFloatEvent &OnConvert() const { return fOnConvert; }
  void SetOnConvert(TKelConvertFloatEvent Value) { fOnConvert = std::move(Value); }

protected:
  TKelBaseCurrEdit(QWidget *parent, TKelMadeAsBase);

  /// The money value of a stored amount, for the money editors: "Invalid Value"
  /// when it does not fit. Asked before anything is stored.
  virtual int64_t MoneyOf(Extended Float) const;
  virtual int64_t Money() const { return 0; }
  virtual void KeepMoney(int64_t /*Money*/) {}
  /// What the text routines see: the editor's separators and, with its own style,
  /// its currency string. Display and bounds messages show the editor's currency
  /// style; a conversion needs only the separators and the string (so that the
  /// string is taken off the text).
  enum TKelCurrencyTextUse { ectDisplay, ectConvert, ectMessage };
  TKelFormat CurrencyTextFormat(TKelCurrencyTextUse Use) const;
  TKelFormat TextFormat() const override;
  /// Currency text of a shown amount.
  virtual QString AmountText(Extended Amount, const TKelFormat &F) const;

  /// Stores a new amount beside its money value: converted first, so an amount that
  /// does not fit stores nothing.
  void StoreAmount(Extended Float);
  /// A stored amount goes on show, and ends the null state.
  void ShowStored();
  /// Runs Fn; when it raises, Undo runs and the amount, the money value, the null
  /// state and the text are put back as they were before it.
  void AllOrNothing(const std::function<void()> &Fn, const std::function<void()> &Undo = {});
  /// A setting that changes the amount on show: stored and shown, or, when the
  /// amount shown no longer fits the money type, neither.
  template <typename T> void RedisplayWith(T &Field, T Value);
  template <typename T> void ChangeOwnStyle(T &Field, const T &Value, const char *Name);

  void DoEnter() override;
  void KeyDown(uint16_t &Key, TShiftState Shift) override;
  /// Only a second decimal separator is refused, with a beep.
  void FilterKey(QChar &Key) override;
  /// Regroups while typing (essAuto) when the key changed the text.
  void ShapeTypedText() override;
  bool TypeShaped(QChar Ch) override;
  void DoDisplay() override;
  void ConvertText() override;
  /// Puts the thousands separators of the text being typed back in place.
  virtual void RegroupText();

  QChar DecimalInForce() const;

  Extended ffBoundLower = 0;
  Extended ffBoundUpper = 0;
  TCurrencyFormatType fCurrencyFormat = cftSymVal;
  QString fCurrencyStr;
  uint8_t fDecimals = 2;
  Extended fFloat = 0;
  TKelCurrencyFormatType fFormatType = ecfFloat;
  uint8_t fMaxDecimals = 2;
  TNegativeFormatType fNegativeFormat = nftFront;
  bool fFullAccuracy = false;
  Extended fScale = 1;

private:
  /// The bounds' money values, for the money editors.
  virtual void KeepMoneyBounds(int64_t /*Lower*/, int64_t /*Upper*/) {}
  /// The amount the text shows, converted quietly: typing on past the end of the
  /// money type keeps the stored amount until the field is left.
  void ConvertTyped();
  /// The shown amount read from the text and stored times Scale.
  void ConvertShownText();

  TKelConvertFloatEvent fOnConvert;
};

/// The hundredths money type (TKelCurrency) as TKelMoneyEdit uses it.
struct KEL_EDITORS_EXPORT TKelCurrencyMoney {
  using Type = TKelCurrency;
  static constexpr uint8_t Units = 2;
  static Type FromFloat(Extended X) { return FloatToKelCurrency(X); }
  static Extended ToFloat(Type C) { return KelCurrencyToFloat(C); }
  static QString Text(Type C, uint8_t Decimals, const TKelFormat &F) {
    return KelCurrencyToText(C, Decimals, F);
  }
};
/// The millionths money type (TKelLongCurrency) as TKelMoneyEdit uses it.
struct KEL_EDITORS_EXPORT TKelLongCurrencyMoney {
  using Type = TKelLongCurrency;
  static constexpr uint8_t Units = 6;
  static Type FromFloat(Extended X) { return FloatToKelLongCurrency(X); }
  static Extended ToFloat(Type L) { return KelLongCurrencyToFloat(L); }
  static QString Text(Type L, uint8_t Decimals, const TKelFormat &F) {
    return KelLongCurrencyToText(L, Decimals, F);
  }
};
/// The ten-thousandths money type (Currency) as TKelMoneyEdit uses it.
struct KEL_EDITORS_EXPORT TKelPlatformCurrencyMoney {
  using Type = Currency;
  static constexpr uint8_t Units = 4;
  static Type FromFloat(Extended X) { return FloatToCurrency(X); }
  static Extended ToFloat(Type V) { return CurrencyToFloat(V); }
  static QString Text(Type V, uint8_t Decimals, const TKelFormat &F) {
    return CurrencyToText(V, Decimals, F);
  }
};

/// A currency editor that keeps the amount in one money type beside the float: the
/// money value is always the conversion of the stored amount, and the bounds are
/// compared in the money type. An amount shown to the last unit of the type shows
/// through the type's own text routine, exact to that unit.
template <typename M> class KEL_EDITORS_EXPORT TKelMoneyEdit : public TKelBaseCurrEdit {
public:
  using MoneyType = typename M::Type;
  explicit TKelMoneyEdit(QWidget *parent = nullptr) : TKelMoneyEdit(parent, TKelMadeAsBase()) {
    DoDisplay();
  }

  /// The money value of the stored amount; the getter converts the text first and
  /// raises as AsFloat does (AsKelCurrency, AsKelLongCurrency and AsCurrency too).
  MoneyType AsMoney() {
    ConvertText();
    return fCurrency;
  }
  void SetAsMoney(MoneyType Value) {
    if (fCurrency == Value && !fNull) return;
    AllOrNothing([&] {
      fFloat = M::ToFloat(Value);
      fCurrency = Value;
      ShowStored();
    });
  }
  /// The money value of the shown amount (the stored one divided by Scale).
  MoneyType AsScaledMoney() const { return M::FromFloat(fFloat / fScale); }
  void SetAsScaledMoney(MoneyType Value) { SetAsFloat(M::ToFloat(Value) * fScale); }

protected:
  TKelMoneyEdit(QWidget *parent, TKelMadeAsBase) : TKelBaseCurrEdit(parent, TKelMadeAsBase()) {
    fMaxDecimals = M::Units;
  }

  int64_t MoneyOf(Extended Float) const override { return M::FromFloat(Float); }
  int64_t Money() const override { return fCurrency; }
  void KeepMoney(int64_t Money) override { fCurrency = MoneyType(Money); }
  QString AmountText(Extended Amount, const TKelFormat &F) const override;
  void ValidateBounds() override;

  MoneyType fBoundLower = 0;
  MoneyType fBoundUpper = 0;
  MoneyType fCurrency = 0;

private:
  void KeepMoneyBounds(int64_t Lower, int64_t Upper) override {
    fBoundLower = MoneyType(Lower);
    fBoundUpper = MoneyType(Upper);
  }
};

/// A money editor that keeps the amount in hundredths (TKelCurrency). AsKelCurrency converts the
/// text first and raises as AsFloat does.
class KEL_EDITORS_EXPORT TKelCurrEdit : public TKelMoneyEdit<TKelCurrencyMoney> {
  Q_OBJECT
public:
  explicit TKelCurrEdit(QWidget *parent = nullptr);
  TKelCurrency AsKelCurrency() { return AsMoney(); }
  void SetAsKelCurrency(TKelCurrency Value) { SetAsMoney(Value); }
  TKelCurrency AsScaledCurrency() const { return AsScaledMoney(); }
  void SetAsScaledCurrency(TKelCurrency Value) { SetAsScaledMoney(Value); }
};

/// A money editor that keeps the amount in millionths (TKelLongCurrency). AsKelLongCurrency
/// converts the text first and raises as AsFloat does.
class KEL_EDITORS_EXPORT TKelLongCurrEdit : public TKelMoneyEdit<TKelLongCurrencyMoney> {
  Q_OBJECT
public:
  explicit TKelLongCurrEdit(QWidget *parent = nullptr);
  TKelLongCurrency AsKelLongCurrency() { return AsMoney(); }
  void SetAsKelLongCurrency(TKelLongCurrency Value) { SetAsMoney(Value); }
  TKelLongCurrency AsScaledCurrency() const { return AsScaledMoney(); }
  void SetAsScaledCurrency(TKelLongCurrency Value) { SetAsScaledMoney(Value); }
};

/// A money editor that keeps the amount in ten-thousandths (Currency). AsCurrency converts the text
/// first and raises as AsFloat does.
class KEL_EDITORS_EXPORT TKelCurrencyEdit : public TKelMoneyEdit<TKelPlatformCurrencyMoney> {
  Q_OBJECT
public:
  explicit TKelCurrencyEdit(QWidget *parent = nullptr);
  Currency AsCurrency() { return AsMoney(); }
  void SetAsCurrency(Currency Value) { SetAsMoney(Value); }
  Currency AsScaledCurrency() const { return AsScaledMoney(); }
  void SetAsScaledCurrency(Currency Value) { SetAsScaledMoney(Value); }
};

} // namespace kel
