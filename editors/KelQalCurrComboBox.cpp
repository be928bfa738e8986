/*
 * Fills and drives the EMU drop-down. Items come from the EMU name tables in the chosen format.
 * FEMU holds the choice counted from 1, with 0 for none, and maps to item index FEMU - 1.
 */
#include "editors/KelQalCurrComboBox.h"

#include "calendar/KelQalCurrency.h"
#include "numtext/KelQalConvert.h"

namespace kel {

namespace {

QString EMUText(int EMU, TKelEMUFormatType Format) {
  // EMU 0 means none, so the text is empty.
  if (EMU == 0) return QString();
  switch (Format) {
  case eefNumeric: return IntToText(EMU);
  case eefShortEMU: return EMUShortNames[EMU];
  case eefLongEMU: return EMULongNames[EMU];
  }
  return QString();
}

} // namespace

TKelEMUComboBox::TKelEMUComboBox(QWidget *parent) : TKelCustomComboBox(parent) {}

void TKelEMUComboBox::LoadItems() {
  QStringList items;
  for (int i = 1; i <= EMUCount; ++i)
    items.append(EMUText(i, FEMUFormat));
  SetItems(items);
  ShowChoice();
  // FEMU 0 gives index -1, which selects no item; FEMU 3 selects item 2.
  SetIndexQuietly(FEMU - 1);
}

void TKelEMUComboBox::ShowChoice() { SetText(EMUText(FEMU, FEMUFormat)); }

void TKelEMUComboBox::Change() {
  // Item index -1, meaning none, gives FEMU 0.
  FEMU = uint8_t(ItemIndex() + 1);
  TKelCustomComboBox::Change();
}

int TKelEMUComboBox::EMU() {
  // Once loaded, the value is read from the list, since code may have moved the index without
  // Change running.
  if (fLoaded) FEMU = uint8_t(ItemIndex() + 1);
  return FEMU;
}

void TKelEMUComboBox::SetEMU(int Value) {
  // Against the item chosen now: the list may have moved without a change of its
  // own (an item index given back by code).
  if (Value == EMU()) return;
  if (Value >= 0 && Value <= EMUCount) {
    FEMU = uint8_t(Value);
    SetItemIndex(Value - 1);
  }
  ShowChoice();
}

void TKelEMUComboBox::SetEMUFormat(TKelEMUFormatType Value) {
  if (FEMUFormat == Value) return;
  FEMUFormat = Value;
  // Items show the format, so a loaded list is rebuilt; otherwise only the text changes.
  if (fLoaded)
    LoadItems();
  else
    ShowChoice();
}

QString TKelEMUComboBox::EMUShort() { return EMUText(EMU(), eefShortEMU); }
void TKelEMUComboBox::SetEMUShort(const QString &Value) { SetEMU(FindEMUShort(Value)); }
QString TKelEMUComboBox::EMULong() { return EMUText(EMU(), eefLongEMU); }
void TKelEMUComboBox::SetEMULong(const QString &Value) { SetEMU(FindEMULong(Value)); }

Extended TKelEMUComboBox::EMURate() { return EMURates[EMU()]; }

} // namespace kel
