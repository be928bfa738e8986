#include "inspectorlinks/KelInspLinks_Calcs.h"

namespace kel {

void TKelInspIntSettings::CopyTo(TKelPosEdit &Edit) const {
  Edit.SetCustomSeparators(fCustomSeparators);
  Edit.SetCustomThousands(fCustomThousands);
  Edit.SetShowThousandSeparators(fShowThousandSeparators);
}

void TKelInspFloatSettings::CopyTo(TKelPosFloatEdit &Edit) const {
  Edit.SetCustomSeparators(fCustomSeparators);
  Edit.SetShowThousandSeparators(fShowThousandSeparators);
  Edit.SetCustomThousands(fCustomThousands);
  Edit.SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  Edit.SetTrimTrailingZeroes(fTrimTrailingZeroes);
}

void TKelInspPercentSettings::CopyTo(TKelPercentEdit &Edit) const {
  Edit.SetCustomSeparators(fCustomSeparators);
  Edit.SetShowThousandSeparators(fShowThousandSeparators);
  Edit.SetCustomDecimal(fCustomDecimal);
  Edit.SetCustomThousands(fCustomThousands);
  Edit.SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  Edit.SetShowPercent(fShowPercent);
}

void TKelInspSciSettings::CopyTo(TKelSciFloatEdit &Edit) const {
  Edit.SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  Edit.SetShowThousandSeparators(fShowThousandSeparators);
}

void TKelInspCurrSettings::CopyTo(TKelBaseCurrEdit &Edit) const {
  Edit.SetBoundLower(fBoundLower);
  Edit.SetBoundUpper(fBoundUpper);
  Edit.SetBoundsEnabled(fBoundsEnabled);
  Edit.SetCurrencyStr(fCurrencyStr);
  Edit.SetCustomDecimal(fCustomDecimal);
  Edit.SetCustomSeparators(fCustomSeparators);
  Edit.SetCustomThousands(fCustomThousands);
  Edit.SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
}

TKelBaseEdit *TKelInspPercentEditLink::CreateEditControl(QWidget *AOwner) {
  fShowPercent = true;
  return TKelInspEditLinkOf::CreateEditControl(AOwner);
}

} // namespace kel
