/*
 * Carries the controller's pushes to its controls. ReplaceUICtrl and ReleaseUICtrl move a control
 * between controllers' notify lists and watch the controller for destruction. Colour-set changes,
 * flat-look changes and displayed settings call Broadcast, which gives each live control only the
 * pushes its kind's row in BroadcastTable allows. The blank-rule queries pick the plain, date or
 * currency flag through PickRule.
 */
#include "uisettings/KelQalUICtrl.h"

#include <QCoreApplication>

namespace kel {

namespace {

// Which pushes each kind of control receives. A kind missing here receives none.
struct TBroadcastRow {
  TKelUIClientKind Kind;
  bool UpdateColorSet, Redraw, Display;
};
// eckBtnPanel gets only Redraw, and eckPanel gets nothing, the same as a kind with no row.
constexpr TBroadcastRow BroadcastTable[] = {
    {eckEditor, true, true, true},
    {eckComboBox, true, true, true},
    {eckBtnPanel, false, true, false},
    {eckPanel, false, false, false},
};

// Linear search that returns the first row for Kind, or null when the kind has none.
const TBroadcastRow *RowOf(TKelUIClientKind Kind) {
  for (const TBroadcastRow &row : BroadcastTable)
    if (row.Kind == Kind) return &row;
  return nullptr;
}

// Example: with UseTypes true, btDate gives Date and btCurrency gives Curr, while btAll falls
// through to Plain. With UseTypes false, Plain is returned for every type.
bool PickRule(bool UseTypes, TKelBlankType DataType, bool Plain, bool Date, bool Curr) {
  if (!UseTypes) return Plain;
  switch (DataType) {
  case btDate: return Date;
  case btCurrency: return Curr;
  case btAll: break;
  }
  return Plain;
}

} // namespace

TKelUICtrl::TKelUICtrl(QObject *AOwner)
    : QObject(AOwner), fColorSet(std::make_unique<TKelCompleteColorSet>()),
      fNotifyList(std::make_unique<QList<QPointer<QObject>>>()) {
  // The lambdas capture this; the destructor clears these events before it drops the set.
  fColorSet->SetOnChange([this](QObject *Sender) { ColorSetChange(Sender); });
  fColorSet->SetOnFlatChange([this](QObject *Sender) { ColorSetFlatChange(Sender); });
}

// The order matters: events are cleared and the set is dropped first, so controls recomputing
// their colours see ColorSet() as null. The push is skipped while the application is shutting
// down.
TKelUICtrl::~TKelUICtrl() {
  fColorSet->ClearEvents();
  fColorSet.reset();
  // The controls see a controller without a colour set and go back to their own.
  if (fNotifyList && !QCoreApplication::closingDown()) NotifyUpdateColorSet();
  fNotifyList.reset();
}

void TKelUICtrl::SetColorSet(const TKelCompleteColorSet *Value) {
  // Assigning the controller's own set to itself is skipped, as is any call once the set is gone.
  if (fColorSet && Value != fColorSet.get()) fColorSet->Assign(Value);
}

bool TKelUICtrl::BlankWhenNullFor(TKelBlankType DataType) const {
  return PickRule(fUseTypesInBlanks, DataType, fBlankWhenNull, fDateBlankWhenNull,
                  fCurrBlankWhenNull);
}

bool TKelUICtrl::BlankWhenZeroFor(TKelBlankType DataType) const {
  return PickRule(fUseTypesInBlanks, DataType, fBlankWhenZero, fDateBlankWhenZero,
                  fCurrBlankWhenZero);
}

bool TKelUICtrl::BlankIsNullFor(TKelBlankType DataType) const {
  return PickRule(fUseTypesInBlanks, DataType, fBlankIsNull, fDateBlankIsNull, fCurrBlankIsNull);
}

void TKelUICtrl::AddToNotifyList(QObject *Value) {
  // A null Value or any non-client fails the cast and is not added.
  if (fNotifyList && dynamic_cast<TKelUIClient *>(Value)) fNotifyList->append(Value);
}

void TKelUICtrl::RemoveFromNotifyList(QObject *Value) {
  if (!fNotifyList) return;
  for (qsizetype i = 0; i < fNotifyList->size(); ++i) {
    if (fNotifyList->at(i).data() == Value) {
      fNotifyList->removeAt(i);
      return;
    }
  }
}

QList<QObject *> TKelUICtrl::NotifyList() const {
  QList<QObject *> list;
  if (fNotifyList)
    for (const QPointer<QObject> &entry : *fNotifyList)
      if (entry) list.append(entry.data());
  return list;
}

void TKelUICtrl::Broadcast(TBroadcast What) {
  if (!fNotifyList) return;
  // A copy: a control may leave the list while it is being served.
  const QList<QPointer<QObject>> entries = *fNotifyList;
  for (const QPointer<QObject> &entry : entries) {
    // A vanished entry gives null here and is skipped.
    auto *client = dynamic_cast<TKelUIClient *>(entry.data());
    if (!client) continue;
    const TBroadcastRow *row = RowOf(client->UIClientKind());
    if (!row) continue;
    switch (What) {
    case ebUpdateColorSet:
      if (row->UpdateColorSet) client->UpdateColorSet();
      break;
    case ebRedraw:
      if (row->Redraw) client->Redraw();
      break;
    case ebDisplay:
      if (row->Display) client->Display();
      break;
    }
  }
}

bool ReplaceUICtrl(QObject *Control, TKelUICtrl *&Field, QMetaObject::Connection &Freed,
                   TKelUICtrl *Value, std::function<void()> OnFreed) {
  // Returning early avoids registering the same control twice with the same controller.
  if (Field == Value) return false;
  ReleaseUICtrl(Control, Field, Freed);
  Field = Value;
  if (Value) {
    // The lambda holds Field and Freed by reference, so both must outlive the connection;
    // ReleaseUICtrl disconnects it.
    Freed = FreeNotification(Value, Control, [&Field, &Freed, OnFreed = std::move(OnFreed)] {
      Field = nullptr;
      Freed = {};
      if (OnFreed) OnFreed();
    });
    Value->AddToNotifyList(Control);
  }
  return true;
}

void ReleaseUICtrl(QObject *Control, TKelUICtrl *Field, QMetaObject::Connection &Freed) {
  if (!Field) return;
  QObject::disconnect(Freed);
  Freed = {};
  Field->RemoveFromNotifyList(Control);
}

void TKelUICtrl::NotifyUpdateColorSet() { Broadcast(ebUpdateColorSet); }
void TKelUICtrl::NotifyRedraw() { Broadcast(ebRedraw); }
void TKelUICtrl::NotifyDisplay() { Broadcast(ebDisplay); }

void TKelUICtrl::ColorSetChange(QObject *) {
  // While loading, only the user event is held back; the controls are still updated.
  if (!IsLoading() && fOnColorSetChange) fOnColorSetChange(this);
  NotifyUpdateColorSet();
}

void TKelUICtrl::ColorSetFlatChange(QObject *) { NotifyRedraw(); }

} // namespace kel
