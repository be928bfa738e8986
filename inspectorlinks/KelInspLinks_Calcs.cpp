/*
 * Moves the percent and scientific links' settings into their editors at every SetProperties, in
 * the listed order, and makes the percent editor, so each percent row shows its "%".
 */
#include "inspectorlinks/KelInspLinks_Calcs.h"

namespace kel {

void TKelInspPercentSettings::CopyTo(TKelPercentEdit &Edit) const {
  Edit.SetCustomSeparators(fCustomSeparators);
  Edit.SetShowThousandSeparators(fShowThousandSeparators);
  Edit.SetCustomDecimal(fCustomDecimal);
  Edit.SetCustomThousands(fCustomThousands);
  // Clamped to 0..255, so 300 becomes 255 and -1 becomes 0.
  Edit.SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  Edit.SetShowPercent(fShowPercent);
}

TKelBaseEdit *TKelInspPercentEditLink::CreateEditControl(QWidget *AOwner) {
  // Set before the first SetProperties, whose CopyTo then passes true to SetShowPercent.
  fShowPercent = true;
  return new TKelPercentEdit(AOwner);
}

void TKelInspSciFloatSettings::CopyTo(TKelSciFloatEdit &Edit) const {
  Edit.SetDecimalPlaces(EditorDecimals(fDecimalPlaces));
  Edit.SetShowThousandSeparators(fShowThousandSeparators);
}

// ---- TKelInspEMUComboBoxEditLink

TKelInspEMUComboBoxEditLink::TKelInspEMUComboBoxEditLink(QObject *AOwner)
    : TKelInspListLink(AOwner, 5) {}

} // namespace kel
