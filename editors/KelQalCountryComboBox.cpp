#include "editors/KelQalCountryComboBox.h"

#include "platform/KelExceptions.h"
#include "platform/KelFiles.h"
#include "platform/ui/KelMessages.h"
#include "platform/KelTr.h"

#include <QCollator>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace kel {

namespace {

// The first list fills the shared table. A file that is cut short or raises still
// gives the countries read before the fault, better than an empty list, and the
// error display names the file to mend.
void FillCountryList(QWidget *List) {
  if (!CountryList().isEmpty()) return;
  const QString file = KelCountryXMLFile();
  if (file.isEmpty() || !QFileInfo::exists(LocalFilePath(file))) return;
  CallGuarded(
      [&] {
        TKelCountryList read;
        bool complete = false;
        try {
          complete = LoadCountryList(read, file);
        } catch (...) {
          CountryList() = std::move(read);
          throw;
        }
        CountryList() = std::move(read);
        if (!complete)
          throw Exception(
              TKelTr::tr("The country file \"%1\" is incomplete or damaged: the "
                         "country lists show the %2 countries read before the fault")
                  .arg(file, QString::number(CountryList().size())));
      },
      List);
}

// The order of a sorted list control: the locale's, ignoring case; the C locale
// sorts as English (United States), as the format settings read it.
QCollator ListCollator() {
  QLocale locale;
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
  QCollator collator(locale);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator;
}

} // namespace

TKelCountryComboBox::TKelCountryComboBox(QWidget *parent) : TKelCustomComboBox(parent) {
  resize(200, height());
  FillCountryList(this);
}

const TKelCountryRec &TKelCountryComboBox::Country() const {
  static const TKelCountryRec none;
  const TKelCountryList &list = CountryList();
  return fCurrItem >= 0 && fCurrItem < list.size() ? list[fCurrItem] : none;
}

void TKelCountryComboBox::LoadItems() {
  const TKelCountryList &list = CountryList();
  std::vector<std::pair<QString, int>> shown;
  for (int i = 0; i < list.size(); ++i)
    if (!list[i].Deleted) shown.emplace_back(list[i].DisplayName, i);
  const QCollator collator = ListCollator();
  std::stable_sort(shown.begin(), shown.end(), [&](const auto &a, const auto &b) {
    return collator.compare(a.first, b.first) < 0;
  });
  QStringList names;
  for (const auto &item : shown)
    names << item.first;
  SetItems(names);
  for (int i = 0; i < int(shown.size()); ++i)
    setItemData(i, shown[i].second);
  // The table may have been replaced by a shorter one.
  if (fCurrItem >= list.size()) fCurrItem = -1;
  ShowSelection();
}

void TKelCountryComboBox::ShowSelection() {
  if (fLoaded) {
    SetIndexQuietly(fCurrItem < 0 ? -1 : findData(fCurrItem));
    fOldItemIndex = ItemIndex();
  }
  SetText(Country().DisplayName);
}

void TKelCountryComboBox::Change() {
  TKelCustomComboBox::Change();
  const int index = ItemIndex();
  fCurrItem = index >= 0 ? itemData(index).toInt() : -1;
}

void TKelCountryComboBox::Choose(int Index) {
  fCurrItem = Index;
  ShowSelection();
}

void TKelCountryComboBox::SetDisplayName(const QString &Value) {
  Choose(IndexOfCountryName(CountryList(), Value));
}

void TKelCountryComboBox::SetISOA2(const QString &Value) {
  Choose(IndexOfCountryISOA2(CountryList(), Value));
}

} // namespace kel
