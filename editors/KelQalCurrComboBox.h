#pragma once
// The drop-down list of the twelve legacy currencies of the European Monetary
// Union, by number, code or name, with each one's fixed rate to the euro.

#include "editors/KelEditorsExport.h"
#include "editors/KelQalComboBox.h"
#include "platform/KelTypes.h"

#include <cstdint>

namespace kel {

/// A drop-down list of the legacy EMU currencies, by number, code or name, with each one's fixed
/// rate to the euro.
class KEL_EDITORS_EXPORT TKelEMUComboBox : public TKelCustomComboBox {
  Q_OBJECT
  KEL_DESIGNABLE(kel::TKelEMUFormatType, EMUFormat)
public:
  explicit TKelEMUComboBox(QWidget *parent = nullptr);

  /// The currency chosen, 1 to 12 in the order of the EMU table; 0 for none. The
  /// getter follows the item the user chose. A value above 12 changes nothing but
  /// shows the choice afresh.
  int EMU();
  void SetEMU(int Value);
  /// What the items and the text show: the number, the code or the name.
  TKelEMUFormatType EMUFormat() const { return FEMUFormat; }
  void SetEMUFormat(TKelEMUFormatType Value);
  /// The code ("NLG") or the name of the choice; empty for none. Setting a code
  /// (any case) or a part of a name chooses that currency, an unknown text none.
  QString EMUShort();
  void SetEMUShort(const QString &Value);
  QString EMULong();
  void SetEMULong(const QString &Value);
  /// Units of the currency per euro; 0 for none. Read only.
  Extended EMURate();
  void SetEMURate(Extended) {}

protected:
  void LoadItems() override;
  void Change() override;

private:
  /// The list's text for the choice, as EMUFormat shows it.
  void ShowChoice();

  uint8_t FEMU = 0;
  TKelEMUFormatType FEMUFormat = eefShortEMU;
};

} // namespace kel
