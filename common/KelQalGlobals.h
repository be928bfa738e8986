#pragma once
// Declarations shared by every layer of the suite: its enumerations, the event
// signatures of the editors and the process-wide switches of the text routines.

#include "common/KelCommonExport.h"
#include "platform/KelTypes.h"

#include <QString>
#include <QtCore/qobjectdefs.h>
#include <cstdint>
#include <functional>

class QObject;

namespace kel {

// The enumerations below are known to Qt's meta-object system by name: Designer
// offers them in its property editor, and qDebug() and QVariant show their names.
Q_NAMESPACE_EXPORT(KEL_COMMON_EXPORT)

inline const QString KelQalVersion = QStringLiteral("5.6.1");

/// A small set over an unscoped enumeration whose values are bit positions.
template <typename E> class TSet {
public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> items) {
    for (E e : items) fBits |= Bit(e);
  }
  constexpr bool Contains(E e) const { return fBits & Bit(e); }
  constexpr TSet &Include(E e) { fBits |= Bit(e); return *this; }
  constexpr TSet &Exclude(E e) { fBits &= ~Bit(e); return *this; }
  constexpr bool Empty() const { return fBits == 0; }
  constexpr uint32_t Bits() const { return fBits; }
  static constexpr TSet FromBits(uint32_t bits) { TSet s; s.fBits = bits; return s; }
  constexpr bool operator==(const TSet &) const = default;

private:
  static constexpr uint32_t Bit(E e) { return 1u << unsigned(e); }
  uint32_t fBits = 0;
};

/// The groups of a UI controller's settings that a control takes from it (its UIUsage).
enum TKelUIUsageType { eutColorSet, eutBlank_Null, eutNavigation, eutFormat };
Q_ENUM_NS(TKelUIUsageType)
/// A control's UIUsage: the groups it takes.
using TKelUIUsageTypes = TSet<TKelUIUsageType>;

/// Which of the UI controller's blank rules apply to an editor: all, the date or the
/// currency ones.
enum TKelBlankType { btAll, btDate, btCurrency };
Q_ENUM_NS(TKelBlankType)

/// How a value failed its bounds check, if it did.
enum TKelBoundsValidationtype { evtNone, evtBelowLower, evtAboveUpper };
Q_ENUM_NS(TKelBoundsValidationtype)
/// The comparison a float editor shows before its number: =, <>, >, >=, <, <=.
enum TKelComparisonType { ecEqual, ecNotEqual, ecGreater, ecGreaterEq, ecLess, ecLessEq };
Q_ENUM_NS(TKelComparisonType)

/// When a number or money editor shows thousands separators: never, once the field
/// is left, or while the user types as well.
enum TKelSeparatorStyle { essNone, essExit, essAuto };
Q_ENUM_NS(TKelSeparatorStyle)

/// The rule for a year typed below 100: none, a cut-off year decides the century
/// (GlobalYearCutOff), or the year is never later than the current one.
enum TKel2DigitYr { edyNone, edyCutOff, edyHistoric };
Q_ENUM_NS(TKel2DigitYr)

/// The date format an editor shows: the locale's short or long one, or its own.
enum TKelDateFormatType { edfShortDate, edfLongDate, edfCustom };
Q_ENUM_NS(TKelDateFormatType)
/// The time format an editor shows: the locale's short or long one, or its own.
enum TKelTimeFormatType { etfShortTime, etfLongTime, etfCustom };
Q_ENUM_NS(TKelTimeFormatType)
/// A month shown as its number, its short or its long name.
enum TKelMonthFormatType { emfNumeric, emfShortMonth, emfLongMonth };
Q_ENUM_NS(TKelMonthFormatType)
/// A day of the week shown as its number, its short or its long name.
enum TKelDOWFormatType { edfNumeric, edfShortDOW, edfLongDOW };
Q_ENUM_NS(TKelDOWFormatType)

/// A money editor's text: a plain number, the locale's currency style, or the
/// editor's own.
enum TKelCurrencyFormatType { ecfFloat, ecfSystem, ecfCustom };
Q_ENUM_NS(TKelCurrencyFormatType)
/// An EMU currency shown as its number, its code or its name.
enum TKelEMUFormatType { eefNumeric, eefShortEMU, eefLongEMU };
Q_ENUM_NS(TKelEMUFormatType)
/// Where the currency string stands: before or after the amount, with or without a
/// blank.
enum TCurrencyFormatType { cftSymVal, cftValSym, cftSymSpaceVal, cftValSpaceSym };
Q_ENUM_NS(TCurrencyFormatType)
/// How a negative amount shows: in brackets, or with its minus sign before or after
/// the amount or the currency string.
enum TNegativeFormatType { nftBrackets, nftFront, nftBack, nftFrontAfter, nftBackBefore };
Q_ENUM_NS(TNegativeFormatType)

/// A fraction editor's text: the fraction itself, or its value as a float.
enum TKelFractionDisplay { eftExpr, eftFloat };
Q_ENUM_NS(TKelFractionDisplay)
/// A complex number shown as real and imaginary parts, or as magnitude and angle.
enum TKelComplexType { ectXY, ectPolar };
Q_ENUM_NS(TKelComplexType)

/// When a control shows its special colours: never, when an OnSpecialColor handler
/// says so, while it has a popup menu, or while its popup menu pops up by itself.
enum TKelSpecialColorType { escNone, escEvent, escPopup, escAutoPopup };
Q_ENUM_NS(TKelSpecialColorType)
/// How a label's text is drawn: flat, raised or sunken.
enum TKelLabelStyle { elsNormal, elsRaised, elsSunken };
Q_ENUM_NS(TKelLabelStyle)
/// The frame of a group box.
enum TKelGroupFrameStyle { egfsNone, egfsNormal, egfsSimple, egfsRound };
Q_ENUM_NS(TKelGroupFrameStyle)

/// Where a settings store keeps its values: nowhere, the registry stand-in, an INI
/// file written at once, or an INI file kept in memory until it is written.
enum TKelRegIniType { eriNeither, eriRegistry, eriIniFile, eriBufferedIniFile };
Q_ENUM_NS(TKelRegIniType)

/// Event signatures shared by the editors. "var" parameters are references.
using TNotifyEvent = std::function<void(QObject *Sender)>;
using TKelBoundsValidationEvent =
    std::function<void(QObject *Sender, const QString &Value, TKelBoundsValidationtype ErrType)>;
using TKelConvertFloatEvent =
    std::function<void(QObject *Sender, const QString &Text, Extended &Value)>;
using TKelExitStartEvent =
    std::function<void(QObject *Sender, QString &Text, bool &FurtherChecking)>;
using TKelConvertErrorEvent = std::function<void(QObject *Sender, const QString &Text)>;
using TKelConvertEvent = std::function<void(QObject *Sender, QString &Text)>;
using TKelChangeEvent = std::function<void(QObject *Sender, int ElementNo)>;
using TKelSpecialColorEvent = std::function<void(QObject *Sender, bool &UseSpecialColor)>;

/// Process-wide switches of the text routines. Editors set them around a single
/// formatting or parsing call and restore them afterwards (TValueGuard). One copy
/// in the common library, which every other library reads.
extern KEL_COMMON_EXPORT bool GlobalShowPosSign;   ///< a positive value gets a leading "+"
extern KEL_COMMON_EXPORT bool GlobalBlankWhenZero; ///< a zero value formats as empty text
extern KEL_COMMON_EXPORT bool GlobalFloatErrors;   ///< float parsing raises instead of returning 0
extern KEL_COMMON_EXPORT bool GlobalIPErrors;      ///< IPv4 parsing raises on a component above 255
extern KEL_COMMON_EXPORT bool GlobalDateErrors;    ///< date and time routines raise on failure
extern KEL_COMMON_EXPORT TKel2DigitYr GlobalYearDigitType;
extern KEL_COMMON_EXPORT uint16_t GlobalYearCutOff;
extern KEL_COMMON_EXPORT bool GlobalArrowsAsTab; ///< Up/Down move between controls
/// Currency decoration; the format and negative style are read from the locale when
/// the currency unit initialises.
extern KEL_COMMON_EXPORT bool GlobalShowCurrency;
extern KEL_COMMON_EXPORT TCurrencyFormatType GlobalCurrencyFormat;
extern KEL_COMMON_EXPORT TNegativeFormatType GlobalNegativeFormat;
extern KEL_COMMON_EXPORT bool GlobalGroupCurrency;

} // namespace kel
