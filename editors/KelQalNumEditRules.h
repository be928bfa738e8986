#pragma once
// The typing rules of the number editors as plain functions over a text and its
// selection, so that they can be read and tested without a widget. The editors
// turn key events into calls of these and write the result back into the line edit.

#include "common/KelQalFormat.h"
#include "editors/KelEditRulesExport.h"
#include "platform/KelTypes.h"

#include <QChar>
#include <QString>
#include <cstdint>

namespace kel {

/// A line edit's text and selection as the rules see it. Positions are 0-based, as
/// QLineEdit counts them; with no selection SelStart is the caret.
struct KEL_EDITRULES_EXPORT TEditText {
  QString Text;
  int SelStart = 0;
  int SelLength = 0;

  bool operator==(const TEditText &) const = default;
};

KEL_EDITRULES_EXPORT void DeleteSelection(TEditText &edit);

/// The separators an editor works with: its own ones when it uses custom
/// separators, else the locale's. A null character stands for "not chosen" and
/// leaves the locale's separator in place, so an editor never groups with #0; an
/// unchosen thousands separator that would be the chosen decimal one becomes the
/// locale's decimal separator instead (a "," decimal in a "1,234.5" locale groups
/// with ".").
struct KEL_EDITRULES_EXPORT TSeparators {
  QChar Thousands;
  QChar Decimal;
};
/// Decimal = QChar() keeps the locale's decimal separator (integer editors).
/// locale is the settings the editor starts from, the process-wide ones unless given.
KEL_EDITRULES_EXPORT TSeparators SeparatorsInForce(const TFormatSettings &locale, bool custom,
                                                   QChar thousands, QChar decimal = QChar());
KEL_EDITRULES_EXPORT TSeparators SeparatorsInForce(bool custom, QChar thousands,
                                                   QChar decimal = QChar());

/// Base with the separators of an editor; Base itself when they are its own.
KEL_EDITRULES_EXPORT TKelFormat WithSeparators(const TKelFormat &Base,
                                               const TSeparators &separators);

/// What a "+" or "-" key does to a number being typed.
enum TSignKeyAction {
  skaType,        ///< the key is typed as an ordinary character
  skaSwallow,     ///< the key does nothing
  skaSetPositive, ///< the value becomes its magnitude, wherever the caret is
  skaSetNegative, ///< the value becomes negative, wherever the caret is
};

/// The key replaces the selection (or, when the editor is null, the null display),
/// so the selected text goes first. Then a non-empty text gets its sign set; on an
/// empty text "-" starts a negative number and "+" is typed only when positive
/// values show their sign.
KEL_EDITRULES_EXPORT TSignKeyAction SignKeyRule(QChar key, TEditText &edit, bool isNull,
                                                bool showPosSign);

/// A decimal separator is refused when the text keeps another one after the key has
/// replaced the selection; a refused key leaves text and selection untouched. When
/// the key is accepted the selection (or the null display) is already gone.
KEL_EDITRULES_EXPORT bool DecimalKeyAccepted(TEditText &edit, QChar decimal, bool isNull);

/// With a cap on the decimals: a digit that lands behind the decimal separator is
/// refused when the decimal part would grow beyond decimalPlaces. A caret directly
/// behind the separator counts as inside the decimal part.
KEL_EDITRULES_EXPORT bool ForceDecimalsRefuses(const TEditText &edit, QChar decimal,
                                               int decimalPlaces);

/// True when the text holds the decimal separator with at least decimalPlaces
/// characters behind it: the decimal part is full.
KEL_EDITRULES_EXPORT bool DecimalPartFull(const QString &text, QChar decimal, int decimalPlaces);

/// Puts the thousands separators of a number being typed back in place and keeps the
/// caret behind the same digit. Returns false (and changes nothing) for a text that
/// is empty without its separators. Blanks at the ends go unless keepBlanks.
KEL_EDITRULES_EXPORT bool RegroupEdit(TEditText &edit, bool lakh, bool keepBlanks = false,
                                      const TKelFormat &F = TKelFormat::Current());

/// Zero padding of a display text: a leading sign stays in front, the zeros go
/// between it and the digits, and the sign counts towards the width.
KEL_EDITRULES_EXPORT QString ZeroPadSigned(const QString &text, int width);

/// The comparison prefixes of the float editors: "= ", "<> ", "> ", ">= ", "< ", "<= ".
KEL_EDITRULES_EXPORT QString ComparisonPrefix(TKelComparisonType type);
/// Removes a leading "<>", "<=", ">=", "=", ">" or "<" from text and reports the
/// comparison it stands for; false (text unchanged) when there is none.
KEL_EDITRULES_EXPORT bool TakeComparisonPrefix(QString &text, TKelComparisonType &type);

/// How the float editors put a formatted magnitude on show.
struct KEL_EDITRULES_EXPORT TFloatDecoration {
  bool ShowPosSign = false;
  bool NegAsBrackets = false;
  bool ShowComparison = false;
  TKelComparisonType Comparison = ecEqual;
  int ZeroPadWidth = 0; ///< 0: no padding
};
/// sign is the value's sign (-1, 0, +1); magnitude its unsigned text.
KEL_EDITRULES_EXPORT QString DecorateMagnitude(QString magnitude, int sign,
                                               const TFloatDecoration &how);

/// Fixed-point text of a float editor: with thousands separators or without, with
/// exactly `decimals` decimals or trimmed of trailing zeros.
KEL_EDITRULES_EXPORT QString FixedPointText(Extended value, uint8_t decimals, bool trim,
                                            bool grouped, bool lakh,
                                            const TKelFormat &F = TKelFormat::Current());

/// Where a value lies against its bounds: below the lower one first.
template <typename V, typename B>
TKelBoundsValidationtype BoundsCheck(const V &value, const B &lower, const B &upper) {
  if (value < lower) return evtBelowLower;
  if (value > upper) return evtAboveUpper;
  return evtNone;
}

/// Character sets of the number editors. Thousands / Decimal = QChar() leave that
/// separator out.
struct KEL_EDITRULES_EXPORT TNumCharSet {
  bool Plus = true;
  bool Minus = false;
  bool Percent = false;
  bool Comparison = false;
  bool Brackets = false;
  bool Exponent = false;
  QChar Thousands;
  QChar Decimal;
};
KEL_EDITRULES_EXPORT bool IsNumericChar(QChar ch, const TNumCharSet &set);
KEL_EDITRULES_EXPORT bool IsIPChar(QChar ch);
KEL_EDITRULES_EXPORT bool IsHexChar(QChar ch);

} // namespace kel
