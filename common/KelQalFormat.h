#pragma once
// A format as a value: everything the number, money and date/time text routines
// read (the locale's settings and the switches), handed to them as an argument.
// A routine never looks anywhere else, so two threads, or two editors, with two
// formats never meet. The routines without a format argument read the
// process-wide settings and switches once, through TKelFormat::Current().

#include "common/KelCommonExport.h"
#include "common/KelQalGlobals.h"
#include "platform/KelFormatSettings.h"

#include <memory>

namespace kel {

/// The switches of the text routines, named as the process-wide Global... ones they
/// stand for, and with their initial values.
struct KEL_COMMON_EXPORT TKelSwitches {
  bool ShowPosSign = false;               ///< a positive value gets a leading "+"
  bool BlankWhenZero = false;             ///< a zero value formats as empty text
  bool FloatErrors = false;               ///< float parsing raises instead of returning 0
  bool IPErrors = true;                   ///< IPv4 parsing raises on a component above 255
  bool DateErrors = true;                 ///< date and time routines raise on failure
  TKel2DigitYr YearDigitType = edyCutOff; ///< where a two-digit year goes
  uint16_t YearCutOff = 1920;
  bool ShowCurrency = false;                      ///< money text shows the currency string
  TCurrencyFormatType CurrencyFormat = cftSymVal; ///< where it stands
  TNegativeFormatType NegativeFormat = nftFront;  ///< how a negative amount shows
  bool GroupCurrency = false;                     ///< money text has thousands separators

  bool operator==(const TKelSwitches &) const = default;

  /// The Global... switches as they stand.
  static TKelSwitches Current();
};

/// The format a text routine works with: the locale settings and the switches, given as the
/// routine's last argument. Immutable once made: the settings are shared, never written, and a
/// routine takes the format by const reference. A variation ("the same, without blanks for zero")
/// is a copy with one switch changed, or with other settings.
class KEL_COMMON_EXPORT TKelFormat {
public:
  TKelFormat() : TKelFormat(TFormatSettings::EnglishUS()) {}
  explicit TKelFormat(TFormatSettings Settings, TKelSwitches Switches = {})
      : fSettings(std::make_shared<const TFormatSettings>(std::move(Settings))),
        fSwitches(Switches) {}

  /// Settings that are already shared, and never written again.
  static TKelFormat Shared(std::shared_ptr<const TFormatSettings> Settings,
                           const TKelSwitches &Switches) {
    return TKelFormat(std::move(Settings), Switches);
  }

  /// FormatSettings() and the Global... switches as they stand. The settings are
  /// not copied: the value is for the call that reads it, on the thread that owns
  /// the process-wide settings.
  static TKelFormat Current() {
    return TKelFormat(
        std::shared_ptr<const TFormatSettings>(std::shared_ptr<void>(), &FormatSettings()),
        TKelSwitches::Current());
  }

  const TFormatSettings &Settings() const { return *fSettings; }
  const TKelSwitches &Switches() const { return fSwitches; }

  TKelFormat WithSwitches(const TKelSwitches &Switches) const {
    return TKelFormat(fSettings, Switches);
  }
  TKelFormat WithSettings(TFormatSettings Settings) const {
    return TKelFormat(std::move(Settings), fSwitches);
  }
  /// Shorthands for the variations the routines make of their own format.
  TKelFormat WithBlankWhenZero(bool On) const {
    TKelSwitches s = fSwitches;
    s.BlankWhenZero = On;
    return WithSwitches(s);
  }
  TKelFormat WithShortDateFormat(const QString &Format) const {
    TFormatSettings s = *fSettings;
    s.ShortDateFormat = Format;
    return WithSettings(std::move(s));
  }

  bool operator==(const TKelFormat &other) const {
    return fSwitches == other.fSwitches &&
           (fSettings == other.fSettings || *fSettings == *other.fSettings);
  }

private:
  TKelFormat(std::shared_ptr<const TFormatSettings> Settings, const TKelSwitches &Switches)
      : fSettings(std::move(Settings)), fSwitches(Switches) {}

  std::shared_ptr<const TFormatSettings> fSettings;
  TKelSwitches fSwitches;
};

inline TKelSwitches TKelSwitches::Current() {
  TKelSwitches s;
  s.ShowPosSign = GlobalShowPosSign;
  s.BlankWhenZero = GlobalBlankWhenZero;
  s.FloatErrors = GlobalFloatErrors;
  s.IPErrors = GlobalIPErrors;
  s.DateErrors = GlobalDateErrors;
  s.YearDigitType = GlobalYearDigitType;
  s.YearCutOff = GlobalYearCutOff;
  s.ShowCurrency = GlobalShowCurrency;
  s.CurrencyFormat = GlobalCurrencyFormat;
  s.NegativeFormat = GlobalNegativeFormat;
  s.GroupCurrency = GlobalGroupCurrency;
  return s;
}

} // namespace kel
