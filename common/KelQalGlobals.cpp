// The meta-object of the namespace (the names of the shared enumerations) and the
// process-wide switches.
#include "common/KelQalGlobals.h"

namespace kel {

bool GlobalShowPosSign = false;
bool GlobalBlankWhenZero = false;
bool GlobalFloatErrors = false;
bool GlobalIPErrors = true;
bool GlobalDateErrors = true;
TKel2DigitYr GlobalYearDigitType = edyCutOff;
uint16_t GlobalYearCutOff = 1920;
bool GlobalArrowsAsTab = true;
bool GlobalShowCurrency = false;
TCurrencyFormatType GlobalCurrencyFormat = cftSymVal;
TNegativeFormatType GlobalNegativeFormat = nftFront;
bool GlobalGroupCurrency = false;

} // namespace kel
