#pragma once
// The drop-down list of the countries of the country file, by display name.
//
// Every country list shows the one shared table (CountryList()), which the first
// list to find it empty fills from the file that KelCountryXMLFile() names. The
// items are the display names of the countries not marked deleted, sorted; each
// item carries its country's place in the table, which is what the list's choice
// is.

#include "calendar/KelQalCountries.h"
#include "editors/KelEditorsExport.h"
#include "editors/KelQalComboBox.h"

namespace kel {

/// A drop-down list of the countries of the country file, by display name; the choice reads as the
/// country's record (AsCountryRec) or its name and codes. Choosing by a name or code that no
/// country has chooses none.
class KEL_EDITORS_EXPORT TKelCountryComboBox : public TKelCustomComboBox {
  Q_OBJECT
public:
  explicit TKelCountryComboBox(QWidget *parent = nullptr);

  /// Setting a name or a code chooses the first country of that name or code,
  /// ignoring case; none when no country has it. Both read empty text without a
  /// choice.
  QString DisplayName() const { return Country().DisplayName; }
  void SetDisplayName(const QString &Value);
  QString ISOA2() const { return Country().ISOA2; }
  void SetISOA2(const QString &Value);
  /// The chosen country, or a record of zeros and empty texts.
  TKelCountryRec AsCountryRec() const { return Country(); }
  /// The chosen country's place in CountryList(), or -1.
  int CurrItem() const { return fCurrItem; }

  /// Fills the items afresh from the shared table: after the table was replaced.
  void LoadItems() override;

protected:
  void Change() override;

private:
  const TKelCountryRec &Country() const;
  void ShowSelection();
  void Choose(int Index);
  int fCurrItem = -1;
};

} // namespace kel
